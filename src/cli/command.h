#pragma once
// One rh-cli command = a declaration plus a function. Put each command in
// its own file of src/cli; the file registers it when the program starts,
// and `rh-cli --help` lists it:
//
//   #include "cli/command.h"
//   #include "cli/standard_options.h"
//   namespace rh::cli {
//   namespace {
//   int run(Invocation& in)
//   {
//       Tqr_x qr(in.context().session, in.context().clock.today());
//       qr.select(in.db(), in.date("--inicio"), in.date("--fim"));  // DbError → exit 1
//       return savePdf(in, qr);
//   }
//   const CommandRegistration reg({
//       .words = {"report", "x"},
//       .summary = "grava em PDF o relatório X",
//       .options = {dateOption("--inicio", "primeiro dia").needed(),
//                   dateOption("--fim", "último dia").needed(),
//                   choiceOption("--kind", {"ferias", "13"}, "tipo"), pdfOption().needed()},
//       .rightsPosition = 42,
//       .run = run,
//   });
//   }  // namespace
//   }  // namespace rh::cli
//
// The parser checks every option before logging in: unknown options, a
// missing value, a date that is no date (the date field's message), a bad
// time, a number out of its range or a word that is none of the option's
// choices (the message names the choices) end the run with status 2 and
// the command's usage, and so does a `check` that answers false (checks
// across options; `refuse` says why). A command with `login` logs in as
// the login panel does (password from RH_PASSWORD or asked), checks
// `rightsPosition` and runs; refusal ends with status 1. A DbError
// escaping `run` prints its text, status 1.

#include "cli/cli_context.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <vector>

namespace rh::cli {

// Exit statuses of rh-cli (listed by `rh-cli --help`).
enum ExitStatus {
    kDone = 0,      // the command did its work
    kFailed = 1,    // login refused, the database or a file failed
    kUsage = 2,     // an option or value the command does not take
    kNotEmpty = 3,  // init-demo: the configured database already holds RH tables
};

// How an option is written and checked.
enum class OptionKind {
    Flag,      // --normal
    Text,      // --name VALUE, as typed
    Integer,   // --seed N, a whole number within [minimum, maximum]
    Date,      // --date dd/mm/aaaa (also d/m/aaaa)
    Time,      // --time hh:mm (also h:mm); read back as "hh:mm"
    File,      // --pdf FILE (or a folder); read back as an absolute path
    Choice,    // --kind WORD, one of `choices` (or several, comma separated, with `list`)
};

struct Option {
    QString name{};      // "--date"
    OptionKind kind = OptionKind::Flag;
    QString valueName{}; // "dd/mm/aaaa", shown in the usage
    QString help{};      // one line for the command's help
    bool required = false;
    QStringList choices{};  // Choice: the words it takes (any case)
    bool list = false;      // Choice: several words, comma separated
    bool repeatable = false;  // may be given more than once (Text)
    bool optionalValue = false;  // Text: the value may be left out ("--print" or "--print FILA")
    int minimum = 0;        // Integer
    int maximum = std::numeric_limits<int>::max();

    // The same option, required.
    Option needed() const { Option o = *this; o.required = true; return o; }
    // The same option, taken more than once.
    Option repeated() const { Option o = *this; o.repeatable = true; return o; }
    // An Integer option that takes only numbers from `low` to `high`.
    Option between(int low, int high) const { Option o = *this; o.minimum = low; o.maximum = high; return o; }
};

Option flagOption(const QString& name, const QString& help);
Option valueOption(const QString& name, const QString& valueName, const QString& help);
Option integerOption(const QString& name, const QString& valueName, const QString& help);
Option dateOption(const QString& name, const QString& help);
Option timeOption(const QString& name, const QString& help);
Option fileOption(const QString& name, const QString& help);
// "--dir PASTA"; read back as an absolute path.
Option folderOption(const QString& name, const QString& help);
// "--kind admitted|dismissed".
Option choiceOption(const QString& name, const QStringList& choices, const QString& help);
// "--groups 0,1,2": any of the choices, comma separated.
Option choiceListOption(const QString& name, const QStringList& choices, const QString& help);

// The day of a date option: "05/03/2024" or "5/3/2024"; a null date when
// the text is none. The one reading of dates in rh-cli.
QDate readDate(const QString& text);

// "a, b ou c".
QString alternatives(const QStringList& words);
// "Valor inválido para --kind: sacked (use admitted ou dismissed)".
QString invalidValue(const QString& option, const QString& value, const QString& expected);

class Invocation;

struct Command {
    QStringList words{};           // {"report", "agendamento"}
    QString summary{};             // one line for rh-cli --help
    std::vector<Option> options{};
    QStringList arguments{};       // names of the plain arguments ("ARQUIVO"), all required
    QStringList optionalArguments{};  // plain arguments after those, each may be left out
    QString details{};             // more lines for `rh-cli COMMAND --help`
    bool login = true;             // needs --company/--user and a password
    int rightsPosition = 0;        // access-rights position checked after login (0: none)
    // Checks across options, before logging in (one of two outputs, …);
    // false ends with status 2, the function having said why (refuse).
    std::function<bool(Invocation&)> check{};
    std::function<int(Invocation&)> run{};

    QString name() const { return words.join(QLatin1Char(' ')); }
    // "report agendamento --date dd/mm/aaaa [--time hh:mm] --pdf ARQUIVO"
    QString synopsis() const;
    // The full help: "Uso: rh-cli …", the summary, details and options.
    QString usage() const;
};

// The parsed arguments of one run of a command.
class Invocation {
public:
    Invocation(const Command& command, const Options& global) : command_(command), global_(global) {}

    const Command& command() const { return command_; }
    const Options& global() const { return global_; }

    bool has(const QString& option) const { return values_.contains(option); }
    bool flag(const QString& option) const { return has(option); }
    // The value as read (File: absolute path; Date: "dd/mm/yyyy"; Time:
    // "hh:mm"; Choice: the word as declared); empty when absent.
    QString text(const QString& option) const { return values_.value(option); }
    // Date options; a null date when absent.
    QDate date(const QString& option) const;
    int integer(const QString& option, int fallback) const;
    // Choice options: the position of the chosen word in `choices`, or
    // `fallback` when absent.
    int choice(const QString& option, int fallback = -1) const;
    // Choice lists: the positions of the words given, each once, in the
    // order of `choices`; empty when absent.
    QList<int> choices(const QString& option) const;
    // Every value of a repeatable option, in the order given.
    QStringList values(const QString& option) const;
    // Plain arguments in order.
    const QStringList& arguments() const { return arguments_; }
    QString argument(int i) const { return arguments_.value(i); }

    // The logged-in session (commands with `login` only).
    CliSession& session() { return *session_; }
    AppContext& context() { return session_->context(); }
    Database& db() { return session_->db(); }

    // Set by the parser (a repeatable option gathers its values).
    void setValue(const QString& option, const QString& value);
    void addArgument(const QString& a) { arguments_ << a; }
    void setSession(CliSession* s) { session_ = s; }

private:
    const Option* option(const QString& name) const;

    const Command& command_;
    const Options& global_;
    QHash<QString, QString> values_;
    QStringList arguments_;
    CliSession* session_ = nullptr;
};

// A `check` that finds the options do not fit together: prints `message`
// and the command's usage on stderr and answers false (status 2).
bool refuse(Invocation& in, const QString& message);

// Adds a command to the table when the program starts (a static object in
// the command's file).
struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

}  // namespace rh::cli
