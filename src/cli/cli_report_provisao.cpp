/*
 * Registers "report provisao", which calculates the vacation or 13th-salary provision at a
 * reference date. It writes the result as a text listing or as a PDF report. coherent refuses the
 * avos order with --text and refuses a reversed cost-centre range once both ends are completed.
 * run builds Choices from the options and stops if the session may not write, because the run
 * stores working rows. It reads the company's allowance parameter and runs ProvisionRun. The text
 * path ends with the run. The PDF path then selects those rows by user and cost-centre range, and
 * saves them.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "reports/provision/provision_request.h"
#include "reports/provision/qr_prov_ferias.h"

namespace rh::cli {

namespace {

// "Provisão de Férias / 13º Salário".
constexpr int kRightsPosition = 106;

// The orders of the form, in the order of provision::Order.
const QStringList kOrders{QStringLiteral("ccreg"), QStringLiteral("ccnome"), QStringLiteral("ccadm"),
                          QStringLiteral("avos")};

bool coherent(Invocation& in)
{
    if (!oneOutput(in))
        return false;
    // The option's index is compared with the Order value directly, which relies on kOrders
    // following provision::Order.
    if (in.has(QStringLiteral("--text")) && in.choice(QStringLiteral("--order")) == int(provision::Order::AvosDesc))
        return refuse(in, QStringLiteral("A ordem \"Avos (decrescente)\" só vale para o relatório em PDF."));
    // Both ends are completed by completeCostCentre before they are compared, so the order is
    // judged on the completed codes.
    if (isReversed(provision::completeCostCentre(in.text(QStringLiteral("--cc-from"))),
                   provision::completeCostCentre(in.text(QStringLiteral("--cc-to"))), RangeKind::CostCentre))
        return refuseReversed(in, RangeKind::CostCentre, QStringLiteral("--cc-to"));
    return true;
}

int run(Invocation& in)
{
    using namespace provision;
    Choices c;
    c.referenceText = in.text(QStringLiteral("--ref"));
    // Index 1 ("13") selects Decimo. Any other value selects Ferias.
    c.kind = in.choice(QStringLiteral("--kind")) == 1 ? Kind::Decimo : Kind::Ferias;
    // Neither kind named: both, as the form's default.
    const bool overdue = in.flag(QStringLiteral("--overdue"));
    const bool proportional = in.flag(QStringLiteral("--proportional"));
    // Naming one kind gives only that kind. For example, --overdue alone sets vencidas true and
    // proporcionais false. Naming neither keeps the defaults that Choices starts with.
    if (overdue || proportional) {
        c.vencidas = overdue;
        c.proporcionais = proportional;
    }
    c.deductLeaves = !in.flag(QStringLiteral("--no-leave-deduction"));
    // Without --order, the default passed in is c.order itself, so the order Choices starts with
    // is kept.
    c.order = Order(in.choice(QStringLiteral("--order"), int(c.order)));
    c.ccFrom = in.text(QStringLiteral("--cc-from"));
    c.ccTo = in.text(QStringLiteral("--cc-to"));
    c.header = !in.flag(QStringLiteral("--no-header"));
    c.ccTotals = in.flag(QStringLiteral("--cc-totals"));
    c.grandTotal = !in.flag(QStringLiteral("--no-grand-total"));
    c.condensed = !in.flag(QStringLiteral("--normal"));
    c.textKind = in.has(QStringLiteral("--text"));

    // The provision keeps its working rows in the database.
    if (in.session().refusesWriting(QStringLiteral("A provisão grava linhas de trabalho")))
        return kFailed;
    AppContext& ctx = in.context();
    try {
        c.allowance = ProvisionStore(ctx.db).allowanceParameter(ctx.session.empresa.str().trimmed());
    } catch (const DbError&) {
        return failed(QStringLiteral("Não foi possível ler os parâmetros da empresa."));
    }
    const RunRequest request =
        makeRequest(ctx.session, ctx.clock.today(), c, c.textKind ? in.text(QStringLiteral("--text")) : QString());
    const RunOutcome outcome = ProvisionRun(ctx.db).run(request);
    // For text, the listing has already been written by the run, and listingWritten reports both
    // success and failure.
    if (c.textKind)
        return listingWritten(in, outcome.ok, outcome.error);
    if (!outcome.ok)
        return failed(outcome.error);
    Tqr_prov_ferias qr(ctx.session, ctx.clock.today(), c.kind,
                       Tqr_prov_ferias::subtitleFor(c.kind, c.vencidas, c.proporcionais), c.referenceText);
    try {
        // The rows are selected with the request's user and cost-centre bounds, not the raw option
        // text, so they match what the run wrote.
        qr.select(ctx.db, request.usuario, request.ccFrom, request.ccTo, c.order);
    } catch (const DbError&) {
        return failed(QStringLiteral("Não foi possível ler as linhas da provisão."));
    }
    return savePdf(in, qr);
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("provisao")},
    .summary = QStringLiteral("provisão de férias e 13º salário: listagem em texto ou relatório em PDF"),
    .options = {dateOption(QStringLiteral("--ref"), QStringLiteral("data de referência")).needed(),
                choiceOption(QStringLiteral("--kind"), {QStringLiteral("ferias"), QStringLiteral("13")},
                             QStringLiteral("férias (padrão) ou 13º salário")),
                flagOption(QStringLiteral("--overdue"), QStringLiteral("férias vencidas")),
                flagOption(QStringLiteral("--proportional"), QStringLiteral("férias proporcionais")),
                flagOption(QStringLiteral("--no-leave-deduction"), QStringLiteral("não deduz os afastamentos")),
                choiceOption(QStringLiteral("--order"), kOrders, QStringLiteral("ordem (padrão: ccnome)")),
                valueOption(QStringLiteral("--cc-from"), QStringLiteral("CC"), QStringLiteral("centro de custo inicial")),
                valueOption(QStringLiteral("--cc-to"), QStringLiteral("CC"), QStringLiteral("centro de custo final")),
                flagOption(QStringLiteral("--no-header"), QStringLiteral("sem cabeçalho")),
                flagOption(QStringLiteral("--cc-totals"), QStringLiteral("total por centro de custo")),
                flagOption(QStringLiteral("--no-grand-total"), QStringLiteral("sem o total geral")),
                normalOption(), textOption(), pdfOption(), printOption()},
    .details = QStringLiteral(
        "Calcula a provisão de férias (ou de 13º salário) na data de referência e grava a listagem em texto\n"
        "(a mesma FOL_<usuario>.333 do formulário) ou o relatório em PDF. Sem --overdue nem --proportional,\n"
        "as férias vencidas e as proporcionais; a ordem por avos só vale para o PDF."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
