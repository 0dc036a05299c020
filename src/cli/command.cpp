/*
 * Builds the Option values that command declarations use, and gives Command its help text and
 * Invocation its typed readers over the parsed values. Each factory fills an Option through make,
 * fixing the kind and the value name that help shows, and synopsis and usage render those
 * declarations. Invocation keeps the parser's text for each option name in a hash. On every read,
 * date, integer, choice, choices and values convert that text, looking the declaration up in its
 * command to map choice words to positions. CommandRegistration hands each command to the
 * CommandTable singleton when its object is constructed.
 */
#include "cli/command.h"

#include "cli/command_table.h"

#include <algorithm>

namespace rh::cli {

namespace {

// Fills only the four fields every factory sets. Required, choices, list, repeatable and the
// integer bounds keep their defaults, so needed(), repeated() or between() must be applied to the
// result.
Option make(const QString& name, OptionKind kind, const QString& valueName, const QString& help)
{
    Option o;
    o.name = name;
    o.kind = kind;
    o.valueName = valueName;
    o.help = help;
    return o;
}

// A flag shows only its name and other kinds add the value name. Optional options are bracketed
// and repeatable ones get "..." after the brackets, so a repeatable optional "--x V" gives "[--x
// V]...".
QString optionSynopsis(const Option& o)
{
    const QString s = o.kind == OptionKind::Flag ? o.name : o.name + QLatin1Char(' ') + o.valueName;
    const QString once = o.required ? s : QLatin1Char('[') + s + QLatin1Char(']');
    return o.repeatable ? once + QStringLiteral("...") : once;
}

}  // namespace

Option flagOption(const QString& name, const QString& help)
{
    return make(name, OptionKind::Flag, {}, help);
}

Option valueOption(const QString& name, const QString& valueName, const QString& help)
{
    return make(name, OptionKind::Text, valueName, help);
}

Option integerOption(const QString& name, const QString& valueName, const QString& help)
{
    return make(name, OptionKind::Integer, valueName, help);
}

Option dateOption(const QString& name, const QString& help)
{
    // The value name only appears in help; reading goes through readDate, which accepts both
    // padded and unpadded days and months.
    return make(name, OptionKind::Date, QStringLiteral("dd/mm/aaaa"), help);
}

Option timeOption(const QString& name, const QString& help)
{
    return make(name, OptionKind::Time, QStringLiteral("hh:mm"), help);
}

Option fileOption(const QString& name, const QString& help)
{
    return make(name, OptionKind::File, QStringLiteral("ARQUIVO"), help);
}

Option folderOption(const QString& name, const QString& help)
{
    // Uses the File kind, so the parser turns the value into an absolute path exactly as for a
    // file; only the value name shown in help differs.
    return make(name, OptionKind::File, QStringLiteral("PASTA"), help);
}

Option choiceOption(const QString& name, const QStringList& choices, const QString& help)
{
    // The words joined by '|' become the value name, so help shows "--kind a|b".
    Option o = make(name, OptionKind::Choice, choices.join(QLatin1Char('|')), help);
    o.choices = choices;
    return o;
}

Option choiceListOption(const QString& name, const QStringList& choices, const QString& help)
{
    // Setting list makes the parser split the value on commas; the value name joins the choices
    // with commas to show that form.
    Option o = make(name, OptionKind::Choice, choices.join(QLatin1Char(',')), help);
    o.choices = choices;
    o.list = true;
    return o;
}

QDate readDate(const QString& text)
{
    const QString t = text.trimmed();
    // The padded form is tried first, then "d/M/yyyy" accepts "5/3/2024". Text that matches
    // neither leaves a null, invalid date.
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QString alternatives(const QStringList& words)
{
    // No words gives an empty text through value(0), and one word gives itself. Otherwise all but
    // the last word are joined by commas and the last follows " ou ", so {"a","b","c"} gives "a, b
    // ou c".
    if (words.size() < 2)
        return words.value(0);
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + words.last();
}

QString invalidValue(const QString& option, const QString& value, const QString& expected)
{
    return QStringLiteral("Valor inválido para %1: %2 (use %3)").arg(option, value, expected);
}

QString Command::synopsis() const
{
    // Order: the name, each option as declared, the required arguments bare, then the optional
    // arguments in brackets.
    QStringList parts{name()};
    for (const Option& o : options)
        parts << optionSynopsis(o);
    parts << arguments;
    for (const QString& a : optionalArguments)
        parts << QLatin1Char('[') + a + QLatin1Char(']');
    return parts.join(QLatin1Char(' '));
}

QString Command::usage() const
{
    QString s = QStringLiteral("Uso: rh-cli ");
    // Commands that log in need the global --company and --user, so these are shown before the
    // command words.
    if (login)
        s += QStringLiteral("--company C --user U ");
    s += synopsis() + QLatin1Char('\n');
    if (!summary.isEmpty())
        s += summary.left(1).toUpper() + summary.mid(1) + QStringLiteral(".\n");
    if (!details.isEmpty())
        s += details + (details.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"));
    for (const Option& o : options) {
        const QString left = o.kind == OptionKind::Flag ? o.name : o.name + QLatin1Char(' ') + o.valueName;
        // The left column is padded to 20 characters but never cut, so a longer one pushes its
        // help further right.
        s += QStringLiteral("  ") + left.leftJustified(20) + QLatin1Char(' ') + o.help + QLatin1Char('\n');
    }
    return s;
}

const Option* Invocation::option(const QString& name) const
{
    // Linear search by exact name among the command's declared options. A name that is not
    // declared gives null, which choice and choices treat like an absent option.
    const auto it = std::find_if(command_.options.begin(), command_.options.end(),
                                 [&](const Option& o) { return o.name == name; });
    return it == command_.options.end() ? nullptr : &*it;
}

QDate Invocation::date(const QString& option) const
{
    // The parser already stored dates as "dd/MM/yyyy", so readDate here reads back its own
    // normalized form.
    return has(option) ? readDate(text(option)) : QDate();
}

int Invocation::integer(const QString& option, int fallback) const
{
    bool ok = false;
    // An absent option yields empty text, which toInt rejects, so fallback covers both absence and
    // non-numbers.
    const int v = text(option).toInt(&ok);
    return ok ? v : fallback;
}

int Invocation::choice(const QString& name, int fallback) const
{
    const Option* o = option(name);
    if (!o || !has(name))
        return fallback;
    // The parser stores the declared spelling, so an exact indexOf finds the word even when the
    // user typed it in another case.
    const qsizetype i = o->choices.indexOf(text(name));
    return i < 0 ? fallback : int(i);
}

QList<int> Invocation::choices(const QString& name) const
{
    QList<int> out;
    const Option* o = option(name);
    if (!o || !has(name))
        return out;
    // Positions come out in declaration order, not the order given. A word repeated in the text
    // still counts once, because each choice is tested once.
    const QStringList given = text(name).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < o->choices.size(); ++i)
        if (given.contains(o->choices.at(i)))
            out << i;
    return out;
}

QStringList Invocation::values(const QString& name) const
{
    // setValue joins repeated values with newlines, and splitting restores them in the order
    // given. A single empty value yields one empty string.
    return has(name) ? text(name).split(QLatin1Char('\n')) : QStringList();
}

void Invocation::setValue(const QString& name, const QString& value)
{
    const Option* o = option(name);
    // Only a repeatable option that is already present appends. A non-repeatable option given
    // twice keeps its last value, because insert replaces the earlier one.
    if (o && o->repeatable && has(name))
        values_[name] += QLatin1Char('\n') + value;
    else
        values_.insert(name, value);
}

bool refuse(Invocation& in, const QString& message)
{
    // Prints the message, then the full usage, and flushes so both appear before the caller's
    // status 2 ends the run.
    err() << message << Qt::endl << in.command().usage() << Qt::flush;
    return false;
}

CommandRegistration::CommandRegistration(Command command)
{
    // Runs during static initialization; instance() builds its table on first call, so a
    // registration from any file finds it ready.
    CommandTable::instance().add(std::move(command));
}

}  // namespace rh::cli
