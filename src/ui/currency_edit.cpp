/*
 * The money field turns typing into value_. handleKey lets through only ASCII digits, '-' and a
 * decimal point. normalizeOnExit reads the text into value_ against maximum_. showValue rewrites
 * the text from value_ through formatDisplay with displayFormat_.
 */
#include "ui/currency_edit.h"

#include "ui/display_format.h"

#include <QKeyEvent>

namespace rh {

TCurrencyEdit::TCurrencyEdit(QWidget* parent)
    : EntryField(parent), displayFormat_(defaultDisplayFormat())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showValue();
}

void TCurrencyEdit::setValue(double value)
{
    value_ = value;
    showValue();
}

void TCurrencyEdit::setDisplayFormat(const QString& format)
{
    displayFormat_ = format;
    showValue();
}

void TCurrencyEdit::showValue()
{
    setText(formatDisplay(value_, displayFormat_));
}

void TCurrencyEdit::handleKey(QKeyEvent* event)
{
    if (isTypedCharacter(event)) {
        const QChar c = event->text().at(0);
        if (c == u',' || c == u'.') {
            // A synthetic '.' key press replaces the comma or point, keeping its modifiers, repeat
            // flag and count. The base handler therefore always types '.'.
            QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                            event->isAutoRepeat(), ushort(event->count()));
            EntryField::handleKey(&point);
            event->accept();
            return;
        }
        // Non-ASCII digits are swallowed like letters.
        if (!(c.isDigit() && c.unicode() < 128) && c != u'-') {
            event->accept();   // not typed
            return;
        }
    }
    EntryField::handleKey(event);
}

QString TCurrencyEdit::tooLargeMessage(double maximum)
{
    return QStringLiteral("Valor informado, acima do limite do campo (%1)...")
        .arg(formatDisplay(maximum, QStringLiteral(",0.00")));
}

bool TCurrencyEdit::normalizeOnExit(QString& message)
{
    const QString t = text();
    // The sign is taken from anywhere in the text, because negatives are shown in parentheses. For
    // example, "(1,234.50)" keeps "1234.50" and becomes -1234.5.
    const bool negative = t.contains(u'-') || t.contains(u'(');
    QString kept;
    for (QChar c : t) {
        if ((c.isDigit() && c.unicode() < 128) || c == u'.')
            kept += c;
    }
    bool ok = false;
    const double v = kept.toDouble(&ok);
    // Only the magnitude is compared, since the kept text carries no sign. On a refusal, value_
    // stays unchanged.
    if (ok && v > maximum_) {
        message = tooLargeMessage(maximum_);
        return false;
    }
    // "-0" stores plain 0. A text that does not parse beeps but is still accepted, with value_
    // unchanged.
    if (ok)
        value_ = negative && v != 0.0 ? -v : v;
    else
        beep();
    // The text is rewritten from value_ in every accepted case.
    showValue();
    return true;
}

}  // namespace rh
