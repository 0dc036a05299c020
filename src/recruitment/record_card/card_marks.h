#pragma once
#include <QString>

namespace rh::card_marks {

// The labels of the record card (layout 1); empty out of the lists.
QString instrucao(int position);     // "ANALFABETO" ... "SUPERIOR COMPLETO"
QString estadoCivil(int position);   // "SOLTEIRO" ... "OUTROS" (2 reads "DESQUITADO")

// Layout 2 front. Box of the job applied for: 0 "COBRADOR" (group 3),
// 1 "MOTORISTA" (group 2), 2 the third box with the job description.
int caixaFuncao(int grupo);
// Marital status box: 0 "Solteiro", 1 "Casado", 2 "Viúvo" (4),
// 3 "Divorciado" (2 and 3), 4 "Outros" (5); -1 (no mark) without a status.
int caixaEstadoCivil(int position);
// Schooling: the block (0 "1º Grau", 1 "2º Grau", 2 "3º Grau") and
// whether "Completo" (true) or "Incompleto" (false) is marked; block -1
// (no mark) for 0 and for no value.
struct Escolaridade {
    int bloco = -1;
    bool completo = false;
};
Escolaridade escolaridade(int position);

}  // namespace rh::card_marks
