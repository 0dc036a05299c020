#include "core/write_lock.h"

#include "core/database.h"
#include "core/db_failure.h"
#include "core/db_observer.h"
#include "core/dialect.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace rh {

namespace {

const QString kSavepoint = QStringLiteral("rh_write_lock");

// Advisory locks of this program on PostgreSQL: (this class, a key per
// numbered table).
constexpr int kNumberingLockClass = 0x5248;  // "RH"

// The failure in the clerk's words, as the connection reports its own.
[[noreturn]] void fail(Database& db, const QSqlError& e)
{
    const Dialect::Kind kind = db.dialect().kind();
    throw DbFailure(failureText(kind, e, db.settings().statementTimeout), classifyFailure(kind, e));
}

void raw(Database& db, const QString& sql)
{
    QString error;
    if (!db.execRaw(sql, &error))
        throw DbError(error);
}

// Runs one statement on `q`, which the caller keeps: on PostgreSQL a failed
// statement must outlive the undoing of its savepoint, or the driver's
// clean-up of its prepared statement fails in the aborted transaction and
// leaves the statement on the server.
bool run(Database& db, QSqlQuery& q, const QString& sql, const QVariantList& params)
{
    q = QSqlQuery(db.handle());
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return q.exec();
}

// Tells the observer that a write waits on another clerk, for as long as
// it lives.
class WaitSignal {
public:
    explicit WaitSignal(Database& db) : observer_(db.observer())
    {
        if (observer_)
            observer_->waiting(true);
    }
    ~WaitSignal()
    {
        if (observer_)
            observer_->waiting(false);
    }
    WaitSignal(const WaitSignal&) = delete;
    WaitSignal& operator=(const WaitSignal&) = delete;

private:
    DbObserver* observer_;
};

// Runs `tryNow` (the statement with NOWAIT) under a savepoint where a
// failure would spoil the transaction; when the lock is busy, signals the
// wait and runs `waitFor`.
void lockOrWait(Database& db, const QString& tryNow, const QString& waitFor, const QVariantList& params)
{
    const bool savepoint = db.dialect().isPostgres();
    if (savepoint)
        raw(db, QStringLiteral("SAVEPOINT ") + kSavepoint);
    QSqlError error;
    {
        QSqlQuery q;
        if (run(db, q, tryNow, params)) {
            q.finish();
            if (savepoint)
                raw(db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
            return;
        }
        error = q.lastError();
        q.finish();
        if (savepoint)
            raw(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    }
    if (savepoint)
        raw(db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    if (!isLockBusy(db.dialect(), error))
        fail(db, error);
    WaitSignal wait(db);
    db.exec(waitFor, params);
}

}  // namespace

bool isUniqueViolation(const Dialect& dialect, const QSqlError& error)
{
    return dbCondition(dialect.kind(), error) == DbCondition::DuplicateKey;
}

bool isLockBusy(const Dialect& dialect, const QSqlError& error)
{
    return dbCondition(dialect.kind(), error) == DbCondition::Busy;
}

void lockRows(Database& db, const QString& select, const QVariantList& params)
{
    const Dialect& d = db.dialect();
    if (!d.isPostgres() && !d.isOracle())
        return;
    lockOrWait(db, select + QStringLiteral(" FOR UPDATE NOWAIT"), select + QStringLiteral(" FOR UPDATE"), params);
}

void lockNumbering(Database& db, const QString& table)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(table).hasMatch())
        throw DbError(QStringLiteral("nome de tabela inválido: %1").arg(table));
    const Dialect& d = db.dialect();
    if (d.isPostgres()) {
        const QByteArray upper = table.toUpper().toLatin1();
        const QVariantList key{kNumberingLockClass, int(qChecksum(upper))};
        if (db.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(?, ?)"), key).toBool())
            return;
        WaitSignal wait(db);
        db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"), key);
    } else if (d.isOracle()) {
        const QString lock = QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table);
        lockOrWait(db, lock + QStringLiteral(" NOWAIT"), lock, {});
    }
}

bool insertUnlessPresent(Database& db, const QString& sql, const QVariantList& params)
{
    const bool release = !db.dialect().isOracle();
    raw(db, QStringLiteral("SAVEPOINT ") + kSavepoint);
    QSqlError error;
    {
        QSqlQuery q;
        if (run(db, q, sql, params)) {
            q.finish();
            if (release)
                raw(db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
            return true;
        }
        error = q.lastError();
        q.finish();
        raw(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        if (release)
            raw(db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    }
    if (isUniqueViolation(db.dialect(), error))
        return false;
    fail(db, error);
}

}  // namespace rh
