/*
 * Holds the registered commands and turns the words after the global options into one command run.
 * run finds the longest matching command and answers "--help". It then parses the rest against the
 * command's options through parse and checkedValue, applies the command's check, logs in when
 * needed and calls run, mapping each failure to an exit status. checkedValue normalizes values to
 * what Invocation's readers expect: dates as "dd/MM/yyyy", times as "hh:mm", whole numbers,
 * declared choice words and absolute paths. When no command matches, listFamily lists the commands
 * that share the first word.
 */
#include "cli/command_table.h"

#include "core/database.h"
#include "core/date_field_rule.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace rh::cli {

namespace {

// "hh:mm" with hours below 24 and minutes below 60 ("9:30" reads 09:30);
// empty when the text is no time of day.
QString readTime(const QString& text)
{
    // One or two hour digits but exactly two minute digits, so "9:30" matches and "9:3" does not;
    // ranges are checked afterwards.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    // "24:00" and "12:60" fit the pattern but are refused here.
    if (h > 23 || min > 59)
        return {};
    // Hours and minutes are zero-padded, so "9:30" becomes "09:30".
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(min, 2, 10, QLatin1Char('0'));
}

// The value in the form the command reads it; empty with `error` set when
// the text is not of the option's kind.
QString checkedValue(const Option& o, const QString& value, QString* error)
{
    switch (o.kind) {
    case OptionKind::Date: {
        const QDate d = readDate(value);
        if (!d.isValid()) {
            *error = DateFieldRule::refusedMessage() + QStringLiteral(" (%1)").arg(value);
            return {};
        }
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case OptionKind::Time: {
        const QString t = readTime(value);
        // An empty result is the failure signal, so the caller sees both an empty value and a set
        // error.
        if (t.isEmpty())
            *error = QStringLiteral("Hora informada, incoerente: %1 (use hh:mm)").arg(value);
        return t;
    }
    case OptionKind::Integer: {
        bool ok = false;
        const int v = value.trimmed().toInt(&ok);
        // A failed toInt and an out-of-range number share one message. When maximum is left at the
        // int maximum, only the lower bound is named; with minimum 1 the text reads "a partir de
        // 1".
        if (!ok || v < o.minimum || v > o.maximum) {
            *error = invalidValue(o.name, value,
                                  o.maximum == std::numeric_limits<int>::max()
                                      ? QStringLiteral("um número inteiro a partir de %1").arg(o.minimum)
                                      : QStringLiteral("um número de %1 a %2").arg(o.minimum).arg(o.maximum));
            return {};
        }
        return QString::number(v);
    }
    case OptionKind::Choice: {
        QStringList chosen;
        // A plain choice is matched whole. A list splits on commas and drops empty pieces, so
        // "a,,b" gives two words.
        const QStringList parts = o.list ? value.split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList{value};
        for (const QString& part : parts) {
            const auto it = std::find_if(o.choices.begin(), o.choices.end(), [&](const QString& c) {
                // Each piece is trimmed and compared case-insensitively, but the declared spelling
                // is stored: " FERIAS" against a declared "ferias" stores "ferias".
                return c.compare(part.trimmed(), Qt::CaseInsensitive) == 0;
            });
            if (it == o.choices.end()) {
                *error = invalidValue(o.name, part.trimmed(), alternatives(o.choices));
                return {};
            }
            // Duplicates are dropped, keeping the order of first appearance.
            if (!chosen.contains(*it))
                chosen << *it;
        }
        // Reached when nothing remains after splitting: an empty value, or "," for a list.
        if (chosen.isEmpty()) {
            *error = invalidValue(o.name, value, alternatives(o.choices));
            return {};
        }
        return chosen.join(QLatin1Char(','));
    }
    case OptionKind::File:
        // An empty path would resolve to the working directory through QFileInfo, so it is refused
        // first.
        if (value.trimmed().isEmpty()) {
            *error = QStringLiteral("Falta o valor de %1").arg(o.name);
            return {};
        }
        // A relative path is resolved against the current working directory at parse time.
        return QFileInfo(value).absoluteFilePath();
    case OptionKind::Text:
    case OptionKind::Flag:
        break;
    }
    // Text values are stored exactly as typed, without trimming.
    return value;
}

}  // namespace

CommandTable& CommandTable::instance()
{
    // A function-local static, built on first use, so static registrations in other files may call
    // it in any order.
    static CommandTable table;
    return table;
}

void CommandTable::add(Command command)
{
    // Each Command sits behind a unique_ptr at a fixed address, so pointers from commands() and
    // find stay valid as more commands are added.
    commands_.push_back(std::make_unique<Command>(std::move(command)));
}

std::vector<const Command*> CommandTable::commands() const
{
    std::vector<const Command*> list;
    for (const auto& c : commands_)
        list.push_back(c.get());
    // Only this returned list is sorted by joined name; commands_ keeps registration order.
    std::sort(list.begin(), list.end(), [](const Command* a, const Command* b) { return a->name() < b->name(); });
    return list;
}

const Command* CommandTable::find(const QStringList& args, int* used) const
{
    const Command* best = nullptr;
    for (const auto& c : commands_) {
        const qsizetype n = c->words.size();
        // Skips commands longer than args and any no longer than the current best, so only a
        // strictly longer prefix replaces it. With "report" and "report x" both registered,
        // "report x --pdf f" picks "report x" in either registration order; among equal lengths
        // the first registered wins.
        if (n > args.size() || (best && n <= best->words.size()))
            continue;
        if (args.mid(0, n) == c->words)
            best = c.get();
    }
    if (used)
        *used = best ? int(best->words.size()) : 0;
    return best;
}

QString CommandTable::commandList() const
{
    QString s = QStringLiteral("Comandos:\n");
    for (const Command* c : commands()) {
        s += QStringLiteral("  ") + c->synopsis() + QLatin1Char('\n');
        // Marks the commands that run without --company and --user.
        s += QStringLiteral("      ") + c->summary + (c->login ? QString() : QStringLiteral(" (não exige login)"))
             + QLatin1Char('\n');
    }
    return s;
}

bool CommandTable::parse(const Command& command, const QStringList& argsIn, Invocation& into, QString* error)
{
    // Works on a copy so words can be taken off the front.
    QStringList args = argsIn;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (!a.startsWith(QLatin1String("--"))) {
            // A word without "--" is a plain argument wherever it stands. Their count is capped at
            // required plus optional names.
            if (into.arguments().size() >= command.arguments.size() + command.optionalArguments.size()) {
                *error = QStringLiteral("Argumento inesperado: %1").arg(a);
                return false;
            }
            into.addArgument(a);
            continue;
        }
        const auto it = std::find_if(command.options.begin(), command.options.end(),
                                     [&](const Option& o) { return o.name == a; });
        if (it == command.options.end()) {
            *error = QStringLiteral("Opção desconhecida: %1").arg(a);
            return false;
        }
        if (it->kind == OptionKind::Flag) {
            // Flags store "1"; flag() only asks has().
            into.setValue(a, QStringLiteral("1"));
            continue;
        }
        // An optional-value option stands alone when it is last or the next word starts with "--".
        // It is stored empty so has() is still true: "--print --normal" keeps --print with no
        // queue.
        if (it->optionalValue && (args.isEmpty() || args.first().startsWith(QLatin1String("--")))) {
            into.setValue(a, QString());
            continue;
        }
        // For every other kind the next word is taken as the value whatever it looks like,
        // including one starting with "--".
        if (args.isEmpty()) {
            *error = QStringLiteral("Falta o valor de %1").arg(a);
            return false;
        }
        QString problem;
        const QString value = checkedValue(*it, args.takeFirst(), &problem);
        // The test is on problem, not value, because a Text value may legitimately be empty.
        if (!problem.isEmpty()) {
            *error = problem;
            return false;
        }
        into.setValue(a, value);
    }
    // Required options are checked only after every word, so their position does not matter. The
    // first missing one in declaration order is reported.
    for (const Option& o : command.options)
        if (o.required && !into.has(o.name)) {
            *error = QStringLiteral("Falta a opção %1").arg(o.name);
            return false;
        }
    // Only required arguments must be present; the first missing is named. With {"A","B"} declared
    // and one given, the message names "B".
    if (into.arguments().size() < command.arguments.size()) {
        *error = QStringLiteral("Falta o argumento %1").arg(command.arguments.at(into.arguments().size()));
        return false;
    }
    return true;
}

