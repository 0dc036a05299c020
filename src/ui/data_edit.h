#pragma once
#include "ui/masked_entry_field.h"

#include <QDate>

namespace rh {

// Date field: day/month/year under the mask "99/99/9999" with blanks; an
// empty field reads "  /  /    " and stores null. Only digits are typed.
//
// Leaving the field:
// 1. nothing typed: `Tag` 0 puts today's date (EntryFieldEnv's Clock),
//    any other Tag leaves it empty;
// 2. day and month typed, year blank: the current year is added; day alone:
//    the current month and year;
// 3. a year of one or two digits becomes 19yy for 51..99 and 20yy for
//    00..50; four-digit years stay; a three-digit year is not a date;
// 4. a text that is not a valid date is refused: "Data informada,
//    incoerente...", the field is emptied, a beep, the focus stays.
// The accepted text is always written out in full, "dd/mm/yyyy".
class TDataEdit : public MaskedEntryField {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    static QString emptyDate() { return QStringLiteral("  /  /    "); }
    static QString refusedMessage() { return QStringLiteral("Data informada, incoerente..."); }
    bool isEmptyDate() const { return isEmpty(); }

    // The date shown; null when the field is empty or not (yet) a full date.
    QDate date() const;
    // Shows the date as "dd/mm/yyyy"; a null date empties the field.
    void setDate(const QDate& date);

    // The leaving rules on a text: the completed "dd/mm/yyyy", the empty mask
    // (nothing typed and Tag not 0), or an empty QString when refused.
    static QString normalized(const QString& text, int tag, const QDate& today);

    QSize sizeHint() const override { return {80, 23}; }

protected:
    bool normalizeOnExit(QString& message) override;
};

}  // namespace rh

using rh::TDataEdit;
