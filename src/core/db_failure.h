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

DbFailureKind classifyFailure(Dialect::Kind kind, const QSqlError& error);

// The text of a failure for the clerk: Portuguese for the kinds above and
// the codes the program knows, the driver's own text otherwise.
QString failureText(Dialect::Kind kind, const QSqlError& error, int statementTimeout);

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
