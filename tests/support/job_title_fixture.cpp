/*
 * Seeds a test database with employees that both registers can read. addStaffMember writes one
 * person's payroll row and attendance row, with fixed values in every column except the four taken
 * from the StaffMember. addSharedJobCode registers the condition and two companies' job titles
 * that share one code, then adds one employee of each company through addStaffMember.
 */
#include "tests/support/job_title_fixture.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

namespace rh::test {

void addStaffMember(Database& db, const StaffMember& e)
{
    // Only company, code, name and job come from e; every other column is the same for each
    // employee, so two staff rows differ only in those four.
    addPayrollRow(db, {{QStringLiteral("FP_EMP"), e.company},
                       {QStringLiteral("FP_COD"), e.code},
                       {QStringLiteral("FP_NOM"), e.name},
                       {QStringLiteral("FP_FUN"), e.job},
                       {QStringLiteral("FP_CON"), QStringLiteral("01")},
                       {QStringLiteral("FP_CAT"), QStringLiteral("01")},
                       {QStringLiteral("FP_CCU"), QStringLiteral("2010000")},
                       {QStringLiteral("FP_D11"), QDate(2020, 3, 1)},
                       {QStringLiteral("FP_D13"), QDate(1990, 5, 17)},
                       {QStringLiteral("FP_D21"), QDate(2025, 3, 1)},
                       {QStringLiteral("FP_C11"), 1},
                       {QStringLiteral("FP_SAT"), 2500},
                       {QStringLiteral("FP_DIR"), 0}});
    // F_APE takes the first space-separated word of the name, so "ANA SOUZA" gives "ANA"; a name
    // without spaces gives the whole name.
    addAttendanceRow(db, {{QStringLiteral("F_EMP"), e.company},
                          {QStringLiteral("F_COD"), e.code},
                          {QStringLiteral("F_NOM"), e.name},
                          {QStringLiteral("F_APE"), e.name.section(u' ', 0, 0)},
                          {QStringLiteral("F_CON"), QStringLiteral("01")},
                          {QStringLiteral("F_FUN"), e.job},
                          {QStringLiteral("F_CCU"), QStringLiteral("2010000")}});
}

QList<StaffMember> addSharedJobCode(Database& db)
{
    // Registers condition "01", which every row written by addStaffMember refers to in its
    // condition column.
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    // The same job code "020" is given different titles and groups under each company, so only a
    // join that also matches the company tells them apart.
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA URBANO"), 2);
    addJobTitle(db, QStringLiteral("002"), QStringLiteral("020"), QStringLiteral("MOTORISTA RODOVIARIO"), 1);
    const QList<StaffMember> staff{
        {QStringLiteral("001"), QStringLiteral("000101"), QStringLiteral("ANA SOUZA"), QStringLiteral("020"),
         QStringLiteral("MOTORISTA URBANO")},
        {QStringLiteral("002"), QStringLiteral("000201"), QStringLiteral("BRUNO LIMA"), QStringLiteral("020"),
         QStringLiteral("MOTORISTA RODOVIARIO")},
    };
    // Each entry already carries its own company's title, which is the value the test expects to
    // read back.
    for (const StaffMember& e : staff)
        addStaffMember(db, e);
    return staff;
}

}  // namespace rh::test
