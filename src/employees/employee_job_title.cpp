#include "employees/employee_job_title.h"

namespace rh {

QString employeeJobTitleCondition(const QString& company, const QString& code, const QString& jobTitles)
{
    // Each choice is a look-up of FOLFUNCA's key (F_EM, F_CO); COALESCE
    // stops at the first that finds a row. Written without LIMIT or window
    // functions so that Oracle reads it too.
    return QStringLiteral("%1.F_CO = %2 AND %1.F_EM = COALESCE("
                          "(SELECT JR.F_EM FROM FOLFUNCA JR WHERE JR.F_CO = %2 AND JR.F_EM = %3), "
                          "(SELECT JR.F_EM FROM FOLFUNCA JR WHERE JR.F_CO = %2 AND JR.F_EM = '001'), "
                          "(SELECT MIN(JR.F_EM) FROM FOLFUNCA JR WHERE JR.F_CO = %2))")
        .arg(jobTitles, code, company);
}

QString employeeJobTitleJoin(const QString& company, const QString& code, const QString& alias)
{
    const QString name = alias.isEmpty() ? QStringLiteral("FOLFUNCA") : alias;
    return QStringLiteral(" INNER JOIN FOLFUNCA") + (alias.isEmpty() ? QString() : QStringLiteral(" ") + alias) +
           QStringLiteral(" ON ") + employeeJobTitleCondition(company, code, name);
}

}  // namespace rh
