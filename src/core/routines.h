#pragma once
#include <QByteArray>
#include <QString>

namespace rh {

class Money;

// Trims, then puts "0" in front up to the width; longer texts stay as they are.
QString zeros_esquerda(const QString& texto, int largura);
// Trims, then appends blanks up to the width; longer texts stay as they are.
QString brancos_direita(const QString& texto, int largura);
// "#,##0.00" right-aligned in the width.
QString valor_alinhado(int largura, double valor);
QString valor_alinhado(int largura, const Money& valor);
// "#,##0" (rounded to a whole number) right-aligned in the width.
QString inteiro_alinhado(int largura, double valor);
// "#,##0.00" / "#,##0" without alignment.
QString formata_valor(double valor, int casas = 2);

// Printer control-code notation: items separated by "+", each "#nn" (one
// byte) or a text between double quotes.
bool valida_codigos(const QString& notacao);
QByteArray converte_codigos(const QString& notacao);

}  // namespace rh
