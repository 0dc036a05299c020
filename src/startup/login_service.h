#pragma once
#include "startup/login_store.h"

#include <QString>
#include <QStringList>

namespace rh {

class Database;
struct Session;

// The rules of the login panel, free of widgets so that the desktop panel
// and rh-cli log in exactly alike.
class LoginService {
public:
    LoginService(Database& db, Session& session) : store_(db), session_(session) {}

    struct CompanyResult {
        bool found = false;
        QString name;          // E_NO, shown in the panel
        QStringList items;     // the company list, refilled when found
    };
    // Company lookup: on success fills `empresa`, `nome_empresa`, the
    // printer codes and the report folder from FOLPARCA of "001".
    CompanyResult lookupCompany(const QString& code);

    enum class UserStatus { Empty, NotFound, NotReleased, Found };
    struct UserResult {
        UserStatus status = UserStatus::Empty;
        QString paddedCode;    // the code padded with blanks to 10
        QString name;          // U_NOM when found and released
    };
    // User lookup: a released user fills `senha_usuario`, `direitos` and
    // `usuario`; an unknown one clears `senha_usuario`.
    UserResult lookupUser(const QString& typed);

    enum class Check { Ok, CompanyMissing, UserMissing, Blocked, WrongPassword };
    // "&Seguir": `companyShown`/`userShown` tell whether the panel shows a
    // company and a user name; `password` is the padded typed password.
    Check checkLogin(bool companyShown, bool userShown, const QString& paddedUser,
                     const QString& password);
    static QString message(Check check);

    // Printer settings read at every successful login: "PRN", replaced by
    // the workstation file's lines when it exists.
    void applyPrinterFile(const QString& path);

    // The typed password as stored: trimmed and left-padded with "0" to 10.
    static QString padPassword(const QString& typed);

    LoginStore& store() { return store_; }

private:
    LoginStore store_;
    Session& session_;
};

// Where the workstation printer file lives: the [Impressora] Rota= key of
// the configuration file (relative paths from the program's folder); when
// empty, "C:\ROTA.TXT" on Windows and "ROTA.TXT" beside the program elsewhere.
QString rotaPath(const QString& configured, const QString& programDir);

}  // namespace rh
