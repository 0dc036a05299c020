/*
 * Helpers for concurrent database work. runClerks opens one connection per thread, holds every
 * thread until all have connected, runs the given work and collects failures under a mutex,
 * including prepared statements left on a PostgreSQL server. RecordingObserver stores events from
 * any thread and wakes waiters through a condition variable, and waitUntilBlocked polls
 * pg_stat_activity from a second connection.
 */
#include "tests/support/clerks.h"

#include "core/database.h"
#include "tests/support/test_database.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace rh::test {

int preparedStatements(Database& db)
{
    if (!db.dialect().isPostgres())
        return 0;
    // Run unprepared, so that the count is not its own statement.
    QSqlQuery q(db.handle());
    // Returns -1 when the query fails; runClerks reports any non-zero value, so a failed count
    // shows as a failure too.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QStringList runClerks(TestDatabase& tdb, int count, const std::function<void(int clerk, Database& db)>& work)
{
    std::mutex mutex;
    QStringList failures;
    auto fail = [&](int clerk, const QString& what) {
        std::lock_guard lock(mutex);
        failures << QStringLiteral("clerk %1: %2").arg(clerk).arg(what);
    };
    // Every thread arrives, even one whose connection failed, so no clerk waits forever for a
    // missing one.
    std::latch connected(count);
    std::vector<std::thread> threads;
    for (int clerk = 0; clerk < count; ++clerk) {
        // clerk is captured by value because the loop variable changes; the rest is captured by
        // reference, and the joins below keep those locals alive.
        threads.emplace_back([&, clerk] {
            std::unique_ptr<Database> db = tdb.openAnother();
            connected.arrive_and_wait();
            if (!db) {
                fail(clerk, QStringLiteral("no connection"));
                return;
            }
            try {
                work(clerk, *db);
            } catch (const DbError& e) {
                fail(clerk, e.text());
            } catch (const std::exception& e) {
                fail(clerk, QString::fromLocal8Bit(e.what()));
            }
            if (const int left = preparedStatements(*db))
                fail(clerk, QStringLiteral("%1 prepared statements left on the server").arg(left));
        });
    }
    for (std::thread& t : threads)
        t.join();
    return failures;
}

void RecordingObserver::notice(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        events_ << QStringLiteral("notice: ") + text;
    }
    // Notified after the lock is released, so a woken waiter can take it at once.
    changed_.notify_all();
}

void RecordingObserver::waiting(bool waiting)
{
    {
        std::lock_guard lock(mutex_);
        events_ << (waiting ? QStringLiteral("waiting") : QStringLiteral("done"));
    }
    changed_.notify_all();
}

bool RecordingObserver::waitUntilWaiting(int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    // The predicate looks for any recorded "waiting", so a wait announced before this call returns
    // true at once.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this] { return events_.contains(QStringLiteral("waiting")); });
}

bool waitUntilBlocked(Database& admin, qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // do-while: the server is asked at least once even with a timeout of 0, then every 10 ms.
    do {
        if (admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? AND wait_event_type = 'Lock'"),
                         {pid})
                .toInt()
            > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QStringList RecordingObserver::events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace rh::test
