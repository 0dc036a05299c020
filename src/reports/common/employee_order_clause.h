#pragma once
#include "reports/common/employee_order.h"

#include <QString>
#include <QVariantList>

namespace rh::reports {

// The part of an employee listing's statement that the order and filter
// group decides: the range conditions (each bound a parameter) and the
// sort. Column names are given per table (FOLFUNCI's FP_… or FREFUNCI's
// F_…); `dateColumn` is the column of the date order.
struct EmployeeColumns {
    QString company, code, costCentre, name, date;
};

class EmployeeOrderClause {
public:
    EmployeeOrderClause(const EmployeeColumns& cols, EmployeeOrder order, const EmployeeRange& range);

    // " AND col >= ? …" (empty when nothing is filled) and its values.
    const QString& conditions() const { return where_; }
    const QVariantList& params() const { return params_; }
    // " ORDER BY …" with the registration code last, so equal names or
    // dates come out in one order on every database.
    const QString& orderBy() const { return orderBy_; }

private:
    void bound(const QString& column, const char* op, const QString& value);
    QString where_;
    QString orderBy_;
    QVariantList params_;
};

}  // namespace rh::reports
