/*
 * Builds the WHERE conditions and the ORDER BY of an employee listing from the chosen order and
 * range. bound adds one condition and one parameter for each filled bound, so conditions() and
 * params() stay in step. Both must be appended after any parameters that come earlier in the
 * statement.
 */
#include "reports/common/employee_order_clause.h"

namespace rh::reports {

EmployeeOrderClause::EmployeeOrderClause(const EmployeeColumns& c, EmployeeOrder order, const EmployeeRange& r)
{
    bound(c.costCentre, ">=", r.ccFrom);
    bound(c.costCentre, "<=", r.ccTo);
    bound(c.code, ">=", r.codFrom);
    bound(c.code, "<=", r.codTo);
    bound(c.name, ">=", r.nameFrom);
    // The upper name bound goes through nameUpperBound before the empty test in bound.
    bound(c.name, "<=", nameUpperBound(r.nameTo));
    // The company is always the first sort key and the code the last. For example, CcNome with
    // FREFUNCI's columns gives " ORDER BY F_EMP, F_CCU, F_NOM, F_COD".
    QStringList keys{c.company};
    switch (order) {
    case EmployeeOrder::Registro:
        keys << c.code;
        break;
    case EmployeeOrder::CcRegistro:
        keys << c.costCentre << c.code;
        break;
    case EmployeeOrder::CcNome:
        keys << c.costCentre << c.name << c.code;
        break;
    case EmployeeOrder::Nome:
        keys << c.name << c.code;
        break;
    case EmployeeOrder::Data:
        keys << c.date << c.code;
        break;
    }
    orderBy_ = QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
}

void EmployeeOrderClause::bound(const QString& column, const char* op, const QString& value)
{
    // An empty bound adds neither a condition nor a parameter.
    if (value.isEmpty())
        return;
    where_ += QStringLiteral(" AND %1 %2 ?").arg(column, QLatin1String(op));
    params_ << value;
}

}  // namespace rh::reports
