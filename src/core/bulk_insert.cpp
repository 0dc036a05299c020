/*
 * Writes rows into one table by a path chosen once in the constructor. On SQLite, Native binds a
 * one-row statement of the library and steps it for each row. On PostgreSQL, Arrays gathers each
 * column's values into an array text and sends them every 250 rows. Elsewhere, values wait in
 * pending_ until a multi-row Qt statement is full. The value methods advance column_ and must be
 * called once per column, in column order, before endRow(). finish() must follow the last row,
 * because the PostgreSQL arrays and a partly filled pending_ are written only then.
 */
#include "core/bulk_insert.h"

#include "core/database.h"
#include "core/money.h"
#include "core/sqlite_native.h"

#include <QSqlError>
#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace rh {

namespace {

// "yyyy-MM-dd", as Qt's driver binds a QDate (its ISO text).
int isoDate(const QDate& d, char* out)
{
    // Years outside four digits cannot fill the fixed ten-character layout below, so Qt's own ISO
    // text is copied instead, cut to Money::kTextCapacity, the size of the callers' buffers.
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    if (y < 1000 || y > 9999) {
        const QByteArray t = d.toString(Qt::ISODate).toLatin1();
        const int n = int(qMin<qsizetype>(t.size(), Money::kTextCapacity));
        std::memcpy(out, t.constData(), n);
        return n;
    }
    // Each digit comes from division and remainder: month 7 gives m / 10 = 0 and m % 10 = 7, so
    // "07"; a year of 1987 gives 1, 9, 8, 7.
    const char text[10] = {char('0' + y / 1000),  char('0' + y / 100 % 10), char('0' + y / 10 % 10),
                           char('0' + y % 10),    '-',                      char('0' + m / 10),
                           char('0' + m % 10),    '-',                      char('0' + day / 10),
                           char('0' + day % 10)};
    std::memcpy(out, text, 10);
    return 10;
}

// UTF-8 of a text into `out`; false when it holds a surrogate (a
// character outside the first plane, or a lone half), which the library
// is then left to convert itself.
bool utf8(QByteArray& out, const QString& text)
{
    // Three bytes per UTF-16 unit is the most any character of the first plane takes, so the
    // writes below never pass the end, and the size is cut to what was written. Example: é (0xE9)
    // becomes 0xC3 0xA9.
    out.resize(text.size() * 3);
    char* p = out.data();
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // The bytes written so far stay in `out`; the caller then binds the QString itself as
            // UTF-16.
            return false;
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    out.resize(p - out.data());
    return true;
}

}  // namespace

// Holds the connection's handle and the one prepared single-row statement, reused for every row by
// binding, stepping and resetting.
struct BulkInsert::Native {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    // The bytes bound to each column, kept until the row is written (the
    // library reads them then, without a copy of its own).
    std::vector<QByteArray> bytes;

    // Copies `size` bytes into the column's own buffer and binds that buffer with SQLITE_STATIC,
    // so `data` may be a stack buffer of the caller. The next row's value of the same column
    // overwrites it. Columns are 1-based here and the vector is 0-based.
    void bindBytes(int column, const char* data, int size)
    {
        QByteArray& b = bytes[column - 1];
        b.resize(size);
        std::memcpy(b.data(), data, size);
        check(sqlite3_bind_text(statement, column, b.constData(), size, SQLITE_STATIC));
    }

    [[noreturn]] void fail() const { throw DbError(QString::fromUtf8(sqlite3_errmsg(db))); }
    // Any result but SQLITE_OK becomes a DbError carrying the library's message.
    void check(int rc) const
    {
        if (rc != SQLITE_OK)
            fail();
    }
};

// PostgreSQL: the rows gathered column by column into array texts, each
// column's array bound as one parameter and unnested by the server, a few
// hundred rows a statement (Qt's driver writes every bound value into the
// statement's text: twelve a statement instead of twelve a row).
struct BulkInsert::Arrays {
    // Rows gathered before the arrays are sent; endRow() writes them once this count is reached.
    static constexpr int kRows = 250;
    std::vector<QString> values;       // "{…", one per column
    std::vector<const char*> types;    // each column's SQL type, from its values
    int rows = 0;
    QSqlQuery query;                   // prepared with the first statement
    // Set once the unnest statement is prepared; its casts come from the types of the first batch
    // written.
    bool prepared = false;

