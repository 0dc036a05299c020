#include "core/grid_query.h"

#include "core/database.h"

namespace rh {

namespace {

QString whereClause(const QStringList& conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

}  // namespace

QString GridStatement::orderBy() const
{
    QStringList keys;
    for (const GridOrderKey& k : order)
        keys << k.column;
    return keys.join(QStringLiteral(", "));
}

QString GridStatement::sql() const
{
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + from + whereClause(conditions) +
           QStringLiteral(" ORDER BY ") + orderBy();
}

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
    if (ended_)
        return false;
    readPage();
    if (rows_.isEmpty())
        return false;
    current_ = 0;
    return true;
}

void GridQuery::readPage()
{
    rows_.clear();
    current_ = -1;
    const int want = page_;
    if (!started_) {
        started_ = true;
        read({}, {}, want);
    } else {
        // The rows after the last one read: those sharing its first d keys
        // and coming after it in key d+1, the longest shared start first,
        // each range a statement an index on the order serves.
        const bool nullsFirst = db_.dialect().nullsSortFirst();
        for (qsizetype d = s_.order.size() - 1; d >= 0 && rows_.size() < want; --d) {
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
                         want - int(rows_.size()));
                continue;
            }
            read(same + QStringList{key.column + QStringLiteral(" > ?")}, sameParams + QVariantList{value},
                 want - int(rows_.size()));
            if (!nullsFirst && key.nullable && rows_.size() < want)
                read(same + QStringList{key.column + QStringLiteral(" IS NULL")}, sameParams,
                     want - int(rows_.size()));
        }
    }
    ended_ = rows_.size() < want;
    page_ = qMin(page_ * 2, largestPage_);
    if (!rows_.isEmpty())
        last_ = rows_.constLast().mid(columns_);
}

void GridQuery::read(const QStringList& extra, const QVariantList& extraParams, int rows)
{
    const QString sql = QStringLiteral("SELECT ") + s_.select + QStringLiteral(", ") + s_.orderBy() +
                        QStringLiteral(" FROM ") + s_.from + whereClause(s_.conditions + extra) +
                        QStringLiteral(" ORDER BY ") + s_.orderBy() + db_.dialect().firstRows(rows);
    QSqlQuery q = db_.stream(sql, s_.params + extraParams);
    ++statements_;
    const int keys = int(s_.order.size());
    while (fetchNext(q)) {
        if (columns_ < 0)
            columns_ = q.record().count() - keys;
        QVariantList row;
        row.reserve(columns_ + keys);
        for (int c = 0; c < columns_ + keys; ++c)
            row << q.value(c);
        rows_ << row;
    }
    q.finish();
}

}  // namespace rh
