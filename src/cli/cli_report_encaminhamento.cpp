/*
 * Registers "report encaminhamento", under rights position 108, which saves referral letters for
 * medical exams to PDF. coherent applies the form's rules: admissional and periodic exams need a
 * period in order, the other kinds take one to four numbers of up to six digits, and --candidates
 * is valid only for avulsos. run builds a ReferralRequest, makes sure each number exists as an
 * employee of the login's company or as a candidate, looks up the physician, adds the stored
 * remarks and saves the letters.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "recruitment/referral/qr_encaminha.h"

namespace rh::cli {

namespace {

// "Relatório" -> "Funcionários" -> "Encaminhamento".
constexpr int kRightsPosition = 108;
// The most numbers --numbers may carry.
constexpr int kMaxNumbers = 4;

// The words of --kind in the order of ReferralKind.
const QStringList kKinds{QStringLiteral("admissional"), QStringLiteral("periodico"), QStringLiteral("demissional"),
                         QStringLiteral("retorno"),     QStringLiteral("mudanca"),   QStringLiteral("avulsos")};

// No default is passed, because --kind is needed; the index follows kKinds.
ReferralKind kindOf(const Invocation& in)
{
    return ReferralKind(in.choice(QStringLiteral("--kind")));
}

bool byPeriod(ReferralKind k)
{
    // Only these two kinds select by period; every other kind selects by numbers.
    return k == ReferralKind::Admissional || k == ReferralKind::Periodico;
}

QStringList numbersOf(const Invocation& in)
{
    // Empty pieces are dropped, so "12,,34" gives two numbers; spaces stay until trimmed later.
    return in.text(QStringLiteral("--numbers")).split(u',', Qt::SkipEmptyParts);
}

// What the form asks for before it prints.
bool coherent(Invocation& in)
{
    if (!pdfOrPrint(in))
        return false;
    const ReferralKind kind = kindOf(in);
    if (in.flag(QStringLiteral("--candidates")) && kind != ReferralKind::Avulsos)
        return refuse(in, QStringLiteral("--candidates vale apenas para avulsos"));
    if (byPeriod(kind)) {
        if (!in.has(QStringLiteral("--from")) || !in.has(QStringLiteral("--to")))
            return refuse(in, kind == ReferralKind::Admissional
                                  ? QStringLiteral("Informe o período de admissão")
                                  : QStringLiteral("Informe o período de Vencimento do Exame Médico"));
        // A period kind returns here, so --numbers is not checked for it.
        return periodInOrder(in, QStringLiteral("--from"), QStringLiteral("--to"));
    }
    const QStringList numbers = numbersOf(in);
    for (const QString& n : numbers) {
        bool ok = false;
        const int value = n.trimmed().toInt(&ok);
        // For example, "1234567" is too long, "-3" is negative and "12a" is not a number; each is
        // refused.
        if (!ok || value < 0 || n.trimmed().size() > 6)
            return refuse(in, invalidValue(QStringLiteral("--numbers"), n, QStringLiteral("números de até 6 dígitos")));
    }
    // The empty case is tested after the loop, so a list that is present but bad is reported as
    // invalid first.
    if (numbers.isEmpty())
        return refuse(in, QStringLiteral("Informe pelo menos um funcionário"));
    if (numbers.size() > kMaxNumbers)
        return refuse(in, QStringLiteral("No máximo quatro números"));
    return true;
}

int run(Invocation& in)
{
    ReferralRequest r;
    r.kind = kindOf(in);
    r.consulta = in.text(QStringLiteral("--consulta"));
    r.candidatos = in.flag(QStringLiteral("--candidates"));
    if (byPeriod(r.kind)) {
        r.de = in.date(QStringLiteral("--from"));
        r.ate = in.date(QStringLiteral("--to"));
    } else {
        // Numbers are used only for the kinds that are not by period, and each is stored in its
        // padded form.
        for (const QString& n : numbersOf(in))
            r.numeros << referral::padded(n);
    }
    AppContext& ctx = in.context();
    // The numbers are checked as the form checks them when they are typed.
    ReferralStore store(ctx.db);
    for (const QString& n : std::as_const(r.numeros)) {
        // A candidate is looked up by its integer value, an employee by the padded text within the
        // login's company.
        const bool found = r.candidatos ? store.candidateName(n.toInt()).has_value()
                                        : store.employeeName(ctx.session.empresa.str(), n).has_value();
        if (!found)
            return failed((r.candidatos ? QStringLiteral("Candidato não encontrado !")
                                        : QStringLiteral("Funcionário não encontrado !"))
                          + QStringLiteral(" (%1)").arg(n));
    }
    // The physician code is padded the same way before the lookup.
    std::optional<Physician> m = PhysicianStore(ctx.db).find(referral::padded(in.text(QStringLiteral("--medico"))));
    if (!m)
        return failed(QStringLiteral("Médico do Trabalho não encontrado."));
    r.medico = *m;
    const QStringList obs = store.remarks();
    // value() gives an empty string when fewer than two remarks are stored.
    r.obs1 = obs.value(0);
    r.obs2 = obs.value(1);
    Tqr_encaminha qr(ctx.session, ctx.clock.today(), r);
    qr.select(ctx.db);
    return savePdf(in, qr);
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("encaminhamento")},
    .summary = QStringLiteral("cartas de encaminhamento para exame médico em PDF"),
    .options = {choiceOption(QStringLiteral("--kind"), kKinds, QStringLiteral("tipo de exame")).needed(),
                dateOption(QStringLiteral("--consulta"), QStringLiteral("dia da consulta")).needed(),
                valueOption(QStringLiteral("--medico"), QStringLiteral("COD"), QStringLiteral("médico do trabalho")).needed(),
                dateOption(QStringLiteral("--from"), QStringLiteral("início do período (admissional, periódico)")),
                dateOption(QStringLiteral("--to"), QStringLiteral("fim do período (admissional, periódico)")),
                valueOption(QStringLiteral("--numbers"), QStringLiteral("N,..."), QStringLiteral("até quatro números (demais tipos)")),
                flagOption(QStringLiteral("--candidates"), QStringLiteral("avulsos: os números são de candidatos")),
                pdfOption(), printOption()},
    .details = QStringLiteral(
        "Grava em PDF as cartas de encaminhamento para exame médico (duas por página), com as observações\n"
        "gravadas no último encaminhamento. Admissional e periódico pedem o período (--from, --to); os\n"
        "demais, até quatro números (códigos de funcionário da empresa, ou números de candidato em\n"
        "avulsos com --candidates)."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
