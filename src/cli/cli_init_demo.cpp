#include "cli/cli_commands.h"
#include "schema/demo_data.h"

namespace rh::cli {

namespace {
const char* kInitDemoHelp =
    "Uso: rh-cli init-demo [--employees N] [--candidates M] [--seed S] [--before-upgrade] ARQUIVO\n"
    "Cria um banco SQLite novo e completo de demonstração (não sobrescreve arquivo existente).\n"
    "  --employees N      funcionários no total (padrão: 2000)\n"
    "  --candidates M     candidatos (padrão: 2000)\n"
    "  --seed S           semente do gerador (padrão: 1)\n"
    "  --before-upgrade   banco como era antes das tabelas próprias do RH\n";
}  // namespace

int cmdInitDemo(const QStringList& argsIn)
{
    QStringList args = argsIn;
    demo::DemoOptions o;
    o.employeesPerCompany = 2000;
    QString file;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        auto number = [&](int* target) {
            bool ok = false;
            const int v = args.isEmpty() ? -1 : args.takeFirst().toInt(&ok);
            if (!ok || v < 0) {
                err() << QStringLiteral("Valor inválido para %1").arg(a) << Qt::endl;
                return false;
            }
            *target = v;
            return true;
        };
        if (a == u"--help") { out() << kInitDemoHelp << Qt::flush; return 0; }
        if (a == u"--employees") { if (!number(&o.employeesPerCompany)) return 2; }
        else if (a == u"--candidates") { if (!number(&o.candidates)) return 2; }
        else if (a == u"--seed") { int s = 0; if (!number(&s)) return 2; o.seed = quint32(s); }
        else if (a == u"--before-upgrade") o.beforeUpgrade = true;
        else if (a.startsWith(QLatin1String("--"))) {
            err() << QStringLiteral("Opção desconhecida: %1").arg(a) << Qt::endl << kInitDemoHelp;
            return 2;
        } else if (file.isEmpty()) file = a;
        else { err() << kInitDemoHelp; return 2; }
    }
    if (file.isEmpty()) {
        err() << kInitDemoHelp;
        return 2;
    }
    const demo::DemoResult r = demo::createDemoDatabase(file, o);
    if (!r.ok) {
        err() << r.error << Qt::endl;
        return 1;
    }
    out() << QStringLiteral("Banco de demonstração criado: %1").arg(file) << Qt::endl;
    out() << QStringLiteral("Logins (empresa, usuário, senha):") << Qt::endl;
    for (const auto& l : r.logins)
        out() << QStringLiteral("  %1  %2  %3  %4").arg(l.company, l.user.leftJustified(8),
                                                          (l.password.isEmpty() ? QStringLiteral("(vazia)") : l.password).leftJustified(8),
                                                          l.rights)
              << Qt::endl;
    return 0;
}

}  // namespace rh::cli
