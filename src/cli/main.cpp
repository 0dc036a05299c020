#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "core/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace rh::cli;

namespace {

const char* kUsage =
    "Uso: rh-cli [--config ARQUIVO] [--company CODIGO] [--user CODIGO] COMANDO [OPÇÕES]\n"
    "\n"
    "Comandos:\n"
    "  init-demo [--employees N] [--candidates M] [--seed S] [--before-upgrade] ARQUIVO\n"
    "      cria um banco SQLite de demonstração (não exige login)\n"
    "  check-schema\n"
    "      executa a verificação de tabelas e índices e mostra os contadores\n"
    "  report agendamento --date dd/mm/aaaa [--time hh:mm] --pdf ARQUIVO\n"
    "      grava em PDF o agendamento para teste/entrevista do dia\n"
    "  report candidatos [filtros] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "      grava o relatório de candidatos em texto de 132 colunas ou em PDF\n"
    "  report encaminhamento --kind TIPO --consulta dd/mm/aaaa --medico COD [--from D --to D]\n"
    "         [--numbers N,N,...] [--candidates] --pdf ARQUIVO\n"
    "      grava em PDF as cartas de encaminhamento para exame médico\n"
    "  report ficha (--numero N | --nome NOME) [--layout 1|2] --pdf ARQUIVO\n"
    "      grava em PDF a ficha do candidato\n"
    "  report provisao --ref dd/mm/aaaa [--kind ferias|13] [--overdue] [--proportional]\n"
    "         [--no-leave-deduction] [--order ccreg|ccnome|ccadm|avos] [--cc-from CC] [--cc-to CC]\n"
    "         [--no-header] [--cc-totals] [--no-grand-total] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "      provisão de férias e 13º salário: listagem em texto ou relatório em PDF\n"
    "  report funcionarios --model N [--conditions CC,CC] [--inhibit-dismissed] [--show-salaries]\n"
    "      [--f1 X ... --f12 Y] [--normal] (--text ARQUIVO [--figures ARQUIVO] | --pdf ARQUIVO [--summary-pdf ARQUIVO])\n"
    "      emite um modelo do cadastro de funcionários (listagem texto e resumo, ou PDF)\n"
    "  report admdem --kind admitted|dismissed --from dd/mm/aaaa --to dd/mm/aaaa [...] (--text|--pdf) ARQUIVO\n"
    "      admitidos ou demitidos no período (listagem FOL_<usuario>.608 ou PDF)\n"
    "  report freoco --from dd/mm/aaaa --to dd/mm/aaaa --codes C[,C...] [...] (--text|--pdf) ARQUIVO\n"
    "      frequência por ocorrência (listagem FOL_<usuario>.193 ou PDF)\n"
    "  report vencimentos --kind 1..6 [--date dd/mm/aaaa] [--date2 dd/mm/aaaa] [--n N] [...] --pdf ARQUIVO\n"
    "      controle de vencimentos em PDF\n"
    "      (cada comando report mostra as suas opções com --help)\n"
    "\n"
    "Opções globais:\n"
    "  --config ARQUIVO   arquivo de configuração (padrão: rh.ini ao lado do programa)\n"
    "  --company CODIGO   empresa do login (\"1\" vale \"001\")\n"
    "  --user CODIGO      usuário do login; a senha vem de RH_PASSWORD ou é pedida\n"
    "  --help, --version\n";

}  // namespace

int main(int argc, char** argv)
{
    // Reports are painted with fonts: a GUI application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    // Without a desktop session there is no runtime folder; give Qt one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/rh-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
#endif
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
        if (a == u"--help") { out() << QString::fromUtf8(kUsage) << Qt::flush; return 0; }
        if (a == u"--version") { out() << "rh-cli 1.09.000" << Qt::endl; return 0; }
        if (a == u"--config") opt.config = QFileInfo(value()).absoluteFilePath();
        else if (a == u"--company") opt.company = value();
        else if (a == u"--user") opt.user = value();
        else {
            err() << QStringLiteral("Opção desconhecida: %1").arg(a) << Qt::endl << QString::fromUtf8(kUsage);
            return 2;
        }
    }
    if (args.isEmpty()) {
        err() << QString::fromUtf8(kUsage) << Qt::flush;
        return 2;
    }
    const QString command = args.takeFirst();
    return runCommand(command, args, opt);
}
