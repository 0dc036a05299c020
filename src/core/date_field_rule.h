#pragma once
#include <QDate>
#include <QString>

namespace rh {

// The leaving rules of a date field ("99/99/9999" with blanks), kept apart
// from the widget so that dates that come from elsewhere than the keyboard
// (rh-cli options, stored filters) are read and refused the same way:
// 1. nothing typed: tag 0 puts `today`, any other tag leaves it empty;
// 2. day and month typed, year blank: the current year is added; day alone:
//    the current month and year;
// 3. a year of one or two digits becomes 19yy for 51..99 and 20yy for
//    00..50; four-digit years stay; a three-digit year is not a date;
// 4. a text that is not a valid date is refused with refusedMessage().
class DateFieldRule {
public:
    // What an empty date field reads.
    static QString emptyText() { return QStringLiteral("  /  /    "); }
    static QString refusedMessage() { return QStringLiteral("Data informada, incoerente..."); }
    // The completed "dd/mm/yyyy", the empty mask (nothing typed and tag not
    // 0), or an empty QString when refused.
    static QString normalized(const QString& text, int tag, const QDate& today);
};

}  // namespace rh
