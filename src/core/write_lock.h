#pragma once
#include <QString>
#include <QVariantList>

class QSqlError;

namespace rh {

class Database;
class DbObserver;
class Dialect;

// Paces a wait for a lock another clerk holds: the observer hears
// waiting(true) now and waiting(false) when this ends; pause() sleeps a
// moment (5 ms at first, up to a tenth of a second) and lets the observer
// repaint.
class LockWait {
public:
    // `limitMs` <= 0: no limit.
    LockWait(DbObserver* observer, qint64 limitMs);
    ~LockWait();
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // False, without pausing, once the limit has passed.
    bool pause();
    // "O registro continua em uso por outro usuário depois de 60 segundos…"
    static QString gaveUpText(int seconds);

private:
    DbObserver* observer_;
    qint64 limitMs_;
    qint64 startedMs_;
    unsigned long pauseMs_ = 5;
};

// Locks that serialise clerks writing the same thing at the same time. Each
// is taken inside the caller's transaction and held until it ends. A lock
// another clerk holds is first tried without waiting; when it is busy the
// connection's observer hears waiting(true), the lock is then tried again
// every tenth of a second (up to the statement timeout; the observer hears
// stillWaiting() between tries, so the windows are repainted) and
// waiting(false) follows.
//
// On SQLite every write transaction already holds the file's write lock
// from its start (immediate transactions), so these locks take nothing
// more there.

// Locks the rows `select` reads ("SELECT 1 FROM FOLFUNCI WHERE FP_EMP = ?
// AND FP_COD = ?"): the parent row of what a save deletes and inserts again,
// so two saves of one employee or candidate run one after the other and the
// later one wins whole. `select` has no FOR UPDATE of its own.
void lockRows(Database& db, const QString& select, const QVariantList& params);

// Serialises the numbering of `table` (highest number plus one) until the
// transaction ends: PostgreSQL an advisory lock of the table's own,
// Oracle the table itself in exclusive mode. `table` is a name written in
// the program, never an input.
void lockNumbering(Database& db, const QString& table);

// Executes an INSERT inside the current transaction. When a row with the
// same key is already there (another clerk wrote it first), the statement
// alone is undone and false is returned; any other failure throws DbError.
bool insertUnlessPresent(Database& db, const QString& sql, const QVariantList& params);

// What a failed statement means, whatever the database (read by
// dbCondition, core/db_failure.h): a unique or primary key already holding
// the value (not any other constraint); a lock another connection holds.
bool isUniqueViolation(const Dialect& dialect, const QSqlError& error);
bool isLockBusy(const Dialect& dialect, const QSqlError& error);

}  // namespace rh
