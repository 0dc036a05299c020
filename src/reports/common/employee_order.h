#pragma once
#include "core/range_check.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rh::reports {

// The orders of the employee listings. `Data` is the admission or
// dismissal date of the admissions and dismissals listing.
enum class EmployeeOrder { Registro, CcRegistro, CcNome, Nome, Data };

// The ranges of the filter group that restrict the selection; an empty
// bound is no condition. The upper name bound is completed with "Z" up
// to 40 characters, so "SILVA" takes in every "SILVA …".
struct EmployeeRange {
    QString codFrom, codTo;
    QString ccFrom, ccTo;
    QString nameFrom, nameTo;

    bool operator==(const EmployeeRange&) const = default;
};

// "registro", "ccreg", "ccnome", "nome", "date" (the words of rh-cli).
std::optional<EmployeeOrder> orderFromName(const QString& name);

// The eight filter fields f1 … f8 as the due-date and admissions forms
// lay them out: f1, f2 registration; f3, f5 cost centre; f4, f6
// registration within the cost centre; f7, f8 name. Only the fields of
// the order count (the form clears and disables the others).
EmployeeRange rangeFromFields(EmployeeOrder order, const QStringList& f);

// Whether the eight fields hold what the form's fields take as typed:
// registrations of up to six digits (f1, f2, f4, f6), cost centres of up
// to seven characters (f3, f5), names of up to 40 (f7, f8). The message
// for the first that does not ("--f1: …"); empty when all do.
QString filterFieldsProblem(const QStringList& f);

// A range of the order's fields whose final bound comes before its
// initial one: the number of its final field (2, 5, 6 or 8) and its kind.
struct ReversedField {
    int field;
    RangeKind kind;
};
// The first reversed range among the order's fields f1 … f8 (as laid out
// for rangeFromFields); nothing when every range holds.
std::optional<ReversedField> reversedField(EmployeeOrder order, const QStringList& f);

// The first reversed bound pair of a range (cost centre, registration,
// name, in this order): its kind; nothing when every pair holds.
std::optional<RangeKind> reversedRange(const EmployeeRange& r);

// The upper bound of a name range: the name followed by "Z" up to 40
// characters ("" stays "").
QString nameUpperBound(const QString& name);

}  // namespace rh::reports
