#pragma once
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rh {

class Database;
class Money;

// Many rows written into one table, each value bound as a parameter, inside
// the caller's transaction. Every value of a row is given in the order of
// the columns, then endRow(); finish() writes what is still held. Throws
// DbError when a statement fails (the caller's transaction then rolls the
// rows back with everything else).
//
//   BulkInsert rows(db, "FOLFERIAS_TEMP", {"FT_USU", "FT_COD", "FT_VLR"});
//   for (...) rows.text(usuario).text(code).money(gross).endRow();
//   rows.finish();
//
// The values reach the table exactly as the same QVariants bound through
// Database::exec would. On SQLite each row is bound straight into one
// prepared statement of the library (Qt's driver formats a placeholder name
// for every value it binds); on PostgreSQL each column of a few hundred rows
// goes as one array; elsewhere rows go in statements of many rows.
class BulkInsert {
public:
    BulkInsert(Database& db, const QString& table, const QStringList& columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    BulkInsert& text(const QString& value);
    BulkInsert& integer(int value);
    // Its plain text ("-1234.5000"), as Money::toVariant() binds it.
    BulkInsert& money(const Money& value);
    // Null when the date is not valid.
    BulkInsert& date(const QDate& value);
    // Ends the row; a full statement's worth of rows is written at once.
    void endRow();
    // Writes the rows still held.
    void finish();

    // Rows written so far.
    qsizetype written() const { return written_; }

private:
    struct Native;
    struct Arrays;
    void add(const QVariant& value);
    void writeArrays();
    QString statement(int rows) const;
    QSqlQuery prepare(int rows) const;
    void execute(QSqlQuery& q, int rows);

    Database& db_;
    QString table_;
    QStringList columns_;
    Native* native_ = nullptr;   // the SQLite statement, when there is one
    Arrays* arrays_ = nullptr;   // PostgreSQL's column arrays
    int column_ = 0;
    int perStatement_ = 1;
    QSqlQuery full_;
    QVariantList pending_;       // values of the rows not yet written
    qsizetype written_ = 0;
};

}  // namespace rh
