#include "cli/command.h"
#include "schema/demo_data.h"

namespace rh::cli {

namespace {

int run(Invocation& in)
{
    demo::DemoOptions o;
    o.employeesPerCompany = in.integer(QStringLiteral("--employees"), 2000);
    o.candidates = in.integer(QStringLiteral("--candidates"), o.candidates);
    o.seed = quint32(in.integer(QStringLiteral("--seed"), int(o.seed)));
    o.beforeUpgrade = in.flag(QStringLiteral("--before-upgrade"));
    const QString file = in.argument(0);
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

const CommandRegistration reg({
    .words = {QStringLiteral("init-demo")},
    .summary = QStringLiteral("cria um banco SQLite de demonstração"),
    .options = {integerOption(QStringLiteral("--employees"), QStringLiteral("N"),
                              QStringLiteral("funcionários no total (padrão: 2000)")),
                integerOption(QStringLiteral("--candidates"), QStringLiteral("M"),
                              QStringLiteral("candidatos (padrão: 2000)")),
                integerOption(QStringLiteral("--seed"), QStringLiteral("S"),
                              QStringLiteral("semente do gerador (padrão: 1)")),
                flagOption(QStringLiteral("--before-upgrade"),
                           QStringLiteral("banco como era antes das tabelas próprias do RH"))},
    .arguments = {QStringLiteral("ARQUIVO")},
    .details = QStringLiteral("O banco é novo e completo; um arquivo existente não é sobrescrito."),
    .login = false,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