    // `value` as the next element of `column`'s array; nullptr for NULL.
    void add(int column, const QString* value, const char* type)
    {
        // A column's type is the one given by the method last used for it.
        types[column] = type;
        QString& a = values[column];
        // rows counts finished rows, so every column of the first row opens its array with { and
        // later values are separated by commas.
        a += rows == 0 ? u'{' : u',';
        // A bare NULL is the array's null element; a quoted "NULL" would be the text.
        if (!value) {
            a += QLatin1String("NULL");
            return;
        }
        // Each element is quoted, with quotes and backslashes escaped: a"b becomes "a\"b".
        a += u'"';
        for (const QChar c : *value) {
            if (c == u'"' || c == u'\\')
                a += u'\\';
            a += c;
        }
        a += u'"';
    }
};

BulkInsert::BulkInsert(Database& db, const QString& table, const QStringList& columns)
    : db_(db), table_(table), columns_(columns)
{
    // nativeSqlite yields a handle only for SQLite connections; the statement is prepared for one
    // row.
    if (sqlite3* handle = nativeSqlite(db)) {
        native_ = new Native{handle, nullptr, std::vector<QByteArray>(columns.size())};
        const QByteArray sql = statement(1).toUtf8();
        if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &native_->statement, nullptr) != SQLITE_OK) {
            // The message is read from the handle first. Since the constructor throws, the
            // destructor never runs, so the Native is freed here.
            const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
            delete native_;
            native_ = nullptr;
            throw DbError(error);
        }
        return;
    }
    if (db.dialect().isPostgres()) {
        arrays_ = new Arrays;
        arrays_->values.resize(columns.size());
        arrays_->types.resize(columns.size());
        return;
    }
    // Many rows per statement where the database takes a list of values.
    perStatement_ = db.dialect().isOracle() ? 1 : 50;
    full_ = prepare(perStatement_);
    pending_.reserve(perStatement_ * columns_.size());
}

// Rows still held in the arrays or in pending_ when finish() was not called are not written.
BulkInsert::~BulkInsert()
{
    if (native_) {
        sqlite3_finalize(native_->statement);
        delete native_;
    }
    delete arrays_;
}

