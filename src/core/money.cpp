#include "core/money.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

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
        for (QChar c : decs) if (!c.isDigit()) ok2 = false;
        QString four = decs.left(4).leftJustified(4, u'0');
        frac = four.toLongLong();
        if (decs.size() > 4) {
            const QString rest = decs.mid(4);
            const int first = rest.at(0).digitValue();
            const bool tail = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
            roundUp = first > 5 || (first == 5 && (tail || frac % 2 == 1));
        }
    }
    if (!ok1 || !ok2)
        return {};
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

QString Money::toString() const
{
    const std::int64_t a = raw_ < 0 ? -raw_ : raw_;
    return QStringLiteral("%1%2.%3")
        .arg(raw_ < 0 ? QStringLiteral("-") : QString())
        .arg(a / kScale)
        .arg(a % kScale, 4, 10, QChar(u'0'));
}

QString Money::format() const
{
    const Money r = roundHalfUp(2);
    const std::int64_t a = r.raw_ < 0 ? -r.raw_ : r.raw_;
    QString ints = QString::number(a / kScale);
    for (int i = ints.size() - 3; i > 0; i -= 3)
        ints.insert(i, u',');
    return QStringLiteral("%1%2.%3")
        .arg(r.raw_ < 0 ? QStringLiteral("-") : QString(), ints)
        .arg((a % kScale) / 100, 2, 10, QChar(u'0'));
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
    return fromRaw(std::int64_t(divHalfEven(i128(raw_) * o.raw_, kScale)));
}

Money Money::operator/(Money o) const
{
    if (o.raw_ == 0)
        return {};
    return fromRaw(std::int64_t(divHalfEven(i128(raw_) * kScale, o.raw_)));
}

Money Money::operator/(std::int64_t k) const
{
    if (k == 0)
        return {};
    return fromRaw(std::int64_t(divHalfEven(raw_, k)));
}

}  // namespace rh
