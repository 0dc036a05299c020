/*
 * Returns the raw sqlite3 handle behind a Database only when the dialect is SQLite, the driver's
 * handle is typed sqlite3*, and both sides report the same SQLite source id.
 */
#include "core/sqlite_native.h"

#include "core/database.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace rh {

sqlite3* nativeSqlite(Database& db)
{
    if (!db.dialect().isSQLite())
        return nullptr;
    const QVariant v = db.handle().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3* handle = *static_cast<sqlite3* const*>(v.constData());
    if (!handle)
        return nullptr;
    const QVariant source = db.scalar(QStringLiteral("SELECT sqlite_source_id()"));
    return source.toString() == QLatin1String(sqlite3_sourceid()) ? handle : nullptr;
}

}  // namespace rh
