#include "report/fixed_line.h"

#include "core/money.h"
#include "core/routines.h"

namespace rh::report {

FixedLine& FixedLine::text(const QString& s, int width)
{
    line_ += brancos_direita(s, width);
    return *this;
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
    line_ += inteiro_alinhado(width, double(value));
    return *this;
}

FixedLine& FixedLine::money(const Money& value, int width)
{
    line_ += valor_alinhado(width, value);
    return *this;
}

FixedLine& FixedLine::date(const QDate& d, const QString& format)
{
    if (d.isValid())
        line_ += d.toString(format);
    else
        line_ += QString(QDate(2000, 1, 1).toString(format).size(), u' ');
    return *this;
}

FixedLine& FixedLine::blank(int count)
{
    if (count > 0)
        line_ += QString(count, u' ');
    return *this;
}

FixedLine& FixedLine::add(const QString& s)
{
    line_ += s;
    return *this;
}

FixedLine& FixedLine::padTo(int column)
{
    return blank(column - size());
}

}  // namespace rh::report
