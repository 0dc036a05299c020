/*
 * Holds amounts as a raw int64 in ten-thousandths and converts them to and from doubles, text and
 * driver variants, with rounding and arithmetic. Every double passes through its shortest text
 * into fromString, which rounds extra decimals half to even, so a value and its text give the same
 * raw amount. Products and quotients are formed in 128-bit integers and brought back to four
 * decimals by divHalfEven. Formatted output first rounds half away from zero through divHalfUp.
 */
#include "core/money.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace rh {

namespace {

using i128 = __int128;

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides rounding half to even.
i128 divHalfEven(i128 num, i128 den)
{
    if (den < 0) { num = -num; den = -den; }
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) { r = -r; }
    const i128 twice = r * 2;
    const bool neg = num < 0;
    // A tie steps away from zero only on an odd quotient. For example, 25/10 stays 2, 35/10
    // becomes 4, and -25/10 stays -2.
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += neg ? -1 : 1;
    return q;
}

i128 divHalfUp(i128 num, i128 den)
{
    if (den < 0) { num = -num; den = -den; }
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) r = -r;
    if (r * 2 >= den)
        q += num < 0 ? -1 : 1;
    return q;
}

}  // namespace

Money Money::fromDouble(double v)
{
    // The shortest decimal text that reads back as the same double is the
    // value the database held (NUMERIC arrives as double); rounding that
    // text, not the binary product, keeps ties to even as fromString does.
    if (!std::isfinite(v))
        return {};
    return fromString(QString::number(v, 'f', QLocale::FloatingPointShortest));
}

Money Money::fromString(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The sign is set aside and applied to the finished raw value, so the rounding below works on
    // the magnitude and treats negatives the same way.
    bool neg = false;
    if (t.startsWith(u'-')) { neg = true; t.remove(0, 1); }
    else if (t.startsWith(u'+')) { t.remove(0, 1); }
    const int dot = t.indexOf(u'.');
    QString ints = dot < 0 ? t : t.left(dot);
    QString decs = dot < 0 ? QString() : t.mid(dot + 1);
    if (ints.isEmpty()) ints = QStringLiteral("0");
    bool ok1 = false, ok2 = true;
    const qlonglong ip = ints.toLongLong(&ok1);
    // Values with more than four decimals round half to even.
    std::int64_t frac = 0;
    bool roundUp = false;
    if (!decs.isEmpty()) {
        // Any non-digit after the point, such as the second point in "1.2.3", makes the result 0.
        for (QChar c : decs) if (!c.isDigit()) ok2 = false;
        QString four = decs.left(4).leftJustified(4, u'0');
        frac = four.toLongLong();
        if (decs.size() > 4) {
            const QString rest = decs.mid(4);
            const int first = rest.at(0).digitValue();
            const bool tail = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
            // If the first dropped digit is above 5, the value rounds up. If it is exactly 5, the
            // value rounds up only when a later digit is non-zero or the last kept digit is odd.
            // So "0.00015" becomes 0.0002 and "0.00025" stays 0.0002.
            roundUp = first > 5 || (first == 5 && (tail || frac % 2 == 1));
        }
    }
    if (!ok1 || !ok2)
        return {};
    // The round-up is added to the whole raw value, so a carry needs no special case: "0.99995"
    // gives 9999 + 1 and becomes 1.0000.
    std::int64_t raw = ip * kScale + frac + (roundUp ? 1 : 0);
    return fromRaw(neg ? -raw : raw);
}

Money Money::fromVariant(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromInt(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    default:
        return fromString(v.toString());
    }
}

namespace {

// Writes the digits of `v` backwards ending before `end`, a "," before each
// group of three when `grouped`; returns where they start.
char* digitsBackwards(char* end, std::uint64_t v, bool grouped)
{
    int n = 0;
    do {
        if (grouped && n > 0 && n % 3 == 0)
            *--end = ',';
        *--end = char('0' + v % 10);
        v /= 10;
        ++n;
    } while (v != 0);
    return end;
}

std::uint64_t magnitude(std::int64_t raw)
{
    // The negation is done in unsigned arithmetic, so the most negative int64 also yields its
    // magnitude.
    return raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
}

}  // namespace

int Money::writeText(char* out) const
{
    const std::uint64_t a = magnitude(raw_);
    char buf[kTextCapacity];
    char* const end = buf + sizeof buf;
    char* p = end;
    std::uint64_t frac = a % kScale;
    for (int i = 0; i < 4; ++i, frac /= 10)
        *--p = char('0' + frac % 10);
    *--p = '.';
    p = digitsBackwards(p, a / kScale, false);
    if (raw_ < 0)
        *--p = '-';
    const int n = int(end - p);
    std::memcpy(out, p, n);
    return n;
}

int Money::writeFormatted(char* out) const
{
    // The amount is rounded to cents before any digit is taken, so a carry reaches the integer
    // part. For example, 1234.5678 becomes raw 12345700 and prints "1,234.57".
    const Money r = roundHalfUp(2);
    const std::uint64_t a = magnitude(r.raw_);
    char buf[kTextCapacity];
    char* const end = buf + sizeof buf;
    char* p = end;
    const std::uint64_t cents = (a % kScale) / 100;
    *--p = char('0' + cents % 10);
    *--p = char('0' + cents / 10);
    *--p = '.';
    p = digitsBackwards(p, a / kScale, true);
    if (r.raw_ < 0)
        *--p = '-';
    const int n = int(end - p);
    std::memcpy(out, p, n);
    return n;
}

QString Money::toString() const
{
    char buf[kTextCapacity];
    return QString::fromLatin1(buf, writeText(buf));
}

QString Money::format() const
{
    char buf[kTextCapacity];
    return QString::fromLatin1(buf, writeFormatted(buf));
}

Money Money::roundHalfEven(int casas) const
{
    const std::int64_t unit = pow10(4 - casas);
    return fromRaw(std::int64_t(divHalfEven(raw_, unit)) * unit);
}

Money Money::roundHalfUp(int casas) const
{
    const std::int64_t unit = pow10(4 - casas);
    return fromRaw(std::int64_t(divHalfUp(raw_, unit)) * unit);
}

Money Money::truncate(int casas) const
{
    const std::int64_t unit = pow10(4 - casas);
    return fromRaw((raw_ / unit) * unit);
}

Money Money::operator*(Money o) const
{
    // Both raws carry the scale, so the product is divided once by kScale. For example, 1.5 × 2.25
    // is 15000 × 22500 = 337500000, which becomes 33750, that is 3.375.
    return fromRaw(std::int64_t(divHalfEven(i128(raw_) * o.raw_, kScale)));
}

Money Money::operator/(Money o) const
{
    if (o.raw_ == 0)
        return {};
    // The dividend is scaled up first to keep four decimals. For example, 1 / 3 is 100000000 /
    // 30000, which gives 3333, that is 0.3333.
    return fromRaw(std::int64_t(divHalfEven(i128(raw_) * kScale, o.raw_)));
}

Money Money::operator/(std::int64_t k) const
{
    if (k == 0)
        return {};
    return fromRaw(std::int64_t(divHalfEven(raw_, k)));
}

}  // namespace rh
