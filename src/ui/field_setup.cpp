/*
 * Helpers that forms call when setting up fields: length and character limits, deferred focus,
 * filling and reading drop-downs, and short-date text.
 */
#include "ui/field_setup.h"

#include "core/short_date.h"
#include "ui/page_focus.h"
#include "ui/upper_case_validator.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace rh::field_setup {

void limit(QLineEdit* field, int length, bool upperCase, const QString& allowed)
{
    // The qualified call uses QLineEdit's own setMaxLength, not a same-named setter of a derived
    // field.
    field->QLineEdit::setMaxLength(length);
    if (upperCase || !allowed.isEmpty())
        field->setValidator(new UpperCaseValidator(upperCase, allowed, field));
}

void focusLater(QWidget* w)
{
    // With w as the timer's context, the call is dropped if w is destroyed first; a zero delay
    // runs it after the events already queued.
    QTimer::singleShot(0, w, [w] {
        page_focus::showPageOf(w);
        w->setFocus();
    });
}

int chosenPosition(const QComboBox* combo)
{
    // Any text starting with "<tod" counts as the all item, whatever its index.
    return combo->currentText().startsWith(QLatin1String("<tod")) ? -1 : combo->currentIndex();
}

void fillCombo(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

QString dateText(const QDate& date)
{
    return short_date::text(date);
}

}  // namespace rh::field_setup
