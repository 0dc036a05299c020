/*
 * Registers the "report ficha" command, which saves the record card of one or more candidates as a
 * PDF or prints it. The registration runs coherent before run. coherent requires exactly one of
 * --numero and --nome, and a name that is not blank. run turns the options into a CardSelection
 * and confirms that it matches candidates before building the document. Only then does it build
 * the card and hand it to savePdf.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "recruitment/record_card/record_card.h"
#include "report/report_document.h"

namespace rh::cli {

namespace {

// "Relatório" -> "Candidatos" -> "Ficha de Candidato".
constexpr int kRightsPosition = 102;

bool coherent(Invocation& in)
{
    if (!pdfOrPrint(in))
        return false;
    const bool byName = in.has(QStringLiteral("--nome"));
    // The two flags being equal means both were given or neither was, and both cases are refused.
    if (byName == in.has(QStringLiteral("--numero")))
        return refuse(in, QStringLiteral("Informe --numero ou --nome"));
    if (byName && in.text(QStringLiteral("--nome")).trimmed().isEmpty())
        return refuse(in, QStringLiteral("Indique o nome do Candidato"));
    return true;
}

int run(Invocation& in)
{
    CardSelection s;
    s.porNome = in.has(QStringLiteral("--nome"));
    // The name is trimmed and uppercased before the lookup. With --numero it is simply left empty.
    s.nome = in.text(QStringLiteral("--nome")).trimmed().toUpper();
    s.numero = in.integer(QStringLiteral("--numero"), 0);
    // The first choice ("1") is index 0 and gives Layout1. Every other index gives Layout2,
    // including the default of 1 when --layout is absent.
    const CardLayout layout = in.choice(QStringLiteral("--layout"), 1) == 0 ? CardLayout::Layout1 : CardLayout::Layout2;
    AppContext& ctx = in.context();
    // The selection is tested first, so a number or name that matches nobody ends with the
    // not-found message and no document is built.
    if (!selectsCandidates(ctx.db, s))
        return failed(candidateNotFoundMessage());
    auto doc = buildRecordCard(ctx.db, ctx.session, s, layout);
    return savePdf(in, *doc);
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("ficha")},
    .summary = QStringLiteral("ficha do candidato em PDF"),
    .options = {integerOption(QStringLiteral("--numero"), QStringLiteral("N"), QStringLiteral("número do candidato"))
                    .between(1, 999999),
                valueOption(QStringLiteral("--nome"), QStringLiteral("NOME"),
                            QStringLiteral("os candidatos com exatamente este nome")),
                choiceOption(QStringLiteral("--layout"), {QStringLiteral("1"), QStringLiteral("2")},
                             QStringLiteral("1 uma página em paisagem, 2 frente e verso (padrão)")),
                pdfOption(), printOption()},
    .details = QStringLiteral(
        "Grava em PDF a ficha do candidato, pelo número (--numero) ou pelo nome (--nome): uma ficha para\n"
        "cada candidato com exatamente esse nome."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
