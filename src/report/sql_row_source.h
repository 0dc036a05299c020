#pragma once
#include "report/row_source.h"

#include <QSqlQuery>

namespace rh::report {

// A forward-only query (Database::stream) as the rows of a report. The
// query must already be executed. next() throws DbError when a row cannot
// be read.
class SqlRowSource : public RowSource {
public:
    explicit SqlRowSource(QSqlQuery query);
    QStringList fieldNames() const override { return names_; }
    bool next() override;
    QVariant value(int column) const override { return query_.value(column); }
    void close() override { query_.finish(); }
private:
    QSqlQuery query_;
    QStringList names_;
};

}  // namespace rh::report
