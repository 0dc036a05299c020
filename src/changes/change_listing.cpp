/*
 * Turns the rows of a change-history query into a text file. line() looks up each column of the
 * current row by name and builds one fixed-width line, adding the field name and its old and new
 * values when the row carries a field. write() runs the query to its end through fetchNext and
 * gathers lines after a heading and a blank line. Every thousand lines it encodes them to
 * Windows-1252 and writes them. It then adds a count trailer and commits the SafeFile.
 */
#include "changes/change_listing.h"

#include "changes/change_history_store.h"
#include "core/cp1252.h"
#include "core/database.h"
#include "core/safe_file.h"

#include <QSqlRecord>

namespace rh {

namespace {

// Replaces "\r\n" before the lone characters, so a CR LF pair gives one " / " and not two;
// "a\r\nb" gives "a / b".
QString flat(const QString& s)
{
    QString t = s;
    t.replace(QLatin1String("\r\n"), QLatin1String(" / "));
    t.replace(u'\n', QLatin1String(" / "));
    t.replace(u'\r', QLatin1String(" / "));
    return t;
}

}  // namespace

QString ChangeListing::line(const QSqlQuery& q)
{
    const QSqlRecord r = q.record();
    // Each column is found by name in the row's record and trimmed on the right, so column order
    // in the query does not matter.
    auto s = [&](const char* col) { return trimRight(q.value(r.indexOf(QLatin1String(col))).toString()); };
    ChangeEntry e;
    // Only the kind is filled in, so that kindText() gives the same wording as the grid and the
    // report.
    e.kind = s("AL_TIP");
    QString text = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(dateValue(q.value(r.indexOf(QStringLiteral("AL_DAT")))).toString(QStringLiteral("dd/MM/yyyy")),
                            s("AL_HOR").left(8), s("AL_USU").leftJustified(10), s("AL_EMP").leftJustified(3),
                            s("AL_PRG").leftJustified(6), s("AL_TAB").leftJustified(19), s("AL_CHA").leftJustified(10),
                            s("AL_ITE").leftJustified(10), e.kindText().leftJustified(9));
    // A row without a field name ends after the kind column.
    const QString field = s("AF_CAM");
    if (!field.isEmpty())
        text += QStringLiteral(" %1: %2 -> %3").arg(field, flat(s("AF_ANT")), flat(s("AF_NOV")));
    return text;
}

bool ChangeListing::write(QSqlQuery rows, const QString& heading, const QString& path, QString* error, int* lines)
{
    SafeFile f(path);
    if (!f.open(error))
        return false;
    QStringList out{heading, QString()};
    int count = 0;
    while (fetchNext(rows)) {
        out << line(rows);
        ++count;
        // Written in slices, so a long period never sits whole in memory.
        if (out.size() >= 1000) {
            f.write(cp1252::encodeLines(out));
            out.clear();
        }
    }
    // The count is of query rows, so the heading, the blank lines and this trailer are not
    // included.
    out << QString() << QStringLiteral("Alterações listadas: %1").arg(count);
    f.write(cp1252::encodeLines(out));
    if (lines)
        *lines = count;
    // The result and any error text are those of the commit; the lines written before it are not
    // enough to succeed.
    return f.commit(error);
}

}  // namespace rh