int CommandTable::listFamily(const QStringList& args) const
{
    // "rh-cli report" alone (or with --help) lists the reports; a report
    // that does not exist is a mistake, told with the same list.
    const QString word = args.value(0);
    QString list;
    // Only multi-word commands whose first word matches are listed, so single-word commands never
    // form a family.
    for (const Command* c : commands())
        if (c->words.size() > 1 && c->words.first() == word)
            list += QStringLiteral("  ") + c->synopsis() + QStringLiteral("\n      ") + c->summary + QLatin1Char('\n');
    // No family for the word means an unknown command: status 2 with a pointer to --help.
    if (list.isEmpty()) {
        err() << QStringLiteral("Comando desconhecido: %1 (veja rh-cli --help)").arg(word) << Qt::endl;
        return kUsage;
    }
    const QString title = word == u"report" ? QStringLiteral("Relatórios") : word == u"export" ? QStringLiteral("Exportações")
                                                                             : QStringLiteral("Comandos");
    list = title + QStringLiteral(" (\"rh-cli %1 NOME --help\" mostra as opções de cada um):\n").arg(word) + list;
    const QString next = args.value(1);
    // "rh-cli report" alone or with "--help" lists the family with status 0. Any other word after
    // it, including a report that does not exist, is refused with the list and status 2.
    if (next.isEmpty() || next == u"--help") {
        out() << list << Qt::flush;
        return kDone;
    }
    err() << QStringLiteral("%1 desconhecido: %2").arg(word == u"export" ? QStringLiteral("Tipo de exportação")
                                                      : word == u"report" ? QStringLiteral("Relatório")
                                                                          : QStringLiteral("Comando"),
                                                      next)
          << Qt::endl
          << list << Qt::flush;
    return kUsage;
}

