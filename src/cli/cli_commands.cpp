/*
 * Dispatches the commands that still read their own arguments. A "report" command is chosen by its
 * first argument, which is dropped before the rest is passed on. An unmatched command prints a
 * message and returns 2.
 */
#include "cli/cli_commands.h"

namespace rh::cli {

int runCommand(const QString& command, const QStringList& args, const Options& opt)
{
    if (command == u"init-demo")
        return cmdInitDemo(args);
    if (command == u"check-schema")
        return cmdCheckSchema(args, opt);
    // value(0) is empty when there are no arguments, so "report" alone falls through to the
    // unknown-command message.
    if (command == u"report" && args.value(0) == u"agendamento")
        return cmdReportAgendamento(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"candidatos")
        return cmdReportCandidatos(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"encaminhamento")
        return cmdReportEncaminhamento(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"ficha")
        return cmdReportFicha(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"provisao")
        return cmdReportProvisao(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"funcionarios")
        return cmdReportFuncionarios(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"admdem")
        return cmdReportAdmDem(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"freoco")
        return cmdReportFreoco(args.mid(1), opt);
    if (command == u"report" && args.value(0) == u"vencimentos")
        return cmdReportVencimentos(args.mid(1), opt);
    err() << QStringLiteral("Comando desconhecido: %1 (veja rh-cli --help)").arg(command) << Qt::endl;
    return 2;
}

}  // namespace rh::cli
