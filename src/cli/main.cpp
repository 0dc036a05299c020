#include "cli/command_table.h"
#include "cli/cli_context.h"
#include "core/ini_file.h"
#include "core/message_log.h"
#include "core/runtime_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace rh::cli;

namespace {

QString usage()
{
    return QStringLiteral("Uso: rh-cli [--config ARQUIVO] [--company CODIGO] [--user CODIGO] COMANDO [OPÇÕES]\n\n")
           + CommandTable::instance().commandList()
           + QStringLiteral("\n"
                            "Opções globais:\n"
                            "  --config ARQUIVO   arquivo de configuração (padrão: rh.ini ao lado do programa)\n"
                            "  --company CODIGO   empresa do login (\"1\" vale \"001\")\n"
                            "  --user CODIGO      usuário do login; a senha vem de RH_PASSWORD ou é pedida\n"
                            "  --help, --version\n"
                            "\"rh-cli COMANDO --help\" mostra as opções de um comando.\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Reports are painted with fonts: a GUI application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session there is no runtime folder; Qt is given a
    // private one. The toolkit's and the drivers' own messages go to the
    // log file there, never to the terminal.
    const rh::RuntimeFolder runtime;
    if (!runtime.problem().isEmpty())
        err() << runtime.problem() << Qt::endl;
    if (!runtime.path().isEmpty())
        rh::MessageLog::install(QDir(runtime.path()).filePath(QStringLiteral("rh-cli.log")));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rh-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.09.000"));

    QStringList args = QCoreApplication::arguments().mid(1);
    Options opt;
    opt.programDir = QCoreApplication::applicationDirPath();
    opt.config = rh::configPathFor(QDir(opt.programDir).filePath(QStringLiteral("rh")));
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString a = args.takeFirst();
        auto value = [&]() -> QString {
            if (args.isEmpty()) {
                err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
                std::exit(2);
            }
            return args.takeFirst();
        };
        if (a == u"--help") { out() << usage() << Qt::flush; return 0; }
        if (a == u"--version") { out() << "rh-cli 1.09.000" << Qt::endl; return 0; }
        if (a == u"--config") opt.config = QFileInfo(value()).absoluteFilePath();
        else if (a == u"--company") opt.company = value();
        else if (a == u"--user") opt.user = value();
        else {
            err() << QStringLiteral("Opção desconhecida: %1").arg(a) << Qt::endl << usage();
            return 2;
        }
    }
    if (args.isEmpty()) {
        err() << usage() << Qt::flush;
        return 2;
    }
    return CommandTable::instance().run(args, opt);
}
