/*
 * Lists the report commands whose function parses its own argument list, so that rh-cli --help can
 * show them. Each registration pairs a word under "report" with a synopsis, a summary and a
 * function that receives the raw arguments and the global options. The synopsis is only text for
 * the help.
 */
#include "cli/cli_commands.h"

namespace rh::cli {

namespace {

// Report commands that read their arguments themselves (each answers
// --help with its own usage); listed here for rh-cli --help.
Command ownParser(const QString& word, const QString& synopsis, const QString& summary,
                  std::function<int(const QStringList&, const Options&)> fn)
{
    // The words are always "report" followed by the word given, and the whole synopsis is kept as
    // the single arguments entry.
    Command c;
    c.words = {QStringLiteral("report"), word};
    c.summary = summary;
    c.arguments = {synopsis};
    // Setting ownParser hands the raw argument list to the function, which answers --help with its
    // own usage.
    c.ownParser = std::move(fn);
    return c;
}

// In each synopsis, brackets mark optional parts and parentheses with a bar mark a choice between
// outputs.
const CommandRegistration provisao(ownParser(
    QStringLiteral("provisao"),
    QStringLiteral("--ref dd/mm/aaaa [--kind ferias|13] [...] (--text ARQUIVO | --pdf ARQUIVO)"),
    QStringLiteral("provisão de férias e 13º salário: listagem em texto ou relatório em PDF"), cmdReportProvisao));
// The listing name carries the user's code in place of <usuario>.
const CommandRegistration admdem(ownParser(
    QStringLiteral("admdem"),
    QStringLiteral("--kind admitted|dismissed --from dd/mm/aaaa --to dd/mm/aaaa [...] (--text|--pdf) ARQUIVO"),
    QStringLiteral("admitidos ou demitidos no período (listagem FOL_<usuario>.608 ou PDF)"), cmdReportAdmDem));
// --codes takes a comma-separated list of occurrence codes.
const CommandRegistration freoco(ownParser(
    QStringLiteral("freoco"),
    QStringLiteral("--from dd/mm/aaaa --to dd/mm/aaaa --codes C[,C...] [...] (--text|--pdf) ARQUIVO"),
    QStringLiteral("frequência por ocorrência (listagem FOL_<usuario>.193 ou PDF)"), cmdReportFreoco));
// This report has no text output: only --pdf appears in the synopsis.
const CommandRegistration vencimentos(ownParser(
    QStringLiteral("vencimentos"),
    QStringLiteral("--kind 1..6 [--date dd/mm/aaaa] [--date2 dd/mm/aaaa] [--n N] [...] --pdf ARQUIVO"),
    QStringLiteral("controle de vencimentos em PDF"), cmdReportVencimentos));
const CommandRegistration medidas(ownParser(
    QStringLiteral("medidas"), QStringLiteral("[--groups 0,1,2,3,4] [--category 0..4] --pdf ARQUIVO"),
    QStringLiteral("resumo de medidas de uniformes da empresa em PDF"), cmdReportMedidas));
// --period names a section with a range of dates, and --without takes a list of sections.
const CommandRegistration historico(ownParser(
    QStringLiteral("historico"),
    QStringLiteral("--employee CODIGO [--consolidate] [--without SECAO,...] [--period SECAO=dd/mm/aaaa..dd/mm/aaaa] --pdf ARQUIVO"),
    QStringLiteral("histórico do funcionário em PDF"), cmdReportHistorico));

// Three orders are offered; filters and --normal follow the text listing's options.
const CommandRegistration candidatos(ownParser(
    QStringLiteral("candidatos"),
    QStringLiteral("[--order registro|nome|identidade] [filtros] [--normal] (--text ARQUIVO | --pdf ARQUIVO)"),
    QStringLiteral("relatório de candidatos: listagem RH_<usuario>.001 em texto ou PDF"), cmdReportCandidatos));
// --candidates switches the numbers from employees to candidates.
const CommandRegistration encaminhamento(ownParser(
    QStringLiteral("encaminhamento"),
    QStringLiteral("--kind TIPO --consulta dd/mm/aaaa --medico COD [--from D --to D] [--numbers N,...] [--candidates] --pdf ARQUIVO"),
    QStringLiteral("cartas de encaminhamento para exame médico em PDF"), cmdReportEncaminhamento));
// The candidate is chosen either by number or by name, never both.
const CommandRegistration ficha(ownParser(
    QStringLiteral("ficha"),
    QStringLiteral("(--numero N | --nome NOME) [--layout 1|2] --pdf ARQUIVO"),
    QStringLiteral("ficha do candidato em PDF"), cmdReportFicha));

}  // namespace

}  // namespace rh::cli
