/*
 * Seeds a test database with the rows the provision report reads: payroll employees, condition,
 * job-title and cost-centre codes, a tax table, leave events, vacation periods and the company
 * allowance parameter. Each helper inserts one kind of row, so tests may call them in any order
 * before running the report. Dates pass through dateParam before they are bound.
 */
#include "provision_fixtures.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

namespace rh::test {

void addPayrollEmployee(Database& db, const PayrollRow& e)
{
    // Maps each PayrollRow field to its payroll column. Fields the test leaves alone keep the
    // struct defaults (company 001, cost centre 1010000, job 020, condition 01, monthly basis 2,
    // salary 1200.00).
    addPayrollRow(db, {{QStringLiteral("FP_EMP"), e.company},
                       {QStringLiteral("FP_COD"), e.code},
                       {QStringLiteral("FP_NOM"), e.name},
                       {QStringLiteral("FP_CON"), e.condition},
                       {QStringLiteral("FP_CCU"), e.costCentre},
                       {QStringLiteral("FP_FUN"), e.job},
                       {QStringLiteral("FP_CAT"), e.category},
                       {QStringLiteral("FP_D11"), dateParam(e.admission)},
                       {QStringLiteral("FP_C11"), e.basis},
                       {QStringLiteral("FP_SAT"), e.salary},
                       {QStringLiteral("FP_DIR"), e.dependants}});
}

void addProvisionCodes(Database& db)
{
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    addCondition(db, QStringLiteral("07"), QStringLiteral("DESLIGADO"), 1);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    addJobTitle(db, QStringLiteral("002"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    // C_CH holds the cost centre's monthly hours. An hourly employee's pay is those hours times
    // the rate.
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE, C_CH) VALUES ('1010000', 'DIRETORIA', 220)"));
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE, C_CH) VALUES ('2020000', 'GARAGEM', 210)"));
    // The NULL hours leave an hourly employee in 3030000 with no monthly pay. The form test's
    // hourly employee sits here and lists all zeros.
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE, C_CH) VALUES ('3030000', 'PINTURA', NULL)"));
}

void addTaxTable(Database& db, const QString& company, const QDate& from)
{
    // Only the company and the start date are bound. The bracket figures are literals, so every
    // company seeded through this helper shares the one table described in the header.
    db.exec(QStringLiteral("INSERT INTO FOLTABEL (T_EMP, T_DAT1, T_SMI, T_INF1, T_INF2, T_INF3, T_INF4, T_INF5, "
                           "T_INA1, T_INA2, T_INA3, T_INA4, T_INA5, T_IRF1, T_IRF2, T_IRF3, T_IRF4, T_IRF5, "
                           "T_IRA1, T_IRA2, T_IRA3, T_IRA4, T_IRA5, T_IRD1, T_IRD2, T_IRD3, T_IRD4, T_IRD5, T_DPD, T_LIS) "
                           "VALUES (?, ?, 1000, 1000, 2000, 3000, 0, 0, 8, 9, 11, 0, 0, 2000, 3000, 0, 0, 0, "
                           "15, 20, 0, 0, 0, 150, 250, 0, 0, 0, 100, 1000)"),
            {company, dateParam(from)});
}

void addLeave(Database& db, const QString& company, const QString& code, const QDate& date, const QString& type)
{
    // In the calculation tests, an event of type A opens a leave and an event of type R closes it.
    db.exec(QStringLiteral("INSERT INTO FOLTROCA (T_EMP, T_COD, T_DAT, T_TIP) VALUES (?, ?, ?, ?)"),
            {company, code, dateParam(date), type});
}

void addVacation(Database& db, const QString& company, const QString& code, const QDate& aq1, const QDate& aq2,
                 const QDate& go1)
{
    db.exec(QStringLiteral("INSERT INTO FOLFERIA (RF_EMP, RF_FUN, RF_AQ1, RF_AQ2, RF_GO1) VALUES (?, ?, ?, ?, ?)"),
            {company, code, dateParam(aq1), dateParam(aq2), dateParam(go1)});
}

void setAllowance(Database& db, const QString& company, const QString& value)
{
    // The value is stored as given. The form test stores " S " and expects the form's label to
    // show "S".
    db.exec(QStringLiteral("INSERT INTO FOLPARAM (P_EMP, P_ABONO) VALUES (?, ?)"), {company, value});
}

}  // namespace rh::test
