#include "report/sql_row_source.h"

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
    return query_.isActive() && query_.next();
}

}  // namespace rh::report
