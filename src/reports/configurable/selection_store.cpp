/*
 * Builds and runs the employee-listing queries. selectSql assembles one SELECT over FOLFUNCI with
 * job-title and condition joins: fixed leading columns, then the requested ones, then company,
 * range, condition and expression filters with positional parameters, and an ORDER BY chosen by
 * order and consolidation. open hands that SQL and its parameters to a RowReader. latestVacations
 * and workingHours each read a whole table once into hashes. summaryKeys lists the cost centres or
 * job titles the summary groups by.
 */
#include "reports/configurable/selection_store.h"

#include "core/database.h"
#include "core/row_reader.h"
#include "employees/employee_job_title.h"
#include "reports/configurable/attribute_catalogue.h"

namespace rh::configurable {

namespace {

// Each employee once, with the employee's job title.
QString joins()
{
    // Alias A is the job-title side that columnSql uses for F_ columns; C, joined on FP_CON,
    // supplies C_AT.
    return employeeJobTitleJoin(QStringLiteral("F.FP_EMP"), QStringLiteral("F.FP_FUN"), QStringLiteral("A")) +
           QStringLiteral(" JOIN FOLCONDI C ON C.C_CO = F.FP_CON");
}

// The row is order-1. Column 0 is used per company, column 1 when consolidated, so order 3
// consolidated sorts by "F.FP_CCU, F.FP_NOM".
const char* kOrders[6][2] = {
    {"F.FP_EMP, F.FP_COD", "F.FP_COD"},
    {"F.FP_EMP, F.FP_CCU, F.FP_COD", "F.FP_CCU, F.FP_COD"},
    {"F.FP_EMP, F.FP_CCU, F.FP_NOM", "F.FP_CCU, F.FP_NOM"},
    {"F.FP_EMP, F.FP_NOM, F.FP_COD", "F.FP_NOM, F.FP_COD"},
    {"F.FP_EMP, F.FP_PIS", "F.FP_PIS"},
    {"F.FP_EMP, F.FP_CCU, F.FP_FUN", "F.FP_CCU, F.FP_FUN"},
};

// The FOLFUNCI column of a range field.
const char* columnOf(RangeColumn c)
{
    switch (c) {
    case RangeColumn::Code: return "F.FP_COD";
    case RangeColumn::CostCentre: return "F.FP_CCU";
    case RangeColumn::Name: return "F.FP_NOM";
    case RangeColumn::Pis: return "F.FP_PIS";
    case RangeColumn::JobTitle: return "F.FP_FUN";
    }
    return "F.FP_COD";
}

}  // namespace

RangeOrder rangeOrderOf(int order)
{
    // Orders 1–6 become the enumerator with value order-1; 0, 7 or a negative order becomes
    // Unranged, so no range bounds are added.
    return order >= 1 && order <= 6 ? RangeOrder(order - 1) : RangeOrder::Unranged;
}

QString SelectionStore::columnSql(const QString& column)
{
    // Only catalogue columns get here (the parser and the attribute lines
    // check them), so the names are the program's own.
    switch (sourceOf(column)) {
    case Source::Vacation:
        // A correlated subquery picks the employee's FOLFERIA row with the highest RF_AQ1 and,
        // among those, the highest RF_EMP.
        return QStringLiteral(
                   "(SELECT V.%1 FROM FOLFERIA V WHERE V.RF_FUN = F.FP_COD"
                   " AND V.RF_AQ1 = (SELECT MAX(V2.RF_AQ1) FROM FOLFERIA V2 WHERE V2.RF_FUN = F.FP_COD)"
                   " AND V.RF_EMP = (SELECT MAX(V3.RF_EMP) FROM FOLFERIA V3 WHERE V3.RF_FUN = F.FP_COD"
                   " AND V3.RF_AQ1 = V.RF_AQ1))")
            .arg(column);
    case Source::WorkingHours:
        // This takes the FP_C13 row of the employee's own company, falling back to the lowest
        // H_EMP holding that code; the result is NULL when no company has it.
        return QStringLiteral(
                   "(SELECT H.%1 FROM FOLHORAR H WHERE H.H_COD = F.FP_C13 AND H.H_EMP = COALESCE("
                   "(SELECT H2.H_EMP FROM FOLHORAR H2 WHERE H2.H_COD = F.FP_C13 AND H2.H_EMP = F.FP_EMP),"
                   "(SELECT MIN(H3.H_EMP) FROM FOLHORAR H3 WHERE H3.H_COD = F.FP_C13)))")
            .arg(column);
    case Source::Employee:
        break;
    }
    // "F_DE" becomes "A.F_DE"; "FP_NOM" becomes "F.FP_NOM".
    return column.startsWith(QLatin1String("F_")) ? QStringLiteral("A.") + column : QStringLiteral("F.") + column;
}

QString SelectionStore::selectSql(const SelectionRequest& r, QVariantList* params)
{
    // These nine columns follow the Fixed enum, so requested column i is read at FixedCount + i.
    QString sql = QStringLiteral("SELECT F.FP_EMP, F.FP_COD, F.FP_CCU, F.FP_FUN, F.FP_SAT, F.FP_DDE, F.FP_CAT, "
                                 "F.FP_C13, C.C_AT");
    for (const QString& c : r.columns)
        sql += QStringLiteral(", ") + columnSql(c);
    sql += QStringLiteral(" FROM FOLFUNCI F") + joins();
    sql += QStringLiteral(" WHERE F.FP_CAT IN ('01', '03', '07')");
    // Parameters are appended in the order their marks appear: company, range bounds, condition
    // codes, then expression values. Any reordering of clauses must keep the two in step.
    if (!r.consolidate) {
        sql += QStringLiteral(" AND F.FP_EMP = ?");
        *params << r.company;
    }
    for (const RangeBound& b : rangeBounds(rangeOrderOf(r.order), r.filters)) {
        sql += QStringLiteral(" AND %1 %2 ?").arg(QLatin1String(columnOf(b.column)), b.upper ? u"<=" : u">=");
        *params << b.value;
    }
    // An empty list adds no clause, so every condition passes.
    if (!r.conditionCodes.isEmpty()) {
        QStringList marks;
        for (const QString& code : r.conditionCodes) {
            marks << QStringLiteral("?");
            *params << code;
        }
        sql += QStringLiteral(" AND F.FP_CON IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!r.expression.sql.isEmpty()) {
        // The parentheses keep an OR inside the expression from escaping the AND chain.
        sql += QStringLiteral(" AND (") + r.expression.sql + QLatin1Char(')');
        *params << r.expression.params;
    }
    // For sorting, an out-of-range order falls back to 1, although it adds no range bounds.
    const int order = r.order >= 1 && r.order <= 6 ? r.order : 1;
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(kOrders[order - 1][r.consolidate ? 1 : 0]);
    return sql;
}

std::unique_ptr<RowReader> SelectionStore::open(const SelectionRequest& r)
{
    QVariantList params;
    const QString sql = selectSql(r, &params);
    return std::make_unique<RowReader>(db_, sql, params);
}

// An empty column list returns an empty hash without running a query.
QHash<QString, VacationRow> SelectionStore::latestVacations(const QStringList& columns)
{
    QHash<QString, VacationRow> out;
    if (columns.isEmpty())
        return out;
    // Sorting by RF_FUN, RF_AQ1, RF_EMP makes the last row per code the one with the highest
    // RF_AQ1, then RF_EMP, the same row columnSql's subquery picks.
    RowReader q(db_, QStringLiteral("SELECT RF_FUN, ") + columns.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM FOLFERIA ORDER BY RF_FUN, RF_AQ1, RF_EMP"));
    // The rows of one employee come together; each overwrites the one
    // before in the same slot, so the last stays.
    QString code;
    VacationRow* slot = nullptr;
    while (q.next()) {
        const QString rowCode = trimRight(q.text(0));
        if (!slot || rowCode != code) {
            code = rowCode;
            slot = &out[code];
            slot->values.resize(columns.size());
        }
        for (int i = 0; i < columns.size(); ++i)
            slot->values[i] = q.value(i + 1);
    }
    return out;
}

QHash<QString, QStringList> SelectionStore::workingHours(const QStringList& columns)
{
    QHash<QString, QStringList> out;
    if (columns.isEmpty())
        return out;
    // Rows come by H_COD, then H_EMP, so "|code" keeps the lowest company's row. For example, code
    // 05 in companies 01 and 02 gives "|05" company 01's row, while "02|05" holds company 02's.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT H_EMP, H_COD, ") + columns.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM FOLHORAR ORDER BY H_COD, H_EMP"));
    while (fetchNext(q)) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i)
            row << trimRight(q.value(i + 2).toString());
        const QString emp = trimRight(q.value(0).toString());
        const QString cod = trimRight(q.value(1).toString());
        const QString anyKey = QStringLiteral("|") + cod;
        if (!out.contains(anyKey))
            out.insert(anyKey, row);
        out.insert(emp + anyKey, row);
    }
    return out;
}

QList<QPair<QString, QString>> SelectionStore::summaryKeys(int summaryKind)
{
    QList<QPair<QString, QString>> out;
    // FOLFUNCA is ordered by F_CO then F_EM, so a title code held by several companies appears
    // once per company.
    QSqlQuery q = db_.exec(summaryKind == 2 ? QStringLiteral("SELECT F_CO, F_DE FROM FOLFUNCA ORDER BY F_CO, F_EM")
                                            : QStringLiteral("SELECT C_CO, C_DE FROM FOLCCUST ORDER BY C_CO"));
    while (fetchNext(q))
        out << qMakePair(trimRight(q.value(0).toString()), trimRight(q.value(1).toString()));
    return out;
}

}  // namespace rh::configurable
