/*
 * Reads a grid's rows a page at a time by keyset pagination. GridStatement holds the parts of the
 * statement. GridQuery selects the order keys after the grid's columns, remembers the keys of the
 * last row read, and builds each later page from conditions that start after those keys. next()
 * serves buffered rows and calls readPage when they run out; readPage runs one or more read calls,
 * one statement each, and seenBefore drops rows whose identity keys were already returned.
 */
#include "core/grid_query.h"

#include "core/database.h"

namespace rh {

namespace {

QString whereClause(const QStringList& conditions)
{
    // No conditions give no WHERE at all; otherwise they are joined in their own order, which must
    // match the order of params.
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

}  // namespace

QString GridStatement::orderBy() const
{
    QStringList keys;
    // Only the column expressions are joined, so every key sorts ascending, which the ">"
    // conditions in readPage rely on.
    for (const GridOrderKey& k : order)
        keys << k.column;
    return keys.join(QStringLiteral(", "));
}

QString GridStatement::sql() const
{
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + from + whereClause(conditions) +
           QStringLiteral(" ORDER BY ") + orderBy();
}

// A page is at least one row, and the largest page is never below the first: (0, 0) gives pages of
// one row.
GridQuery::GridQuery(Database& db, GridStatement statement, int firstPage, int largestPage)
    : db_(db), s_(std::move(statement)), page_(qMax(1, firstPage)), largestPage_(qMax(page_, largestPage))
{
}

bool GridQuery::next()
{
    if (current_ + 1 < rows_.size()) {
        ++current_;
        return true;
    }
    // A page may hold only rows shown before (moved on by a change).
    do {
        if (ended_)
            return false;
        readPage();
    } while (rows_.isEmpty());
    current_ = 0;
    return true;
}

void GridQuery::readPage()
{
    rows_.clear();
    current_ = -1;
    fetched_ = 0;
    const int want = page_;
    if (!started_) {
        started_ = true;
        read({}, {}, want);
    } else {
        // The rows after the last one read: those sharing its first d keys
        // and coming after it in key d+1, the longest shared start first,
        // each range a statement an index on the order serves.
        const bool nullsFirst = db_.dialect().nullsSortFirst();
        // With order (A, B, C) and last row (1, 'x', 5): d=2 reads A = 1 AND B = 'x' AND C > 5,
        // d=1 reads A = 1 AND B > 'x', and d=0 reads A > 1. Each asks only for the rows the page
        // still lacks, and the loop stops once the page is full.
        for (qsizetype d = s_.order.size() - 1; d >= 0 && fetched_ < want; --d) {
            QStringList same;
            QVariantList sameParams;
            for (qsizetype i = 0; i < d; ++i) {
                if (last_.at(i).isNull()) {
                    same << s_.order.at(i).column + QStringLiteral(" IS NULL");
                } else {
                    same << s_.order.at(i).column + QStringLiteral(" = ?");
                    sameParams << last_.at(i);
                }
            }
            const GridOrderKey& key = s_.order.at(d);
            const QVariant& value = last_.at(d);
            if (value.isNull()) {
                // Null comes first: every value follows. Null comes last:
                // nothing follows but the other nulls, which the shorter
                // shared starts cover.
                if (nullsFirst)
                    read(same + QStringList{key.column + QStringLiteral(" IS NOT NULL")}, sameParams,
                         want - fetched_);
                continue;
            }
            read(same + QStringList{key.column + QStringLiteral(" > ?")}, sameParams + QVariantList{value},
                 want - fetched_);
            // Where nulls sort last, this key's nulls come after its non-null values, so they are
            // read under the same shared start.
            if (!nullsFirst && key.nullable && fetched_ < want)
                read(same + QStringList{key.column + QStringLiteral(" IS NULL")}, sameParams, want - fetched_);
        }
    }
    // A short page means the statement ran out of rows. fetched_ also counts rows that seenBefore
    // dropped, so a page of repeats does not end the grid.
    ended_ = fetched_ < want;
    // With the defaults, page sizes run 64, 128, … up to 4096.
    page_ = qMin(page_ * 2, largestPage_);
    // An empty page keeps the previous position.
    if (fetched_ > 0)
        last_ = pageLast_;
}

void GridQuery::read(const QStringList& extra, const QVariantList& extraParams, int rows)
{
    // The order keys are selected again after the grid's columns, so each row ends with its keys
    // for pageLast_ and seenBefore.
    const QString sql = QStringLiteral("SELECT ") + s_.select + QStringLiteral(", ") + s_.orderBy() +
                        QStringLiteral(" FROM ") + s_.from + whereClause(s_.conditions + extra) +
                        QStringLiteral(" ORDER BY ") + s_.orderBy() + db_.dialect().firstRows(rows);
    QSqlQuery q = db_.stream(sql, s_.params + extraParams);
    ++statements_;
    const int keys = int(s_.order.size());
    while (fetchNext(q)) {
        // Worked out once, from the first row, as all columns less the keys.
        if (columns_ < 0)
            columns_ = q.record().count() - keys;
        QVariantList row;
        row.reserve(columns_ + keys);
        for (int c = 0; c < columns_ + keys; ++c)
            row << q.value(c);
        ++fetched_;
        pageLast_ = row.mid(columns_);
        if (!seenBefore(row))
            rows_ << row;
    }
    // Releases the result, so nothing stays open on the connection between pages.
    q.finish();
}

bool GridQuery::seenBefore(const QVariantList& row)
{
    if (s_.identity.isEmpty())
        return false;
    QString id;
    // The 0x1f separator keeps ("AB","C") and ("A","BC") apart. Values are trimmed, so padded and
    // unpadded text compare equal.
    for (int k : s_.identity)
        id += row.at(columns_ + k).toString().trimmed() + QChar(0x1f);
    if (seen_.contains(id))
        return true;
    seen_.insert(id);
    return false;
}

}  // namespace rh
