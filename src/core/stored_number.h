#pragma once
#include <QVariant>

#include <cmath>
#include <optional>

namespace rh {

// The range of a whole-number column (NUMBER(p,0)): a value read from it
// that drives a loop or a width is taken only inside the range. Another
// program, or a database without column types (SQLite), can leave any
// value there.
struct WholeRange {
    qint64 min;
    qint64 max;
    // NUMBER(p,0): from −(10^p − 1) to 10^p − 1.
    static constexpr WholeRange ofDigits(int digits)
    {
        qint64 m = 1;
        for (int i = 0; i < digits; ++i)
            m *= 10;
        return {-(m - 1), m - 1};
    }
    // From 0 to 10^p − 1, for a count or a width.
    static constexpr WholeRange countOfDigits(int digits) { return {0, ofDigits(digits).max}; }
};

// The stored value as a whole number inside `range`; a null reads as 0
// (when the range holds it); nothing for a value outside the range, a
// fraction or a text that is no number.
inline std::optional<qint64> storedWhole(const QVariant& value, WholeRange range)
{
    if (value.isNull())
        return range.min <= 0 && 0 <= range.max ? std::optional<qint64>(0) : std::nullopt;
    bool ok = false;
    const double v = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v != std::floor(v) || v < double(range.min) || v > double(range.max))
        return std::nullopt;
    return qint64(v);
}

}  // namespace rh
