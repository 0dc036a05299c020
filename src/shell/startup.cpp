/*
 * Prepares a session at start-up: fills session defaults, reads the configuration, checks a SQLite
 * file before opening it, opens the database and loads the candidate access setting. A failure
 * comes back in the result's message, plus a title for connection failures; ok is set true only at
 * the end, once the database has opened.
 */
#include "shell/startup.h"

#include "core/short_date.h"
#include "core/sqlite_file_check.h"
#include "shell/login_store.h"

#include <QDir>

namespace rh {

QString programFolderForReports(const QString& programDir)
{
    QString p = QDir::toNativeSeparators(programDir);
    // Trailing separators are dropped, but never the last character: "C:/RH/" becomes "C:\RH" on
    // Windows, and "/" stays "/".
    while (p.size() > 1 && (p.endsWith(u'\\') || p.endsWith(u'/')))
        p.chop(1);
    return p;
}

QString connectionFailureMessage(const QString& reason, bool passwordFromEnvironment)
{
    QString m = QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.");
    if (!reason.isEmpty())
        m += QStringLiteral("\n\n") + reason;
    if (passwordFromEnvironment)
        m += QStringLiteral("\n\nA senha usada veio da variável de ambiente RH_DB_PASSWORD, no lugar da "
                            "chave \"Senha\" do arquivo de configuração.");
    return m;
}

StartupResult startSession(const QString& configPath, const QString& programDir, Session& session,
                           const QString& firstLongMonthName, bool batch)
{
    StartupResult r;
    // Defaults are set before the configuration is read, so a failed read still leaves them in the
    // session.
    session.data_gravacao = QStringLiteral("dd/mm/yyyy");
    session.impressora = QStringLiteral("PRN");
    session.pasta_relatorios = programFolderForReports(programDir);
    const ConfigResult cfg = readConfig(configPath);
    if (!cfg.ok) {
        r.message = cfg.error;
        return r;
    }
    r.config = cfg.config;
    session.data_gravacao = cfg.config.dataGravacao;
    short_date::setNotation(cfg.config.dataDisplay);
    DbSettings settings = cfg.config.db;
    if (batch)
        settings.statementTimeout = 0;  // long batch reads run to their end
    QString error;
    // An empty file would open as a new, empty database.
    if (Dialect::forProtocol(settings.protocolo).isSQLite())
        error = sqliteFileProblem(sqliteFilePath(settings, programDir), false);
    // A problem reported for the SQLite file skips the open and is shown as the connection
    // failure.
    if (error.isEmpty())
        r.db = Database::open(settings, programDir, &error);
    if (!r.db) {
        r.title = QStringLiteral("Sistema de RH");
        r.message = connectionFailureMessage(error, settings.passwordFromEnvironment);
        return r;
    }
    // A failing session statement is rolled back and start-up goes on.
    r.db->prepareSession(firstLongMonthName);
    try {
        LoginStore store(*r.db);
        // Only the first character of P_ACE goes to the session.
        if (const auto p = store.generalParams())
            session.acesso_candidato = p->ace.left(1);
    } catch (const DbError&) {
        // No FOLPARCA: `acesso_candidato` stays empty.
    }
    r.ok = true;
    return r;
}

}  // namespace rh
