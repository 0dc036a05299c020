#pragma once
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

// The upper bound of a name range: the name followed by "Z" up to 40
// characters ("" stays "").
QString nameUpperBound(const QString& name);

}  // namespace rh::reports
