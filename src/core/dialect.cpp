/*
 * Maps a connection's protocol name to one of three known databases, or to Other. From that kind
 * it gives the Qt driver name, the row-limit clause, DDL with Oracle column types rewritten, and
 * the statements to run on connecting and on opening a session. A Dialect is a small value fixed
 * when it is made, and none of its methods touch a connection.
 */
#include "core/dialect.h"

#include <QRegularExpression>

namespace rh {

Dialect Dialect::forProtocol(const QString& protocolo)
{
    Dialect d;
    // Only the comparison uses lower case: " PostgreSQL " is kept as "PostgreSQL" and counts as
    // PostgreSQL. Anything unmatched, an empty name included, stays Other.
    d.protocol_ = protocolo.trimmed();
    const QString p = d.protocol_.toLower();
    if (p == u"sqlite" || p == u"sqlite-3")
        d.kind_ = Kind::SQLite;
    else if (p.startsWith(u"postgres"))
        d.kind_ = Kind::PostgreSQL;
    else if (p.startsWith(u"oracle"))
        d.kind_ = Kind::Oracle;
    return d;
}

QString Dialect::qtDriver() const
{
    switch (kind_) {
    case Kind::SQLite: return QStringLiteral("QSQLITE");
    case Kind::PostgreSQL: return QStringLiteral("QPSQL");
    case Kind::Oracle: return QStringLiteral("QOCI");
    case Kind::Other: break;
    }
    // Other has no driver and gets an empty name.
    return {};
}

QString Dialect::firstRows(int rows) const
{
    if (kind_ == Kind::Oracle)
        return QStringLiteral(" FETCH FIRST %1 ROWS ONLY").arg(rows);
    // Other gets the LIMIT form as well.
    return QStringLiteral(" LIMIT %1").arg(rows);
}

QString Dialect::translateDdl(const QString& ddl) const
{
    QString s = ddl;
    auto re = [](const char* p) {
        return QRegularExpression(QLatin1String(p), QRegularExpression::CaseInsensitiveOption);
    };
    switch (kind_) {
    case Kind::SQLite:
        // Order matters: LONG RAW is replaced before the bare LONG, or "LONG RAW" would become
        // "TEXT RAW". The \b word boundaries leave longer names alone, so VARCHAR2(40) becomes
        // VARCHAR(40) but a column named LONGITUDE stays as it is.
        s.replace(re("\\bLONG\\s+RAW\\b"), QStringLiteral("BLOB"));
        s.replace(re("\\bVARCHAR2\\b"), QStringLiteral("VARCHAR"));
        s.replace(re("\\bLONG\\b"), QStringLiteral("TEXT"));
        break;
    case Kind::PostgreSQL:
        s.replace(re("\\bLONG\\s+RAW\\b"), QStringLiteral("BYTEA"));
        s.replace(re("\\bBLOB\\b"), QStringLiteral("BYTEA"));
        s.replace(re("\\bCLOB\\b"), QStringLiteral("TEXT"));
        s.replace(re("\\bLONG\\b"), QStringLiteral("TEXT"));
        s.replace(re("\\bVARCHAR2\\b"), QStringLiteral("VARCHAR"));
        // NUMBER(10,2) becomes NUMERIC(10,2); the precision is kept because only the word is
        // replaced.
        s.replace(re("\\bNUMBER\\b"), QStringLiteral("NUMERIC"));
        break;
    case Kind::Oracle:
    case Kind::Other:
        break;
    }
    return s;
}

QStringList Dialect::sessionStatements(const QString& firstLongMonthName) const
{
    switch (kind_) {
    case Kind::Oracle:
        // Case is ignored and blanks trimmed, so " january" picks American; any other name, empty
        // included, picks Portuguese.
        return {
            firstLongMonthName.trimmed().toUpper() == u"JANUARY"
                ? QStringLiteral("Alter SESSION set NLS_LANGUAGE = American")
                : QStringLiteral("Alter SESSION set NLS_LANGUAGE = Portuguese"),
            QStringLiteral("Alter SESSION set NLS_DATE_FORMAT = 'DD/MM/YYYY'"),
        };
    case Kind::PostgreSQL:
        // Dates are read back in ISO form; typed literals are day/month/year.
        return {QStringLiteral("SET DateStyle TO 'ISO, DMY'")};
    case Kind::SQLite:
    case Kind::Other:
        break;
    }
    return {};
}

QStringList Dialect::connectStatements() const
{
    if (kind_ == Kind::SQLite) {
        // Several clerks may share one file: WAL and a busy timeout; LIKE
        // compares case-sensitively as on the other databases.
        return {QStringLiteral("PRAGMA journal_mode=WAL"),
                QStringLiteral("PRAGMA busy_timeout=10000"),
                QStringLiteral("PRAGMA case_sensitive_like=ON")};
    }
    if (kind_ == Kind::PostgreSQL)
        return {QStringLiteral("SET client_min_messages TO WARNING")};
    // Oracle and Other need nothing at connect time.
    return {};
}

}  // namespace rh
