/*
 * Reads the export data: companies, job titles and cost centres in full, and employees through a
 * WHERE clause built from the filter. selection() builds the shared clause and its parameters:
 * FP_CAT of "01", "03" or "07", one company or the four PeopleNet ones, then one bound per enabled
 * range. countStatement() and employeeStatement() prefix that clause with their SELECT and kFrom,
 * so the count and the list select the same rows. employees() maps each row to an ExportEmployee
 * in column order and passes it to the callback.
 */
#include "exports/selection/export_store.h"

#include "core/database.h"
#include "employees/employee_job_title.h"

namespace rh {

namespace {

// Each employee once, with the job title of its own company.
const QString kFrom = QStringLiteral(" FROM FOLFUNCI") + employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN")) +
                      QStringLiteral(" INNER JOIN FOLCONDI ON C_CO = FP_CON");

// The FOLFUNCI column of a range field (the export orders use no other).
QByteArray columnOf(RangeColumn c)
{
    switch (c) {
    case RangeColumn::Code: return "FP_COD";
    case RangeColumn::CostCentre: return "FP_CCU";
    case RangeColumn::Name: return "FP_NOM";
    case RangeColumn::Pis: return "FP_PIS";
    case RangeColumn::JobTitle: return "FP_FUN";
    }
    // Reached only for a value outside the enumerators.
    return "FP_COD";
}

int intOr(const QVariant& v, int none)
{
    // A null value gives the default the caller passes: 0 for the sex, -1 for the other codes.
    return v.isNull() ? none : v.toInt();
}

}  // namespace

QString ExportStore::companyCnpj(const QString& company)
{
    return trimRight(db_.scalar(QStringLiteral("SELECT E_CGC FROM CTBEMPR2 WHERE E_CO = ?"), {company}).toString());
}

QList<ExportCompany> ExportStore::companies()
{
    QList<ExportCompany> out;
    DbCursor q = db_.cursor(QStringLiteral("SELECT E_CO, E_NO, E_FANTASIA, E_CGC FROM CTBEMPR2 ORDER BY E_CO"));
    while (q.next())
        out.append({trimRight(q.value(0).toString()), trimRight(q.value(1).toString()),
                    trimRight(q.value(2).toString()), trimRight(q.value(3).toString())});
    return out;
}

QList<CodeText> ExportStore::jobTitles()
{
    QList<CodeText> out;
    DbCursor q = db_.cursor(QStringLiteral("SELECT F_CO, F_DE FROM FOLFUNCA ORDER BY F_CO, F_EM"));
    while (q.next())
        out.append({trimRight(q.value(0).toString()), trimRight(q.value(1).toString())});
    return out;
}

QList<CodeText> ExportStore::costCentres()
{
    QList<CodeText> out;
    DbCursor q = db_.cursor(QStringLiteral("SELECT C_CO, C_DE FROM FOLCCUST ORDER BY C_CO"));
    while (q.next())
        out.append({trimRight(q.value(0).toString()), trimRight(q.value(1).toString())});
    return out;
}

ExportStore::Statement ExportStore::selection(const ExportFilter& f, const QString& company)
{
    Statement s;
    s.sql = QStringLiteral(" WHERE FP_CAT IN (?, ?, ?)");
    s.params << QStringLiteral("01") << QStringLiteral("03") << QStringLiteral("07");
    // Each condition appends its text and its parameter together, so placeholders and parameters
    // stay in the same order.
    auto add = [&s](const QByteArray& condition, const QVariant& value) {
        s.sql += QLatin1String(" AND ") + QLatin1String(condition);
        s.params << value;
    };
    // An empty company selects all four PeopleNet companies.
    if (!company.isEmpty()) {
        add("FP_EMP = ?", company);
    } else {
        s.sql += QStringLiteral(" AND FP_EMP IN (?, ?, ?, ?)");
        s.params << QStringLiteral("001") << QStringLiteral("002") << QStringLiteral("003") << QStringLiteral("004");
    }
    for (const RangeBound& b : f.bounds())
        add(columnOf(b.column) + (b.upper ? " <= ?" : " >= ?"), b.value);
    return s;
}

ExportStore::Statement ExportStore::countStatement(const ExportFilter& filter, const QString& company)
{
    Statement s = selection(filter, company);
    // kFrom goes between the SELECT and the WHERE clause.
    s.sql = QStringLiteral("SELECT COUNT(*)") + kFrom + s.sql;
    return s;
}

ExportStore::Statement ExportStore::employeeStatement(const ExportFilter& filter, const QString& company)
{
    Statement s = selection(filter, company);
    QString order;
    // FP_EMP always comes first, so the rows of each company come together.
    switch (filter.order) {
    case ExportOrder::Registro: order = QStringLiteral(" ORDER BY FP_EMP, FP_COD"); break;
    case ExportOrder::CCustoRegistro: order = QStringLiteral(" ORDER BY FP_EMP, FP_CCU, FP_COD"); break;
    case ExportOrder::Nome: order = QStringLiteral(" ORDER BY FP_EMP, FP_NOM, FP_COD"); break;
    case ExportOrder::CCustoNome: order = QStringLiteral(" ORDER BY FP_EMP, FP_CCU, FP_NOM"); break;
    }
    // The column order must match the order in which employees() reads the values.
    s.sql = QStringLiteral("SELECT FP_EMP, FP_COD, FP_NOM, FP_CCU, FP_FUN, FP_MDE, FP_DDE, FP_C16, FP_C15, FP_C17, "
                           "FP_ID1, FP_CIC, FP_PIS, FP_NCT, FP_SCT, FP_UCT, FP_D13, FP_D11, FP_PAI, FP_MAE, "
                           "FP_SANGUE, FP_LOG, FP_BAI, FP_CID, FP_EST, FP_CEP, FP_TEL, FP_EMAIL, F_DE, F_GR, C_AT") +
            kFrom + s.sql + order;
    return s;
}

int ExportStore::countEmployees(const ExportFilter& filter, const QString& company)
{
    const Statement s = countStatement(filter, company);
    return db_.scalar(s.sql, s.params).toInt();
}

void ExportStore::employees(const ExportFilter& filter, const QString& company,
                            const std::function<void(const ExportEmployee&)>& each)
{
    const Statement s = employeeStatement(filter, company);
    DbCursor q = db_.cursor(s.sql, s.params);
    // One ExportEmployee is reused; every field is assigned again for each row, so nothing carries
    // over from the previous row.
    ExportEmployee e;
    while (q.next()) {
        int i = 0;
        // Each read advances i, so the reads below must follow the SELECT list exactly.
        auto text = [&q, &i]() { return trimRight(q.value(i++).toString()); };
        e.company = text();
        e.code = text();
        e.name = text();
        e.costCentre = text();
        e.jobCode = text();
        e.dismissalReason = text();
        e.dismissal = dateValue(q.value(i++));
        e.sex = intOr(q.value(i++), 0);
        e.schooling = intOr(q.value(i++), -1);
        e.maritalStatus = intOr(q.value(i++), -1);
        e.identity = text();
        e.cpf = text();
        e.pis = text();
        e.workCard = text();
        e.workCardSeries = text();
        e.workCardState = text();
        e.birth = dateValue(q.value(i++));
        e.admission = dateValue(q.value(i++));
        e.father = text();
        e.mother = text();
        e.blood = intOr(q.value(i++), -1);
        e.street = text();
        e.district = text();
        e.city = text();
        e.state = text();
        e.postalCode = text();
        e.telephone = text();
        e.email = text();
        e.jobDescription = text();
        e.jobGroup = intOr(q.value(i++), -1);
        e.conditionState = intOr(q.value(i++), -1);
        // The callback receives the reused e, which changes at the next row; a caller that keeps
        // an employee must copy it.
        each(e);
    }
}

}  // namespace rh
