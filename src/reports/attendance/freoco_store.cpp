/*
 * Runs the report's statements on FREOCORR, FREDIARI and FREFUNCI, trimming trailing blanks from
 * every text value read. days fetches the whole period in one statement and groups the rows by
 * employee code. employees returns an open cursor that the caller walks while looking each code up
 * in that grouping.
 */
#include "reports/attendance/freoco_store.h"

#include "core/database.h"
#include "employees/employee_job_title.h"
#include "reports/common/employee_order_clause.h"

namespace rh::reports {

QList<Occurrence> FreocoStore::occurrences()
{
    QList<Occurrence> out;
    DbCursor q = db_.cursor(QStringLiteral("SELECT O_COD, O_DE1, O_DE2 FROM FREOCORR ORDER BY O_COD"));
    while (q.next())
        out << Occurrence{trimRight(q.value(0).toString()), trimRight(q.value(1).toString()),
                          trimRight(q.value(2).toString())};
    return out;
}

std::optional<QString> FreocoStore::description(const QString& codigo)
{
    // When no row matches, first gives an empty result, and the method returns nullopt.
    const auto r = db_.first(QStringLiteral("SELECT O_DE1 FROM FREOCORR WHERE O_COD = ?"), {codigo});
    if (!r)
        return std::nullopt;
    return trimRight(r->value(0).toString());
}

QHash<QString, QList<FreocoDay>> FreocoStore::days(const QString& empresa, const QDate& inicio, const QDate& fim,
                                                   const QStringList& codes)
{
    QHash<QString, QList<FreocoDay>> out;
    QStringList wanted;
    // Empty code fields and repeated codes are dropped. For example, {"02","","02","05",""}
    // becomes wanted {"02","05"}.
    for (const QString& c : codes)
        if (!c.isEmpty() && !wanted.contains(c))
            wanted << c;
    // With no code left or a reversed period, the result is an empty hash and the database is not
    // queried.
    if (wanted.isEmpty() || fim < inicio)
        return out;
    // One placeholder per wanted code, so two codes give "?, ?".
    QString marks = QStringLiteral("?");
    for (int i = 1; i < wanted.size(); ++i)
        marks += QStringLiteral(", ?");
    // The parameter order follows the placeholders: company, first date, last date, then each
    // code.
    QVariantList params{empresa, dateParam(inicio), dateParam(fim)};
    for (const QString& c : wanted)
        params << c;
    DbCursor q = db_.cursor(QStringLiteral("SELECT D_COD, D_DAT, D_MOV FROM FREDIARI WHERE D_EMP = ? AND D_DAT >= ? "
                                            "AND D_DAT <= ? AND D_MOV IN (%1) ORDER BY D_COD, D_DAT")
                                 .arg(marks),
                             params);
    // Rows arrive sorted by D_COD, so each employee's days are consecutive. The target list is
    // looked up again only when the code changes.
    QString lastCode;
    QList<FreocoDay>* list = nullptr;
    while (q.next()) {
        const QString cod = trimRight(q.value(0).toString());
        // A null list means this is the first row.
        if (!list || cod != lastCode) {
            list = &out[cod];
            lastCode = cod;
        }
        list->append({dateValue(q.value(1)), trimRight(q.value(2).toString())});
    }
    return out;
}

DbCursor FreocoStore::employees(const QString& empresa, EmployeeOrder order, const EmployeeRange& range)
{
    // F_CCU and F_NOM serve the cost-centre and name ranges and orders. No date column is passed.
    const EmployeeOrderClause clause({QStringLiteral("F_EMP"), QStringLiteral("F_COD"), QStringLiteral("F_CCU"),
                                      QStringLiteral("F_NOM"), QString()},
                                     order, range);
    // The company parameter comes first because "F_EMP = ?" precedes the clause's conditions in
    // the statement.
    QVariantList params{empresa};
    params += clause.params();
    // The join to FOLCONDI with C_AT = 0 keeps only the employees whose condition row has C_AT
    // zero.
    return db_.cursor(QStringLiteral("SELECT F_COD, F_NOM, F_DE FROM FREFUNCI JOIN FOLCONDI ON C_CO = F_CON") +
                          employeeJobTitleJoin(QStringLiteral("F_EMP"), QStringLiteral("F_FUN")) +
                          QStringLiteral(" WHERE F_EMP = ? AND C_AT = 0") + clause.conditions() + clause.orderBy(),
                      params);
}

}  // namespace rh::reports
