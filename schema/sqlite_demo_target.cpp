/*
 * Writes demo rows straight through the SQLite C library when RH_HAVE_SQLITE3 is defined.
 * Otherwise available() is false and the constructor throws. Each SqliteTable prepares one
 * single-row INSERT and, for every row, binds each value by type, steps the statement and resets
 * it. Rows are therefore written at once, and finish() has nothing to do. The target opens an
 * existing file read-write. begin() and commit() track whether a transaction is open, so the
 * destructor can roll it back.
 */
#include "schema/sqlite_demo_target.h"

#include "core/database.h"

#include <QDate>

#ifdef RH_HAVE_SQLITE3
#include <sqlite3.h>
#endif

namespace rh::demo {

#ifdef RH_HAVE_SQLITE3

namespace {

sqlite3* handle(void* p)
{
    return static_cast<sqlite3*>(p);
}

QString lastError(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// What Qt's SQLite driver stores as null: null texts, byte arrays and dates.
bool isNull(const QVariant& v)
{
    // Invalid and null variants of any type count as null. For texts, byte arrays and dates, the
    // checks below also apply.
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().isEmpty();  // empty texts are stored as null
    case QMetaType::QByteArray: return v.toByteArray().isNull();
    case QMetaType::QDate: return v.toDate().isNull();
    default: return false;
    }
}

class SqliteTable : public DemoTarget::Table {
public:
    SqliteTable(sqlite3* db, const QString& table, const QStringList& columns) : db_(db), table_(table)
    {
        QString marks;
        for (int i = 0; i < columns.size(); ++i)
            marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(QStringLiteral(", ")), marks)
                                   .toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            throw DbError(table_ + QStringLiteral(": ") + lastError(db_));
    }

    ~SqliteTable() override { sqlite3_finalize(stmt_); }

    void insert(const QVariantList& values) override
    {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values.at(i);
            // SQLite parameters are numbered from 1.
            const int p = i + 1;
            int rc = SQLITE_OK;
            if (isNull(v)) {
                rc = sqlite3_bind_null(stmt_, p);
            } else {
                switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                // Booleans are stored as the integers 0 and 1.
                case QMetaType::Bool:
                    rc = sqlite3_bind_int64(stmt_, p, v.toLongLong());
                    break;
                case QMetaType::Double:
                    rc = sqlite3_bind_double(stmt_, p, v.toDouble());
                    break;
                case QMetaType::QByteArray: {
                    const QByteArray b = v.toByteArray();
                    rc = sqlite3_bind_blob(stmt_, p, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                    break;
                }
                case QMetaType::QString: {
                    // The variant holds the text until the row is written.
                    const QString* s = static_cast<const QString*>(v.constData());
                    // SQLITE_STATIC avoids a copy because the text lives in `values`, which
                    // outlives the step below. The byte length is twice the size since each UTF-16
                    // unit takes two bytes.
                    rc = sqlite3_bind_text16(stmt_, p, s->utf16(), int(s->size() * 2), SQLITE_STATIC);
                    break;
                }
                default: {
                    // Dates as "yyyy-MM-dd", as Qt's driver writes them.
                    const QString s = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
                    // This QString is a local that ends with the case, so SQLite must copy it
                    // (SQLITE_TRANSIENT), as with the byte array above.
                    rc = sqlite3_bind_text16(stmt_, p, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
                    break;
                }
                }
            }
            if (rc != SQLITE_OK)
                throw DbError(table_ + QStringLiteral(": ") + lastError(db_));
        }
        const int rc = sqlite3_step(stmt_);
        // Reset before the check, so the statement is ready for the next row even after a failed
        // step.
        sqlite3_reset(stmt_);
        if (rc != SQLITE_DONE)
            throw DbError(table_ + QStringLiteral(": ") + lastError(db_));
    }

    void finish() override {}

private:
    sqlite3* db_;
    QString table_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

bool SqliteDemoTarget::available()
{
    return true;
}

SqliteDemoTarget::SqliteDemoTarget(const QString& file)
{
    sqlite3* db = nullptr;
    const QByteArray name = file.toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    const int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    db_ = db;
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 leaves the handle null only when it could not allocate one. Otherwise
        // the handle carries the error message and must still be closed.
        const QString error = db ? lastError(db) : QStringLiteral("sem memória");
        sqlite3_close(db);
        db_ = nullptr;
        throw DbError(error);
    }
    // Waits up to 10 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 10000);
}

SqliteDemoTarget::~SqliteDemoTarget()
{
    // Rolls back a transaction that was begun but never committed, such as when an exception
    // unwinds past the target.
    if (open_)
        sqlite3_exec(handle(db_), "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle(db_));
}

void SqliteDemoTarget::begin()
{
    execute(QStringLiteral("BEGIN"));
    // Set only after BEGIN succeeded, since execute throws on failure.
    open_ = true;
}

void SqliteDemoTarget::commit()
{
    execute(QStringLiteral("COMMIT"));
    open_ = false;
}

std::unique_ptr<DemoTarget::Table> SqliteDemoTarget::table(const QString& name, const QStringList& columns)
{
    return std::make_unique<SqliteTable>(handle(db_), name, columns);
}

void SqliteDemoTarget::execute(const QString& sql)
{
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(handle(db_), text.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // sqlite3_exec may leave the message null, hence the fallback text.
        const QString error = QString::fromUtf8(message ? message : "erro do SQLite");
        sqlite3_free(message);
        throw DbError(error);
    }
}

#else  // built without the SQLite library

bool SqliteDemoTarget::available()
{
    return false;
}

// The constructor always throws here, so no object exists on which the empty methods below could
// be called.
SqliteDemoTarget::SqliteDemoTarget(const QString&)
{
    throw DbError(QStringLiteral("programa compilado sem a biblioteca do SQLite"));
}

SqliteDemoTarget::~SqliteDemoTarget() = default;

void SqliteDemoTarget::begin() {}

void SqliteDemoTarget::commit() {}

std::unique_ptr<DemoTarget::Table> SqliteDemoTarget::table(const QString&, const QStringList&)
{
    return nullptr;
}

void SqliteDemoTarget::execute(const QString&) {}

#endif

}  // namespace rh::demo
