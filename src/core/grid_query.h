#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rh {

class Database;

// One column of a grid's order: the expression the statement orders by and
// whether it can hold null.
struct GridOrderKey {
    QString column;
    bool nullable = false;
};

// The statement of a grid in its parts. The keys of `order` together make
// each row unique (the last ones are the table's key), so that "after the
// last row shown" names one place in the order.
struct GridStatement {
    QString select;          // the columns, "FP_EMP, FP_COD, …"
    QString from;            // the tables and their joins
    QStringList conditions;  // joined with AND; each "?" bound from params, in order
    QVariantList params;
    QList<GridOrderKey> order;
    // The places in `order` of the keys that name a row whatever its other
    // values (company and registration); a row whose keys change while the
    // grid reads (a name changed) is not shown a second time. Empty: none.
    QList<int> identity;

    // The whole statement, as a report or a benchmark would run it.
    QString sql() const;
    QString orderBy() const;
};

// The rows of a grid, read a page at a time as the grid asks for them,
// each page by its own statement that starts after the last row read
// (keyset pagination): the first page is the first screen at once, served
// by an index on the order where there is one, and nothing stays open on
// the connection between pages, so the form may run its lookups meanwhile
// (PostgreSQL's driver would lose an open result). Pages grow from one
// screen to a few thousand rows, so reading to the end costs a handful of
// statements per page size.
//
// Isolation: each page is one statement read at the connection's own
// level (read committed; on SQLite the statement's snapshot). Across pages
// the order is the guarantee: a page holds only rows after the last one
// shown, so a row once shown never moves or comes again, whatever other
// connections insert or delete meanwhile; a row inserted after that point
// shows when the grid gets there, one deleted before it is reached does not;
// a row shown whose order changes meanwhile (a name changed) is not shown
// again at its new place (GridStatement::identity).
class GridQuery {
public:
    static constexpr int kFirstPage = 64;
    static constexpr int kLargestPage = 4096;

    // Pages start at `firstPage` rows and double up to `largestPage`.
    GridQuery(Database& db, GridStatement statement, int firstPage = kFirstPage, int largestPage = kLargestPage);

    // The next row; false at the end. Throws DbError when a read fails.
    bool next();
    // A column of the current row, by its place in `select`.
    QVariant value(int column) const { return rows_.at(current_).at(column); }
    bool atEnd() const { return ended_ && current_ + 1 >= rows_.size(); }
    // Statements run so far (one per page, more when a page spans ties).
    int statements() const { return statements_; }

private:
    void readPage();
    // Runs the statement with the extra conditions, appending up to `rows` rows.
    void read(const QStringList& extra, const QVariantList& extraParams, int rows);
    // True when the row's identity was read before (and records it).
    bool seenBefore(const QVariantList& row);

    Database& db_;
    GridStatement s_;
    int columns_ = -1;  // of `select`; the order keys follow them
    QList<QVariantList> rows_;
    qsizetype current_ = -1;
    QVariantList last_;  // order keys of the last row read
    QVariantList pageLast_;  // of the last row the current page read
    int fetched_ = 0;    // rows the current page's statements returned
    QSet<QString> seen_;
    int page_;
    int largestPage_;
    bool started_ = false;
    bool ended_ = false;
    int statements_ = 0;
};

}  // namespace rh