int CommandTable::run(const QStringList& args, const Options& global) const
{
    int used = 0;
    const Command* command = find(args, &used);
    // No prefix matched any command, so the first word is treated as a family name.
    if (!command)
        return listFamily(args);
    const QStringList rest = args.mid(used);
    // "--help" anywhere after the command words wins before parsing, so usage prints even when
    // other options are wrong or missing.
    if (rest.contains(QStringLiteral("--help"))) {
        out() << command->usage() << Qt::flush;
        return kDone;
    }
    Invocation in(*command, global);
    QString error;
    // Parse errors print the reason and usage here; a failing check has already printed its own
    // through refuse, so only the status is returned.
    if (!parse(*command, rest, in, &error)) {
        err() << error << Qt::endl << command->usage() << Qt::flush;
        return kUsage;
    }
    // The check runs before login, so a mistake across options never costs a password prompt.
    if (command->check && !command->check(in))
        return kUsage;
    // Declared outside the if so the session outlives command->run; Invocation holds only the raw
    // pointer.
    std::unique_ptr<CliSession> session;
    if (command->login) {
        session = CliSession::login(global, command->rightsPosition);
        // A null session ends with status 1 and no message from this function.
        if (!session)
            return kFailed;
        in.setSession(session.get());
    }
    try {
        return command->run(in);
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return kFailed;
    }
}

}  // namespace rh::cli
