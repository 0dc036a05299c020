/*
 * The date field's exit check hands the text, the tag and today's date to DateFieldRule. An empty
 * result refuses the text with the rule's message. date() and setDate() convert to and from
 * "dd/MM/yyyy".
 */
#include "ui/data_edit.h"

#include "core/clock.h"
#include "core/date_field_rule.h"
#include "ui/entry_field_env.h"

namespace rh {

TDataEdit::TDataEdit(QWidget* parent) : MaskedEntryField(QStringLiteral("99/99/9999"), parent) {}

bool TDataEdit::normalizeOnExit(QString& message)
{
    const QString result = DateFieldRule::normalized(text(), tag(), EntryFieldEnv::clock().today());
    if (result.isEmpty()) {
        message = DateFieldRule::refusedMessage();
        return false;
    }
    setText(result);
    return true;
}

QDate TDataEdit::date() const
{
    // A partly typed mask such as "12/  /    " does not parse and gives a null date.
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

void TDataEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

}  // namespace rh
