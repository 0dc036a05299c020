#include "cli/cli_commands.h"

namespace rh::cli {

int runCommand(const QString& command, const QStringList& args, const Options& opt)
{
    Q_UNUSED(opt);
    if (command == u"init-demo")
        return cmdInitDemo(args);
    err() << QStringLiteral("Comando desconhecido: %1 (veja rh-cli --help)").arg(command) << Qt::endl;
    return 2;
}

}  // namespace rh::cli
