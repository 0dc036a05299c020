#include "employees/employee_job_title.h"

namespace rh {

QString employeeJobTitleCondition(const QString& company, const QString& code, const QString& jobTitles)
{
    // A row of the employee's code is his job title when no other row of
    // that code comes before it: the own company's row comes first, then
    // company "001"'s, then the others by company. Written as NOT EXISTS
    // (no LIMIT, no window functions) so that every database reads it, and
    // serves it from FOLFUNCA's index on F_CO: SQLite probes it per row,
    // PostgreSQL runs one hashed anti-join.
    return QStringLiteral("%1.F_CO = %2 AND NOT EXISTS (SELECT 1 FROM FOLFUNCA JR WHERE JR.F_CO = %2 "
                          "AND %1.F_EM <> %3 AND (JR.F_EM = %3 OR (%1.F_EM <> '001' "
                          "AND (JR.F_EM = '001' OR JR.F_EM < %1.F_EM))))")
        .arg(jobTitles, code, company);
}

QString employeeJobTitleJoin(const QString& company, const QString& code, const QString& alias)
{
    const QString name = alias.isEmpty() ? QStringLiteral("FOLFUNCA") : alias;
    return QStringLiteral(" INNER JOIN FOLFUNCA") + (alias.isEmpty() ? QString() : QStringLiteral(" ") + alias) +
           QStringLiteral(" ON ") + employeeJobTitleCondition(company, code, name);
}

}  // namespace rh
