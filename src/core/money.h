#pragma once
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

namespace rh {

// Amount with four decimal places in fixed point. Totals and taxes are
// computed here, never in double.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t raw) { Money m; m.raw_ = raw; return m; }
    static Money fromDouble(double v);              // as fromString of its shortest decimal text
    static Money fromString(const QString& text);  // "1234.5", "-0.0001"; invalid → 0
    static Money fromVariant(const QVariant& v);    // NUMERIC read from a driver
    static constexpr Money fromInt(std::int64_t units) { return fromRaw(units * kScale); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / kScale; }
    QString toString() const;   // plain "-1234.5000"
    QString format() const;     // "#,##0.00", half away from zero
    QVariant toVariant() const { return toString(); }
    // toString() and format() as Latin-1 bytes written to `out`, which
    // holds kTextCapacity; return how many were written.
    static constexpr int kTextCapacity = 32;
    int writeText(char* out) const;
    int writeFormatted(char* out) const;

    // Rounding to `casas` decimals (0..4).
    Money roundHalfEven(int casas) const;
    Money roundHalfUp(int casas) const;      // half away from zero
    Money truncate(int casas) const;

    Money operator+(Money o) const { return fromRaw(raw_ + o.raw_); }
    Money operator-(Money o) const { return fromRaw(raw_ - o.raw_); }
    Money operator-() const { return fromRaw(-raw_); }
    Money& operator+=(Money o) { raw_ += o.raw_; return *this; }
    Money& operator-=(Money o) { raw_ -= o.raw_; return *this; }
    // Products and quotients keep four decimals, rounded half to even.
    Money operator*(Money o) const;
    Money operator/(Money o) const;
    Money operator*(std::int64_t k) const { return fromRaw(raw_ * k); }
    Money operator/(std::int64_t k) const;

    auto operator<=>(const Money&) const = default;
    bool isZero() const { return raw_ == 0; }

private:
    std::int64_t raw_ = 0;
};

}  // namespace rh
