#pragma once
#include "core/money.h"
#include "ui/entry_field.h"

namespace rh {

// Money field: a floating-point `Value` shown with `DisplayFormat` (default
// ",0.00;(,0.00)": thousands separated, two decimals, negatives between
// parentheses), right-aligned. Typed: digits, "-", and "." or "," which
// both type the decimal point ".".
// Leaving the field: the number is negative when the text holds "-" or "(";
// only digits and "." are kept and read as the number; when that fails
// (an empty field, two points) a beep sounds and Value keeps its previous
// number. The text is then rewritten from Value and exited() is emitted.
// A number beyond `Maximum` (what the column behind the field holds) is
// refused with a message; Value keeps its previous number.
// Setting Value or DisplayFormat from code rewrites the text at once.
class TCurrencyEdit : public EntryField {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(QString DisplayFormat READ displayFormat WRITE setDisplayFormat)

public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    static QString defaultDisplayFormat() { return QStringLiteral(",0.00;(,0.00)"); }

    double value() const { return value_; }
    void setValue(double value);
    // The value as a 4-decimal amount, for storing and totalling.
    Money money() const { return Money::fromDouble(value_); }

    // The largest amount the field accepts (either sign); by default the
    // largest a 4-decimal amount holds with its cents.
    static double defaultMaximum() { return 99999999999999.99; }
    double maximum() const { return maximum_; }
    void setMaximum(double maximum) { maximum_ = maximum; }
    // The message of a refused amount.
    static QString tooLargeMessage(double maximum);

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

    QSize sizeHint() const override { return {100, 23}; }

protected:
    void handleKey(QKeyEvent* event) override;
    bool normalizeOnExit(QString& message) override;
    void emptyAfterRefusal() override { showValue(); }

private:
    void showValue();

    double value_ = 0.0;
    double maximum_ = defaultMaximum();
    QString displayFormat_;
};

}  // namespace rh

using rh::TCurrencyEdit;
