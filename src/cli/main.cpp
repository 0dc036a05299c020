#include "cli/command_table.h"
#include "cli/cli_context.h"
#include "core/config_lookup.h"
#include "core/message_log.h"
#include "core/runtime_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

using namespace rh::cli;

namespace {

QString usage()
{
    return QStringLiteral("Uso: rh-cli [--config ARQUIVO] [--company CODIGO] [--user CODIGO] COMANDO [OPÇÕES]\n\n")
           + CommandTable::instance().commandList()
           + QStringLiteral("\n"
                            "Opções globais:\n"
                            "  --config ARQUIVO   arquivo de configuração (padrão: rh.ini ao lado do programa, senão\n"
                            "                     ~/.config/rh/rh.ini, senão /etc/rh/rh.ini)\n"
                            "  --company CODIGO   empresa do login (\"1\" vale \"001\")\n"
                            "  --user CODIGO      usuário do login; a senha vem de RH_PASSWORD ou é pedida\n"
                            "  --help, --version\n"
                            "\"rh-cli COMANDO --help\" mostra as opções de um comando; \"rh-cli report\" lista os relatórios.\n"
                            "\n"
                            "Saída (código de retorno):\n"
                            "  0  comando concluído\n"
                            "  1  falha: login recusado, erro do banco de dados, arquivo que não pôde ser lido ou\n"
                            "     gravado (disco cheio, limite de tamanho de arquivo…); a mensagem diz o motivo\n"
                            "  2  uso incorreto: comando, opção ou valor que o comando não aceita\n"
                            "  3  init-demo: o banco de dados da configuração já tem tabelas do RH (nada foi alterado)\n");
}

// Whether what the command printed reached its standard output (a full
// disk or a closed pipe loses it); says so on stderr when not.
bool outputWritten()
{
    out().flush();
    const bool ok = out().status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!ok)
        err() << QStringLiteral("Não foi possível escrever a saída do comando (disco cheio ou saída fechada).")
              << Qt::endl;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A file that reaches the size limit (ulimit -f) fails its write with
    // EFBIG instead of ending the program without a word: the command
    // reports it and ends with status 1.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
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
    // rh.ini beside the program, then the user's, then the system's.
    rh::ConfigChoice config = rh::findConfig(QDir(opt.programDir).filePath(QStringLiteral("rh")));
    bool version = false;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString a = args.takeFirst();
        auto value = [&]() -> QString {
            if (args.isEmpty()) {
                err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
                std::exit(kUsage);
            }
            return args.takeFirst();
        };
        if (a == u"--help") { out() << usage() << Qt::flush; return outputWritten() ? kDone : kFailed; }
        if (a == u"--version") version = true;
        else if (a == u"--config") config = rh::givenConfig(value());
        else if (a == u"--company") opt.company = value();
        else if (a == u"--user") opt.user = value();
        else {
            err() << QStringLiteral("Opção desconhecida: %1").arg(a) << Qt::endl << usage();
            return kUsage;
        }
    }
    opt.config = config.path;
    if (version) {
        out() << "rh-cli 1.09.000" << Qt::endl << rh::describeConfig(config) << Qt::endl;
        return outputWritten() ? kDone : kFailed;
    }
    if (args.isEmpty()) {
        err() << usage() << Qt::flush;
        return kUsage;
    }
    const int status = CommandTable::instance().run(args, opt);
    return outputWritten() ? status : kFailed;
}
