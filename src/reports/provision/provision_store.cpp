/*
 * Holds the SQL of the provision: reads of the tax table and the allowance parameter, the employee
 * selection with its lookups, and the working table's delete, bulk insert and streamed report
 * read. select reads the employee statement to its end, then reads cost-centre hours, last
 * vacation ends and leave events with one statement each, keyed by right-trimmed code, and fills
 * each employee from those hashes. One column list serves both the insert and the streamed read,
 * so the report sees the same fields that were written.
 */
#include "reports/provision/provision_store.h"

#include "core/bulk_insert.h"
#include "core/database.h"
#include "core/row_reader.h"
#include "employees/employee_job_title.h"


namespace rh::provision {

namespace {

// The cost-centre range of a statement on `column` and its parameters.
QString ccRange(const QString& column, const QString& from, const QString& to, QVariantList& params)
{
    // An empty bound adds no condition, so two empty bounds select the whole company; parameters
    // are appended in the same order as the placeholders they fill.
    QString sql;
    if (!from.isEmpty()) {
        sql += QStringLiteral(" AND %1 >= ?").arg(column);
        params << from;
    }
    if (!to.isEmpty()) {
        sql += QStringLiteral(" AND %1 <= ?").arg(column);
        params << to;
    }
    return sql;
}

// Used by rowFields for the insert's columns and by streamRows for its select list, so the order
// matters to both.
const char* const kTempColumns = "FT_USU, FT_COD, FT_CCU, FT_NOM, FT_FUN, FT_ADM, FT_AVO, FT_VLR, FT_FER, FT_ABO, FT_INS, FT_IRR";

}  // namespace

TaxTable ProvisionStore::taxTable(const QDate& reference)
{
    TaxTable t;
    // The subquery picks the latest T_DAT1 on or before the reference date; company "001" is used
    // at both levels, whatever the run's company.
    const auto row = db_.first(
        QStringLiteral("SELECT * FROM FOLTABEL WHERE T_EMP = ? AND T_DAT1 = "
                       "(SELECT MAX(T_DAT1) FROM FOLTABEL WHERE T_EMP = ? AND T_DAT1 <= ?)"),
        {QStringLiteral("001"), QStringLiteral("001"), dateParam(reference)});
    if (!row)
        return t;
    const auto money = [&row](const QString& column) { return Money::fromVariant(row->value(column)); };
    // Five brackets whose columns end in 1 to 5: bracket i reads T_INF, T_INA, T_IRF, T_IRA and
    // T_IRD with suffix i+1.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        t.inssLimit[i] = money(QStringLiteral("T_INF") + n);
        t.inssRate[i] = money(QStringLiteral("T_INA") + n);
        t.irrfLimit[i] = money(QStringLiteral("T_IRF") + n);
        t.irrfRate[i] = money(QStringLiteral("T_IRA") + n);
        t.irrfDeduction[i] = money(QStringLiteral("T_IRD") + n);
    }
    t.dependantDeduction = money(QStringLiteral("T_DPD"));
    t.exemptionLimit = money(QStringLiteral("T_LIS"));
    return t;
}

QString ProvisionStore::allowanceParameter(const QString& empresa)
{
    return db_.scalar(QStringLiteral("SELECT P_ABONO FROM FOLPARAM WHERE P_EMP = ?"), {empresa}).toString().trimmed();
}

QHash<QString, Money> ProvisionStore::costCentreHours()
{
    QHash<QString, Money> out;
    RowReader q(db_, QStringLiteral("SELECT C_CO, C_CH FROM FOLCCUST"));
    // Keys are right-trimmed so they match the trimmed cost centres that select stores.
    while (q.next())
        out.insert(trimRight(q.text(0)), q.money(1));
    return out;
}

