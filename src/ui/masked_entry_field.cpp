/*
 * Keeps a line edit's text shaped like its layout. Text set from code, or from QLineEdit itself
 * through textChanged, passes through conformed(), while keys are handled here one by one and
 * written back through put(). adjusting_ is raised around each of the field's own writes, so
 * guardText does not conform that text a second time. Blanks stand for empty digit positions, so
 * the text keeps the layout's length.
 */
#include "ui/masked_entry_field.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace rh {

MaskedEntryField::MaskedEntryField(const QString& layout, QWidget* parent)
    : EntryField(parent), layout_(layout)
{
    // The maximum length equals the layout's length, so QLineEdit holds no more characters than
    // there are positions.
    QLineEdit::setMaxLength(int(layout_.size()));
    // The field starts as the empty mask, for example "  /  /    ", rather than as an empty
    // string.
    setText(QString());
    connect(this, &QLineEdit::textChanged, this, &MaskedEntryField::guardText);
}

QString MaskedEntryField::emptyText() const
{
    QString t = layout_;
    for (int i = 0; i < t.size(); ++i) {
        if (isSlot(i))
            t[i] = u' ';
    }
    return t;
}

bool MaskedEntryField::isEmpty() const
{
    return text() == emptyText();
}

void MaskedEntryField::setText(const QString& text)
{
    // adjusting_ keeps guardText from conforming text that is already conformed.
    adjusting_ = true;
    QLineEdit::setText(conformed(text));
    adjusting_ = false;
}

void MaskedEntryField::guardText(const QString& text)
{
    if (adjusting_)
        return;
    const QString c = conformed(text);
    // It rewrites only when the text differs, so an edit that already fits keeps the cursor where
    // QLineEdit put it.
    if (c != text) {
        adjusting_ = true;
        QLineEdit::setText(c);
        adjusting_ = false;
    }
}

