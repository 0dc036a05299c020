/*
 * Reads the payroll (FOLFUNCI) and attendance (FREFUNCI) employee rows, the condition list and
 * photos, and writes the uniform columns. Employee lookups share kEmployeeColumns and build an
 * Employee through employeeFrom, which fills the job title and condition fields only when the
 * statement selected them. Every text read is right-trimmed, and each single-row lookup returns
 * nothing when no row matches.
 */
#include "employees/employee_store.h"

#include "core/database.h"
#include "core/write_lock.h"
#include "employees/employee_job_title.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace rh {

namespace {

// Columns read by byCode, inCompany and currentStaff; employeeFrom expects every one of them in
// the record.
const QString kEmployeeColumns = QStringLiteral(
    "FP_EMP, FP_COD, FP_NOM, FP_CON, FP_CCU, FP_FUN, FP_PIS, FP_D11, FP_D13, FP_DDE, FP_C16, "
    "FP_PD11, FP_PD21, FP_PD31, FP_F21");

QString text(const QSqlRecord& r, const char* column)
{
    return trimRight(r.value(QLatin1String(column)).toString());
}

int number(const QSqlRecord& r, const char* column, int nullValue = 0)
{
    const QVariant v = r.value(QLatin1String(column));
    // A null column gives nullValue instead of QVariant's 0, so callers can tell an empty column
    // from a stored 0.
    return v.isNull() ? nullValue : v.toInt();
}

Employee employeeFrom(const QSqlRecord& r)
{
    Employee e;
    e.company = text(r, "FP_EMP");
    e.code = text(r, "FP_COD");
    e.name = text(r, "FP_NOM");
    e.condition = text(r, "FP_CON");
    e.costCentre = text(r, "FP_CCU");
    e.jobCode = text(r, "FP_FUN");
    e.pis = text(r, "FP_PIS");
    e.admission = dateValue(r.value(QStringLiteral("FP_D11")));
    e.birth = dateValue(r.value(QStringLiteral("FP_D13")));
    e.dismissal = dateValue(r.value(QStringLiteral("FP_DDE")));
    e.sex = number(r, "FP_C16");
    e.shirtSize = text(r, "FP_PD11");
    e.trousersSize = text(r, "FP_PD21");
    e.shoeSize = text(r, "FP_PD31");
    e.uniformColour = number(r, "FP_F21");
    // Present only when the statement joined the job title (byCode with a join); -1 marks a null
    // F_GR.
    if (r.contains(QStringLiteral("F_DE"))) {
        e.jobDescription = text(r, "F_DE");
        e.jobGroup = number(r, "F_GR", -1);
    }
    // Present only with the condition join (byCode with JobTitleAndCondition, currentStaff); -1
    // marks a null C_AT.
    if (r.contains(QStringLiteral("C_DE"))) {
        e.conditionDescription = text(r, "C_DE");
        e.conditionState = number(r, "C_AT", -1);
    }
    return e;
}

}  // namespace

std::optional<Employee> EmployeeStore::byCode(const QString& code, Join join)
{
    QString sql = QStringLiteral("SELECT ") + kEmployeeColumns;
    QString from = QStringLiteral(" FROM FOLFUNCI");
    // Both JobTitle and JobTitleAndCondition add the job title join; the second also adds
    // FOLCONDI.
    if (join != Join::None) {
        sql += QStringLiteral(", F_DE, F_GR");
        from += employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN"));
    }
    if (join == Join::JobTitleAndCondition) {
        sql += QStringLiteral(", C_DE, C_AT");
        from += QStringLiteral(" INNER JOIN FOLCONDI ON C_CO = FP_CON");
    }
    // The first row: the lowest company's employee.
    const auto r = db_.first(sql + from + QStringLiteral(" WHERE FP_COD = ? ORDER BY FP_EMP"), {code});
    if (!r)
        return std::nullopt;
    return employeeFrom(*r);
}

std::optional<Employee> EmployeeStore::inCompany(const QString& company, const QString& code)
{
    const auto r = db_.first(QStringLiteral("SELECT ") + kEmployeeColumns +
                                 QStringLiteral(" FROM FOLFUNCI WHERE FP_EMP = ? AND FP_COD = ?"),
                             {company, code});
    if (!r)
        return std::nullopt;
    return employeeFrom(*r);
}

