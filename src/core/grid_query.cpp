#include "core/grid_query.h"

#include "core/database.h"

namespace rh {

QSqlQuery gridQuery(Database& db, const QString& sql, const QVariantList& params)
{
    return db.dialect().isPostgres() ? db.exec(sql, params) : db.stream(sql, params);
}

}  // namespace rh