QString MaskedEntryField::conformed(const QString& text) const
{
    const int n = int(layout_.size());
    // Text of the layout's length, with a digit or blank at each digit position and every
    // separator in place, is returned as it is.
    bool fits = text.size() == n;
    for (int i = 0; fits && i < n; ++i) {
        // The ASCII check is needed because isDigit also accepts the digits of other scripts.
        fits = isSlot(i) ? (text.at(i).isDigit() && text.at(i).unicode() < 128) || text.at(i) == u' '
                         : text.at(i) == layout_.at(i);
    }
    if (fits)
        return text;

    // The groups of digit positions between the separators.
    QList<int> starts;
    QList<int> widths;
    QString separators;
    // For example, the layout "99/99/9999" gives starts 0, 3, 6, widths 2, 2, 4 and separators
    // "//".
    for (int i = 0; i < n; ++i) {
        if (!isSlot(i)) {
            separators += layout_.at(i);
            continue;
        }
        if (i == 0 || !isSlot(i - 1)) {
            starts << i;
            widths << 0;
        }
        ++widths.last();
    }

    QString out = emptyText();
    // "1/3/2024", "8:30": one piece per group, a lone digit of a two-digit
    // group gets its leading zero, other short pieces stay at the left.
    QStringList pieces;
    QString piece;
    // The text is split at any separator character of the layout, not only at the one that sits
    // between those two groups.
    for (QChar c : text) {
        if (separators.contains(c)) {
            pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces << piece;
    // Pieces are used only when there are as many pieces as groups, and each piece, once trimmed,
    // is all digits and no wider than its group. For example, "1/3/2024" gives "1", "3" and
    // "2024".
    bool byPieces = pieces.size() == starts.size();
    for (int g = 0; byPieces && g < pieces.size(); ++g) {
        const QString p = pieces[g].trimmed();
        byPieces = p.size() <= widths[g];
        for (QChar c : p)
            byPieces = byPieces && c.isDigit() && c.unicode() < 128;
    }
    if (byPieces) {
        for (int g = 0; g < pieces.size(); ++g) {
            QString p = pieces[g].trimmed();
            // A "1" in a two-digit group becomes "01". A short piece in a wider group stays at the
            // left, so "24" in the year reads "24  ".
            if (p.size() == 1 && widths[g] == 2)
                p.prepend(u'0');
            for (int k = 0; k < p.size(); ++k)
                out[starts[g] + k] = p.at(k);
        }
        return out;
    }

    // Anything else: its digits in order.
    int pos = slotAtOrAfter(0);
    for (QChar c : text) {
        if (pos >= n)
            break;
        if (c.isDigit() && c.unicode() < 128) {
            out[pos] = c;
            pos = slotAtOrAfter(pos + 1);
        }
    }
    return out;
}

int MaskedEntryField::slotAtOrAfter(int pos) const
{
    // When no digit position remains it returns the layout's size, which callers read as past the
    // end.
    while (pos < layout_.size() && !isSlot(pos))
        ++pos;
    return pos;
}

int MaskedEntryField::eraseSelection(QString& text) const
{
    if (!hasSelectedText())
        return -1;
    const int start = selectionStart();
    // The end is clamped to the text's length, so the loop never writes past the text.
    const int end = qMin(start + int(selectedText().size()), int(text.size()));
    for (int i = start; i < end; ++i) {
        // Separators inside the selection stay in place; only digit positions are blanked.
        if (isSlot(i))
            text[i] = u' ';
    }
    return start;
}

void MaskedEntryField::put(const QString& text, int cursor)
{
    // changed is taken before the write, so a key that left the text as it was emits nothing, such
    // as a digit typed into a full mask.
    const bool changed = text != this->text();
    adjusting_ = true;
    QLineEdit::setText(text);
    setCursorPosition(cursor);
    adjusting_ = false;
    if (changed)
        Q_EMIT textEdited(text);
}

void MaskedEntryField::typeDigit(QChar digit)
{
    QString t = text();
    const int selStart = eraseSelection(t);
    int pos = selStart >= 0 ? selStart : cursorPosition();
    pos = slotAtOrAfter(pos);
    // For example, with the cursor after the last digit of a full date, slotAtOrAfter returns 10
    // and nothing is written. Only the blanking of any selection is kept.
    if (pos >= t.size()) {   // the mask is full up to its end
        put(t, selStart >= 0 ? selStart : cursorPosition());
        return;
    }
    t[pos] = digit;
    // The cursor skips separators, so after the second digit of the day it lands on the first
    // digit of the month.
    put(t, slotAtOrAfter(pos + 1));
}

void MaskedEntryField::pasteDigits()
{
    QString t = text();
    const int selStart = eraseSelection(t);
    int pos = slotAtOrAfter(selStart >= 0 ? selStart : cursorPosition());
    for (QChar c : QApplication::clipboard()->text()) {
        if (pos >= t.size())
            break;
        if (c.isDigit() && c.unicode() < 128) {
            t[pos] = c;
            pos = slotAtOrAfter(pos + 1);
        }
    }
    put(t, qMin(pos, int(t.size())));
}

void MaskedEntryField::handleKey(QKeyEvent* event)
{
    event->accept();
    if (event->matches(QKeySequence::Paste)) {
        pasteDigits();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        // The selection is copied before eraseSelection blanks it, so the clipboard gets the
        // digits and separators as they were.
        copy();
        QString t = text();
        const int start = eraseSelection(t);
        if (start >= 0)
            put(t, start);
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return;   // every change rewrites the mask; there is nothing to undo
    if (event->key() == Qt::Key_Backspace) {
        QString t = text();
        const int start = eraseSelection(t);
        if (start >= 0) {
            put(t, start);
            return;
        }
        // Backspace steps back over separators. In "01/|", it blanks the "1" at position 1 and
        // puts the cursor there.
        int p = cursorPosition() - 1;
        while (p >= 0 && !isSlot(p))
            --p;
        if (p >= 0) {
            t[p] = u' ';
            put(t, p);
        }
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        QString t = text();
        const int start = eraseSelection(t);
        if (start >= 0) {
            put(t, start);
            return;
        }
        // Delete blanks the first digit position at or after the cursor and leaves the cursor
        // where it was.
        const int p = slotAtOrAfter(cursorPosition());
        if (p < t.size()) {
            t[p] = u' ';
            put(t, cursorPosition());
        }
        return;
    }
    if (isTypedCharacter(event)) {
        const QChar c = event->text().at(0);
        if (c.isDigit() && c.unicode() < 128)
            typeDigit(c);
        return;   // anything else is not typed
    }
    QLineEdit::keyPressEvent(event);   // cursor movement, copy, select all
}

}  // namespace rh
