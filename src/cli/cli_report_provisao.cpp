#include "cli/cli_commands.h"
#include "core/database.h"
#include "core/range_check.h"
#include "report/report_runner.h"
#include "reports/provision/provision_request.h"
#include "reports/provision/qr_prov_ferias.h"
#include "ui/data_edit.h"

#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report provisao --ref dd/mm/aaaa [--kind ferias|13] [--overdue]\n"
    "       [--proportional] [--no-leave-deduction] [--order ccreg|ccnome|ccadm|avos] [--cc-from CC]\n"
    "       [--cc-to CC] [--no-header] [--cc-totals] [--no-grand-total] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "Calcula a provisão de férias (ou de 13º salário) na data de referência e grava a listagem em texto\n"
    "(a mesma FOL_<usuario>.333 do formulário) ou o relatório em PDF. Sem --overdue nem --proportional,\n"
    "as férias vencidas e as proporcionais; a ordem por avos só vale para o PDF.\n";

int usage(const QString& message)
{
    err() << message << Qt::endl << kHelp << Qt::flush;
    return 2;
}

}  // namespace

int cmdReportProvisao(const QStringList& argsIn, const Options& opt)
{
    using namespace provision;
    QStringList args = argsIn;
    Choices c;
    QString text, pdf;
    bool overdue = false, proportional = false;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (a == u"--overdue") { overdue = true; continue; }
        if (a == u"--proportional") { proportional = true; continue; }
        if (a == u"--no-leave-deduction") { c.deductLeaves = false; continue; }
        if (a == u"--no-header") { c.header = false; continue; }
        if (a == u"--cc-totals") { c.ccTotals = true; continue; }
        if (a == u"--no-grand-total") { c.grandTotal = false; continue; }
        if (a == u"--normal") { c.condensed = false; continue; }
        const bool takesValue = a == u"--ref" || a == u"--kind" || a == u"--order" || a == u"--cc-from"
                                || a == u"--cc-to" || a == u"--text" || a == u"--pdf";
        if (!takesValue)
            return usage(QStringLiteral("Argumento inesperado: %1").arg(a));
        if (args.isEmpty())
            return usage(QStringLiteral("Falta o valor de %1").arg(a));
        const QString v = args.takeFirst();
        if (a == u"--ref") {
            c.referenceText = v;
        } else if (a == u"--kind") {
            if (v != u"ferias" && v != u"13")
                return usage(QStringLiteral("Tipo de relatório desconhecido: %1 (ferias ou 13)").arg(v));
            c.kind = v == u"13" ? Kind::Decimo : Kind::Ferias;
        } else if (a == u"--order") {
            static const QStringList orders{QStringLiteral("ccreg"), QStringLiteral("ccnome"), QStringLiteral("ccadm"),
                                            QStringLiteral("avos")};
            const qsizetype i = orders.indexOf(v);
            if (i < 0)
                return usage(QStringLiteral("Ordem desconhecida: %1").arg(v));
            c.order = Order(i);
        } else if (a == u"--cc-from") {
            c.ccFrom = v;
        } else if (a == u"--cc-to") {
            c.ccTo = v;
        } else if (a == u"--text") {
            text = v;
        } else {
            pdf = v;
        }
    }
    if (c.referenceText.isEmpty())
        return usage(QStringLiteral("Informe a data de referência (--ref dd/mm/aaaa)."));
    if (text.isEmpty() == pdf.isEmpty())
        return usage(QStringLiteral("Informe --text ARQUIVO ou --pdf ARQUIVO."));
    // Day, month and year in full, as the date field completes them.
    QDate ref = QDate::fromString(c.referenceText.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!ref.isValid())
        ref = QDate::fromString(c.referenceText.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!ref.isValid()) {
        err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(c.referenceText) << Qt::endl;
        return 2;
    }
    c.referenceText = ref.toString(QStringLiteral("dd/MM/yyyy"));
    // Neither kind named: both, as the form's default.
    if (overdue || proportional) {
        c.vencidas = overdue;
        c.proporcionais = proportional;
    }
    c.textKind = !text.isEmpty();
    if (c.textKind && c.order == Order::AvosDesc)
        return usage(QStringLiteral("A ordem \"Avos (decrescente)\" só vale para o relatório em PDF."));
    if (isReversed(completeCostCentre(c.ccFrom), completeCostCentre(c.ccTo), RangeKind::CostCentre)) {
        err() << reversedRangeMessage(RangeKind::CostCentre) << QStringLiteral(" (--cc-to)") << Qt::endl;
        return 2;
    }

    auto s = CliSession::login(opt, 106);
    if (!s)
        return 1;
    // The provision keeps its working rows in the database.
    if (s->refusesWriting(QStringLiteral("A provisão grava linhas de trabalho")))
        return 1;
    AppContext& ctx = s->context();
    try {
        c.allowance = ProvisionStore(ctx.db).allowanceParameter(ctx.session.empresa.str().trimmed());
    } catch (const DbError&) {
        err() << QStringLiteral("Não foi possível ler os parâmetros da empresa.") << Qt::endl;
        return 1;
    }
    const QString target = QFileInfo(c.textKind ? text : pdf).absoluteFilePath();
    const RunRequest request = makeRequest(ctx.session, ctx.clock.today(), c, c.textKind ? target : QString());
    const RunOutcome outcome = ProvisionRun(ctx.db).run(request);
    if (!outcome.ok) {
        err() << outcome.error << Qt::endl;
        return 1;
    }
    if (!c.textKind) {
        Tqr_prov_ferias qr(ctx.session, ctx.clock.today(), c.kind,
                       Tqr_prov_ferias::subtitleFor(c.kind, c.vencidas, c.proporcionais),
                           c.referenceText);
        QString error;
        try {
            qr.select(ctx.db, request.usuario, request.ccFrom, request.ccTo, c.order);
        } catch (const DbError&) {
            err() << QStringLiteral("Não foi possível ler as linhas da provisão.") << Qt::endl;
            return 1;
        }
        if (!report::ReportRunner::writePdf(qr, target, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
    }
    out() << target << Qt::endl;
    return 0;
}

}  // namespace rh::cli
