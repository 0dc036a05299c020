#include "cli/cli_commands.h"
#include "cli/cli_report_args.h"
#include "core/database.h"
#include "core/routines.h"
#include "report/report_runner.h"
#include "reports/attendance/freoco_listing.h"
#include "reports/attendance/freoco_store.h"
#include "reports/attendance/qr_freoco.h"
#include "reports/common/listing_output.h"
#include "ui/data_edit.h"
#include "ui/text_edit.h"

#include <QFileInfo>
#include <algorithm>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report freoco --from dd/mm/aaaa --to dd/mm/aaaa --codes C[,C...]\n"
    "        [--without] [--order registro|nome|ccreg|ccnome] [--c1 X --c2 Y --r1 X --r2 Y --n1 X --n2 Y]\n"
    "        [--title TEXTO] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "Relatório da Frequência por Ocorrência (até 31 dias, até cinco códigos): a listagem em texto (os mesmos\n"
    "bytes de FOL_<usuario>.193) ou o relatório em PDF. --without lista os funcionários SEM as ocorrências.\n";

const int kRightsPosition = 107;

}  // namespace

int cmdReportFreoco(const QStringList& argsIn, const Options& opt)
{
    ReportArgs a;
    QString error;
    if (!parseReportArgs(argsIn,
                         {"from", "to", "codes", "order", "c1", "c2", "r1", "r2", "n1", "n2", "title", "text", "pdf"},
                         {"without", "normal"}, a, &error)) {
        err() << error << Qt::endl << kHelp;
        return 2;
    }
    if (a.help) {
        out() << kHelp << Qt::flush;
        return 0;
    }
    if (!a.has("from") || !a.has("to") || !a.has("codes") || a.has("text") == a.has("pdf")) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    reports::FreocoOptions o;
    o.inicio = parseCliDate(a.value("from"));
    o.fim = parseCliDate(a.value("to"));
    for (const auto& [d, text] : {std::pair{o.inicio, a.value("from")}, std::pair{o.fim, a.value("to")}}) {
        if (!d.isValid()) {
            err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(text) << Qt::endl;
            return 2;
        }
    }
    if (reports::Freoco::periodTooLong(o.inicio, o.fim)) {
        err() << reports::Freoco::periodMessage() << Qt::endl;
        return 2;
    }
    const QStringList codes = a.value("codes").split(u',');
    if (codes.size() > 5) {
        err() << QStringLiteral("No máximo cinco códigos de ocorrência") << Qt::endl;
        return 2;
    }
    // The code fields take two characters, filled with zeros when left.
    o.codigos.clear();
    for (int i = 0; i < 5; ++i) {
        const QString c = codes.value(i).trimmed();
        if (!TTextEdit::takes(c, 2, 0)) {
            err() << QStringLiteral("Código de ocorrência inválido: %1 (até dois algarismos)").arg(c) << Qt::endl;
            return 2;
        }
        o.codigos << (c.isEmpty() ? QString() : zeros_esquerda(c, 2));
    }
    if (std::all_of(o.codigos.cbegin(), o.codigos.cend(), [](const QString& c) { return c.isEmpty(); })) {
        err() << QStringLiteral("Informe ao menos um código de ocorrência (--codes).") << Qt::endl;
        return 2;
    }
    o.exceto = a.flag("without");
    const QString orderName = a.has("order") ? a.value("order") : QStringLiteral("registro");
    const auto order = reports::orderFromName(orderName);
    if (!order || *order == reports::EmployeeOrder::Data) {
        err() << QStringLiteral("Ordem desconhecida: %1").arg(orderName) << Qt::endl << kHelp;
        return 2;
    }
    o.order = *order;
    // Only the ranges of the order count, completed as the form's fields.
    auto filled = [&a](const char* name, int width, bool left) {
        const QString v = a.value(QString::fromLatin1(name)).trimmed();
        if (v.isEmpty() || width == 0)
            return v;
        return left ? zeros_esquerda(v, width) : QString(v + QString(width, u'0')).left(std::max<int>(width, v.size()));
    };
    if (o.order == reports::EmployeeOrder::Registro) {
        o.range.codFrom = filled("r1", 6, true);
        o.range.codTo = filled("r2", 6, true);
    } else if (o.order == reports::EmployeeOrder::Nome) {
        o.range.nameFrom = filled("n1", 0, false);
        o.range.nameTo = filled("n2", 0, false);
    } else {
        o.range.ccFrom = filled("c1", 7, false);
        o.range.ccTo = filled("c2", 7, false);
    }
    if (isReversed(o.inicio, o.fim)) {
        err() << reversedRangeMessage(RangeKind::Date) << QStringLiteral(" (--to)") << Qt::endl;
        return 2;
    }
    if (const auto reversed = reports::reversedRange(o.range)) {
        err() << reversedRangeMessage(*reversed) << Qt::endl;
        return 2;
    }
    o.titulo = a.has("title") ? a.value("title").left(80) : reports::Freoco::defaultTitle(o.inicio, o.fim);
    o.condensada = !a.flag("normal");

    auto s = CliSession::login(opt, kRightsPosition);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    try {
        // Each code is one of FREOCORR, as its field accepts on leaving.
        for (const QString& c : std::as_const(o.codigos)) {
            if (!c.isEmpty() && !reports::FreocoStore(ctx.db).description(c)) {
                err() << reports::Freoco::notFoundMessage() << QStringLiteral(" (%1)").arg(c) << Qt::endl;
                return 2;
            }
        }
        if (a.has("text")) {
            const QString path = QFileInfo(a.value("text")).absoluteFilePath();
            if (!reports::FreocoListing::write(ctx.db, ctx.session, ctx.clock, o, path, {}, &error)) {
                err() << error << Qt::endl;
                return 1;
            }
            out() << path << Qt::endl;
            return 0;
        }
        Tqr_freoco qr(ctx.session, ctx.clock.today(), o);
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
