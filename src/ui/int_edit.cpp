/*
 * Integer field that lets only ASCII digits and "-" be typed and, on leaving, parses the text into
 * value_, keeping the previous value when parsing fails.
 */
#include "ui/int_edit.h"

#include <QKeyEvent>

namespace rh {

TIntEdit::TIntEdit(QWidget* parent) : EntryField(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
}

void TIntEdit::setValue(int value)
{
    value_ = value;
    setText(QString::number(value_));
}

void TIntEdit::handleKey(QKeyEvent* event)
{
    if (isTypedCharacter(event)) {
        const QChar c = event->text().at(0);
        // Other typed characters are swallowed here; control keys and shortcuts still reach
        // QLineEdit.
        if (!(c.isDigit() && c.unicode() < 128) && c != u'-') {
            event->accept();   // not typed
            return;
        }
    }
    EntryField::handleKey(event);
}

bool TIntEdit::normalizeOnExit(QString&)
{
    QString kept;
    for (QChar c : text()) {
        // Dots are kept so that "1.5" fails to parse instead of becoming 15.
        if ((c.isDigit() && c.unicode() < 128) || c == u'-' || c == u'.')
            kept += c;
    }
    bool ok = false;
    const int v = kept.toInt(&ok);
    if (ok)
        value_ = v;
    else
        beep();
    // The field is never refused: after a beep it shows the previous Value again.
    setText(QString::number(value_));
    return true;
}

}  // namespace rh
