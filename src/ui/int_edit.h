#pragma once
#include "ui/entry_field.h"

namespace rh {

// Integer field: `Value`, shown without separators, right-aligned.
// Only digits and "-" are typed. Leaving the field drops every character
// other than digits, "-" and "." and reads the rest as an integer; when that
// fails ("1.5", "", a number out of range) a beep sounds and Value keeps its
// previous number. The text is then rewritten from Value and exited() is
// emitted. Setting Value from code rewrites the text at once.
class TIntEdit : public EntryField {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)

public:
    explicit TIntEdit(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);

    QSize sizeHint() const override { return {50, 23}; }

protected:
    void handleKey(QKeyEvent* event) override;
    bool normalizeOnExit(QString& message) override;

private:
    int value_ = 0;
};

}  // namespace rh

using rh::TIntEdit;
