#include "core/write_lock.h"

#include "core/database.h"
#include "core/db_failure.h"
#include "core/db_observer.h"
#include "core/dialect.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <optional>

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

// Tries the statement once (under a savepoint where a failure would spoil
// the transaction); the driver's error, invalid when it ran.
QSqlError tryOnce(Database& db, const QString& sql, const QVariantList& params)
{
    const bool savepoint = db.dialect().isPostgres();
    if (savepoint)
        raw(db, QStringLiteral("SAVEPOINT ") + kSavepoint);
    QSqlError error;
    {
        QSqlQuery q;
        if (!run(db, q, sql, params)) {
            error = q.lastError();
            q.finish();
            if (savepoint)
                raw(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        }
        q.finish();
    }
    if (savepoint)
        raw(db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    return error;
}

// Runs `tryNow` (the statement with NOWAIT) until the lock is free, pacing
// the wait; any failure but a busy lock is thrown.
void lockOrWait(Database& db, const QString& tryNow, const QVariantList& params)
{
    std::optional<LockWait> wait;
    for (;;) {
        const QSqlError error = tryOnce(db, tryNow, params);
        if (!error.isValid())
            return;
        if (!isLockBusy(db.dialect(), error))
            fail(db, error);
        if (!wait)
            wait.emplace(db.observer(), qint64(db.settings().statementTimeout) * 1000);
        if (!wait->pause())
            throw DbFailure(LockWait::gaveUpText(db.settings().statementTimeout), DbFailureKind::TimedOut);
    }
}

}  // namespace

LockWait::LockWait(DbObserver* observer, qint64 limitMs)
    : observer_(observer), limitMs_(limitMs), startedMs_(QDateTime::currentMSecsSinceEpoch())
{
    if (observer_)
        observer_->waiting(true);
}

LockWait::~LockWait()
{
    if (observer_)
        observer_->waiting(false);
}

bool LockWait::pause()
{
    if (limitMs_ > 0 && QDateTime::currentMSecsSinceEpoch() - startedMs_ >= limitMs_)
        return false;
    // Short pauses first (most waits are for a save of a moment), then a
    // tenth of a second.
    QThread::msleep(pauseMs_);
    pauseMs_ = qMin<unsigned long>(pauseMs_ * 2, 100);
    if (observer_)
        observer_->stillWaiting();
    return true;
}

QString LockWait::gaveUpText(int seconds)
{
    return QStringLiteral("O registro continua em uso por outro usuário depois de %1; a operação foi cancelada e "
                          "nada foi gravado. Tente novamente.").arg(secondsText(seconds));
}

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
    lockOrWait(db, select + QStringLiteral(" FOR UPDATE NOWAIT"), params);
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
        const QString tryLock = QStringLiteral("SELECT pg_try_advisory_xact_lock(?, ?)");
        if (db.scalar(tryLock, key).toBool())
            return;
        LockWait wait(db.observer(), qint64(db.settings().statementTimeout) * 1000);
        while (!db.scalar(tryLock, key).toBool()) {
            if (!wait.pause())
                throw DbFailure(LockWait::gaveUpText(db.settings().statementTimeout), DbFailureKind::TimedOut);
        }
    } else if (d.isOracle()) {
        lockOrWait(db, QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE NOWAIT").arg(table), {});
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
