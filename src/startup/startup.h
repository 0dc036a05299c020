#pragma once
#include "core/app_context.h"
#include "core/database.h"
#include "core/sqlite_owner_lock.h"

#include <QString>
#include <functional>
#include <memory>

namespace rh {

// What start-up prepares before the main window: the configuration file
// beside the program, the connection and the session.
struct StartupResult {
    bool ok = false;
    QString message;   // the message to show when not ok
    QString title;     // its box title ("Sistema de RH" for the connection)
    AppConfig config;
    // The owner file of a SQLite database, held for the program's run
    // (empty when opened for reading only, or on a server); released after
    // the connection closes.
    std::unique_ptr<SqliteOwnerLock> ownerLock;
    std::unique_ptr<Database> db;
};

// Asked when another RH program has the SQLite file: `who` names it (see
// fileInUseText); true opens the file for reading only, false ends start-up
// without a further message.
using ReadOnlyQuestion = std::function<bool(const QString& who)>;

// Reads the configuration (`configPath`), opens the connection (relative
// SQLite files from `programDir`), prepares the session and fills the
// start-up session fields (`pasta_relatorios`, `acesso_candidato`, …).
// `batch` (rh-cli): statements run without the time limit of interactive
// work, so long report and export reads are not cut short.
// A SQLite file is taken for this program ("rh", or "rh-cli" in batch);
// when another program has it, `askReadOnly` decides (none: start-up
// fails, naming it).
StartupResult startSession(const QString& configPath, const QString& programDir, Session& session,
                           const QString& firstLongMonthName, bool batch = false,
                           const ReadOnlyQuestion& askReadOnly = {});

// The start-up message of a connection that failed: the fixed text, the
// reason underneath and, when RH_DB_PASSWORD gave the password, that too.
QString connectionFailureMessage(const QString& reason, bool passwordFromEnvironment);

// "O banco de dados … está aberto por outro programa RH: usuário …, no
// computador …, desde …" and that several clerks need a server.
QString fileInUseText(const QString& databaseFile, const SqliteOwner& owner);

// The program's folder as `pasta_relatorios` starts: without its final
// separator and not cut.
QString programFolderForReports(const QString& programDir);

}  // namespace rh
