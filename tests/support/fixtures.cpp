#include "tests/support/fixtures.h"

#include "core/database.h"
#include "core/routines.h"

namespace rh::test {

void addCompany(Database& db, const QString& code, const QString& name)
{
    db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO, E_CGC) VALUES (?, ?, ?)"),
            {code, name, QStringLiteral("00.000.000/0001-00")});
}

void addUser(Database& db, const QString& code, const QString& name, const QString& password,
             const QString& released, int lockCount, const QString& rights)
{
    db.exec(QStringLiteral("INSERT INTO USUARIOS (U_COD, U_NOM, U_SEN, U_LIB, U_NUM, U_SI6) VALUES (?, ?, ?, ?, ?, ?)"),
            {brancos_direita(code, 10), name, password, released, lockCount, rights});
}

void setGeneralParams(Database& db, const QString& ace, const QString& nor, const QString& con,
                      const QString& loc)
{
    db.exec(QStringLiteral("DELETE FROM FOLPARCA WHERE P_EMP = ?"), {QStringLiteral("001")});
    db.exec(QStringLiteral("INSERT INTO FOLPARCA (P_EMP, P_ACE, P_NOR, P_CON, P_LOC) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("001"), ace, nor, con, loc});
}

}  // namespace rh::test
