/*
 * Implements the "backup" command, which copies the configured SQLite database to DESTINO. It
 * needs no RH login. It reads the configuration, refuses a server database with exit 2, and
 * resolves the SQLite file path. SqliteBackup then copies the file, checks the copy and reports
 * its status. Each status maps to an exit code and a message, and a finished copy prints its path
 * with its table and row counts.
 */
#include "cli/command.h"
#include "core/config.h"
#include "core/config_lookup.h"
#include "core/dialect.h"
#include "core/sqlite_backup.h"
#include "core/sqlite_file_check.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace rh::cli {

namespace {

// A database on a server is copied by the server's own tools.
constexpr int kServerDatabase = 2;

int run(Invocation& in)
{
    const ConfigResult cfg = readConfig(in.global().config);
    // An unreadable configuration is a failure, exit 1, before any database is touched.
    if (!cfg.ok) {
        err() << cfg.error << Qt::endl;
        return 1;
    }
    const DbSettings& db = cfg.config.db;
    if (!Dialect::forProtocol(db.protocolo).isSQLite()) {
        // pg_dump is named only when the protocol is "postgresql" in any letter case; any other
        // server protocol gets the general message.
        const bool postgres = db.protocolo.trimmed().compare(QStringLiteral("postgresql"), Qt::CaseInsensitive) == 0;
        err() << QStringLiteral("O banco de dados configurado está num servidor (%1): a cópia de segurança é feita "
                                "com as ferramentas do próprio servidor%2. rh-cli backup copia apenas bancos SQLite.")
                     .arg(db.protocolo.isEmpty() ? QStringLiteral("protocolo não informado") : db.protocolo,
                          postgres ? QStringLiteral(" (pg_dump)") : QString())
              << Qt::endl;
        return kServerDatabase;
    }
    // A relative database path is resolved against a base directory taken from the config location
    // and the program directory.
    const QString source = sqliteFilePath(db, databaseBaseDir(in.global().config, in.global().programDir));
    const SqliteBackup::Result r = SqliteBackup::run(source, in.argument(0), in.flag(QStringLiteral("--force")));
    switch (r.status) {
    case SqliteBackup::Status::Done:
        break;
    case SqliteBackup::Status::Refused:
        err() << r.message << Qt::endl;
        // The --force hint is given only when the refusal was because DESTINO already exists.
        if (r.targetExists)
            err() << QStringLiteral("Use --force para substituí-lo.") << Qt::endl;
        return 2;
    case SqliteBackup::Status::Failed:
        err() << r.message << Qt::endl;
        return 1;
    }
    // The Brazilian locale groups the total row count with dots: 1234567 prints as "1.234.567".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    out() << QStringLiteral("Cópia de segurança gravada: %1").arg(QDir::toNativeSeparators(QFileInfo(in.argument(0)).absoluteFilePath()))
          << Qt::endl
          << QStringLiteral("Verificada: integridade ok; %1 tabelas, %2 linhas, as mesmas contagens do banco %3.")
                 .arg(r.tables.size())
                 .arg(br.toString(r.totalRows()), QDir::toNativeSeparators(source))
          << Qt::endl;
    return 0;
}

// Run by the office's administrator (cron, say): it reads the database
// file and needs no RH login; the file's permissions say who may.
const CommandRegistration reg({
    .words = {QStringLiteral("backup")},
    .summary = QStringLiteral("grava uma cópia de segurança do banco SQLite configurado, com os usuários trabalhando"),
    .options = {flagOption(QStringLiteral("--force"), QStringLiteral("substitui um arquivo DESTINO que já existe"))},
    .arguments = {QStringLiteral("DESTINO")},
    .details = QStringLiteral(
        "Usa a cópia online do SQLite (nunca uma cópia simples do arquivo): a cópia tem o banco como estava\n"
        "num instante, com tudo o que foi gravado até ali. Ela é gravada com um nome temporário ao lado de\n"
        "DESTINO, verificada (integrity_check e o número de linhas de cada tabela) e só então renomeada.\n"
        "Saída 0: cópia gravada e verificada; 1: falha (DESTINO fica como estava); 2: recusado (DESTINO\n"
        "existe sem --force, ou o banco é PostgreSQL: use as ferramentas do servidor, como pg_dump)."),
    .login = false,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
