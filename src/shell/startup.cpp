#include "shell/startup.h"

#include "core/short_date.h"
#include "shell/login_store.h"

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

namespace {

// The database file a SQLite configuration names, as the connection
// finds it (relative to the program's folder); empty for a server.
QString sqliteFile(const DbSettings& db, const QString& programDir)
{
    if (!Dialect::forProtocol(db.protocolo).isSQLite() || db.banco.isEmpty())
        return {};
    const QString file = QDir::isRelativePath(db.banco) ? QDir(programDir).filePath(db.banco) : db.banco;
    return QFileInfo(file).absoluteFilePath();
}

}  // namespace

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

StartupResult startSession(const QString& configPath, const QString& programDir, Session& session,
                           const QString& firstLongMonthName, const QString& program,
                           const ReadOnlyQuestion& askReadOnly)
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
    // One program at a time writes a SQLite file; another may only read it.
    DbSettings settings = cfg.config.db;
    const QString file = sqliteFile(settings, programDir);
    if (!file.isEmpty() && !settings.readOnly && QFileInfo::exists(file)) {
        auto lock = std::make_unique<SqliteOwnerLock>(file);
        const SqliteOwnerLock::Result taken = lock->take(program);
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
    QString error;
    r.db = Database::open(settings, programDir, &error);
    if (!r.db) {
        r.title = QStringLiteral("Sistema de RH");
        r.message = QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.");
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
