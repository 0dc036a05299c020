/*
 * Time field whose leaving rule lives in the pure function normalized, keyed by Tag;
 * normalizeOnExit applies it, writing the result back or refusing with the form's message.
 */
#include "ui/hora_edit.h"

namespace rh {

THoraEdit::THoraEdit(QWidget* parent) : MaskedEntryField(QStringLiteral("99:99"), parent) {}

QString THoraEdit::normalized(const QString& text, int tag)
{
    // Any text other than five characters is refused outright.
    if (text.size() != 5)
        return {};
    // The blank mask is an accepted empty field, except under Tag 2, where it is refused.
    if (text == emptyTime())
        return tag == 2 ? QString() : emptyTime();

    QString hours = text.mid(0, 2);
    QString minutes = text.mid(3, 2);
    // Blanks count as zeros: "8 :3 " gives h 80, m 30, refused under Tag 0 but accepted as a
    // duration.
    hours.replace(u' ', u'0');
    minutes.replace(u' ', u'0');
    const QString result = hours + u':' + minutes;
    const int h = hours.toInt();
    const int m = minutes.toInt();
    bool ok = false;
    if (tag == 2)
        ok = result == QStringLiteral("99:99") || (h <= 23 && m < 60);
    else if (tag == 0)
        ok = h < 24 && m < 60;
    else
        ok = m < 60;
    return ok ? result : QString();
}

QString THoraEdit::timeOfDayMessage()
{
    return QStringLiteral("Hora inválida: as horas vão de 00 a 23 e os minutos de 00 a 59.");
}

bool THoraEdit::normalizeOnExit(QString& message)
{
    const QString result = normalized(text(), tag());
    if (result.isEmpty()) {
        message = refusedMessage_;
        return false;
    }
    setText(result);
    return true;
}

}  // namespace rh
