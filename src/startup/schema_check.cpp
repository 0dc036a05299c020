/*
 * Runs a schema upgrade script. run splits it into statements ending at a line with ';', dropping
 * blank and "//" lines, and hands each one to execute. execute classifies a statement by its first
 * line, skips Other, translates column types for CREATE and ALTER TABLE, and runs it in its own
 * transaction. Any failure that is not a statement failure fills the error fields, and run stops
 * there.
 */
#include "startup/schema_check.h"

#include "core/database.h"
#include "core/db_failure.h"

namespace rh {

SchemaCheck::Kind SchemaCheck::kindOf(const QString& firstLine)
{
    // A case-insensitive prefix test after trimming: "  create table X (" is CreateTable.
    const QString l = firstLine.trimmed().toUpper();
    if (l.startsWith(QLatin1String("CREATE TABLE")))
        return CreateTable;
    if (l.startsWith(QLatin1String("CREATE INDEX")))
        return CreateIndex;
    if (l.startsWith(QLatin1String("ALTER TABLE")))
        return AlterTable;
    if (l.startsWith(QLatin1String("UPDATE")))
        return Update;
    return Other;
}

QString SchemaCheck::translateLine(const QString& line, const QString& protocol)
{
    // Only these two exact protocol strings are translated.
    const bool firebird = protocol == u"firebird-2.0";
    const bool mssql = protocol == u"mssql";
    if (!firebird && !mssql)
        return line;
    QString s = line;
    // The leading space keeps a name such as X_DATE from matching; the replacement starts after
    // that space and changes only the first occurrence on the line.
    int i = s.indexOf(QLatin1String(" DATE"));
    if (i >= 0)
        s.replace(i + 1, 4, firebird ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME"));
    if (mssql) {
        i = s.indexOf(QLatin1String(" TIMESTAMP"));
        if (i >= 0)
            s.replace(i + 1, 9, QStringLiteral("DATETIME"));
    }
    i = s.indexOf(QLatin1String(" NUMBER"));
    if (i >= 0) {
        // NUMBER(p,s) examples: NUMBER(5,0) becomes INTEGER and NUMBER(3,0) SMALLINT; on mssql
        // NUMBER(10,2) becomes MONEY; otherwise only the word changes, giving NUMERIC(10,3).
        // Without "(", "," and ")" the line stays as it is.
        const int word = i + 1;
        const int open = s.indexOf(u'(', word);
        const int comma = open < 0 ? -1 : s.indexOf(u',', open);
        const int close = comma < 0 ? -1 : s.indexOf(u')', comma);
        if (open >= 0 && comma >= 0 && close >= 0) {
            // A non-numeric precision or scale reads as 0.
            const int p = s.mid(open + 1, comma - open - 1).trimmed().toInt();
            const int sc = s.mid(comma + 1, close - comma - 1).trimmed().toInt();
            if (sc < 1) {
                s.replace(word, close + 1 - word, p > 3 ? QStringLiteral("INTEGER") : QStringLiteral("SMALLINT"));
            } else if (mssql && sc == 2) {
                s.replace(word, close + 1 - word, QStringLiteral("MONEY"));
            } else {
                s.replace(word, 6, QStringLiteral("NUMERIC"));
            }
        }
    }
    return s;
}

SchemaCheck::Counters SchemaCheck::run(const QString& script, const std::function<void(const QString&)>& status)
{
    Counters c;
    QStringList buffer;
    for (const QString& raw : script.split(u'\n')) {
        // Trimming also drops a trailing carriage return.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        buffer << line;
        // A statement goes on until a line that contains ';'.
        if (!line.contains(u';'))
            continue;
        for (QString& b : buffer) {
            // Text after the first ';' on a line is dropped.
            const int semi = b.indexOf(u';');
            if (semi >= 0)
                b.truncate(semi);
        }
        if (status)
            status(buffer.first() + QStringLiteral("..."));
        execute(buffer, c);
        buffer.clear();
        // The lines after a fatal error are not read.
        if (!c.error.isEmpty())
            break;
    }
    // A final statement without ';' still runs, unless the run stopped on an error.
    if (!buffer.isEmpty() && c.error.isEmpty()) {
        if (status)
            status(buffer.first() + QStringLiteral("..."));
        execute(buffer, c);
    }
    if (status)
        status(QString());
    return c;
}

void SchemaCheck::execute(QStringList lines, Counters& c)
{
    const Kind kind = kindOf(lines.first());
    // Other statements are neither run nor counted.
    if (kind == Other)
        return;
    if (kind == CreateTable || kind == AlterTable)
        for (QString& l : lines)
            l = translateLine(l, db_.dialect().protocol());
    QString sql = lines.join(u'\n');
    if (kind == CreateTable || kind == AlterTable)
        sql = db_.dialect().translateDdl(sql);
    bool succeeded = false;
    try {
        Transaction t(db_);
        // A false result counts as already in place, just like a statement failure, and is not
        // committed.
        succeeded = db_.execRaw(sql);
        if (succeeded)
            t.commit();
    } catch (const DbError& e) {
        // A statement whose object exists fails and counts as in place; a
        // database that takes no writes (or went away) is an error.
        if (failureKindOf(e) != DbFailureKind::Statement) {
            c.error = e.text();
            c.failedStatement = lines.first();
            return;
        }
        succeeded = false;
    }
    // `kind` is 0 to 3 here, because Other returned above.
    if (succeeded)
        ++c.done[kind];
    else
        ++c.ok[kind];
}

}  // namespace rh
