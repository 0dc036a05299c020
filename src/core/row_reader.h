#pragma once
#include "core/database.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

namespace rh {

// The rows of a statement read value by value, each converted as the value
// Qt's driver delivers would be:
//
//   RowReader r(db, "SELECT FP_COD, FP_SAT, FP_D11 FROM FOLFUNCI WHERE FP_EMP = ?", {empresa});
//   while (r.next()) use(r.text(0), r.money(1), r.date(2));
//
// On SQLite (when nativeSqlite() gives the connection) the library's own
// statement is stepped and its values read without a QVariant each: a
// report reads a few hundred thousand of them. Elsewhere, and for
// parameters of other types than texts, dates and numbers, a DbCursor.
// Throws DbError when the statement or the read of a row fails.
class RowReader {
public:
    RowReader(Database& db, const QString& sql, const QVariantList& params = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row; false at the end.
    bool next();

    bool isNull(int column) const;
    // value(column).toString()
    QString text(int column) const;
    // Money::fromVariant(value(column))
    Money money(int column) const;
    // dateValue(value(column))
    QDate date(int column) const;
    // value(column).toInt()
    int integer(int column) const;
    // The value as Qt's driver delivers it.
    QVariant value(int column) const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
    DbCursor cursor_;
};

}  // namespace rh
