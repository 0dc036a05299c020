#include "startup/startup.h"

#include "core/config_lookup.h"
#include "core/short_date.h"
#include "core/sqlite_file_check.h"
#include "startup/login_store.h"

#include <QDir>
#include <QFileInfo>

namespace rh {

QString programFolderForReports(const QString& programDir)
{
    QString p = QDir::toNativeSeparators(programDir);
    while (p.size() > 1 && (p.endsWith(u'\\') || p.endsWith(u'/')))
        p.chop(1);
    return p;
}

QString fileInUseText(const QString& databaseFile, const SqliteOwner& owner)
{
    const auto known = [](const QString& s) { return s.isEmpty() ? QStringLiteral("(desconhecido)") : s; };
    const QString since = owner.since.isValid()
                              ? owner.since.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                              : QStringLiteral("(desconhecido)");
    return QStringLiteral("O banco de dados %1 está aberto por outro programa RH:\n"
                          "usuário %2, no computador %3, desde %4.\n\n"
                          "Um arquivo SQLite atende um programa de cada vez; para vários usuários ao mesmo "
                          "tempo, use um servidor PostgreSQL.")
        .arg(QDir::toNativeSeparators(databaseFile), known(owner.user), known(owner.host), since);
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
                           const QString& firstLongMonthName, bool batch, const ReadOnlyQuestion& askReadOnly)
{
    StartupResult r;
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
    // A relative SQLite file: from the program's folder, or from the folder
    // of the user's or the system's configuration file.
    const QString dbBaseDir = databaseBaseDir(configPath, programDir);
    // An empty file would open as a new, empty database.
    const bool sqlite = Dialect::forProtocol(settings.protocolo).isSQLite();
    if (sqlite)
        error = sqliteFileProblem(sqliteFilePath(settings, dbBaseDir), false);
    // One program at a time writes a SQLite file; another may only read it.
    if (sqlite && error.isEmpty() && !settings.readOnly) {
        const QString file = QFileInfo(sqliteFilePath(settings, dbBaseDir)).absoluteFilePath();
        auto lock = std::make_unique<SqliteOwnerLock>(file);
        const SqliteOwnerLock::Result taken = lock->take(batch ? QStringLiteral("rh-cli") : QStringLiteral("rh"));
        if (taken == SqliteOwnerLock::Result::InUse) {
            const QString who = fileInUseText(file, lock->owner());
            if (!askReadOnly) {
                r.message = who;
                return r;
            }
            if (!askReadOnly(who))
                return r;
            settings.readOnly = true;
            r.config.db.readOnly = true;
        } else if (taken == SqliteOwnerLock::Result::Taken) {
            r.ownerLock = std::move(lock);
        }
        // No owner file (a folder this user cannot write): SQLite's own
        // locks still guard the file.
    }
    if (error.isEmpty())
        r.db = Database::open(settings, dbBaseDir, &error);
    if (!r.db) {
        r.ownerLock.reset();
        r.title = QStringLiteral("Sistema de RH");
        r.message = connectionFailureMessage(error, settings.passwordFromEnvironment);
        return r;
    }
    // A failing session statement is rolled back and start-up goes on.
    r.db->prepareSession(firstLongMonthName);
    try {
        LoginStore store(*r.db);
        if (const auto p = store.generalParams())
            session.acesso_candidato = p->ace.left(1);
    } catch (const DbError&) {
        // No FOLPARCA: `acesso_candidato` stays empty.
    }
    r.ok = true;
    return r;
}

}  // namespace rh