// Builds the multi-row INSERT: with columns A, B and rows 2 it gives INSERT INTO T (A, B) VALUES
// (?, ?), (?, ?).
QString BulkInsert::statement(int rows) const
{
    QString one = QStringLiteral("(?");
    for (qsizetype i = 1; i < columns_.size(); ++i)
        one += QStringLiteral(", ?");
    one += u')';
    QStringList values;
    for (int i = 0; i < rows; ++i)
        values << one;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table_, columns_.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QSqlQuery BulkInsert::prepare(int rows) const
{
    QSqlQuery q(db_.handle());
    if (!q.prepare(statement(rows)))
        throw DbError(q.lastError().text());
    return q;
}

// On the generic path each value waits in pending_, row after row, in column order.
void BulkInsert::add(const QVariant& value)
{
    pending_ << value;
    ++column_;
}

BulkInsert& BulkInsert::text(const QString& value)
{
    if (arrays_) {
        arrays_->add(column_++, value.isNull() ? nullptr : &value, "varchar");
        return *this;
    }
    if (!native_) {
        add(value);
        return *this;
    }
    // A null text is NULL and an empty one an empty text, as Qt binds them.
    ++column_;
    if (value.isNull()) {
        native_->check(sqlite3_bind_null(native_->statement, column_));
        return *this;
    }
    QByteArray& bytes = native_->bytes[column_ - 1];
    // The UTF-8 goes straight into the column's buffer and is bound without a copy. A text with
    // surrogates goes as UTF-16 with SQLITE_TRANSIENT, so the library copies it.
    if (utf8(bytes, value))
        native_->check(sqlite3_bind_text(native_->statement, column_, bytes.constData(), int(bytes.size()),
                                         SQLITE_STATIC));
    else
        native_->check(sqlite3_bind_text16(native_->statement, column_, value.constData(), int(value.size() * 2),
                                           SQLITE_TRANSIENT));
    return *this;
}

BulkInsert& BulkInsert::integer(int value)
{
    if (arrays_) {
        const QString text = QString::number(value);
        arrays_->add(column_++, &text, "integer");
        return *this;
    }
    if (!native_) {
        add(value);
        return *this;
    }
    native_->check(sqlite3_bind_int(native_->statement, ++column_, value));
    return *this;
}

BulkInsert& BulkInsert::money(const Money& value)
{
    if (arrays_) {
        const QString text = value.toString();
        arrays_->add(column_++, &text, "numeric");
        return *this;
    }
    if (!native_) {
        add(value.toVariant());
        return *this;
    }
    char buf[Money::kTextCapacity];
    // writeText fills the buffer and returns its length; bindBytes keeps a copy that outlives this
    // call.
    native_->bindBytes(++column_, buf, value.writeText(buf));
    return *this;
}

BulkInsert& BulkInsert::date(const QDate& value)
{
    if (arrays_) {
        // An invalid date becomes a NULL element of the date array.
        const QString text = value.isValid() ? value.toString(Qt::ISODate) : QString();
        arrays_->add(column_++, value.isValid() ? &text : nullptr, "date");
        return *this;
    }
    if (!native_) {
        add(dateParam(value));
        return *this;
    }
    ++column_;
    if (!value.isValid()) {
        native_->check(sqlite3_bind_null(native_->statement, column_));
        return *this;
    }
    char buf[Money::kTextCapacity];
    native_->bindBytes(column_, buf, isoDate(value, buf));
    return *this;
}

void BulkInsert::endRow()
{
    // Checked only in debug builds: every column must have been given exactly once.
    Q_ASSERT(column_ == columns_.size());
    column_ = 0;
    if (native_) {
        // A reset does not clear bindings; each row rebinds every column before its step.
        if (sqlite3_step(native_->statement) != SQLITE_DONE) {
            // The message is taken before the reset, and the statement is reset even on failure so
            // it can be stepped again.
            const QString error = QString::fromUtf8(sqlite3_errmsg(native_->db));
            sqlite3_reset(native_->statement);
            throw DbError(error);
        }
        sqlite3_reset(native_->statement);
        ++written_;
        return;
    }
    if (arrays_) {
        if (++arrays_->rows == Arrays::kRows)
            writeArrays();
        return;
    }
    // pending_ holds whole rows: with 3 columns and 50 rows per statement, full_ runs once 150
    // values wait.
    if (pending_.size() == perStatement_ * columns_.size())
        execute(full_, perStatement_);
}

void BulkInsert::writeArrays()
{
    Arrays& a = *arrays_;
    if (a.rows == 0)
        return;
    // Prepared on the first batch. With columns A and B taking text and integer values, it reads
    // INSERT INTO T (A, B) SELECT * FROM unnest(?::varchar[], ?::integer[]).
    if (!a.prepared) {
        QStringList unnest;
        for (const char* type : a.types)
            unnest << QStringLiteral("?::%1[]").arg(QLatin1String(type));
        a.query = QSqlQuery(db_.handle());
        if (!a.query.prepare(QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)")
                                 .arg(table_, columns_.join(QStringLiteral(", ")), unnest.join(QStringLiteral(", ")))))
            throw DbError(a.query.lastError().text());
        a.prepared = true;
    }
    // Each array is closed with } and bound by position, one parameter per column.
    for (qsizetype i = 0; i < qsizetype(a.values.size()); ++i) {
        a.values[i] += u'}';
        a.query.bindValue(int(i), a.values[i]);
    }
    if (!a.query.exec())
        throw DbError(a.query.lastError().text());
    written_ += a.rows;
    a.rows = 0;
    // Emptied so the next row's add() opens each array again with {.
    for (QString& v : a.values)
        v.resize(0);
}

void BulkInsert::finish()
{
    if (arrays_)
        writeArrays();
    // SQLite rows were already written at each endRow(), and the arrays just above.
    if (native_ || arrays_ || pending_.isEmpty())
        return;
    // Leftover rows get a statement of their own size. For example, 120 rows at 50 per statement
    // leave 20 after two full statements, and those go in a 20-row statement.
    const int rows = int(pending_.size() / columns_.size());
    QSqlQuery partial = prepare(rows);
    execute(partial, rows);
}

void BulkInsert::execute(QSqlQuery& q, int rows)
{
    // Values are bound by position, in the order they were added.
    for (qsizetype i = 0; i < pending_.size(); ++i)
        q.bindValue(int(i), pending_.at(i));
    if (!q.exec())
        throw DbError(q.lastError().text());
    pending_.resize(0);
    written_ += rows;
}

}  // namespace rh
