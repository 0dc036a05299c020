/*
 * Login rules over LoginStore that write into the shared Session. lookupCompany and lookupUser
 * fill session fields as the panel's fields are left. checkLogin then compares the typed password
 * with the `senha_usuario` left by lookupUser, so lookupUser must run for the same user first.
 * applyPrinterFile sets the printer name and codes; padPassword and rotaPath are stateless
 * helpers.
 */
#include "startup/login_service.h"

#include "core/cp1252.h"
#include "core/routines.h"
#include "core/session.h"

#include <QDir>
#include <QFile>

namespace rh {

LoginService::CompanyResult LoginService::lookupCompany(const QString& code)
{
    CompanyResult r;
    // A blank code gives found = false and leaves the session untouched.
    if (code.trimmed().isEmpty())
        return r;
    const auto c = store_.company(code);
    if (!c)
        return r;
    r.found = true;
    r.name = c->name;
    session_.empresa = code;
    session_.nome_empresa = brancos_direita(c->name, 40);
    // Without a FOLPARCA row the codes and folder come from empty texts; the report folder, cut to
    // 30 characters, replaces the program-folder default set at start-up.
    const GeneralParams p = store_.generalParams().value_or(GeneralParams{});
    session_.codigo_normal = converte_codigos(p.nor);
    session_.codigo_condensado = converte_codigos(p.con);
    session_.pasta_relatorios = p.loc.left(30);
    r.items = store_.companyItems();
    return r;
}

LoginService::UserResult LoginService::lookupUser(const QString& typed)
{
    UserResult r;
    // Only an exactly empty text counts as empty; blanks go on to the lookup.
    if (typed.isEmpty()) {
        session_.senha_usuario = QString();
        return r;
    }
    r.paddedCode = brancos_direita(typed, 10);
    const auto u = store_.user(r.paddedCode);
    if (!u) {
        r.status = UserStatus::NotFound;
        session_.senha_usuario = QString();
        return r;
    }
    // An unreleased user gets no name, and no session field is written.
    if (u->released != u"S") {
        r.status = UserStatus::NotReleased;
        return r;
    }
    r.status = UserStatus::Found;
    r.name = u->name;
    session_.senha_usuario = u->password;
    session_.direitos = u->rights;
    // The session keeps the code without its blanks, while lookups use the padded form.
    session_.usuario = r.paddedCode.trimmed();
    return r;
}

LoginService::Check LoginService::checkLogin(bool companyShown, bool userShown,
                                              const QString& paddedUser, const QString& password)
{
    if (!companyShown)
        return Check::CompanyMissing;
    if (!userShown)
        return Check::UserMissing;
    // The user is read again, so a lock or release change since lookupUser counts; a lock count of
    // 3 or more blocks.
    const auto u = store_.user(paddedUser);
    if (!u)
        return Check::UserMissing;
    if (u->lockCount > 2 || u->released != u"S")
        return Check::Blocked;
    // The comparison uses the password from lookupUser, not the row just read.
    if (password != session_.senha_usuario.str())
        return Check::WrongPassword;
    return Check::Ok;
}

QString LoginService::message(Check check)
{
    switch (check) {
    case Check::CompanyMissing: return QStringLiteral("Atenção !  Empresa não Encontrada");
    case Check::UserMissing: return QStringLiteral("Atenção !  Usuario não Encontrado");
    case Check::Blocked:
        return QStringLiteral("Atenção !  Por medida de segurança, sua senha\n encontra-se bloqueada");
    case Check::WrongPassword: return QStringLiteral("Atenção !  Sua senha não Confere");
    case Check::Ok: break;
    }
    return {};
}

void LoginService::applyPrinterFile(const QString& path)
{
    // Reset first so each login starts from "PRN"; with no path or an unreadable file, the name
    // stays "PRN" and the codes stay as lookupCompany set them.
    session_.impressora = QStringLiteral("PRN");
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = cp1252::decodeLines(f.readAll());
    f.close();
    // An empty first line keeps "PRN": a blank device name would print nowhere.
    if (!lines.isEmpty() && !lines.at(0).trimmed().isEmpty())
        session_.impressora = lines.at(0).trimmed();
    auto codes = [&](int i, FixedBytes<30>& field) {
        if (lines.size() <= i)
            return;
        const QString line = lines.at(i).left(30);
        if (!line.trimmed().isEmpty() && valida_codigos(line))
            field = converte_codigos(line);
    };
    codes(1, session_.codigo_normal);
    codes(2, session_.codigo_condensado);
}

QString LoginService::padPassword(const QString& typed)
{
    // For example, "AB12" is stored as "000000AB12".
    return zeros_esquerda(typed, 10);
}

QString rotaPath(const QString& configured, const QString& programDir)
{
    // A configured path is trimmed; a relative one resolves from the program's folder, so
    // "rota.txt" becomes that folder's rota.txt.
    if (!configured.trimmed().isEmpty()) {
        const QString p = configured.trimmed();
        return QDir::isRelativePath(p) ? QDir(programDir).filePath(p) : p;
    }
#ifdef Q_OS_WIN
    Q_UNUSED(programDir);
    return QStringLiteral("C:\\ROTA.TXT");
#else
    return QDir(programDir).filePath(QStringLiteral("ROTA.TXT"));
#endif
}

}  // namespace rh