std::optional<AttendanceEmployee> EmployeeStore::attendanceByCode(const QString& code)
{
    // Unlike employeeFrom, a null C_AT or F_GR reads here as 0.
    const auto r = db_.first(
        QStringLiteral("SELECT F_EMP, F_COD, F_NOM, F_APE, C_AT, F_DE, F_GR FROM FREFUNCI "
                       "INNER JOIN FOLCONDI ON C_CO = F_CON") +
            employeeJobTitleJoin(QStringLiteral("F_EMP"), QStringLiteral("F_FUN")) +
            QStringLiteral(" WHERE F_COD = ? ORDER BY F_EMP"),
        {code});
    if (!r)
        return std::nullopt;
    AttendanceEmployee a;
    a.company = text(*r, "F_EMP");
    a.code = text(*r, "F_COD");
    a.name = text(*r, "F_NOM");
    a.rosterName = text(*r, "F_APE");
    a.conditionState = number(*r, "C_AT");
    a.jobDescription = text(*r, "F_DE");
    a.jobGroup = number(*r, "F_GR");
    return a;
}

std::optional<QString> EmployeeStore::rosterName(const QString& company, const QString& code)
{
    const auto r = db_.first(QStringLiteral("SELECT F_APE FROM FREFUNCI WHERE F_EMP = ? AND F_COD = ?"),
                             {company, code});
    if (!r)
        return std::nullopt;
    return text(*r, "F_APE");
}

QList<Employee> EmployeeStore::currentStaff(const QString& company)
{
    QList<Employee> out;
    // Rows are streamed and converted one at a time; the condition columns are selected so
    // employeeFrom fills conditionDescription and conditionState.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT ") + kEmployeeColumns +
                                 QStringLiteral(", C_DE, C_AT FROM FOLFUNCI INNER JOIN FOLCONDI ON C_CO = FP_CON "
                                                "WHERE FP_EMP = ? AND C_AT = 0 ORDER BY FP_COD"),
                             {company});
    while (fetchNext(q))
        out << employeeFrom(q.record());
    return out;
}

std::optional<QByteArray> EmployeeStore::photo(const QString& code)
{
    const auto r = db_.first(QStringLiteral("SELECT I_IMA FROM FOLIMAGE WHERE I_COD = ?"), {code});
    if (!r)
        return std::nullopt;
    // A row whose I_IMA is null gives empty bytes, which carrega_foto treats as no photo.
    return r->value(0).toByteArray();
}

void EmployeeStore::updateUniform(const QString& company, const QString& code, const Uniform& uniform)
{
    // Trousers and shoe sizes are numbers in Uniform but stored as their decimal text; shirt and
    // colour are bound as they are.
    QSqlQuery q = db_.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_PD11 = ?, FP_PD21 = ?, FP_PD31 = ?, FP_F21 = ? "
                                          "WHERE FP_EMP = ? AND FP_COD = ?"),
                           {uniform.shirt, QString::number(uniform.trousers), QString::number(uniform.shoes),
                            uniform.colour, company, code});
    // Zero affected rows means no employee of that code in that company.
    if (q.numRowsAffected() == 0)
        throw DbError(QStringLiteral("Funcionário %1 não encontrado na empresa %2").arg(code, company));
}

void EmployeeStore::lock(const QString& company, const QString& code)
{
    // lockRows runs this selection so the row stays locked until the surrounding transaction ends.
    lockRows(db_, QStringLiteral("SELECT FP_COD FROM FOLFUNCI WHERE FP_EMP = ? AND FP_COD = ?"), {company, code});
}

QList<Condition> EmployeeStore::conditions()
{
    QList<Condition> out;
    QSqlQuery q = db_.stream(QStringLiteral("SELECT C_CO, C_DE, C_AT FROM FOLCONDI ORDER BY C_CO"));
    while (fetchNext(q))
        out << Condition{trimRight(q.value(0).toString()), trimRight(q.value(1).toString()),
                         q.value(2).isNull() ? 0 : q.value(2).toInt()};
    return out;
}

int uniformSize(const QString& stored)
{
    bool ok = false;
    // The leading "0" makes a blank text parse as 0 and keeps a sign from parsing: " 42 " gives
    // "042" = 42, "" gives "0" = 0, "-3" gives "0-3", which fails, so 0.
    const int n = QString(QStringLiteral("0") + stored.trimmed()).toInt(&ok);
    return ok ? n : 0;
}

}  // namespace rh
