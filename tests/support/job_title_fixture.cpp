#include "tests/support/job_title_fixture.h"

#include "core/database.h"

namespace rh::test {

void addStaffMember(Database& db, const StaffMember& e)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCI (FP_EMP, FP_COD, FP_NOM, FP_FUN, FP_CON, FP_CAT, FP_CCU, FP_D11, FP_D13, "
                           "FP_D21, FP_C11, FP_SAT, FP_DIR) VALUES (?, ?, ?, ?, '01', '01', '2010000', ?, ?, ?, 1, 2500, 0)"),
            {e.company, e.code, e.name, e.job, dateParam(QDate(2020, 3, 1)), dateParam(QDate(1990, 5, 17)),
             dateParam(QDate(2025, 3, 1))});
    db.exec(QStringLiteral("INSERT INTO FREFUNCI (F_EMP, F_COD, F_NOM, F_APE, F_CON, F_FUN, F_CCU) "
                           "VALUES (?, ?, ?, ?, '01', ?, '2010000')"),
            {e.company, e.code, e.name, e.name.section(u' ', 0, 0), e.job});
}

QList<StaffMember> addSharedJobCode(Database& db)
{
    db.exec(QStringLiteral("INSERT INTO FOLCONDI (C_CO, C_DE, C_AT) VALUES ('01', 'ATIVO', 0)"));
    const QString insertTitle = QStringLiteral("INSERT INTO FOLFUNCA (F_EM, F_CO, F_DE, F_GR, F_VG) VALUES (?, '020', ?, ?, 0)");
    db.exec(insertTitle, {QStringLiteral("001"), QStringLiteral("MOTORISTA URBANO"), 2});
    db.exec(insertTitle, {QStringLiteral("002"), QStringLiteral("MOTORISTA RODOVIARIO"), 1});
    const QList<StaffMember> staff{
        {QStringLiteral("001"), QStringLiteral("000101"), QStringLiteral("ANA SOUZA"), QStringLiteral("020"),
         QStringLiteral("MOTORISTA URBANO")},
        {QStringLiteral("002"), QStringLiteral("000201"), QStringLiteral("BRUNO LIMA"), QStringLiteral("020"),
         QStringLiteral("MOTORISTA RODOVIARIO")},
    };
    for (const StaffMember& e : staff)
        addStaffMember(db, e);
    return staff;
}

}  // namespace rh::test
