#pragma once
#include "ui/entry_field.h"

namespace rh {

// Code or text field of at most `MaxLength` characters (0: no limit).
// `Tag` 0: a code of digits; only digits are typed (letters pasted or dropped
// in are dropped as well). Any other Tag: every key is typed.
// Leaving the field trims the text and, when it is not empty and MaxLength is
// set, fills it with "0" up to MaxLength: on the left for Tag 0 or positive
// ("1" → "001"), on the right for a negative Tag ("123" → "1230000").
class TTextEdit : public EntryField {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)

public:
    explicit TTextEdit(QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // The leaving rule on a text.
    static QString normalized(const QString& text, int maxLength, int tag);
    // Whether the field takes the text as typed (blanks around it aside):
    // digits only in a code field (tag 0), at most `maxLength` characters.
    // For values that come from elsewhere than the keyboard (rh-cli).
    static bool takes(const QString& text, int maxLength, int tag);

    QSize sizeHint() const override { return {80, 23}; }

protected:
    void handleKey(QKeyEvent* event) override;
    bool normalizeOnExit(QString& message) override;
    bool acceptsLetters() const override { return tag() != 0; }

private:
    void dropNonDigits();

    int maxLength_ = 0;
};

}  // namespace rh

using rh::TTextEdit;
