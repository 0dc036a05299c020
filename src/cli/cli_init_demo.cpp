/*
 * Implements init-demo, which runs without a login and builds a demonstration database, either in
 * a SQLite file named as the argument or in the database the configuration names. run reads the
 * options and picks the path. fillConfigured reads the configuration: a SQLite file that does not
 * exist yet is taken under an owner lock and created, and otherwise a session is started as for
 * other commands and the database is filled. finish prints the outcome and the table of logins and
 * turns a failure into an exit status.
 */
#include "cli/command.h"
#include "core/config_lookup.h"
#include "core/session.h"
#include "core/sqlite_owner_lock.h"
#include "schema/demo_data.h"
#include "startup/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace rh::cli {

namespace {

// A failure gives kNotEmpty when the database already held tables of the system, and kFailed for
// any other error.
int finish(const demo::DemoResult& r, const QString& where)
{
    if (!r.ok) {
        err() << r.error << Qt::endl;
        return r.notEmpty ? kNotEmpty : kFailed;
    }
    out() << QStringLiteral("Banco de demonstração criado: %1").arg(where) << Qt::endl;
    out() << QStringLiteral("Logins (empresa, usuário, senha):") << Qt::endl;
    // One row per login: the company, the user and the password padded to eight characters, with
    // an empty password shown as "(vazia)", then the rights.
    for (const auto& l : r.logins)
        out() << QStringLiteral("  %1  %2  %3  %4").arg(l.company, l.user.leftJustified(8),
                                                          (l.password.isEmpty() ? QStringLiteral("(vazia)") : l.password).leftJustified(8),
                                                          l.rights)
              << Qt::endl;
    return kDone;
}

// The database the configuration file names: a SQLite file that does not
// exist yet is made as a new file; any other database is filled when it
// holds none of the system's tables.
int fillConfigured(const Options& global, const demo::DemoOptions& o)
{
    const ConfigResult cfg = readConfig(global.config);
    if (!cfg.ok) {
        err() << cfg.error << Qt::endl;
        return kFailed;
    }
    const DbSettings& db = cfg.config.db;
    // The protocol is trimmed and compared without case, so " SQLite " also counts as SQLite.
    const bool sqlite = db.protocolo.trimmed().compare(QStringLiteral("sqlite"), Qt::CaseInsensitive) == 0;
    if (sqlite) {
        // A relative database name is resolved against databaseBaseDir, the same way the output
        // line further down resolves it.
        const QString file = QDir(databaseBaseDir(global.config, global.programDir)).absoluteFilePath(db.banco.trimmed());
        if (!QFileInfo::exists(file)) {
            // The new file is this program's while it is made, as any file
            // an RH program works on: another one (a second init-demo, say)
            // is told who has it.
            SqliteOwnerLock owner(file);
            // The lock lives until the function returns, so it covers the whole creation; when the
            // file is in use, the holder is named and the exit status is 1.
            if (owner.take(QStringLiteral("rh-cli")) == SqliteOwnerLock::Result::InUse) {
                err() << fileInUseText(file, owner.owner()) << Qt::endl;
                return 1;
            }
            return finish(demo::createDemoDatabase(file, o), file);
        }
    }
    // An existing file is taken by start-up, as every command takes it.
    Session session;
    // Start-up opens and takes the existing database exactly as a logged-in command would, and
    // refuses with its own message.
    StartupResult start = startSession(global.config, global.programDir, session,
                                       QLocale::system().monthName(1, QLocale::LongFormat), true);
    if (!start.ok) {
        err() << start.message << Qt::endl;
        return kFailed;
    }
    // What gets printed: the absolute file for SQLite; otherwise "banco em host", with localhost
    // when no host is set.
    const QString where = sqlite ? QDir(databaseBaseDir(global.config, global.programDir)).absoluteFilePath(db.banco.trimmed())
                                 : QStringLiteral("%1 em %2").arg(db.banco, db.host.isEmpty() ? QStringLiteral("localhost") : db.host);
    // The filling goes through the connection start-up opened.
    return finish(demo::fillEmptyDatabase(*start.db, o), where);
}

int run(Invocation& in)
{
    demo::DemoOptions o;
    // Only the employee count has its default set here (2000); candidates and seed keep the
    // defaults of DemoOptions unless given.
    o.employeesPerCompany = in.integer(QStringLiteral("--employees"), 2000);
    o.candidates = in.integer(QStringLiteral("--candidates"), o.candidates);
    // The seed is read as an int and cast back to quint32.
    o.seed = quint32(in.integer(QStringLiteral("--seed"), int(o.seed)));
    o.beforeUpgrade = in.flag(QStringLiteral("--before-upgrade"));
    // With no ARQUIVO argument, the configured database is used.
    if (in.arguments().isEmpty())
        return fillConfigured(in.global(), o);
    const QString file = in.argument(0);
    return finish(demo::createDemoDatabase(file, o), file);
}

// With login false, no session is opened before run; fillConfigured opens one itself when it needs
// it.
const CommandRegistration reg({
    .words = {QStringLiteral("init-demo")},
    .summary = QStringLiteral("cria o banco de demonstração (um arquivo SQLite novo, ou o banco vazio da configuração)"),
    .options = {integerOption(QStringLiteral("--employees"), QStringLiteral("N"),
                              QStringLiteral("funcionários no total (padrão: 2000)")),
                integerOption(QStringLiteral("--candidates"), QStringLiteral("M"),
                              QStringLiteral("candidatos (padrão: 2000)")),
                integerOption(QStringLiteral("--seed"), QStringLiteral("S"),
                              QStringLiteral("semente do gerador (padrão: 1)")),
                flagOption(QStringLiteral("--before-upgrade"),
                           QStringLiteral("banco como era antes das tabelas próprias do RH"))},
    .optionalArguments = {QStringLiteral("ARQUIVO")},
    .details = QStringLiteral(
        "Com ARQUIVO: um banco SQLite novo; um arquivo existente não é sobrescrito.\n"
        "Sem ARQUIVO: o banco que o arquivo de configuração indica (--config), PostgreSQL inclusive,\n"
        "desde que não tenha nenhuma tabela do RH (senão nada é alterado e a saída é 3)."),
    .login = false,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
