#pragma once
#include <QString>

namespace rh {

// The job title of an employee. FOLFUNCA keeps job titles by company and
// code, and a code may stand in several companies with different
// descriptions; an employee's job title is the row of its code in the
// employee's own company when there is one, else company "001"'s, else the
// lowest company's. Every read that joins employees (FOLFUNCI, FREFUNCI)
// to job titles uses these fragments, so an employee is listed once, with
// one title, however many companies hold the code. The database makes the
// choice inside the statement, served by FOLFUNCA's index on F_CO.

// The condition that keeps, of the FOLFUNCA rows, the employee's job title.
// `company` and `code` are the employee's columns (FP_EMP and FP_FUN of
// FOLFUNCI, F_EMP and F_FUN of FREFUNCI, qualified when the query needs
// it); `jobTitles` names the FOLFUNCA of the query (its alias, or the
// table's own name).
QString employeeJobTitleCondition(const QString& company, const QString& code,
                                  const QString& jobTitles = QStringLiteral("FOLFUNCA"));

// " INNER JOIN FOLFUNCA [alias] ON " and the condition above: the employee
// without a job title is left out.
QString employeeJobTitleJoin(const QString& company, const QString& code, const QString& alias = QString());

}  // namespace rh
