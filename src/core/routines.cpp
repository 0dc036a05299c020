/*
 * Provides text helpers for reports and printers: padding, grouped number formatting and the
 * "+"-separated control-code notation. Doubles are rounded and grouped by formataDigitos, while
 * Money values use Money::format. valida_codigos checks the notation on items of up to 10
 * characters. converte_codigos turns it into bytes on items of up to 30 characters.
 */
#include "core/routines.h"

#include "core/cp1252.h"
#include "core/money.h"

#include <QStringList>
#include <cmath>

namespace rh {

QString zeros_esquerda(const QString& texto, int largura)
{
    QString t = texto.trimmed();
    if (t.size() < largura)
        t.prepend(QString(largura - t.size(), u'0'));
    return t;
}

QString brancos_direita(const QString& texto, int largura)
{
    QString t = texto.trimmed();
    if (t.size() < largura)
        t.append(QString(largura - t.size(), u' '));
    return t;
}

namespace {

QString agrupa(QString inteiros)
{
    // Commas are inserted every three digits, working from the right. For example, "1234567" gets
    // a comma at index 4, then at index 1, giving "1,234,567".
    for (int i = inteiros.size() - 3; i > 0; i -= 3)
        inteiros.insert(i, u',');
    return inteiros;
}

// Rounds half away from zero, as the report formats always did.
QString formataDigitos(double valor, int casas)
{
    const double escala = std::pow(10.0, casas);
    // The 1e-7 nudge lets a half stored slightly below its decimal value still round up. For
    // example, 2.675 × 100 is 267.4999… in binary, which becomes 268 and prints "2.68".
    double arred = std::round(std::fabs(valor) * escala + 1e-7) / escala;
    QString t = QString::number(arred, 'f', casas);
    const int ponto = t.indexOf(u'.');
    QString inteiros = ponto < 0 ? t : t.left(ponto);
    QString decimais = ponto < 0 ? QString() : t.mid(ponto);
    // A negative value that rounds to zero prints without a sign, so -0.001 gives "0.00".
    const bool negativo = valor < 0 && arred != 0.0;
    return (negativo ? QStringLiteral("-") : QString()) + agrupa(inteiros) + decimais;
}

QString alinha(int largura, const QString& t)
{
    return t.size() < largura ? QString(largura - t.size(), u' ') + t : t;
}

// Splits at every "+", keeping at most `porItem` characters while each item
// is collected, and trims each item when it ends.
QStringList itens(const QString& notacao, int porItem)
{
    QStringList lista;
    for (const QString& parte : notacao.split(u'+'))
        lista << parte.left(porItem).trimmed();
    return lista;
}

}  // namespace

QString formata_valor(double valor, int casas)
{
    return formataDigitos(valor, casas);
}

QString valor_alinhado(int largura, double valor)
{
    return alinha(largura, formataDigitos(valor, 2));
}

QString valor_alinhado(int largura, const Money& valor)
{
    return alinha(largura, valor.format());
}

QString inteiro_alinhado(int largura, double valor)
{
    return alinha(largura, formataDigitos(valor, 0));
}

bool valida_codigos(const QString& notacao)
{
    if (notacao.trimmed().isEmpty())
        return true;
    const QStringList lista = itens(notacao, 10);
    // The notation holds at most ten items; a longer one is refused.
    if (lista.size() > 10)
        return false;
    for (const QString& item : lista) {
        // Items are cut to ten characters before trimming. Empty items, such as the one between
        // "++", are skipped.
        if (item.isEmpty())
            continue;
        if (item.startsWith(u'#')) {
            for (int i = 1; i < item.size(); ++i)
                if (item.at(i) < u'0' || item.at(i) > u'9')
                    return false;
        } else if (item.startsWith(u'"')) {
            if (item.size() < 2 || !item.endsWith(u'"'))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QByteArray converte_codigos(const QString& notacao)
{
    QByteArray bytes;
    if (notacao.trimmed().isEmpty())
        return bytes;
    for (const QString& item : itens(notacao, 30)) {
        if (item.startsWith(u'#')) {
            // "#" alone, or a code that is not a number, stands for nothing.
            bool ok = false;
            const qlonglong codigo = item.mid(1).toLongLong(&ok);
            // Only the low byte of the code is kept: "#27" gives 27 and "#300" gives 44.
            if (ok)
                bytes.append(char(codigo & 0xFF));
        } else if (item.size() >= 2) {
            // The first and last characters are dropped, and the rest is encoded as CP-1252.
            bytes.append(cp1252::encode(item.mid(1, item.size() - 2)));
        }
    }
    // However many items there are, at most 30 bytes are returned.
    return bytes.left(30);
}

}  // namespace rh
