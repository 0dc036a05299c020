#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace rh {

class Database;

// The rows of a grid that reads them in batches while its form runs other
// statements on the same connection. PostgreSQL's driver loses the rest of
// a forward-only result as soon as another statement runs, so there the
// result is taken whole; the other databases keep a forward-only cursor
// open beside other statements. Throws DbError.
QSqlQuery gridQuery(Database& db, const QString& sql, const QVariantList& params = {});

}  // namespace rh
