#include "cli/cli_commands.h"
#include "cli/cli_report_args.h"
#include "core/database.h"
#include "core/routines.h"
#include "report/report_runner.h"
#include "reports/common/listing_output.h"
#include "reports/duedates/qr_vencimentos.h"
#include "ui/data_edit.h"

#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report vencimentos --kind 1..6 [--date dd/mm/aaaa] [--date2 dd/mm/aaaa]\n"
    "        [--n N] [--order registro|ccreg|ccnome|nome] [--f1 X ... --f8 Y] --pdf ARQUIVO\n"
    "Emissão de Controle de Vencimentos em PDF. Tipos: 1 exame médico (--date a --date2), 2 Detro e\n"
    "3 carteira de habilitação (até --date), 4 prazo de experiência (--date, --n dias), 5 aniversariantes\n"
    "(--n mês), 6 motoristas júnior (--n meses). Filtros: f1, f2 registro; f3, f5 centro de custo;\n"
    "f4, f6 registro no centro de custo; f7, f8 nome.\n";

const int kRightsPosition = 105;

}  // namespace

int cmdReportVencimentos(const QStringList& argsIn, const Options& opt)
{
    static const QStringList fieldNames{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
    ReportArgs a;
    QString error;
    if (!parseReportArgs(argsIn, QStringList{"kind", "date", "date2", "n", "order", "pdf"} + fieldNames, {}, a,
                         &error)) {
        err() << error << Qt::endl << kHelp;
        return 2;
    }
    if (a.help) {
        out() << kHelp << Qt::flush;
        return 0;
    }
    bool ok = false;
    reports::VencimentosOptions o;
    o.kind = a.value("kind").toInt(&ok);
    if (!ok || o.kind < 1 || o.kind > 6 || !a.has("pdf")) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    for (const char* name : {"date", "date2"}) {
        const QString text = a.value(QString::fromLatin1(name));
        if (text.isEmpty())
            continue;
        const QDate d = parseCliDate(text);
        if (!d.isValid()) {
            err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(text) << Qt::endl;
            return 2;
        }
        (qstrcmp(name, "date") == 0 ? o.com : o.com2) = d;
    }
    if (a.has("n")) {
        o.n = a.value("n").toInt(&ok);
        if (!ok || o.n < 0 || o.n > 99) {
            err() << QStringLiteral("--n: um número de até dois dígitos") << Qt::endl;
            return 2;
        }
    }
    const reports::Vencimentos::Missing m = reports::Vencimentos::missing(o);
    if (!m.message.isEmpty()) {
        err() << m.message << Qt::endl;
        return 2;
    }
    const QString orderName = a.has("order") ? a.value("order") : QStringLiteral("registro");
    const auto order = reports::orderFromName(orderName);
    if (!order || *order == reports::EmployeeOrder::Data) {
        err() << QStringLiteral("Ordem desconhecida: %1").arg(orderName) << Qt::endl << kHelp;
        return 2;
    }
    o.order = *order;
    // The fields complete themselves as on the form: registrations with
    // zeros on the left, cost centres with zeros on the right.
    QStringList f = a.fields(fieldNames);
    if (const QString problem = reports::filterFieldsProblem(f); !problem.isEmpty()) {
        err() << problem << Qt::endl;
        return 2;
    }
    for (int i : {0, 1, 3, 5})
        if (!f[i].trimmed().isEmpty())
            f[i] = zeros_esquerda(f[i], 6);
    for (int i : {2, 4}) {
        const QString v = f[i].trimmed();
        if (!v.isEmpty() && v.size() < 7)
            f[i] = v + QString(7 - v.size(), u'0');
    }
    o.range = reports::rangeFromFields(o.order, f);
    if (const auto reversed = reports::reversedField(o.order, f)) {
        err() << reversedRangeMessage(reversed->kind) << QStringLiteral(" (--f%1)").arg(reversed->field) << Qt::endl;
        return 2;
    }

    auto s = CliSession::login(opt, kRightsPosition);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    Tqr_vencimentos qr(ctx.session, ctx.clock.today(), reports::Vencimentos::kindTitle(o.kind, o.n), o);
    qr.setIncoherent([](const QString& cod) {
        err() << reports::Vencimentos::incoherentMessage(cod).replace(u'\n', u' ') << Qt::endl;
    });
    try {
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
