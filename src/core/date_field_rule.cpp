/*
 * Checks and completes the text typed into a date field: a blank year (and month) is filled in
 * from today, short years are widened, and the result is the date as dd/MM/yyyy or an empty
 * QString when refused.
 */
#include "core/date_field_rule.h"

namespace rh {

namespace {

bool allDigits(const QString& s)
{
    for (QChar c : s) {
        // isDigit also accepts digits of other scripts; the code-point limit keeps only ASCII 0-9,
        // the digits toInt reads.
        if (!c.isDigit() || c.unicode() >= 128)
            return false;
    }
    return true;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString DateFieldRule::normalized(const QString& text, int tag, const QDate& today)
{
    if (text.size() != 10)
        return {};
    if (text == emptyText())
        return tag == 0 ? today.toString(QStringLiteral("dd/MM/yyyy")) : emptyText();

    QString day = text.mid(0, 2).trimmed();
    QString month = text.mid(3, 2).trimmed();
    QString year = text.mid(6, 4).trimmed();
    if (!day.isEmpty() && year.isEmpty()) {
        if (month.isEmpty())
            month = twoDigits(today.month());
        year = QString::number(today.year());
    }
    if (day.isEmpty() || month.isEmpty() || year.isEmpty()
        || !allDigits(day) || !allDigits(month) || !allDigits(year) || year.size() == 3)
        return {};

    int y = year.toInt();
    // Example: a year of 7 gives 2007, 51 gives 1951, and 50 gives 2050.
    if (year.size() <= 2)
        y += y >= 51 ? 1900 : 2000;
    const QDate date(y, month.toInt(), day.toInt());
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace rh
