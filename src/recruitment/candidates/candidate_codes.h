#pragma once
#include <QString>
#include <QStringList>

namespace rh::candidate_codes {

// The code lists the candidate columns hold, shared by every candidate form
// and report. List positions are 0-based; -1 means nothing was chosen.

// C_SIT "0".."4", as the registration form captions them.
const QStringList& situacoes();      // "Candidato", "Apto", "Apto, com Reservas", "Recusado", "ADMITIDO"
// Caption of a situation in queries and lists ("4" reads "Admitido").
QString situacaoFiltro(const QString& codigo);
// C_CAR1 and C_SEXn: the stored letter is the first letter of the item.
const QStringList& sexos();          // "MASCULINO", "FEMININO"
const QStringList& nacionalidades(); // C_CAR4, 23 items
const QStringList& estadosCivis();   // C_CAR5, 6 items
// Marital status as query and report filters show it (position 2 "DESQUITADO").
const QStringList& estadosCivisFiltro();
const QStringList& instrucoes();     // C_CAR6, 9 items
const QStringList& religioes();      // C_CAR7, 9 items
const QStringList& origens();        // C_FICH, 3 items
// C_END5, C_DOC1B, C_DOC2B: stored as the two letters.
const QStringList& estados();

// The item at a stored position; empty for -1 or a position beyond the list.
QString item(const QStringList& list, int position);
// The position to show for a stored value: -1 unless 0 <= value < size.
int shownPosition(const QStringList& list, int stored);
// The sex letter of a chosen item ("M", "F"), empty when nothing is chosen.
QString sexLetter(int position);
// The item position of a stored sex letter; -1 for anything but "M" or "F".
int sexPosition(const QString& letter);

}  // namespace rh::candidate_codes
