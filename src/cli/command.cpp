#include "cli/command.h"

#include "cli/command_table.h"

namespace rh::cli {

namespace {

Option make(const QString& name, OptionKind kind, const QString& valueName, const QString& help)
{
    Option o;
    o.name = name;
    o.kind = kind;
    o.valueName = valueName;
    o.help = help;
    return o;
}

QString optionSynopsis(const Option& o)
{
    const QString s = o.kind == OptionKind::Flag ? o.name : o.name + QLatin1Char(' ') + o.valueName;
    return o.required ? s : QLatin1Char('[') + s + QLatin1Char(']');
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

QString Command::synopsis() const
{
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
    if (login)
        s += QStringLiteral("--company C --user U ");
    s += synopsis() + QLatin1Char('\n');
    if (!summary.isEmpty())
        s += summary.left(1).toUpper() + summary.mid(1) + QStringLiteral(".\n");
    if (!details.isEmpty())
        s += details + (details.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"));
    for (const Option& o : options) {
        const QString left = o.kind == OptionKind::Flag ? o.name : o.name + QLatin1Char(' ') + o.valueName;
        s += QStringLiteral("  ") + left.leftJustified(20) + QLatin1Char(' ') + o.help + QLatin1Char('\n');
    }
    return s;
}

QDate Invocation::date(const QString& option) const
{
    return has(option) ? QDate::fromString(text(option), QStringLiteral("dd/MM/yyyy")) : QDate();
}

int Invocation::integer(const QString& option, int fallback) const
{
    bool ok = false;
    const int v = text(option).toInt(&ok);
    return ok ? v : fallback;
}

CommandRegistration::CommandRegistration(Command command)
{
    CommandTable::instance().add(std::move(command));
}

}  // namespace rh::cli
