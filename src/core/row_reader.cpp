/*
 * Reads statement results either through SQLite's own API or through a DbCursor, chosen once in
 * the constructor. The native path is taken only when bindable accepts every parameter and
 * nativeSqlite returns a handle. Each accessor checks native_ first and otherwise defers to
 * cursor_. The native statement lives in Native and is finalized when the reader is destroyed.
 */
#include "core/row_reader.h"

#include "core/sqlite_native.h"

#include <sqlite3.h>

namespace rh {

namespace {

// Whether Qt's driver binds the value as NULL: a null variant, or a null
// text or date.
bool boundAsNull(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    // A null QString is bound as NULL. An empty but non-null text is bound as text.
    case QMetaType::QString: return v.toString().isNull();
    case QMetaType::QDate: return v.toDate().isNull();
    default: return false;
    }
}

// Parameters bound here as Qt's driver binds them: texts, dates (their ISO
// text), whole numbers and doubles; any other type goes to Qt.
bool bindable(const QVariantList& params)
{
    for (const QVariant& v : params) {
        switch (v.typeId()) {
        // UnknownType is an invalid QVariant and is bound as NULL. Unsigned integers, booleans and
        // every other type send the whole statement through the cursor.
        case QMetaType::UnknownType:
        case QMetaType::QString:
        case QMetaType::QDate:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            break;
        default:
            return false;
        }
    }
    return true;
}

}  // namespace

struct RowReader::Native {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    bool done = false;

    // sqlite3_finalize accepts a null statement, so a failed prepare still cleans up.
    ~Native() { sqlite3_finalize(statement); }
    // Reads the connection's most recent error, so it must run right after the failing call.
    [[noreturn]] void fail() const { throw DbError(QString::fromUtf8(sqlite3_errmsg(db))); }
    int type(int column) const { return sqlite3_column_type(statement, column); }
};

RowReader::RowReader(Database& db, const QString& sql, const QVariantList& params)
{
    sqlite3* handle = bindable(params) ? nativeSqlite(db) : nullptr;
    if (!handle) {
        cursor_ = db.cursor(sql, params);
        return;
    }
    native_ = std::make_unique<Native>();
    native_->db = handle;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &native_->statement, nullptr) != SQLITE_OK)
        native_->fail();
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc = SQLITE_OK;
        if (boundAsNull(v)) {
            rc = sqlite3_bind_null(native_->statement, i + 1);
        } else if (v.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int(native_->statement, i + 1, v.toInt());
        } else if (v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(native_->statement, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(native_->statement, i + 1, v.toDouble());
        } else {
            const QString s = v.toString();
            // The length is in bytes, two per UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the
            // text, since s goes out of scope.
            rc = sqlite3_bind_text16(native_->statement, i + 1, s.constData(), int(s.size() * 2), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            native_->fail();
    }
}

RowReader::~RowReader() = default;

bool RowReader::next()
{
    if (!native_)
        return cursor_.next();
    if (native_->done)
        return false;
    const int rc = sqlite3_step(native_->statement);
    if (rc == SQLITE_ROW)
        return true;
    // After the end or an error, done stops any further sqlite3_step, and next keeps returning
    // false.
    native_->done = true;
    if (rc != SQLITE_DONE)
        native_->fail();
    return false;
}

QVariant RowReader::value(int column) const
{
    if (!native_)
        return cursor_.value(column);
    sqlite3_stmt* st = native_->statement;
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, column));
    // SQL NULL comes back as a null variant typed as text, not as an invalid variant.
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, column)), sqlite3_column_bytes(st, column));
    default:
        // The remaining type is SQLITE_TEXT, read as UTF-16. The byte count is halved to get QChar
        // units.
        return QString(static_cast<const QChar*>(sqlite3_column_text16(st, column)),
                       sqlite3_column_bytes16(st, column) / int(sizeof(QChar)));
    }
}

bool RowReader::isNull(int column) const
{
    return native_ ? native_->type(column) == SQLITE_NULL : cursor_.value(column).isNull();
}

QString RowReader::text(int column) const
{
    if (!native_ || native_->type(column) != SQLITE_TEXT)
        return value(column).toString();
    // Plain ASCII, as most texts are, without the library's UTF-16 copy.
    sqlite3_stmt* st = native_->statement;
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    const int size = sqlite3_column_bytes(st, column);
    // A byte of 0x80 or more means non-ASCII UTF-8, so the UTF-16 read through value is used
    // instead. Otherwise each byte is one Latin-1 character.
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return value(column).toString();
    return QString::fromLatin1(bytes, size);
}

Money RowReader::money(int column) const
{
    if (!native_)
        return Money::fromVariant(cursor_.value(column));
    switch (native_->type(column)) {
    // Integers are whole units, floats go through their shortest decimal text, and texts go
    // through fromString. So "12.34" and 12.34 both give raw 123400.
    case SQLITE_INTEGER: return Money::fromInt(sqlite3_column_int64(native_->statement, column));
    case SQLITE_FLOAT: return Money::fromDouble(sqlite3_column_double(native_->statement, column));
    case SQLITE_NULL: return {};
    case SQLITE_TEXT: return Money::fromString(text(column));
    default: return Money::fromVariant(value(column));
    }
}

QDate RowReader::date(int column) const
{
    if (!native_)
        return dateValue(cursor_.value(column));
    switch (native_->type(column)) {
    case SQLITE_NULL: return {};
    case SQLITE_TEXT: return dateValue(QVariant(text(column)));
    default: return dateValue(value(column));
    }
}

int RowReader::integer(int column) const
{
    if (native_ && native_->type(column) == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_column_int64(native_->statement, column);
        // Values outside the int range fall back to value(column).toInt().
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
    }
    return value(column).toInt();
}

}  // namespace rh
