/*
 * formatDisplay splits the format at semicolons outside quotes. It parses each section into a
 * Pattern of literals, digit counts and grouping. It then picks a section by the value's sign and
 * by whether the value rounds to zero. Finally it applies that section to the absolute value.
 */
#include "ui/display_format.h"

#include <QStringList>
#include <cmath>

namespace rh {

namespace {

// prefix holds the literals before the first placeholder and suffix those after it. minInt counts
// the integer '0's. maxDec counts the decimal placeholders, and minDec is the position of the last
// decimal '0'.
struct Pattern {
    QString prefix;
    QString suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouped = false;
};

// Quotes toggle a state, so a ';' inside quotes stays in the section. The quote characters are
// kept for parse to strip.
QStringList splitSections(const QString& format)
{
    QStringList out;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

Pattern parse(const QString& section)
{
    Pattern p;
    bool started = false;
    bool decimals = false;
    QString literal;
    // Literals before the first placeholder go to the prefix. Later ones, including any between
    // digits, all go to the suffix.
    auto addLiteral = [&](const QString& s) { (started ? literal : p.prefix) += s; };
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'"' || c == u'\'') {
            const int end = section.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            const int stop = end < 0 ? int(section.size()) : end;
            addLiteral(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'0' || c == u'#') {
            started = true;
            if (decimals) {
                ++p.maxDec;
                if (c == u'0')
                    p.minDec = p.maxDec;
            } else if (c == u'0') {
                ++p.minInt;
            }
        } else if (c == u'.' && !decimals) {
            started = true;
            decimals = true;
        } else if (c == u',' && !decimals) {
            started = true;
            p.grouped = true;
        } else {
            addLiteral(QString(c));
        }
    }
    p.suffix = literal;
    return p;
}

// The absolute value as integer and decimal digits, rounded half away from
// zero to `maxDec` places (as the listing formats round).
void digitsOf(double absValue, int maxDec, QString& intPart, QString& decPart)
{
    const double scale = std::pow(10.0, maxDec);
    // The 1e-7 pushes products just under a half upward. For example, 2.345 times 100 is
    // 234.49999… in double, rounds to 235 and gives "2" and "35".
    QString all = QString::number(std::round(absValue * scale + 1e-7), 'f', 0);
    // Padding keeps at least one integer digit. For example, 0.05 with 2 decimals rounds to "5",
    // becomes "005" and splits into "0" and "05".
    if (all.size() <= maxDec)
        all.prepend(QString(maxDec - all.size() + 1, u'0'));
    intPart = all.left(all.size() - maxDec);
    decPart = all.right(maxDec);
}

QString apply(const Pattern& p, double absValue, const QString& sign)
{
    QString intPart;
    QString decPart;
    digitsOf(absValue, p.maxDec, intPart, decPart);
    while (decPart.size() > p.minDec && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Leading zeros are dropped and then restored only up to minInt. So "#.00" shows 0.5 as ".50".
    while (intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart.size() < p.minInt)
        intPart.prepend(QString(p.minInt - intPart.size(), u'0'));
    if (p.grouped) {
        // Commas are inserted from the right. For example, "1234567" gets commas at 4 and then 1,
        // giving "1,234,567".
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, u',');
    }
    QString out = sign + p.prefix + intPart;
    if (!decPart.isEmpty())
        out += u'.' + decPart;
    return out + p.suffix;
}

// This check is made after rounding, so -0.004 shown with two decimals counts as zero.
bool roundsToZero(const Pattern& p, double absValue)
{
    QString intPart;
    QString decPart;
    digitsOf(absValue, p.maxDec, intPart, decPart);
    for (QChar c : QString(intPart + decPart)) {
        if (c != u'0')
            return false;
    }
    return true;
}

}  // namespace

QString formatDisplay(double value, const QString& format)
{
    // An empty format gives up to 15 significant digits.
    if (format.isEmpty())
        return QString::number(value, 'g', 15);
    const QStringList sections = splitSections(format);
    const Pattern positive = parse(sections.at(0));
    const bool hasNegative = sections.size() > 1 && !sections.at(1).isEmpty();
    const bool hasZero = sections.size() > 2 && !sections.at(2).isEmpty();
    const double absValue = std::fabs(value);

    const Pattern chosen = value < 0 && hasNegative ? parse(sections.at(1)) : positive;
    // The chosen section's decimals decide what rounds to zero. A zero value uses the zero section
    // when it exists, otherwise the positive one, without a sign.
    if (roundsToZero(chosen, absValue))
        return hasZero ? apply(parse(sections.at(2)), 0.0, QString()) : apply(positive, 0.0, QString());
    if (value < 0)
        return hasNegative ? apply(chosen, absValue, QString()) : apply(positive, absValue, QStringLiteral("-"));
    return apply(positive, absValue, QString());
}

}  // namespace rh
