#pragma once
#include "core/dialect.h"

#include <QString>

namespace rh {

// What a SELECT ends with to lock the rows it reads until the transaction
// ends, so a row can be read, compared and written back with nobody
// changing it in between: " FOR UPDATE" on PostgreSQL and Oracle; nothing
// on SQLite, whose write transactions hold the whole database.
inline QString forUpdate(const Dialect& dialect)
{
    return dialect.isSQLite() ? QString() : QStringLiteral(" FOR UPDATE");
}

}  // namespace rh
