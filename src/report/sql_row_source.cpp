#include "report/sql_row_source.h"

#include "core/database.h"

#include <QSqlRecord>

namespace rh::report {

SqlRowSource::SqlRowSource(QSqlQuery query) : query_(std::move(query))
{
    const QSqlRecord rec = query_.record();
    for (int i = 0; i < rec.count(); ++i)
        names_ << rec.fieldName(i);
}

bool SqlRowSource::next()
{
    // A row that fails to arrive is an error, never the end of the report.
    return query_.isActive() && fetchNext(query_);
}

}  // namespace rh::report
