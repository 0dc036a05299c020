#pragma once
#include "schema/demo_target.h"

namespace rh::demo {

// The rows of one table as the demo generator writes them: values in the
// column order given, empty texts stored as null. Rows may be gathered and
// sent several at a time, so finish() must follow the last row.
class RowInserter {
public:
    RowInserter(DemoTarget& target, const QString& table, const QStringList& columns)
        : table_(target.table(table, columns)), columns_(int(columns.size()))
    {
    }

    void insert(const QVariantList& values);
    void finish() { table_->finish(); }
    qint64 rows() const { return rows_; }

private:
    std::unique_ptr<DemoTarget::Table> table_;
    int columns_ = 0;
    qint64 rows_ = 0;
};

}  // namespace rh::demo
