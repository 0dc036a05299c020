#pragma once
#include "core/change_author.h"
#include "core/config.h"
#include "core/dialect.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace rh {

class DbObserver;

// A statement that failed; `what()` carries the driver's text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }
private:
    QString text_;
};

// The next row of an executed query. A read that stops on an error (a row
// the server or driver could not deliver) throws DbError rather than
// looking like the end of the rows.
bool fetchNext(QSqlQuery& query);

// The rows of an executed query, read one at a time; see fetchNext.
class DbCursor {
public:
    DbCursor() = default;
    explicit DbCursor(QSqlQuery query) : q_(std::move(query)) {}
    // The next row; false at the end. Throws DbError when reading fails.
    bool next();
    bool atEnd() const { return end_; }
    QVariant value(int column) const { return q_.value(column); }
    QVariant value(const QString& name) const { return q_.value(name); }
    QSqlRecord record() const { return q_.record(); }
    // Ends the read early and frees the result.
    void close();
    QSqlQuery& query() { return q_; }

private:
    QSqlQuery q_;
    bool end_ = false;
};

// The one connection of the program. Every value reaches SQL as a bound
// parameter ("?" markers); statement text never holds user input.
class Database {
public:
    // Opens by the six settings; a relative SQLite file is taken from
    // `baseDir` (the program's folder). nullptr and `error` on failure.
    static std::unique_ptr<Database> open(const DbSettings& settings, const QString& baseDir,
                                          QString* error = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const Dialect& dialect() const { return dialect_; }
    const DbSettings& settings() const { return settings_; }
    QSqlDatabase handle() const;
    const QString& connectionName() const { return name_; }

    // Prepares the session (Oracle: language and date format; the others
    // their own set-up) in one transaction; a failure is rolled back and
    // start-up goes on. Returns false on failure.
    bool prepareSession(const QString& firstLongMonthName);

    // Executes with bound parameters; throws DbError on failure.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // Forward-only query for streaming large results.
    QSqlQuery stream(const QString& sql, const QVariantList& params = {});
    // A forward-only cursor over the rows (throws DbError as fetchNext).
    DbCursor cursor(const QString& sql, const QVariantList& params = {});
    // Calls `row` for every row, in order; throws DbError when the
    // statement or the read of any row fails.
    void forEach(const QString& sql, const QVariantList& params, const std::function<void(const DbCursor&)>& row);
    // First row, or nothing.
    std::optional<QSqlRecord> first(const QString& sql, const QVariantList& params = {});
    // First column of the first row (null QVariant when there is none).
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Executes a statement text as written, no parameter markers read.
    // Returns false (and the error text) instead of throwing.
    bool execRaw(const QString& sql, QString* error = nullptr);
    // Executes DDL written in Oracle style after the dialect's translation.
    void execDdl(const QString& ddl);

    bool tableExists(const QString& table);

    // Transactions; nested Transaction objects join the outermost one.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

    // Opened for reading only (settings' readOnly).
    bool isReadOnly() const { return settings_.readOnly; }
    // Who hears what the connection does on its own (core/db_observer.h);
    // nullptr for nobody. Not owned.
    void setObserver(DbObserver* observer);
    DbObserver* observer() const;
    // Who the changes written through this connection are recorded as
    // (core/change_log.h): the session's user and company, the workstation,
    // the program and the clock's moment, asked for at each change. Without
    // it the user and company are empty and the moment is the system time.
    void setChangeAuthor(std::function<ChangeAuthor()> author);
    ChangeAuthor changeAuthor() const;

private:
    Database();
    friend class Transaction;
    struct State;
    QString name_;
    DbSettings settings_;
    Dialect dialect_;
    int depth_ = 0;
    bool rollbackOnly_ = false;
    // Whatever else a connection keeps (folder of a relative file, the
    // observer, counters), defined in database.cpp.
    std::unique_ptr<State> state_;
};

// Rolls back unless committed. `Transaction t(db); …; t.commit();`
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
private:
    Database& db_;
    bool done_ = false;
};

// The certificate authority file of the settings, a relative path taken
// from `baseDir` (the program's folder); empty when none is set.
QString sslCaPath(const DbSettings& settings, const QString& baseDir);

// A date as a parameter: null when the date is not valid (empty field).
QVariant dateParam(const QDate& d);
// A text as a parameter: null when empty.
QVariant textOrNull(const QString& s);
// A text as a parameter: empty text, never null, when nothing was typed.
QVariant textParam(const QString& s);
// Reads a date column whatever form the driver returns it in.
QDate dateValue(const QVariant& v);
// A list position column (the item chosen in a list): -1 when null.
int positionValue(const QVariant& v);
// Text of a CHAR column without the blanks PostgreSQL pads it with.
QString trimRight(const QString& s);

}  // namespace rh
