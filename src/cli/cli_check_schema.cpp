/*
 * Implements "check-schema": it runs the upgrade script through SchemaCheck and prints, for each
 * of four kinds of action, how many were done and how many succeeded. A database opened read-only
 * is refused before anything runs. When the check stops on an error, the failing statement and the
 * error are printed and the command fails.
 */
#include "cli/command.h"
#include "schema/schema.h"
#include "startup/schema_check.h"

namespace rh::cli {

namespace {

int run(Invocation& in)
{
    // The file is another RH program's: verifying would write into it.
    if (in.session().refusesWriting(QStringLiteral("A verificação grava")))
        return kFailed;
    SchemaCheck check(in.db());
    const auto c = check.run(schema::upgradeScript());
    // The order must match the indices of c.done and c.ok.
    const char* rows[4] = {"Criação de Tabelas", "Criação de Índices", "Alteração de Tabelas", "Atualizações (Update)"};
    // Width -24 pads on the right (left-aligned); 9 and 5 pad on the left.
    out() << QStringLiteral("%1 %2 %3").arg(QStringLiteral("AÇÃO"), -24).arg(QStringLiteral("REALIZADA"), 9).arg(QStringLiteral("OK"), 5)
          << Qt::endl;
    for (int i = 0; i < 4; ++i)
        out() << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(rows[i]), -24).arg(c.done[i], 9).arg(c.ok[i], 5) << Qt::endl;
    // A non-empty error means the script stopped; the counters above show how far it got.
    if (!c.error.isEmpty()) {
        err() << QStringLiteral("A verificação foi interrompida em \"%1...\": o banco de dados não gravou o comando.")
                     .arg(c.failedStatement)
              << Qt::endl
              << c.error << Qt::endl;
        return kFailed;
    }
    out() << QStringLiteral("Fim da Verificação") << Qt::endl;
    return kDone;
}

// The menu item is open to every logged-in user.
const CommandRegistration reg({
    .words = {QStringLiteral("check-schema")},
    .summary = QStringLiteral("executa a verificação de tabelas e índices e mostra os contadores"),
    .run = run,
});

}  // namespace

}  // namespace rh::cli
