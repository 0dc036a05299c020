/*
 * Registers "report medidas", which saves or prints the company's uniform-measurements summary as
 * a PDF. run selects the rows of the current company for the chosen function groups and category,
 * then hands the report to savePdf.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "employees/uniforms/qr_medidas1.h"

namespace rh::cli {

namespace {

// Every category (colour) of the form's list.
constexpr int kAllCategories = 5;

int run(Invocation& in)
{
    QList<int> groups = in.choices(QStringLiteral("--groups"));
    // With no --groups, all five groups 0 to 4 are selected.
    if (groups.isEmpty())
        groups = {0, 1, 2, 3, 4};
    AppContext& ctx = in.context();
    // The default of kAllCategories (5) lies outside the option's 0..4 range, so it is reached
    // only when --category is omitted.
    Tqr_medidas1 qr(ctx.session, ctx.clock.today(), in.integer(QStringLiteral("--category"), kAllCategories));
    qr.select(ctx.db, ctx.session.empresa.str(), groups);
    return savePdf(in, qr);
}

// The menu item has no rights position: every logged-in user may run it.
const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("medidas")},
    .summary = QStringLiteral("resumo de medidas de uniformes da empresa em PDF"),
    .options = {choiceListOption(QStringLiteral("--groups"),
                                 {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4")},
                                 QStringLiteral("grupos de função (padrão: todos)")),
                integerOption(QStringLiteral("--category"), QStringLiteral("0..4"),
                              QStringLiteral("categoria (cor); padrão: todas"))
                    .between(0, 4),
                pdfOption(), printOption()},
    .details = QStringLiteral(
        "Grava em PDF o \"Resumo de Medidas de Uniformes\" da empresa: grupos de função 0 Administração,\n"
        "1 Operacional, 2 Motorista, 3 Cobrador, 4 Manutencao."),
    .check = pdfOrPrint,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
