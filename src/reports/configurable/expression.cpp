/*
 * Keeps the conditional expression of the configurable listing as two parallel line lists: one
 * shown to the clerk and one holding the hidden condition fragments. Every change touches shown_
 * and hidden_ at the same index, so a line means the same thing in both. attach() appends a
 * connector and a condition. group() and groupAlternatives() add brackets. removeCondition() drops
 * a pair and keeps the brackets balanced and the first connector "SE"/"WHERE".
 */
#include "reports/configurable/expression.h"

#include <QLocale>

namespace rh::configurable {

const QStringList& operators()
{
    static const QStringList ops{QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="),
                                 QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>")};
    return ops;
}

QString gravacaoFormat(const QString& dataGravacao)
{
    // An empty format falls back to dd/mm/yyyy. Lower-case "m" must become "M" because Qt reads
    // "mm" as minutes, so "DD/MM/YYYY" becomes "dd/MM/yyyy".
    QString f = dataGravacao.trimmed();
    if (f.isEmpty())
        f = QStringLiteral("dd/mm/yyyy");
    // Day and year letters mean the same; "m" is the month.
    for (QChar& c : f) {
        if (c == QLatin1Char('m') || c == QLatin1Char('M'))
            c = QLatin1Char('M');
        else if (c == QLatin1Char('D'))
            c = QLatin1Char('d');
        else if (c == QLatin1Char('Y'))
            c = QLatin1Char('y');
    }
    return f;
}

void Expression::clear()
{
    shown_.clear();
    hidden_.clear();
}

void Expression::setLines(const QStringList& shown, const QStringList& hidden)
{
    shown_ = shown;
    hidden_ = hidden;
    // The shorter list is padded with empty lines so that both have the same length and each index
    // names the same line in each.
    while (hidden_.size() < shown_.size())
        hidden_ << QString();
    while (shown_.size() < hidden_.size())
        shown_ << QString();
}

QString Expression::shownValue(const Attribute& a, const QVariant& value)
{
    // Dates are quoted as dd/MM/yyyy, integers and numbers go unquoted, and any other type is
    // quoted text. A number uses the shortest fixed notation, so 1234.50 shows as 1234.5.
    switch (a.type.unicode()) {
    case 'D':
        return QLatin1Char('\'') + value.toDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\'');
    case 'I':
        return QString::number(value.toLongLong());
    case 'N':
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    }
}

QString Expression::hiddenValue(const Attribute& a, const QVariant& value, const QString& dataGravacao)
{
    // Only dates differ from the shown text. They are written in the C locale with the session's
    // recording format instead of dd/MM/yyyy.
    if (a.type == QLatin1Char('D'))
        return QLatin1Char('\'') + QLocale::c().toString(value.toDate(), gravacaoFormat(dataGravacao)) +
               QLatin1Char('\'');
    return shownValue(a, value);
}

QString Expression::shownLine(const Attribute& a, const QString& op, const QString& valueText)
{
    // Caption padded to 20 and operator to 2, neither truncated: "Idade", ">=", "30" gives
    // "Idade", 15 spaces, a space, ">=", a space, "30".
    return a.caption.leftJustified(20, QLatin1Char(' ')) + QLatin1Char(' ') + op.leftJustified(2, QLatin1Char(' ')) +
           QLatin1Char(' ') + valueText;
}

Expression::Attach Expression::attach(QString& connector, int attribute, const QString& op, const QVariant& value,
                                      const QString& dataGravacao)
{
    // This rewrite happens before the checks below, so the caller's connector reads "SE" even when
    // the attach is then refused.
    if ((connector == u"E" || connector == u"OU") && isEmpty())
        connector = QStringLiteral("SE");
    if (connector == u"SE" && !isEmpty())
        return Attach::ConnectorMisplaced;
    // A missing attribute (-1), an index outside the catalogue, or an empty or unknown operator
    // all count as incomplete.
    if (attribute < 0 || attribute >= catalogue().size() || !operators().contains(op))
        return Attach::Incomplete;
    const Attribute& a = catalogue().at(attribute);
    if (a.type == QLatin1Char('D') && !value.toDate().isValid())
        return Attach::InvalidDate;
    const QString hiddenConnector = connector == u"SE" ? QStringLiteral("WHERE")
                                    : connector == u"E" ? QStringLiteral("AND")
                                                        : QStringLiteral("OR");
    shown_ << connector;
    hidden_ << hiddenConnector;
    shown_ << shownLine(a, op, shownValue(a, value));
    hidden_ << a.column + op + hiddenValue(a, value, dataGravacao);
    // After the first condition, the caller's connector moves on to "E".
    if (connector == u"SE")
        connector = QStringLiteral("E");
    return Attach::Attached;
}

Expression::Group Expression::group(QList<int> selected)
{
    std::sort(selected.begin(), selected.end());
    const int b = selected.isEmpty() ? 0 : selected.first();
    if (!selected.isEmpty() && (b == 0 || b % 2 == 0))
        return Group::MustStartOnCondition;
    const int a = selected.isEmpty() ? 0 : selected.last();
    if (selected.isEmpty() || a == 0 || a % 2 == 0 || a >= size())
        return Group::MustEndOnCondition;
    shown_[b].prepend(QLatin1Char('('));
    hidden_[b].prepend(QLatin1Char('('));
    shown_[a].append(QLatin1Char(')'));
    hidden_[a].append(QLatin1Char(')'));
    return Group::Grouped;
}

void Expression::groupAlternatives()
{
    const int count = size();
    if (count < 3)
        return;
    int first = -1, last = -1;
    for (int i = 1; i <= count - 2; ++i)
        if (shown_.at(i).trimmed() == u"OU") {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0)
        return;
    const int b = first - 1;
    const int a = last + 1;
    // A leading "(" on that line stops a repeated call, made before each run, from bracketing the
    // same alternatives twice.
    if (shown_.at(b).startsWith(QLatin1Char('(')))
        return;
    shown_[b].prepend(QLatin1Char('('));
    hidden_[b].prepend(QLatin1Char('('));
    shown_[a].append(QLatin1Char(')'));
    hidden_[a].append(QLatin1Char(')'));
}

namespace {

// The group brackets of a condition line: "(" in front, ")" after the value.
int leadingOpen(const QString& line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char('('))
        ++n;
    return n;
}

int trailingClose(const QString& line)
{
    int n = 0;
    while (n < line.size() && line.at(line.size() - 1 - n) == QLatin1Char(')'))
        ++n;
    return n;
}

}  // namespace

bool Expression::removeCondition(int line)
{
    if (line < 0 || line >= size())
        return false;
    const int c = line % 2 == 1 ? line : line + 1;   // the condition of that connector
    if (c >= size())
        return false;
    // Brackets the line holds beyond its own pairs belong to its group.
    const int open = leadingOpen(hidden_.at(c));
    const int close = trailingClose(hidden_.at(c));
    // Removing "(c2" from "(c2 E c3)" counts one open and no close, so c3 receives the "(" and
    // becomes "(c3)".
    const QString opens(qMax(0, open - close), QLatin1Char('('));
    const QString closes(qMax(0, close - open), QLatin1Char(')'));
    if (!opens.isEmpty() && c + 2 < size()) {
        shown_[c + 2].prepend(opens);
        hidden_[c + 2].prepend(opens);
    }
    if (!closes.isEmpty() && c - 2 >= 1) {
        shown_[c - 2].append(closes);
        hidden_[c - 2].append(closes);
    }
    shown_.remove(c - 1, 2);
    hidden_.remove(c - 1, 2);
    if (!isEmpty()) {
        shown_[0] = QStringLiteral("SE");
        hidden_[0] = QStringLiteral("WHERE");
    }
    return true;
}

}  // namespace rh::configurable
