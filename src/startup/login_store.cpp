/*
 * SQL reads and one write behind the login panel, all through the Database given at construction.
 * Each single-row lookup returns nullopt when no row matches. setPassword updates U_SEN and
 * records a change-log event in one transaction.
 */
#include "startup/login_store.h"

#include "core/change_log.h"
#include "core/database.h"

namespace rh {

std::optional<Company> LoginStore::company(const QString& code)
{
    auto r = db_.first(QStringLiteral("SELECT E_CO, E_NO FROM CTBEMPR2 WHERE E_CO = ?"), {code});
    if (!r)
        return std::nullopt;
    // Trailing blanks are dropped, and a row whose code is then empty counts as no company.
    Company c{trimRight(r->value(0).toString()), trimRight(r->value(1).toString())};
    if (c.code.isEmpty())
        return std::nullopt;
    return c;
}

std::optional<GeneralParams> LoginStore::generalParams()
{
    // Always the row of company "001", whichever company is being selected.
    auto r = db_.first(QStringLiteral("SELECT P_ACE, P_NOR, P_CON, P_LOC FROM FOLPARCA WHERE P_EMP = ?"),
                       {QStringLiteral("001")});
    if (!r)
        return std::nullopt;
    return GeneralParams{r->value(0).toString(), r->value(1).toString(), r->value(2).toString(),
                         r->value(3).toString()};
}

QStringList LoginStore::companyItems()
{
    QStringList items;
    QSqlQuery q = db_.stream(QStringLiteral("SELECT E_CO, E_NO FROM CTBEMPR2 ORDER BY E_CO"));
    // Items are built as "code name", both without trailing blanks.
    while (fetchNext(q))
        items << trimRight(q.value(0).toString()) + u' ' + trimRight(q.value(1).toString());
    return items;
}

std::optional<UserRow> LoginStore::user(const QString& paddedCode)
{
    auto r = db_.first(QStringLiteral("SELECT U_COD, U_NOM, U_SEN, U_LIB, U_NUM, U_SI6 FROM USUARIOS WHERE U_COD = ?"),
                       {paddedCode});
    if (!r)
        return std::nullopt;
    UserRow u;
    // Code, password and release flag stay as stored, because callers compare them in their padded
    // form; a null or non-numeric U_NUM reads as 0.
    u.code = r->value(0).toString();
    u.name = trimRight(r->value(1).toString());
    u.password = r->value(2).toString();
    u.released = r->value(3).toString();
    u.lockCount = r->value(4).toInt();
    u.rights = r->value(5).toString();
    return u;
}

void LoginStore::setPassword(const QString& paddedCode, const QString& storedPassword)
{
    // The commit is reached only when both the update and the log entry went through.
    Transaction t(db_);
    db_.exec(QStringLiteral("UPDATE USUARIOS SET U_SEN = ? WHERE U_COD = ?"), {storedPassword, paddedCode});
    // Only that the password changed: never a password.
    ChangeLog(db_).recordEvent({QStringLiteral("USUARIOS"), paddedCode.trimmed(), QString()}, ChangeKind::Alteration,
                               QStringLiteral("U_SEN"), QStringLiteral("alterada"));
    t.commit();
}

}  // namespace rh
