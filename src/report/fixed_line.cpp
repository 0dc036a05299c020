/*
 * Appends padded, cut or formatted fields to one growing QString, and each call returns the line
 * so calls chain. line() gives a copy cut at the listing width, while str() keeps the line whole.
 */
#include "report/fixed_line.h"

#include "core/money.h"
#include "core/routines.h"
#include "core/short_date.h"

namespace rh::report {

// The fields are written straight into the line: a listing has a few
// hundred thousand of them.

FixedLine& FixedLine::text(QStringView s, int width)
{
    const QStringView t = s.trimmed();
    line_ += t;
    // Pads by the trimmed length only. When that remainder is negative, blank() adds nothing, so "
    // abc " in width 2 writes "abc".
    return blank(width - int(t.size()));
}

FixedLine& FixedLine::fit(const QString& s, int width)
{
    line_ += s.left(width).leftJustified(width, u' ');
    return *this;
}

FixedLine& FixedLine::right(const QString& s, int width)
{
    line_ += s.trimmed().left(width).rightJustified(width, u' ');
    return *this;
}

FixedLine& FixedLine::code(const QString& s, int width)
{
    line_ += zeros_esquerda(s, width);
    return *this;
}

FixedLine& FixedLine::digits(qint64 value, int width)
{
    // Works on the magnitude, keeps its last `width` digits and zero-fills them, then puts the
    // sign in the first column. So -42 in width 5 gives "-0042", and 1234567 in width 5 gives
    // "34567".
    QString d = QString::number(value < 0 ? -value : value);
    if (d.size() > width)
        d = d.right(width);
    QString s = d.rightJustified(width, u'0');
    if (value < 0 && width > 0)
        s = QLatin1Char('-') + s.right(width - 1);
    line_ += s;
    return *this;
}

FixedLine& FixedLine::integer(qint64 value, int width)
{
    // "#,##0.00" of the whole amount without its cents, while the number is
    // one an amount holds.
    constexpr qint64 kLargest = 900'000'000'000'000;
    if (value <= -kLargest || value >= kLargest) {
        line_ += inteiro_alinhado(width, double(value));
        return *this;
    }
    char buf[Money::kTextCapacity];
    // Formats the value as an amount and drops the last three characters, the separator and the
    // two cents digits of "#,##0.00". For 1234 in width 7 that is 8 characters less 3, so 2 blanks
    // come first.
    const int n = Money::fromInt(value).writeFormatted(buf) - 3;
    blank(width - n);
    line_ += QLatin1StringView(buf, n);
    return *this;
}

FixedLine& FixedLine::money(const Money& value, int width)
{
    char buf[Money::kTextCapacity];
    const int n = value.writeFormatted(buf);
    // A text wider than `width` gets no blanks; it is written whole and shifts what follows.
    blank(width - n);
    line_ += QLatin1StringView(buf, n);
    return *this;
}

FixedLine& FixedLine::date(const QDate& d, const QString& format)
{
    // A null date writes blanks as wide as the format renders a sample date, which is 10 for
    // "dd/MM/yyyy".
    if (d.isValid() && format == kDateFormat)
        line_ += short_date::fixedText(d);
    else if (d.isValid())
        line_ += d.toString(format);
    else
        line_ += QString(QDate(2000, 1, 1).toString(format).size(), u' ');
    return *this;
}

FixedLine& FixedLine::blank(int count)
{
    if (count > 0)
        line_.resize(line_.size() + count, u' ');
    return *this;
}

FixedLine& FixedLine::add(const QString& s)
{
    line_ += s;
    return *this;
}

FixedLine& FixedLine::padTo(int column)
{
    // Adds nothing when the line is already at or past `column`.
    return blank(column - size());
}

}  // namespace rh::report
