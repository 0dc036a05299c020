#pragma once
#include <QString>
#include <QStringList>

namespace rh {

// What differs between the databases RH runs on: the Qt driver, the column
// types of the DDL (written once, Oracle style) and the session set-up.
class Dialect {
public:
    enum class Kind { SQLite, PostgreSQL, Oracle, Other };

    static Dialect forProtocol(const QString& protocolo);

    Kind kind() const { return kind_; }
    const QString& protocol() const { return protocol_; }
    QString qtDriver() const;
    bool isSQLite() const { return kind_ == Kind::SQLite; }
    bool isPostgres() const { return kind_ == Kind::PostgreSQL; }
    bool isOracle() const { return kind_ == Kind::Oracle; }

    // Where null sorts in an ascending ORDER BY: first on SQLite, last on
    // PostgreSQL and Oracle.
    bool nullsSortFirst() const { return kind_ == Kind::SQLite || kind_ == Kind::Other; }
    // The clause that ends a statement after its first `rows` rows
    // (" LIMIT n", Oracle's " FETCH FIRST n ROWS ONLY").
    QString firstRows(int rows) const;

    // Translates Oracle-style column types of a CREATE/ALTER statement.
    QString translateDdl(const QString& ddl) const;

    // Statements that prepare a new session, run in one transaction.
    // Oracle: the language by the workstation's first month name and the
    // DD/MM/YYYY date format; the others their own equivalents.
    QStringList sessionStatements(const QString& firstLongMonthName) const;

    // Statements run outside a transaction right after connecting.
    QStringList connectStatements() const;

private:
    Kind kind_ = Kind::Other;
    QString protocol_;
};

}  // namespace rh
