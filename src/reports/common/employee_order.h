#pragma once
#include "employees/employee_range.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rh::reports {

// The orders of the employee listings. `Data` is the admission or
// dismissal date of the admissions and dismissals listing.
enum class EmployeeOrder { Registro, CcRegistro, CcNome, Nome, Data };

// The ranges of the filter group that restrict the selection; an empty
// bound is no condition. The upper name bound is completed by
// nameUpperBound (core/range_check.h) when the statement is made.
struct EmployeeRange {
    QString codFrom, codTo;
    QString ccFrom, ccTo;
    QString nameFrom, nameTo;

    bool operator==(const EmployeeRange&) const = default;
};

// The order's row of the range-field table (`Data` enables no field).
RangeOrder rangeOrderOf(EmployeeOrder order);

// The eight filter fields f1 … f8 as the due-date and admissions forms
// lay them out (see employees/employee_range.h), trimmed. Only the fields
// of the order count (the form clears and disables the others).
EmployeeRange rangeFromFields(EmployeeOrder order, const QStringList& f);

// Whether the eight fields hold what the form's fields take as typed:
// registrations of up to six digits (f1, f2, f4, f6), cost centres of up
// to seven characters (f3, f5), names of up to 40 (f7, f8). The message
// for the first that does not ("--f1: …"); empty when all do.
QString filterFieldsProblem(const QStringList& f);

// The first reversed bound pair of a range (cost centre, registration,
// name, in this order): its kind; nothing when every pair holds. The
// fields of an order are checked by reversedField (employees/employee_range.h).
std::optional<RangeKind> reversedRange(const EmployeeRange& r);

}  // namespace rh::reports