QHash<QString, QDate> ProvisionStore::lastVacationEnds(const QString& empresa, const QDate& reference,
                                                      qsizetype employees)
{
    // Vacation rows are read by the registration code alone, in any
    // company; the last one in acquisition order wins.
    QHash<QString, QDate> out;
    out.reserve(employees);
    // Rows come ordered by acquisition start and then company, so each later row of the same code
    // overwrites the earlier one and the hash keeps the last period's RF_AQ2.
    RowReader q(
        db_,
        QStringLiteral("SELECT v.RF_FUN, v.RF_AQ2 FROM FOLFERIA v WHERE v.RF_GO1 <= ? AND v.RF_AQ2 IS NOT NULL "
                       "AND v.RF_FUN IN (SELECT f.FP_COD FROM FOLFUNCI f WHERE f.FP_EMP = ?) "
                       "ORDER BY v.RF_FUN, v.RF_AQ1, v.RF_EMP"),
        {dateParam(reference), empresa});
    while (q.next())
        out.insert(trimRight(q.text(0)), q.date(1));
    return out;
}

QHash<QString, QList<LeaveEvent>> ProvisionStore::leaveEvents(const QString& empresa, const QDate& reference)
{
    QHash<QString, QList<LeaveEvent>> out;
    RowReader q(db_,
                QStringLiteral("SELECT T_COD, T_DAT, T_TIP FROM FOLTROCA WHERE T_EMP = ? AND T_DAT <= ? "
                               "ORDER BY T_COD, T_DAT, T_TIP"),
                {empresa, dateParam(reference)});
    while (q.next()) {
        const QString type = q.text(2).trimmed();
        // A blank type is stored as a null QChar; each code's events stay in date order because
        // the rows arrive sorted by code and date.
        out[trimRight(q.text(0))].append({q.date(1), type.isEmpty() ? QChar() : type.at(0)});
    }
    return out;
}

Selection ProvisionStore::select(const QString& empresa, const QString& ccFrom, const QString& ccTo, Order order,
                                 const QDate& reference, bool withLeaves, const std::function<void(qsizetype)>& onRow)
{
    QVariantList params{empresa};
    QString sql = QStringLiteral(
        "SELECT f.FP_COD, f.FP_NOM, f.FP_CCU, a.F_DE, f.FP_D11, f.FP_C11, f.FP_SAT, f.FP_DIR "
        "FROM FOLFUNCI f JOIN FOLCONDI c ON c.C_CO = f.FP_CON");
    // Only employees whose job title exists are listed, with their own
    // job title.
    sql += employeeJobTitleJoin(QStringLiteral("f.FP_EMP"), QStringLiteral("f.FP_FUN"), QStringLiteral("a"));
    sql += QStringLiteral(" WHERE f.FP_EMP = ? AND f.FP_CAT IN ('01', '03', '07') AND c.C_AT = 0");
    sql += ccRange(QStringLiteral("f.FP_CCU"), ccFrom, ccTo, params);
    switch (order) {
    case Order::CcRegistro: sql += QStringLiteral(" ORDER BY f.FP_CCU, f.FP_COD"); break;
    case Order::CcNome: sql += QStringLiteral(" ORDER BY f.FP_CCU, f.FP_NOM, f.FP_COD"); break;
    case Order::CcAdmissao: sql += QStringLiteral(" ORDER BY f.FP_CCU, f.FP_D11, f.FP_COD"); break;
    // AvosDesc sorts by code here because the avos are known only after computing; streamRows
    // sorts by FT_AVO for the report.
    case Order::AvosDesc: sql += QStringLiteral(" ORDER BY f.FP_COD"); break;
    }

    Selection s;
    {
        RowReader q(db_, sql, params);
        qsizetype read = 0;
        while (q.next()) {
            // The count is taken before the admission filter, so it also counts rows that are
            // skipped below.
            if (onRow)
                onRow(++read);
            EmployeeInput e;
            e.code = trimRight(q.text(0));
            e.name = trimRight(q.text(1));
            e.costCentre = trimRight(q.text(2));
            e.admission = q.date(4);
            // Employees admitted after the reference date are left out.
            if (!e.admission.isValid() || e.admission > reference)
                continue;
            // A null FP_C11 becomes -1, which is outside the PayBasis codes 0 to 2.
            e.payBasis = q.isNull(5) ? -1 : q.integer(5);
            e.salary = q.money(6);
            e.dependants = q.integer(7);
            e.jobTitle = trimRight(q.text(3));
            s.employees.append(std::move(e));
        }
    }
    // The lookups run only after the employee reader has closed at the end of the block, one
    // statement at a time.
    const auto hours = costCentreHours();
    const auto vacations = lastVacationEnds(empresa, reference, s.employees.size());
    const auto leaves = withLeaves ? leaveEvents(empresa, reference) : QHash<QString, QList<LeaveEvent>>();

    for (EmployeeInput& e : s.employees) {
        // value() gives a default Money, an invalid date or an empty list for codes that a lookup
        // does not have.
        e.costCentreHours = hours.value(e.costCentre);
        e.lastVacationEnd = vacations.value(e.code);
        e.leaves = leaves.value(e.code);
    }
    return s;
}

