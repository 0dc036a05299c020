#pragma once
#include "core/db_observer.h"

#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace rh {
class Database;
}

namespace rh::test {

class TestDatabase;

// Runs `work` on `count` threads at once, each with a connection of its own
// to the test database, as clerks at their own workstations: all connect
// first, then start together. Returns what went wrong ("clerk 3: …"), empty
// when every clerk finished without an error and, on PostgreSQL, left no
// prepared statement behind on the server.
QStringList runClerks(TestDatabase& tdb, int count, const std::function<void(int clerk, Database& db)>& work);

// Statements prepared on the server for this connection and not freed
// (PostgreSQL's pg_prepared_statements; 0 on the other databases).
int preparedStatements(Database& db);

// Records what a connection's observer hears, from whichever thread:
// "notice: …", "waiting" and "done".
class RecordingObserver : public DbObserver {
public:
    void notice(const QString& text) override;
    void waiting(bool waiting) override;
    QStringList events() const;
    // Blocks until the connection announces that it waits on another
    // clerk's lock; false when `timeoutMs` pass first. A contention test
    // lets the other clerk go on only once this is true.
    bool waitUntilWaiting(int timeoutMs = 30000) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    QStringList events_;
};

// Blocks until the PostgreSQL backend `pid` waits on a lock (as the server
// reports it to `admin`, another connection); false when `timeoutMs` pass
// first. For waits the program does not announce (a second insertion of a
// key not yet committed).
bool waitUntilBlocked(Database& admin, qint64 pid, int timeoutMs = 30000);

}  // namespace rh::test
