#pragma once
// The table of rh-cli commands (filled by CommandRegistration, see
// cli/command.h) and the parser that runs one of them.
//
//   CommandTable::instance().run({"report", "agendamento", "--date", …}, options);

#include "cli/command.h"

#include <memory>
#include <vector>

namespace rh::cli {

class CommandTable {
public:
    static CommandTable& instance();

    void add(Command command);
    // Commands ordered by name.
    std::vector<const Command*> commands() const;
    // The command named by the first words of `args` (the longest match);
    // `used` tells how many words it took.
    const Command* find(const QStringList& args, int* used = nullptr) const;

    // The "Comandos:" part of rh-cli --help.
    QString commandList() const;

    // Finds the command, parses its options (status 2 on a mistake, with
    // the reason and the usage on stderr), logs in when the command needs
    // it (status 1 on refusal) and runs it. "--help" after the command
    // prints its usage.
    int run(const QStringList& args, const Options& global) const;
    // Only the parsing, for tests: false with the reason in `error`.
    static bool parse(const Command& command, const QStringList& args, Invocation& into, QString* error);

private:
    // No command of that name: "rh-cli report" alone lists the reports
    // (status 0), an unknown name is refused with the list (status 2).
    int listFamily(const QStringList& args) const;

    std::vector<std::unique_ptr<Command>> commands_;
};

}  // namespace rh::cli
