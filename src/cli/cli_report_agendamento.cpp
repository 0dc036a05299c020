#include "cli/command.h"
#include "cli/standard_options.h"
#include "recruitment/scheduling/qr_agendamento.h"

namespace rh::cli {

namespace {

// Registers "report agendamento", open to every logged-in user, which saves to PDF the test and
// interview schedule of one day, optionally limited to one hour.
int run(Invocation& in)
{
    AppContext& ctx = in.context();
    // The report gets --date both as typed and, for the selection, as a parsed date together with
    // the --time text.
    const QString dia = in.text(QStringLiteral("--date"));
    Tqr_agendamento qr(ctx.session, ctx.clock.today(), dia);
    qr.select(ctx.db, in.date(QStringLiteral("--date")), in.text(QStringLiteral("--time")));
    return savePdf(in, qr);
}

// The menu item has no rights position: every logged-in user may run it.
const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("agendamento")},
    .summary = QStringLiteral("grava em PDF o agendamento para teste/entrevista do dia"),
    .options = {dateOption(QStringLiteral("--date"), QStringLiteral("dia dos agendamentos")).needed(),
                timeOption(QStringLiteral("--time"), QStringLiteral("só os agendamentos desta hora")),
                pdfOption(), printOption()},
    .details = QStringLiteral("Relatório \"Agendamento para Teste/Entrevista\" do dia (e da hora, se informada)."),
    .check = pdfOrPrint,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
