/*
 * Registers "report vencimentos", which saves or prints the due-dates control report as a PDF.
 * Both complete and run build their options through optionsOf, so they judge the same values.
 * complete uses Vencimentos::missing to refuse a kind whose dates or number are missing, then
 * checks the employee fields of the order. run builds Tqr_vencimentos with the kind's title,
 * reports incoherent records as it selects, and saves the report.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "reports/common/listing_output.h"
#include "reports/duedates/qr_vencimentos.h"

namespace rh::cli {

namespace {

// "Emissão de Controle de Vencimentos".
constexpr int kRightsPosition = 105;

reports::VencimentosOptions optionsOf(const Invocation& in)
{
    reports::VencimentosOptions o;
    // The defaults are kind 1 and n 0. --kind is required, so the default for kind applies only
    // when the options are read before that requirement is enforced.
    o.kind = in.integer(QStringLiteral("--kind"), 1);
    o.com = in.date(QStringLiteral("--date"));
    o.com2 = in.date(QStringLiteral("--date2"));
    o.n = in.integer(QStringLiteral("--n"), 0);
    o.order = employeeOrder(in);
    // The cost centres of this form complete with zeros on the right.
    o.range = employeeRange(in, o.order, CostCentreZeros::Right);
    return o;
}

// The dates and number the kind needs, as the form asks for them.
bool complete(Invocation& in)
{
    if (!pdfOrPrint(in))
        return false;
    const reports::Vencimentos::Missing m = reports::Vencimentos::missing(optionsOf(in));
    // A non-empty message means the chosen kind lacks a date or number that it needs, and that
    // message is shown as the refusal.
    if (!m.message.isEmpty())
        return refuse(in, m.message);
    // Uses the same right-hand zero completion as optionsOf, so the range checked here is the one
    // that is used.
    return employeeFieldsInOrder(in, CostCentreZeros::Right);
}

int run(Invocation& in)
{
    const reports::VencimentosOptions o = optionsOf(in);
    AppContext& ctx = in.context();
    Tqr_vencimentos qr(ctx.session, ctx.clock.today(), reports::Vencimentos::kindTitle(o.kind, o.n), o);
    qr.setIncoherent([](const QString& cod) {
        // Each incoherent record is reported on one line of stderr, with newlines replaced by
        // spaces. Reporting does not stop the selection.
        err() << reports::Vencimentos::incoherentMessage(cod).replace(u'\n', u' ') << Qt::endl;
    });
    try {
        qr.select(ctx.db);
        return savePdf(in, qr);
    } catch (const DbError&) {
        // A DbError from the selection or from the save gives the same read-failure message.
        return failed(reports::readFailedMessage());
    }
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("vencimentos")},
    .summary = QStringLiteral("controle de vencimentos em PDF"),
    .options = optionGroups(
        {{integerOption(QStringLiteral("--kind"), QStringLiteral("1..6"), QStringLiteral("tipo de vencimento"))
              .between(1, 6)
              .needed(),
          dateOption(QStringLiteral("--date"), QStringLiteral("data (tipos 1 a 4)")),
          dateOption(QStringLiteral("--date2"), QStringLiteral("data final (tipo 1)")),
          integerOption(QStringLiteral("--n"), QStringLiteral("N"), QStringLiteral("dias, mês ou meses (tipos 4 a 6)"))
              .between(0, 99),
          employeeOrderOption(false)},
         employeeFilterOptions(),
         {pdfOption(), printOption()}}),
    .details = QStringLiteral(
        "Emissão de Controle de Vencimentos em PDF. Tipos: 1 exame médico (--date a --date2), 2 Detro e\n"
        "3 carteira de habilitação (até --date), 4 prazo de experiência (--date, --n dias), 5 aniversariantes\n"
        "(--n mês), 6 motoristas júnior (--n meses). Só contam os filtros da ordem; os centros de custo\n"
        "completam-se com zeros à direita."),
    .rightsPosition = kRightsPosition,
    .check = complete,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
