/*
 * Registers "report candidatos", under rights position 101, which lists candidates as 132-column
 * text or as a PDF. The list can be filtered by situation, job title, referrer, sex, marital
 * status, education and starting name, and sorted in one of three orders. coherent requires one
 * output and a job code of at most three digits. run builds a CandidateFilter, then either streams
 * the store's rows into writeCandidateListing or selects into Tqr_candidatos and saves the PDF.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/text_field_rule.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "recruitment/candidate_list/qr_candidatos.h"

namespace rh::cli {

namespace {

// "Relatório" -> "Candidatos" -> "Candidatos".
constexpr int kRightsPosition = 101;

int run(Invocation& in)
{
    // The words of --order in the order of CandidateListOrder.
    const auto order = CandidateListOrder(in.choice(QStringLiteral("--order"), int(CandidateListOrder::Identidade)));
    CandidateFilter f;
    // porPrimeiroNome is always set for this command.
    f.porPrimeiroNome = true;
    // situacao is set only when given, so without it the filter keeps its own default, which the
    // option text describes as all situations.
    if (in.has(QStringLiteral("--situacao")))
        f.situacao = in.text(QStringLiteral("--situacao"));
    // The job code is normalized with the same rule coherent tested with takes(funcao, 3, 0).
    f.funcao = TextFieldRule::normalized(in.text(QStringLiteral("--funcao")), 3, 0);
    // The referrer and the starting name are trimmed and upper-cased.
    f.indicador = in.text(QStringLiteral("--indicacao")).trimmed().toUpper();
    f.sexo = in.text(QStringLiteral("--sexo"));
    // -1 stands for an absent option; the option itself limits given values to 0..5 and 0..8.
    f.estadoCivil = in.integer(QStringLiteral("--estado-civil"), -1);
    f.instrucao = in.integer(QStringLiteral("--instrucao"), -1);
    f.nome = in.text(QStringLiteral("--nome")).trimmed().toUpper();

    AppContext& ctx = in.context();
    if (in.has(QStringLiteral("--text"))) {
        QString error;
        // The text listing gets the rows as a stream from the store, plus the company name,
        // today's date and the control codes for condensed or normal print.
        const bool ok = writeCandidateListing(CandidateListStore(ctx.db).stream(f, order), ctx.session.nome_empresa.str(),
                                              ctx.clock.today(), listingControlCodes(in),
                                              in.text(QStringLiteral("--text")), {}, &error);
        return listingWritten(in, ok, error);
    }
    // The PDF path runs its own selection with the same filter and order.
    Tqr_candidatos qr(ctx.session, ctx.clock.today());
    qr.select(ctx.db, f, order);
    return savePdf(in, qr);
}

// One output; the job-title field takes three digits at most.
bool coherent(Invocation& in)
{
    if (!oneOutput(in))
        return false;
    const QString funcao = in.text(QStringLiteral("--funcao"));
    // coherent runs before run, so the normalization in run only sees codes this test accepted.
    if (!TextFieldRule::takes(funcao, 3, 0))
        return refuse(in, QStringLiteral("Código de função inválido: %1 (até três algarismos)").arg(funcao));
    return true;
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("candidatos")},
    .summary = QStringLiteral("relatório de candidatos: listagem RH_<usuario>.001 em texto ou PDF"),
    .options = {choiceOption(QStringLiteral("--order"),
                             {QStringLiteral("registro"), QStringLiteral("nome"), QStringLiteral("identidade")},
                             QStringLiteral("ordem (padrão: identidade)")),
                integerOption(QStringLiteral("--situacao"), QStringLiteral("0..4"), QStringLiteral("situação (padrão: todas)"))
                    .between(0, 4),
                valueOption(QStringLiteral("--funcao"), QStringLiteral("COD"), QStringLiteral("código da função")),
                valueOption(QStringLiteral("--indicacao"), QStringLiteral("NOME"), QStringLiteral("nome do indicador")),
                choiceOption(QStringLiteral("--sexo"), {QStringLiteral("M"), QStringLiteral("F")}, QStringLiteral("sexo")),
                integerOption(QStringLiteral("--estado-civil"), QStringLiteral("0..5"), QStringLiteral("estado civil"))
                    .between(0, 5),
                integerOption(QStringLiteral("--instrucao"), QStringLiteral("0..8"), QStringLiteral("instrução"))
                    .between(0, 8),
                valueOption(QStringLiteral("--nome"), QStringLiteral("TEXTO"), QStringLiteral("nomes a partir deste")),
                normalOption(), textOption(), pdfOption(), printOption()},
    .details = QStringLiteral(
        "Grava o relatório \"Cadastro de Candidatos\": em texto de 132 colunas (--text, com os códigos de\n"
        "impressão condensada, ou normal com --normal) ou em PDF (--pdf).\n"
        "Situação: 0 Candidato, 1 Apto, 2 Apto com Reservas, 3 Recusado, 4 Admitido (padrão: todas).\n"
        "Estado civil 0 a 5 e instrução 0 a 8 são as posições das listas do cadastro."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
