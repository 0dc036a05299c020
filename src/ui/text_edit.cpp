/*
 * Implements the code-or-text entry field. A Tag of 0 limits the field to ASCII digits at two
 * points: key presses in handleKey, and pasted or dropped text after each edit in dropNonDigits.
 * The stored maximum length and the tag then drive the normalization applied when the field is
 * left.
 */
#include "ui/text_edit.h"

#include "core/text_field_rule.h"

#include <QKeyEvent>

namespace rh {

namespace {
constexpr int kNoLimit = 32767;   // QLineEdit's own default
}

TTextEdit::TTextEdit(QWidget* parent) : EntryField(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TTextEdit::dropNonDigits);
}

void TTextEdit::setMaxLength(int length)
{
    // Negative lengths become 0, meaning no limit, and the line edit then gets its default cap
    // instead of 0.
    maxLength_ = qMax(0, length);
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : kNoLimit);
}

void TTextEdit::handleKey(QKeyEvent* event)
{
    if (tag() == 0 && isTypedCharacter(event)) {
        const QChar c = event->text().at(0);
        // The unicode check refuses digits of other scripts as well, which isDigit alone would let
        // through.
        if (!c.isDigit() || c.unicode() >= 128) {
            event->accept();   // not typed
            return;
        }
    }
    EntryField::handleKey(event);
}

void TTextEdit::dropNonDigits()
{
    // Pastes and drops into a code field keep only their digits.
    if (tag() != 0)
        return;
    const QString t = text();
    QString digits;
    // Each removed character before the cursor moves it one place left: in "1a2" with the cursor
    // at 3, dropping "a" leaves "12" with the cursor at 2.
    int cursor = cursorPosition();
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i).isDigit() && t.at(i).unicode() < 128)
            digits += t.at(i);
        else if (i < cursorPosition())
            --cursor;
    }
    if (digits != t) {
        // QLineEdit::setText does not emit textEdited, so this rewrite does not call dropNonDigits
        // again.
        QLineEdit::setText(digits);
        setCursorPosition(cursor);
    }
}

bool TTextEdit::normalizeOnExit(QString&)
{
    const QString t = TextFieldRule::normalized(text(), maxLength_, tag());
    if (t != text())
        setText(t);
    // Normalizing never refuses the exit, and the message is left untouched.
    return true;
}

}  // namespace rh
