/*
 * Registers "report admdem", under rights position 104, which lists the employees admitted or
 * dismissed in a period as a text listing or as a PDF. The check requires exactly one output, a
 * period in order and filter fields that fit the order. run fills AdmDemOptions, then either
 * writes the listing or selects into Tqr_adm_dem and saves it. A database error becomes the common
 * read-failed message.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "reports/admdem/adm_dem_listing.h"
#include "reports/admdem/qr_adm_dem.h"
#include "reports/common/listing_output.h"

namespace rh::cli {

namespace {

// "Emissão dos Admitidos e Demitidos".
constexpr int kRightsPosition = 104;

int run(Invocation& in)
{
    reports::AdmDemOptions o;
    // Index 1 of --kind is "dismissed", so only that word selects the dismissed.
    o.demitidos = in.choice(QStringLiteral("--kind")) == 1;
    o.inicio = in.date(QStringLiteral("--from"));
    o.fim = in.date(QStringLiteral("--to"));
    // Both kinds of dismissal are included unless a --no- flag leaves one out.
    o.semJustaCausa = !in.flag(QStringLiteral("--no-without-cause"));
    o.comJustaCausa = !in.flag(QStringLiteral("--no-with-cause"));
    o.order = employeeOrder(in);
    // The cost centres of this form complete with zeros on the left.
    o.range = employeeRange(in, o.order, CostCentreZeros::Left);
    // The listing is condensed unless --normal is given.
    o.condensada = !in.flag(QStringLiteral("--normal"));
    AppContext& ctx = in.context();
    try {
        // --text is handled first; the check has already allowed just one output.
        if (in.has(QStringLiteral("--text"))) {
            QString error;
            const bool ok = reports::AdmDemListing::write(ctx.db, ctx.session, ctx.clock.today(), o,
                                                          in.text(QStringLiteral("--text")), {}, &error);
            // On failure, error carries the listing's message to listingWritten.
            return listingWritten(in, ok, error);
        }
        // The PDF path builds the report with the same options and today's date from the context
        // clock.
        Tqr_adm_dem qr(ctx.session, ctx.clock.today(), o);
        qr.select(ctx.db);
        return savePdf(in, qr);
    } catch (const DbError&) {
        return failed(reports::readFailedMessage());
    }
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("admdem")},
    .summary = QStringLiteral("admitidos ou demitidos no período (listagem FOL_<usuario>.608 ou PDF)"),
    .options = optionGroups(
        {{choiceOption(QStringLiteral("--kind"), {QStringLiteral("admitted"), QStringLiteral("dismissed")},
                       QStringLiteral("admitidos ou demitidos"))
              .needed(),
          dateOption(QStringLiteral("--from"), QStringLiteral("primeiro dia do período")).needed(),
          dateOption(QStringLiteral("--to"), QStringLiteral("último dia do período")).needed(),
          flagOption(QStringLiteral("--no-without-cause"), QStringLiteral("sem os desligados sem justa causa")),
          flagOption(QStringLiteral("--no-with-cause"), QStringLiteral("sem os desligados com justa causa")),
          employeeOrderOption(true)},
         employeeFilterOptions(),
         {normalOption(), textOption(), pdfOption(), printOption()}}),
    .details = QStringLiteral(
        "Emissão dos Admitidos e Demitidos: a listagem em texto (os mesmos bytes de FOL_<usuario>.608) ou o\n"
        "relatório em PDF. Só contam os filtros da ordem; os centros de custo completam-se com zeros à esquerda."),
    .rightsPosition = kRightsPosition,
    .check =
        [](Invocation& in) {
            // The checks run in order and && stops at the first refusal, so a missing output is
            // reported before a bad period.
            return oneOutput(in) && periodInOrder(in, QStringLiteral("--from"), QStringLiteral("--to"))
                   && employeeFieldsInOrder(in, CostCentreZeros::Left);
        },
    .run = run,
});

}  // namespace

}  // namespace rh::cli
