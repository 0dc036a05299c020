#pragma once
#include "employees/employee_range.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace rh {

// "Ordem" of the export forms.
enum class ExportOrder { Registro, CCustoRegistro, Nome, CCustoNome };
// "Condição" of the export forms.
enum class ExportCondition { Ativo, Afastado, Desligado, Todos };

// The choices of the export forms (and of rh-cli's export commands): the
// order, the condition and the eight range fields `f1` … `f8`.
struct ExportFilter {
    ExportOrder order = ExportOrder::Registro;
    ExportCondition condition = ExportCondition::Todos;
    QString f1, f2, f3, f4, f5, f6, f7, f8;

    // The fields as leaving them makes them (registrations "1" → "000001",
    // cost centres "201" → "2010000", names trimmed); the fields the order
    // does not use are emptied.
    ExportFilter normalized() const;
    // Whether the order enables field 1 … 8.
    static bool fieldEnabled(ExportOrder order, int field);
    // The conditions of the fields the order enables (the name's upper
    // bound completed).
    QList<RangeBound> bounds() const;

    // The first range of the order's fields (as normalized() makes them)
    // whose final bound comes before its initial one: the number of its
    // final field (2, 5, 6 or 8) and its kind.
    using Reversed = ReversedField;
    std::optional<Reversed> reversed() const;
};

// The order's row of the range-field table (employees/employee_range.h).
RangeOrder rangeOrderOf(ExportOrder order);

// One employee as both exports read him: FOLFUNCI with his job title
// (FOLFUNCA) and condition (FOLCONDI). Texts are trimmed on the right
// (blank-padded CHAR columns); integer codes read -1 when null, the sex 0.
struct ExportEmployee {
    QString company, code, name, costCentre, jobCode, dismissalReason;
    QDate dismissal, birth, admission;
    int sex = 0, schooling = -1, maritalStatus = -1, blood = -1;
    QString identity, cpf, pis, workCard, workCardSeries, workCardState;
    QString father, mother, street, district, city, state, postalCode, telephone, email;
    QString jobDescription;
    int jobGroup = -1;        // F_GR
    int conditionState = -1;  // C_AT
};

// The employee's state: C_AT of his condition, with an active employee
// (0) whose dismissal reason is filled counted as dismissed (1); -1 when
// the condition has no state.
int employeeState(const ExportEmployee& e);
// Whether the employee is written: a dismissed employee without dismissal
// date never is; otherwise the state must match the chosen condition
// (states other than 0, 1 and 2 always pass).
bool isExported(const ExportEmployee& e, ExportCondition condition);

// The 14 digits of a CNPJ stored punctuated ("31.415.926/0001-91"):
// characters 1-2, 4-6, 8-10, 12-15 and 17-18.
QString cnpjDigits(const QString& stored);

// Companies of the PeopleNet export: "001" to "004".
bool isPeopleNetCompany(const QString& company);

}  // namespace rh
