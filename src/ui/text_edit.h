#pragma once
#include "ui/entry_field.h"

namespace rh {

// Code or text field of at most `MaxLength` characters (0: no limit).
// `Tag` 0: a code of digits; only digits are typed (letters pasted or dropped
// in are dropped as well). Any other Tag: every key is typed.
// Leaving the field trims the text and fills a code with zeros, as
// TextFieldRule (core/text_field_rule.h) says.
class TTextEdit : public EntryField {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)

public:
    explicit TTextEdit(QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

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
