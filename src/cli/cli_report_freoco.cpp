/*
 * Registers "report freoco", which writes attendance by occurrence either as a text listing or as
 * a PDF report. coherent refuses bad input before run is called: a reversed or over-long period,
 * more than five codes, a code that does not fit two digits, no code at all, or a reversed range
 * for the chosen order. Both coherent and run read the codes through codesOf and the ranges
 * through rangeOf, so they always see the same values. run fills FreocoOptions with exactly five
 * code slots and confirms that each non-empty code has a description. It then writes the listing
 * with --text, or selects and saves Tqr_freoco otherwise.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "core/routines.h"
#include "core/text_field_rule.h"
#include "reports/attendance/freoco_listing.h"
#include "reports/attendance/freoco_store.h"
#include "reports/attendance/qr_freoco.h"
#include "reports/common/listing_output.h"

namespace rh::cli {

namespace {

// "Frequência por Ocorrência".
constexpr int kRightsPosition = 107;
// Caps the number of codes. run always fills exactly this many slots, leaving the unused ones
// empty.
constexpr int kMaxCodes = 5;

QStringList codesOf(const Invocation& in)
{
    // Empty parts are kept. So "01,,03" gives three entries with an empty middle one, and an empty
    // --codes gives a single empty entry.
    return in.text(QStringLiteral("--codes")).split(u',');
}

// A range field of the form, completed as the field completes it when left.
QString field(const Invocation& in, const char* name, int width, int tag)
{
    // The width and tag are passed unchanged to TextFieldRule::normalized. The three callers in
    // rangeOf use (6, 0) for registrations, (0, 1) for names and (7, -1) for cost centres.
    return TextFieldRule::normalized(in.text(QLatin1String(name)), width, tag);
}

// Only the ranges of the order count: registrations with zeros on the
// left, cost centres with zeros on the right.
reports::EmployeeRange rangeOf(const Invocation& in, reports::EmployeeOrder order)
{
    reports::EmployeeRange r;
    // Only one pair of bounds is filled. Every order other than Registro and Nome takes the
    // cost-centre pair, and the unused bounds keep EmployeeRange's defaults.
    if (order == reports::EmployeeOrder::Registro) {
        r.codFrom = field(in, "--r1", 6, 0);
        r.codTo = field(in, "--r2", 6, 0);
    } else if (order == reports::EmployeeOrder::Nome) {
        r.nameFrom = field(in, "--n1", 0, 1);
        r.nameTo = field(in, "--n2", 0, 1);
    } else {
        r.ccFrom = field(in, "--c1", 7, -1);
        r.ccTo = field(in, "--c2", 7, -1);
    }
    return r;
}

bool coherent(Invocation& in)
{
    if (!oneOutput(in) || !periodInOrder(in, QStringLiteral("--from"), QStringLiteral("--to")))
        return false;
    if (reports::Freoco::periodTooLong(in.date(QStringLiteral("--from")), in.date(QStringLiteral("--to"))))
        return refuse(in, reports::Freoco::periodMessage());
    const QStringList codes = codesOf(in);
    // Six or more comma-separated entries are refused, even when some of them are empty.
    if (codes.size() > kMaxCodes)
        return refuse(in, QStringLiteral("No máximo cinco códigos de ocorrência"));
    // The code fields take two digits, filled with zeros when left.
    for (const QString& c : codes)
        if (!TextFieldRule::takes(c, 2, 0))
            return refuse(in, QStringLiteral("Código de ocorrência inválido: %1 (até dois algarismos)").arg(c.trimmed()));
    // Joining every entry and trimming catches lists that are blank throughout. For example,
    // "--codes ," splits into two empty entries and is refused here.
    if (codes.join(QString()).trimmed().isEmpty())
        return refuse(in, QStringLiteral("Informe ao menos um código de ocorrência (--codes)."));
    // The range is built for the same order that run will use, so the range refused here is the
    // one the report would have filtered by.
    if (const auto reversed = reports::reversedRange(rangeOf(in, employeeOrder(in))))
        return refuse(in, reversedRangeMessage(*reversed));
    return true;
}

int run(Invocation& in)
{
    reports::FreocoOptions o;
    o.inicio = in.date(QStringLiteral("--from"));
    o.fim = in.date(QStringLiteral("--to"));
    const QStringList codes = codesOf(in);
    // Clearing first means the list ends up with exactly kMaxCodes entries, whatever FreocoOptions
    // starts with.
    o.codigos.clear();
    for (int i = 0; i < kMaxCodes; ++i) {
        // value(i) returns an empty string past the end of the list, so "3,12" fills two slots and
        // leaves three empty. Empty slots stay empty and are not passed to zeros_esquerda.
        const QString c = codes.value(i).trimmed();
        o.codigos << (c.isEmpty() ? QString() : zeros_esquerda(c, 2));
    }
    o.exceto = in.flag(QStringLiteral("--without"));
    o.order = employeeOrder(in);
    o.range = rangeOf(in, o.order);
    // A given title is cut to 80 characters. Without --title, the default is built from the
    // period.
    o.titulo = in.has(QStringLiteral("--title")) ? in.text(QStringLiteral("--title")).left(80)
                                                 : reports::Freoco::defaultTitle(o.inicio, o.fim);
    o.condensada = !in.flag(QStringLiteral("--normal"));
    AppContext& ctx = in.context();
    try {
        // Each code is one of FREOCORR, as its field accepts on leaving.
        for (const QString& c : std::as_const(o.codigos))
            if (!c.isEmpty() && !reports::FreocoStore(ctx.db).description(c)) {
                err() << reports::Freoco::notFoundMessage() << QStringLiteral(" (%1)").arg(c) << Qt::endl;
                return kUsage;
            }
        // With --text only the text listing is written, and listingWritten turns its result and
        // error into the exit code.
        if (in.has(QStringLiteral("--text"))) {
            QString error;
            const bool ok = reports::FreocoListing::write(ctx.db, ctx.session, ctx.clock, o,
                                                          in.text(QStringLiteral("--text")), {}, &error);
            return listingWritten(in, ok, error);
        }
        Tqr_freoco qr(ctx.session, ctx.clock.today(), o);
        qr.select(ctx.db);
        return savePdf(in, qr);
    } catch (const DbError&) {
        return failed(reports::readFailedMessage());
    }
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("freoco")},
    .summary = QStringLiteral("frequência por ocorrência (listagem FOL_<usuario>.193 ou PDF)"),
    .options = {dateOption(QStringLiteral("--from"), QStringLiteral("primeiro dia (até 31 dias)")).needed(),
                dateOption(QStringLiteral("--to"), QStringLiteral("último dia")).needed(),
                valueOption(QStringLiteral("--codes"), QStringLiteral("C[,C...]"),
                            QStringLiteral("até cinco códigos de ocorrência"))
                    .needed(),
                flagOption(QStringLiteral("--without"), QStringLiteral("os funcionários SEM as ocorrências")),
                employeeOrderOption(false),
                valueOption(QStringLiteral("--c1"), QStringLiteral("CC"), QStringLiteral("centro de custo inicial")),
                valueOption(QStringLiteral("--c2"), QStringLiteral("CC"), QStringLiteral("centro de custo final")),
                valueOption(QStringLiteral("--r1"), QStringLiteral("REG"), QStringLiteral("registro inicial")),
                valueOption(QStringLiteral("--r2"), QStringLiteral("REG"), QStringLiteral("registro final")),
                valueOption(QStringLiteral("--n1"), QStringLiteral("NOME"), QStringLiteral("nome inicial")),
                valueOption(QStringLiteral("--n2"), QStringLiteral("NOME"), QStringLiteral("nome final")),
                valueOption(QStringLiteral("--title"), QStringLiteral("TEXTO"), QStringLiteral("título (80 caracteres)")),
                normalOption(), textOption(), pdfOption(), printOption()},
    .details = QStringLiteral(
        "Relatório da Frequência por Ocorrência (até 31 dias, até cinco códigos): a listagem em texto (os mesmos\n"
        "bytes de FOL_<usuario>.193) ou o relatório em PDF. Só contam as faixas da ordem: --r1/--r2 em registro,\n"
        "--n1/--n2 em nome, --c1/--c2 nas ordens por centro de custo."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
