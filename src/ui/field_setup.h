#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace rh::field_setup {

// Limits what a text field takes: `length` characters at most (without the
// zero filling of TTextEdit's MaxLength), optionally turned to upper case
// and restricted to a character class such as "[A-Z0-9]".
void limit(QLineEdit* field, int length, bool upperCase = false, const QString& allowed = QString());

// Fills a drop-down with a code list, nothing chosen.
void fillCombo(QComboBox* combo, const QStringList& items);

// Gives `w` the focus, on its page, once the events now queued are handled
// (after a form shows, or after a message box closes).
void focusLater(QWidget* w);

// The position chosen in a filter list, -1 for its "<todos>"/"<todas>" item.
int chosenPosition(const QComboBox* combo);

// In the short date format, empty for a null date.
QString dateText(const QDate& date);

}  // namespace rh::field_setup
