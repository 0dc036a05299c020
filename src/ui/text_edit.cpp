#include "ui/text_edit.h"

#include <algorithm>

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
    maxLength_ = qMax(0, length);
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : kNoLimit);
}

QString TTextEdit::normalized(const QString& text, int maxLength, int tag)
{
    QString t = text.trimmed();
    if (t.isEmpty() || maxLength <= 0 || t.size() >= maxLength)
        return t;
    const QString zeros(maxLength - t.size(), u'0');
    return tag >= 0 ? zeros + t : t + zeros;
}

bool TTextEdit::takes(const QString& text, int maxLength, int tag)
{
    const QString t = text.trimmed();
    if (maxLength > 0 && t.size() > maxLength)
        return false;
    if (tag == 0)
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    return true;
}

void TTextEdit::handleKey(QKeyEvent* event)
{
    if (tag() == 0 && isTypedCharacter(event)) {
        const QChar c = event->text().at(0);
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
    int cursor = cursorPosition();
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i).isDigit() && t.at(i).unicode() < 128)
            digits += t.at(i);
        else if (i < cursorPosition())
            --cursor;
    }
    if (digits != t) {
        QLineEdit::setText(digits);
        setCursorPosition(cursor);
    }
}

bool TTextEdit::normalizeOnExit(QString&)
{
    const QString t = normalized(text(), maxLength_, tag());
    if (t != text())
        setText(t);
    return true;
}

}  // namespace rh
