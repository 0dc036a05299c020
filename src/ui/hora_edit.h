#pragma once
#include "ui/masked_entry_field.h"

namespace rh {

// Time field: hours and minutes under the mask "99:99" with blanks; an empty
// field reads "  :  ". Only digits are typed.
//
// Leaving a non-empty field rewrites it with every blank as "0" (so "8 :3 "
// becomes "80:30") and checks it by `Tag`:
// - 0, a time of day: hours below 24, minutes below 60;
// - 2, a required time of day: "99:99" as typed, or hours up to 23 and
//   minutes below 60; an empty field is refused too;
// - any other, a duration: any hours, minutes below 60.
// A refused time empties the field, beeps and keeps the focus; no message,
// unless the form gives the field one (setRefusedMessage).
class THoraEdit : public MaskedEntryField {
    Q_OBJECT

public:
    explicit THoraEdit(QWidget* parent = nullptr);

    static QString emptyTime() { return QStringLiteral("  :  "); }
    bool isEmptyTime() const { return isEmpty(); }

    // The leaving rules on a text: the rewritten "hh:mm", the empty mask
    // (accepted empty field), or an empty QString when refused.
    static QString normalized(const QString& text, int tag);

    // The message shown when a time is refused; empty (the default): beep only.
    void setRefusedMessage(const QString& message) { refusedMessage_ = message; }
    // "Hora inválida: as horas vão de 00 a 23 e os minutos de 00 a 59."
    static QString timeOfDayMessage();

    QSize sizeHint() const override { return {121, 25}; }

protected:
    bool normalizeOnExit(QString& message) override;

private:
    QString refusedMessage_;
};

}  // namespace rh

using rh::THoraEdit;
