#include "cli/cli_commands.h"
#include "core/database.h"
#include "core/range_check.h"
#include "recruitment/referral/qr_encaminha.h"
#include "report/report_runner.h"
#include "ui/data_edit.h"

#include <QFileInfo>
#include <QMap>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report encaminhamento\n"
    "       --kind admissional|periodico|demissional|retorno|mudanca|avulsos --consulta dd/mm/aaaa\n"
    "       --medico COD [--from dd/mm/aaaa --to dd/mm/aaaa] [--numbers N,N,...] [--candidates] --pdf ARQUIVO\n"
    "Grava em PDF as cartas de encaminhamento para exame médico (duas por página), com as observações\n"
    "gravadas no último encaminhamento. Admissional e periódico pedem o período (--from, --to); os\n"
    "demais, até quatro números (códigos de funcionário da empresa, ou números de candidato em\n"
    "avulsos com --candidates).\n";

int usage(const QString& message)
{
    err() << message << Qt::endl << kHelp << Qt::flush;
    return 2;
}

QDate dateOf(const QString& text)
{
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
}

}  // namespace

int cmdReportEncaminhamento(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QMap<QString, QString> v;
    bool candidates = false;
    const QStringList valued{"--kind", "--consulta", "--medico", "--from", "--to", "--numbers", "--pdf"};
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (a == u"--candidates") {
            candidates = true;
            continue;
        }
        if (!valued.contains(a))
            return usage(QStringLiteral("Argumento inesperado: %1").arg(a));
        if (args.isEmpty())
            return usage(QStringLiteral("Falta o valor de %1").arg(a));
        v[a] = args.takeFirst();
    }
    for (const char* required : {"--kind", "--consulta", "--medico", "--pdf"})
        if (!v.contains(QLatin1String(required)))
            return usage(QStringLiteral("Falta %1").arg(QLatin1String(required)));

    ReferralRequest r;
    if (!referral::kindFromName(v["--kind"], &r.kind))
        return usage(QStringLiteral("Tipo de exame desconhecido: %1").arg(v["--kind"]));
    const QDate consulta = dateOf(v["--consulta"]);
    if (!consulta.isValid())
        return usage(TDataEdit::refusedMessage() + QStringLiteral(" (%1)").arg(v["--consulta"]));
    r.consulta = consulta.toString(QStringLiteral("dd/MM/yyyy"));
    r.candidatos = candidates && r.kind == ReferralKind::Avulsos;
    if (candidates && !r.candidatos)
        return usage(QStringLiteral("--candidates vale apenas para avulsos"));
    if (r.kind == ReferralKind::Admissional || r.kind == ReferralKind::Periodico) {
        r.de = dateOf(v.value("--from"));
        r.ate = dateOf(v.value("--to"));
        if (!r.de.isValid() || !r.ate.isValid()) {
            err() << (r.kind == ReferralKind::Admissional ? QStringLiteral("Informe o período de admissão")
                                                          : QStringLiteral("Informe o período de Vencimento do Exame Médico"))
                  << Qt::endl;
            return 2;
        }
        if (isReversed(r.de, r.ate)) {
            err() << reversedRangeMessage(RangeKind::Date) << QStringLiteral(" (--to)") << Qt::endl;
            return 2;
        }
    } else {
        for (const QString& n : v.value("--numbers").split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            n.trimmed().toInt(&ok);
            if (!ok || n.trimmed().size() > 6 || n.trimmed().toInt() < 0)
                return usage(QStringLiteral("Número incoerente: %1").arg(n));
            r.numeros << referral::padded(n);
        }
        if (r.numeros.isEmpty()) {
            err() << QStringLiteral("Informe pelo menos um funcionário") << Qt::endl;
            return 2;
        }
        if (r.numeros.size() > 4)
            return usage(QStringLiteral("No máximo quatro números"));
    }

    // "Relatório" -> "Funcionários" -> "Encaminhamento" needs rights position 108.
    auto s = CliSession::login(opt, 108);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    const QString target = QFileInfo(v["--pdf"]).absoluteFilePath();
    try {
        // The numbers are checked as the form checks them when they are typed.
        ReferralStore store(ctx.db);
        for (const QString& n : std::as_const(r.numeros)) {
            const bool found = r.candidatos ? store.candidateName(n.toInt()).has_value()
                                            : store.employeeName(ctx.session.empresa.str(), n).has_value();
            if (!found) {
                err() << (r.candidatos ? QStringLiteral("Candidato não encontrado !") : QStringLiteral("Funcionário não encontrado !"))
                      << QStringLiteral(" (%1)").arg(n) << Qt::endl;
                return 1;
            }
        }
        std::optional<Physician> m = PhysicianStore(ctx.db).find(referral::padded(v["--medico"]));
        if (!m) {
            err() << QStringLiteral("Médico do Trabalho não encontrado.") << Qt::endl;
            return 1;
        }
        r.medico = *m;
        const QStringList obs = store.remarks();
        r.obs1 = obs.value(0);
        r.obs2 = obs.value(1);
        Tqr_encaminha qr(ctx.session, ctx.clock.today(), r);
        qr.select(ctx.db);
        QString error;
        if (!report::ReportRunner::writePdf(qr, target, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    out() << target << Qt::endl;
    return 0;
}

}  // namespace rh::cli
