#pragma once
#include "core/app_context.h"
#include "core/database.h"

#include <QString>
#include <memory>

namespace rh {

// What start-up prepares before the main window: the configuration file
// beside the program, the connection and the session.
struct StartupResult {
    bool ok = false;
    QString message;   // the message to show when not ok
    QString title;     // its box title ("Sistema de RH" for the connection)
    AppConfig config;
    std::unique_ptr<Database> db;
};

// Reads the configuration (`configPath`), opens the connection (relative
// SQLite files from `programDir`), prepares the session and fills the
// start-up session fields (`pasta_relatorios`, `acesso_candidato`, …).
// `batch` (rh-cli): statements run without the time limit of interactive
// work, so long report and export reads are not cut short.
StartupResult startSession(const QString& configPath, const QString& programDir, Session& session,
                           const QString& firstLongMonthName, bool batch = false);

// The start-up message of a connection that failed: the fixed text, the
// reason underneath and, when RH_DB_PASSWORD gave the password, that too.
QString connectionFailureMessage(const QString& reason, bool passwordFromEnvironment);

// The program's folder as `pasta_relatorios` starts: without its final
// separator and not cut.
QString programFolderForReports(const QString& programDir);

}  // namespace rh
