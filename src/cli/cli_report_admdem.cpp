#include "cli/cli_commands.h"
#include "cli/cli_report_args.h"
#include "core/database.h"
#include "core/routines.h"
#include "report/report_runner.h"
#include "reports/admdem/adm_dem_listing.h"
#include "reports/admdem/qr_adm_dem.h"
#include "reports/common/listing_output.h"
#include "ui/data_edit.h"

#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report admdem --kind admitted|dismissed --from dd/mm/aaaa --to dd/mm/aaaa\n"
    "        [--no-without-cause] [--no-with-cause] [--order registro|ccreg|nome|ccnome|date]\n"
    "        [--f1 X ... --f8 Y] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "Emissão dos Admitidos e Demitidos: a listagem em texto (os mesmos bytes de FOL_<usuario>.608) ou o\n"
    "relatório em PDF. Os filtros são os da ordem: f1, f2 registro; f3, f5 centro de custo; f4, f6 registro\n"
    "no centro de custo; f7, f8 nome.\n";

const int kRightsPosition = 104;

}  // namespace

int cmdReportAdmDem(const QStringList& argsIn, const Options& opt)
{
    static const QStringList fieldNames{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
    ReportArgs a;
    QString error;
    if (!parseReportArgs(argsIn, QStringList{"kind", "from", "to", "order", "text", "pdf"} + fieldNames,
                         {"no-without-cause", "no-with-cause", "normal"}, a, &error)) {
        err() << error << Qt::endl << kHelp;
        return 2;
    }
    if (a.help) {
        out() << kHelp << Qt::flush;
        return 0;
    }
    const QString kind = a.value("kind");
    if ((kind != u"admitted" && kind != u"dismissed") || !a.has("from") || !a.has("to")
        || a.has("text") == a.has("pdf")) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    reports::AdmDemOptions o;
    o.demitidos = kind == u"dismissed";
    o.inicio = parseCliDate(a.value("from"));
    o.fim = parseCliDate(a.value("to"));
    for (const auto& [d, text] : {std::pair{o.inicio, a.value("from")}, std::pair{o.fim, a.value("to")}}) {
        if (!d.isValid()) {
            err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(text) << Qt::endl;
            return 2;
        }
    }
    if (isReversed(o.inicio, o.fim)) {
        err() << reversedRangeMessage(RangeKind::Date) << QStringLiteral(" (--to)") << Qt::endl;
        return 2;
    }
    o.semJustaCausa = !a.flag("no-without-cause");
    o.comJustaCausa = !a.flag("no-with-cause");
    const auto order = reports::orderFromName(a.has("order") ? a.value("order") : QStringLiteral("registro"));
    if (!order) {
        err() << QStringLiteral("Ordem desconhecida: %1").arg(a.value("order")) << Qt::endl << kHelp;
        return 2;
    }
    o.order = *order;
    // The fields complete themselves as on the form: codes with zeros on
    // the left, the cost centre here too.
    QStringList f = a.fields(fieldNames);
    if (const QString problem = reports::filterFieldsProblem(f); !problem.isEmpty()) {
        err() << problem << Qt::endl;
        return 2;
    }
    for (int i : {0, 1, 3, 5})
        if (!f[i].trimmed().isEmpty())
            f[i] = zeros_esquerda(f[i], 6);
    for (int i : {2, 4})
        if (!f[i].trimmed().isEmpty())
            f[i] = zeros_esquerda(f[i], 7);
    o.range = reports::rangeFromFields(o.order, f);
    if (const auto reversed = reports::reversedField(o.order, f)) {
        err() << reversedRangeMessage(reversed->kind) << QStringLiteral(" (--f%1)").arg(reversed->field) << Qt::endl;
        return 2;
    }
    o.condensada = !a.flag("normal");

    auto s = CliSession::login(opt, kRightsPosition);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    try {
        if (a.has("text")) {
            const QString path = QFileInfo(a.value("text")).absoluteFilePath();
            if (!reports::AdmDemListing::write(ctx.db, ctx.session, ctx.clock.today(), o, path, {}, &error)) {
                err() << error << Qt::endl;
                return 1;
            }
            out() << path << Qt::endl;
            return 0;
        }
        Tqr_adm_dem qr(ctx.session, ctx.clock.today(), o);
        qr.select(ctx.db);
        const QString path = QFileInfo(a.value("pdf")).absoluteFilePath();
        if (!report::ReportRunner::writePdf(qr, path, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
        out() << path << Qt::endl;
    } catch (const DbError&) {
        err() << reports::readFailedMessage() << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace rh::cli