void ProvisionStore::clearRows(const QString& usuario)
{
    db_.exec(QStringLiteral("DELETE FROM FOLFERIAS_TEMP WHERE FT_USU = ?"), {usuario});
}

void ProvisionStore::insertRows(const QString& usuario, const QList<TempRow>& rows,
                                const std::function<void(qsizetype)>& written)
{
    BulkInsert insert(db_, QStringLiteral("FOLFERIAS_TEMP"), rowFields());
    qsizetype given = 0;
    for (const TempRow& r : rows) {
        const EmployeeInput& e = *r.employee;
        // Values follow the order of kTempColumns: user, code, cost centre, name, job title and
        // admission, then the avos and the five amounts.
        insert.text(usuario).text(e.code).text(e.costCentre).text(e.name).text(e.jobTitle).date(e.admission);
        insert.integer(r.avos).money(r.amounts.gross).money(r.amounts.third).money(r.amounts.allowance);
        insert.money(r.amounts.inss).money(r.amounts.irrf).endRow();
        // Told now and then: each call may look at the progress window.
        if (written && ++given % 64 == 0)
            written(insert.written());
    }
    // finish is called after the last row, and the final call reports insert.written() even when
    // fewer than 64 rows were given.
    insert.finish();
    if (written)
        written(insert.written());
}

QStringList ProvisionStore::rowFields()
{
    return QString::fromLatin1(kTempColumns).split(QStringLiteral(", "));
}

QSqlQuery ProvisionStore::streamRows(const QString& usuario, const QString& ccFrom, const QString& ccTo, Order order)
{
    QVariantList params{usuario};
    QString sql = QStringLiteral("SELECT %1 FROM FOLFERIAS_TEMP WHERE FT_USU = ?").arg(QString::fromLatin1(kTempColumns));
    sql += ccRange(QStringLiteral("FT_CCU"), ccFrom, ccTo, params);
    switch (order) {
    case Order::CcRegistro: sql += QStringLiteral(" ORDER BY FT_USU, FT_CCU, FT_COD"); break;
    case Order::CcNome: sql += QStringLiteral(" ORDER BY FT_USU, FT_CCU, FT_NOM, FT_COD"); break;
    case Order::CcAdmissao: sql += QStringLiteral(" ORDER BY FT_USU, FT_CCU, FT_ADM, FT_COD"); break;
    // Avos descending comes first, so rows are listed by avos regardless of cost centre, with cost
    // centre and name breaking ties.
    case Order::AvosDesc: sql += QStringLiteral(" ORDER BY FT_USU, FT_AVO DESC, FT_CCU, FT_NOM"); break;
    }
    return db_.stream(sql, params);
}

}  // namespace rh::provision
