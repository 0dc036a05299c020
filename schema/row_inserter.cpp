/*
 * Checks each row's value count against the column count before passing the row to the target
 * table, and counts the rows accepted.
 */
#include "schema/row_inserter.h"

#include "core/database.h"

namespace rh::demo {

void RowInserter::insert(const QVariantList& values)
{
    if (values.size() != columns_)
        throw DbError(QStringLiteral("%1 valores para %2 colunas").arg(values.size()).arg(columns_));
    table_->insert(values);
    ++rows_;
}

}  // namespace rh::demo
