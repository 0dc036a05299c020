#pragma once
#include <QByteArray>
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>

namespace rh {

// One candidate of the list, as the selection reads it.
struct CandidateListRow {
    int numero = 0;        // C_NUM
    QString nome;          // C_NOM
    QDate nascimento;      // C_CAR2
    int estadoCivil = -1;  // C_CAR5 (null reads -1)
    int instrucao = -1;    // C_CAR6 (null reads -1)
    QString funcao;        // F_DE
    QString bairro;        // C_END2
    QString telefone;      // C_END6
};

// The lines of the candidate list, shared by the banded report and the
// 132-column text listing "RH_<usuario>.001".
namespace candidate_list {

// Labels of the coded columns; empty for -1 or any position out of the list.
QString estadoCivil(int position);   // "SOLTEIRO" ... "OUTROS" (2 reads "SEPARADO")
QString instrucao(int position);     // "ANALFABETO" ... "SUPERIOR C"
// A label's column in the text listing: the label blank-filled to 11
// characters, 11 blanks for -1, and nothing at all for any other value out
// of the list (the columns after it move 11 characters to the left).
QString labelColumn(const QString& label, int position);

// The row of the current record of the selection (CandidateListStore).
CandidateListRow readRow(const QSqlQuery& q);

inline constexpr int kPageLimit = 60;
inline constexpr int kCountedPerCandidate = 2;
inline constexpr int kRuleWidth = 131;
QString columnLine();
QStringList header(const QString& nomeEmpresa, QDate hoje, int page);
// The detail line of a candidate, cut at 132 characters.
QString detailLine(const CandidateListRow& row);

}  // namespace candidate_list

// Writes the text listing of the rows of a selection into `path`: every
// page begins with the control codes and the header, each candidate counts
// two lines, 28 to a page. False and the reason when the file cannot be
// written or the rows cannot be read.
bool writeCandidateListing(QSqlQuery rows, const QString& nomeEmpresa, QDate hoje, const QByteArray& codes,
                           const QString& path, const std::function<void(int)>& onPage, QString* error);

}  // namespace rh
