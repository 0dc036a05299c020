/*
 * Builds and runs one grouped query per uniform measure, counting the active employees by size and
 * sex. The category and job title group filters are added only when asked for. The SQL is
 * assembled as text, while the values go in as bound parameters in the same order as their
 * placeholders.
 */
#include "employees/uniforms/uniform_store.h"

#include "core/database.h"
#include "employees/employee_job_title.h"

#include <QSqlQuery>

namespace rh {

QList<SizeCount> UniformStore::counts(const QString& company, Measure measure, int category, const QList<int>& groups)
{
    // Any measure other than Shirt or Trousers reads the shoe column.
    const QString column = measure == Measure::Shirt      ? QStringLiteral("FP_PD11")
                           : measure == Measure::Trousers ? QStringLiteral("FP_PD21")
                                                          : QStringLiteral("FP_PD31");
    // Each employee counted once, in the group of the employee's job title.
    QString sql = QStringLiteral("SELECT %1, FP_C16, COUNT(*) FROM FOLFUNCI INNER JOIN FOLCONDI ON C_CO = FP_CON")
                      .arg(column) +
                  employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN")) +
                  QStringLiteral(" WHERE FP_EMP = ? AND C_AT = 0 AND FP_CAT IN ('01', '03', '07')");
    QVariantList params{company};
    // kAllCategories (5), or any value outside 0..4, adds no FP_F21 filter.
    if (category >= 0 && category < kAllCategories) {
        sql += QStringLiteral(" AND FP_F21 = ?");
        params << category;
    }
    if (!groups.isEmpty()) {
        QStringList marks;
        // One placeholder per group keeps the values bound: groups {0, 2} add " AND F_GR IN (?,
        // ?)", with 0 and 2 appended after the company and any category.
        for (int g : groups) {
            marks << QStringLiteral("?");
            params << g;
        }
        sql += QStringLiteral(" AND F_GR IN (") + marks.join(QStringLiteral(", ")) + u')';
    }
    // The order by size and then sex is what buildMeasureColumns expects.
    sql += QStringLiteral(" GROUP BY %1, FP_C16 ORDER BY %1, FP_C16").arg(column);
    QList<SizeCount> out;
    QSqlQuery q = db_.exec(sql, params);
    while (fetchNext(q))
        out << SizeCount{trimRight(q.value(0).toString()), q.value(1).isNull() ? 0 : q.value(1).toInt(), q.value(2).toInt()};
    return out;
}

}  // namespace rh
