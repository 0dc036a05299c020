#pragma once
#include "core/app_context.h"
#include "core/database.h"
#include "core/sqlite_owner_lock.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace rh::cli {

// Global options of rh-cli and what a logged-in command works with.
struct Options {
    QString config;     // --config FILE (default: rh.ini beside the program)
    QString company;    // --company CODE
    QString user;       // --user CODE
    QString programDir;
};

// Standard streams; errors go to stderr with a non-zero exit status.
QTextStream& out();
QTextStream& err();

// A command's logged-in session: opened through the same start-up and
// login rules as the desktop program.
class CliSession {
public:
    // Opens the configuration and the connection, then logs in as the login
    // panel does and checks the rights position (0 = none). On refusal
    // prints the panel's message on stderr and returns nullptr.
    static std::unique_ptr<CliSession> login(const Options& opt, int rightsPosition);
    ~CliSession();

    AppContext& context() { return *ctx_; }
    Database& db() { return *db_; }
    Session& session() { return session_; }
    // Who has the SQLite file when it was opened for reading only (the
    // text start-up gives); empty otherwise.
    const QString& heldBy() const { return heldBy_; }
    // A command that writes refuses to run on a file opened for reading
    // only: it says so, naming who has the file, and answers true.
    bool refusesWriting(const QString& whatWrites) const;

private:
    CliSession() = default;
    Session session_;
    Clock clock_;
    std::unique_ptr<Prompter> prompter_;
    std::unique_ptr<SqliteOwnerLock> ownerLock_;  // released after the connection closes
    std::unique_ptr<Database> db_;
    std::unique_ptr<AppContext> ctx_;
    QString heldBy_;
};

// Reads a password from the terminal without echo (or RH_PASSWORD).
QString readPassword(const QString& prompt);

}  // namespace rh::cli
