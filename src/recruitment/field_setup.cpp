/*
 * Configures entry fields: length and case limits on line edits, combo boxes filled with nothing
 * chosen, and dates as short text.
 */
#include "recruitment/field_setup.h"

#include "core/short_date.h"
#include "recruitment/upper_case_validator.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace rh::field_setup {

void limit(QLineEdit* field, int length, bool upperCase, const QString& allowed)
{
    // The qualified call reaches QLineEdit's own setMaxLength even when the field's class hides
    // it.
    field->QLineEdit::setMaxLength(length);
    if (upperCase || !allowed.isEmpty())
        field->setValidator(new UpperCaseValidator(upperCase, allowed, field));
}

void fillCombo(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    // Index -1 leaves the combo blank until the user picks an item.
    combo->setCurrentIndex(-1);
}

QString dateText(const QDate& date)
{
    return short_date::text(date);
}

}  // namespace rh::field_setup
