/*
 * Test helpers that put rows into the payroll, attendance, dismissal-reason, occurrence and
 * daily-record tables for the report tests, and build the session and read the output those tests
 * need. Both employee helpers take the same PayrollEmployee, so one value can fill the payroll
 * register and the attendance register with matching company, code, job, condition and cost
 * centre. Each insert is a single statement with bound parameters, and there is no required order
 * beyond the schema's own keys.
 */
#include "tests/reports/support/report_fixtures.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace rh::test {

void addPayrollEmployee(Database& db, const PayrollEmployee& e)
{
    // Every date goes through dateParam and the reason through textOrNull rather than being bound
    // as is, so fields left unset in PayrollEmployee reach the table in the form those helpers
    // give them; columns not listed are left to addPayrollRow.
    addPayrollRow(db, {{QStringLiteral("FP_EMP"), e.company},
                       {QStringLiteral("FP_COD"), e.code},
                       {QStringLiteral("FP_NOM"), e.name},
                       {QStringLiteral("FP_FUN"), e.job},
                       {QStringLiteral("FP_CON"), e.condition},
                       {QStringLiteral("FP_CCU"), e.costCentre},
                       {QStringLiteral("FP_D11"), dateParam(e.admission)},
                       {QStringLiteral("FP_D13"), dateParam(e.birth)},
                       {QStringLiteral("FP_D21"), dateParam(e.exam)},
                       {QStringLiteral("FP_D22"), dateParam(e.detro)},
                       {QStringLiteral("FP_D23"), dateParam(e.licence)},
                       {QStringLiteral("FP_DDE"), dateParam(e.dismissal)},
                       {QStringLiteral("FP_MDE"), textOrNull(e.reason)}});
}

void addAttendanceEmployee(Database& db, const PayrollEmployee& e)
{
    // Only the identity fields are copied; the attendance row gets none of the employee's dates or
    // dismissal data.
    addAttendanceRow(db, {{QStringLiteral("F_EMP"), e.company},
                          {QStringLiteral("F_COD"), e.code},
                          {QStringLiteral("F_NOM"), e.name},
                          {QStringLiteral("F_CON"), e.condition},
                          {QStringLiteral("F_FUN"), e.job},
                          {QStringLiteral("F_CCU"), e.costCentre}});
}

void addReason(Database& db, const QString& code, const QString& description, const QString& justCause)
{
    db.exec(QStringLiteral("INSERT INTO FOLMDEMI (D_COD, D_DES, D_JUS) VALUES (?, ?, ?)"),
            {code, description, justCause});
}

void addOccurrence(Database& db, const QString& code, const QString& description)
{
    // O_DE2 is the first two characters of the description, so "Absent" stores "Ab", and a
    // one-letter description stores just that letter.
    db.exec(QStringLiteral("INSERT INTO FREOCORR (O_COD, O_DE1, O_DE2) VALUES (?, ?, ?)"),
            {code, description, description.left(2)});
}

void addDay(Database& db, const QString& company, const QString& code, const QDate& day, const QString& mov)
{
    // A day is keyed by company, employee code and date; inserting the same three twice is left to
    // the table's key to accept or refuse.
    db.exec(QStringLiteral("INSERT INTO FREDIARI (D_EMP, D_COD, D_DAT, D_MOV) VALUES (?, ?, ?, ?)"),
            {company, code, dateParam(day), mov});
}

Session listingSession(const QString& folder)
{
    // Only the fields the listings read are set; everything else keeps Session's defaults.
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    s.usuario = QStringLiteral("ADMIN");
    s.pasta_relatorios = folder;
    s.codigo_normal = QByteArray("\x1b\x12");
    s.codigo_condensado = QByteArray("\x1b\x0f");
    return s;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array rather than an error, so a test comparing
    // the contents fails on the comparison.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

}  // namespace rh::test
