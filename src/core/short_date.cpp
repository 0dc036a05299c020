/*
 * Keeps one date format for the whole run in a function-local static, turns the configured d/m/y
 * notation into a Qt format, and reads and writes dates through it.
 */
#include "core/short_date.h"

namespace rh::short_date {

namespace {

QString& current()
{
    static QString f = QStringLiteral("dd/MM/yyyy");
    return f;
}

}  // namespace

QString qtFormat(const QString& notation)
{
    QString out;
    const QString n = notation.trimmed();
    // Walks the notation in runs of one letter, ignoring case: "dd-mmm-yyyy" becomes
    // "dd-MMM-yyyy", and a run of five d is cut to four.
    for (qsizetype i = 0; i < n.size();) {
        const QChar c = n.at(i).toLower();
        qsizetype run = 1;
        while (i + run < n.size() && n.at(i + run).toLower() == c)
            ++run;
        if (c == u'd') {
            out += QString(qMin<qsizetype>(run, 4), u'd');
        } else if (c == u'm') {
            out += QString(qMin<qsizetype>(run, 4), u'M');
        } else if (c == u'y') {
            // A run of three or more y also gives "yyyy".
            out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (c == u'"' || c == u'\'') {
            // A quoted literal.
            const qsizetype end = n.indexOf(n.at(i), i + 1);
            // An unclosed quote takes the rest of the notation; inner single quotes are doubled,
            // as Qt's format requires.
            const QString lit = n.mid(i + 1, end < 0 ? -1 : end - i - 1);
            out += u'\'' + QString(lit).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end < 0 ? n.size() : end + 1;
            continue;
        } else if (c.isLetter()) {
            // Other letters are quoted so that Qt prints them as written instead of reading them
            // as format codes.
            out += u'\'' + n.mid(i, run) + u'\'';
        } else {
            out += n.mid(i, run);
        }
        i += run;
    }
    return out;
}

void setNotation(const QString& notation)
{
    current() = notation.trimmed().isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtFormat(notation);
}

QString format()
{
    return current();
}

QString text(const QDate& date)
{
    return date.isValid() ? date.toString(current()) : QString();
}

QDate parse(const QString& text)
{
    const QString f = current();
    QDate d = QDate::fromString(text.trimmed(), f);
    // Qt reads "yy" as 1900..1999, so a year below 1951 moves on a century: "49" gives 2049, while
    // "51" stays 1951.
    if (d.isValid() && !f.contains(QStringLiteral("yyyy")) && d.year() < 1951)
        d = d.addYears(100);
    return d;
}

QString fixedText(const QDate& date)
{
    if (!date.isValid())
        return {};
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    // The digit-by-digit path writes exactly four year digits, so it serves only four-digit years.
    if (y < 1000 || y > 9999)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    const char16_t text[10] = {char16_t(u'0' + d / 10), char16_t(u'0' + d % 10), u'/',
                               char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'/',
                               char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                               char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

}  // namespace rh::short_date
