/*
 * Converts attribute-list lines to and from their fixed-position text and derives the ruler
 * strings from them. `parse` reads by 1-based positions through `mid` and `at`, and `text` writes
 * the same layout back. `Ruler::build` parses each non-blank line and joins its caption and mask,
 * so that both ruler strings advance by the same width for each attribute.
 */
#include "reports/configurable/attribute_line.h"

namespace rh::configurable {

namespace {

// Positions are 1-based, as in the layout comment. `QString::mid` past the end gives a shorter or
// empty string, so a short line reads as blanks once trimmed.
QString mid(const QString& s, int from1, int length)
{
    return s.mid(from1 - 1, length);
}

// A position beyond the line reads as a blank, so a line cut before position 46 gets a blank
// alignment instead of an out-of-range access.
QChar at(const QString& s, int pos1)
{
    return pos1 - 1 < s.size() ? s.at(pos1 - 1) : QLatin1Char(' ');
}

}  // namespace

QString upperAscii(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString AttributeLine::text() const
{
    QString line = caption.left(20).leftJustified(20, QLatin1Char(' '));
    line += QLatin1Char(' ');
    line += column.left(10).leftJustified(10, QLatin1Char(' '));
    line += QStringLiteral("  ");
    line += type.isNull() ? QLatin1Char(' ') : type;
    line += QStringLiteral("  ");
    // Pads the width to three digits with zeros, and `right(3)` keeps only the last three when
    // there are more: 1234 is written as "234".
    line += QStringLiteral("%1").arg(width, 3, 10, QLatin1Char('0')).right(3);
    line += QStringLiteral(" , ");
    // Only the last digit of `decimals` fits position 43.
    line += QString::number(decimals).right(1);
    line += QStringLiteral("  ");
    line += align.isNull() ? QLatin1Char(' ') : align;
    return line;
}

AttributeLine AttributeLine::parse(const QString& line)
{
    AttributeLine a;
    a.caption = mid(line, 1, 20).trimmed();
    a.column = mid(line, 22, 10).trimmed();
    a.type = at(line, 34);
    a.width = mid(line, 37, 3).trimmed().toInt();
    a.decimals = mid(line, 43, 1).trimmed().toInt();
    a.align = at(line, 46);
    return a;
}

AttributeLine AttributeLine::fromCatalogue(const Attribute& c)
{
    return AttributeLine{upperAscii(c.caption), c.column, c.type, c.width, c.decimals, c.align};
}

int AttributeLine::printedWidth() const
{
    // Width 8 with 2 decimals gives 8 + 2 + 1 for the point = 11.
    int w = width + decimals + (decimals > 0 ? 1 : 0);
    const int captionLength = caption.trimmed().size();
    return captionLength > w ? captionLength : w;
}

QString AttributeLine::mask() const
{
    QString m;
    if (type == QLatin1Char('D'))
        m = QStringLiteral("dd/mm/yyyy");
    else if (type == QLatin1Char('N')) {
        // Width 6 with 2 decimals gives "xxxxxx.xx".
        m = QString(width, QLatin1Char('x'));
        if (decimals != 0)
            m += QLatin1Char('.') + QString(decimals, QLatin1Char('x'));
    } else
        m = QString(width, QLatin1Char('x'));
    const int captionLength = caption.trimmed().size();
    // A caption of 12 characters over the mask "xxxxxx" pads the mask to 12, so caption and mask
    // take the same room.
    if (captionLength > m.size())
        m = m.leftJustified(captionLength, QLatin1Char(' '));
    return m;
}

Ruler Ruler::build(const QStringList& lines)
{
    Ruler r;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const AttributeLine a = AttributeLine::parse(line);
        const QString m = a.mask();
        // The caption is padded to the mask's length and followed by a blank, matching the "|"
        // after the mask in `regua2`, so both strings stay aligned.
        r.regua1 += a.caption.trimmed().leftJustified(m.size(), QLatin1Char(' ')) + QLatin1Char(' ');
        r.regua2 += m + QLatin1Char('|');
    }
    return r;
}

}  // namespace rh::configurable
