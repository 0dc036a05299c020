#pragma once
#include "core/database.h"

#include <QSqlError>
#include <QString>

namespace rh {

// What a failed statement means for the program, read from the driver's
// native code (SQLite result code, PostgreSQL SQLSTATE, Oracle error
// number) rather than from its text.
enum class DbFailureKind {
    Statement,       // this statement failed (already exists, bad value…)
    ConnectionLost,  // the server closed the connection or cannot be reached
    TimedOut,        // the statement ran past the statement time limit
    WriteRefused,    // the database cannot be written (read-only file, no
                     // permission, disk full, locked, damaged file)
};

// What the driver's native code of a failure says: the one place that
// reads SQLite result codes (extended codes: 2067 unique, 1555 primary key;
// a plain 19 is any constraint), PostgreSQL SQLSTATEs and Oracle error
// numbers. Every other reading of a failure goes through it.
enum class DbCondition {
    Other,
    DuplicateKey,        // a unique or primary key already holds the value
    ForeignKey,          // the row is referenced, or references nothing
    MissingValue,        // NOT NULL
    ValueTooLong,
    Conflict,            // deadlock or serialization failure: undone whole
    Busy,                // another connection holds the lock (SQLite busy, NOWAIT refused)
    Locked,              // SQLite: a table locked within the connection
    ReadOnly,
    NoPermission,
    DiskFull,
    Damaged,
    NotADatabase,
    CantOpen,
    IoError,
    ResourcesExhausted,
    ConnectionLost,
    TimedOut,
};
DbCondition dbCondition(Dialect::Kind kind, const QSqlError& error);

DbFailureKind classifyFailure(Dialect::Kind kind, const QSqlError& error);

// The text of a failure for the clerk: Portuguese for the kinds above and
// the codes the program knows, unknownFailureText otherwise.
QString failureText(Dialect::Kind kind, const QSqlError& error, int statementTimeout);

// A failure the program has no words of its own for: a Portuguese sentence
// for the clerk; the driver's text goes to the program's message log.
QString unknownFailureText(const QSqlError& error);

// A DbError that says what kind of failure it was.
class DbFailure : public DbError {
public:
    DbFailure(const QString& text, DbFailureKind kind) : DbError(text), kind_(kind) {}
    DbFailureKind kind() const { return kind_; }
private:
    DbFailureKind kind_;
};

// The kind of a caught DbError (Statement for a plain DbError).
DbFailureKind failureKindOf(const DbError& e);

// "1 segundo", "15 segundos".
QString secondsText(int seconds);

// Texts of a connection that the server dropped.
QString connectionLostInTransactionText();
QString connectionRestoredText();

}  // namespace rh
