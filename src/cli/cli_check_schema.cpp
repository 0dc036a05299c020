#include "cli/cli_commands.h"
#include "schema/schema.h"
#include "shell/schema_check.h"

namespace rh::cli {

int cmdCheckSchema(const QStringList& args, const Options& opt)
{
    if (args.contains(QStringLiteral("--help"))) {
        out() << "Uso: rh-cli --company C --user U check-schema\n"
                 "Executa o script de verificação de tabelas e índices e mostra os contadores.\n"
              << Qt::flush;
        return 0;
    }
    if (!args.isEmpty()) {
        err() << QStringLiteral("Argumento inesperado: %1").arg(args.first()) << Qt::endl;
        return 2;
    }
    // The menu item is open to every logged-in user.
    auto s = CliSession::login(opt, 0);
    if (!s)
        return 1;
    SchemaCheck check(s->db());
    const auto c = check.run(schema::upgradeScript());
    const char* rows[4] = {"Criação de Tabelas", "Criação de Índices", "Alteração de Tabelas", "Atualizações (Update)"};
    out() << QStringLiteral("%1 %2 %3").arg(QStringLiteral("AÇÃO"), -24).arg(QStringLiteral("REALIZADA"), 9).arg(QStringLiteral("OK"), 5)
          << Qt::endl;
    for (int i = 0; i < 4; ++i)
        out() << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(rows[i]), -24).arg(c.done[i], 9).arg(c.ok[i], 5) << Qt::endl;
    out() << QStringLiteral("Fim da Verificação") << Qt::endl;
    return 0;
}

}  // namespace rh::cli
