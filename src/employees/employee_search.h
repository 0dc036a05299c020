#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace rh {

// The grid columns of the employee search, in their order on the screen.
enum class SearchColumn { Emp, Registro, Nome, Con, CCusto, Funcao, Pis, Admissao };
inline constexpr int kSearchColumns = 8;

// The titles of the grid: "EMP", "REGISTRO", "NOME", …
const QStringList& searchColumnTitles();

// What the search dialog asks for. Range texts are as the fields hold them;
// a blank one plays no part.
struct SearchFilter {
    QString company;         // current company; ignored when consolidating
    bool consolidate = false;
    QStringList conditions;  // chosen condition codes (at most five)
    QString surname;         // part of the name, as typed, blanks included
    QString codeFrom, codeTo;
    QString costCentreFrom, costCentreTo;
    QString nameFrom, nameTo;
    QString pisFrom, pisTo;
    SearchColumn order = SearchColumn::Emp;

    bool hasSurname() const { return !surname.trimmed().isEmpty(); }
};

// One row of the grid.
struct SearchRow {
    QString company;         // FP_EMP
    QString code;            // FP_COD
    QString name;            // FP_NOM
    QString condition;       // FP_CON
    QString costCentre;      // FP_CCU
    QString jobDescription;  // F_DE
    QString pis;             // FP_PIS
    QDate admission;         // FP_D11
};

namespace search_rules {

// A range field is blank when its trimmed text is empty.
bool isBlank(const QString& field);
// A PIS field is blank when it holds no digit.
bool isBlankPis(const QString& field);

}  // namespace search_rules

}  // namespace rh
