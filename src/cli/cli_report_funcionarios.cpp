/*
 * Registers "report funcionarios", which issues a stored model of the configurable employee
 * report. run loads the model by number and turns it into a ListingRequest. It overlays the
 * request with what the model does not keep: the twelve filters, the conditions and the flags.
 * EmployeeListing then runs with the session's report folder pointed at a temporary directory. For
 * text output, the working listing (and, with --figures, the summary figures) is copied to the
 * user's paths. Otherwise the listing or the summary is rendered to PDF from those working files
 * and then printed or saved. coherent pairs --figures with --text and --summary-pdf with --pdf.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "core/file_error.h"
#include "core/safe_file.h"
#include "employees/employee_store.h"
#include "report/report_runner.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "reports/configurable/qr_funcionario.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace rh::cli {

namespace {

// The menu item's rights position ("Emissão do Cadastro de Funcionários").
constexpr int kRightsPosition = 103;

// The working file's bytes take the place of `to` only when all are written.
bool copyFile(const QString& from, const QString& to)
{
    // Copies in chunks of 1 << 16 = 65536 bytes. SafeFile replaces `to` only when commit succeeds.
    QFile in(from);
    SafeFile out(to);
    QString error;
    if (!in.open(QIODevice::ReadOnly)) {
        err() << QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(from, fileErrorText(in)) << Qt::endl;
        return false;
    }
    // If SafeFile cannot open, the loop is skipped and the error from open is printed.
    if (out.open(&error)) {
        bool read = true;
        while (read && !in.atEnd()) {
            const QByteArray chunk = in.read(1 << 16);
            // An empty chunk before the end of the file counts as a read failure. It ends the
            // loop, and commit is then skipped.
            read = !chunk.isEmpty() && out.write(chunk);
        }
        if (read && out.commit(&error))
            return true;
        // A failed write may leave error empty, so a generic message naming `to` is supplied.
        if (error.isEmpty())
            error = QStringLiteral("Não foi possível gravar o arquivo %1").arg(to);
    }
    err() << error << Qt::endl;
    return false;
}


int run(Invocation& in)
{
    const QString text = in.text(QStringLiteral("--text"));
    const QString figures = in.text(QStringLiteral("--figures"));
    const QString pdf = in.text(QStringLiteral("--pdf"));
    const QString summaryPdf = in.text(QStringLiteral("--summary-pdf"));
    const QString conditions = in.text(QStringLiteral("--conditions"));
    const int number = in.integer(QStringLiteral("--model"), 0);
    // There is one slot per filter --f1 to --f12, in order. A filter that was not given stays an
    // empty string, and a given one is completed by completeFilter for its number.
    QStringList filters(12, QString());
    for (int f = 1; f <= 12; ++f)
        if (in.has(QStringLiteral("--f%1").arg(f)))
            filters[f - 1] = configurable::completeFilter(f, filter(in, f));
    AppContext& ctx = in.context();
    std::optional<configurable::ReportModel> m;
    try {
        // load returns an empty optional for an unknown number, which gets the not-found message
        // below. A database error is printed as it stands.
        m = configurable::ModelStore(ctx.db).load(number);
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return kFailed;
    }
    if (!m) {
        err() << QStringLiteral("Relatório não encontrado") << Qt::endl;
        return kFailed;
    }
    configurable::ListingRequest r = configurable::requestFromModel(*m, ctx.session.empresa);
    r.selection.filters = filters;
    // The reversed field is checked with the range order of the model's own order. The message
    // names the offending --fN, and the command exits with 2.
    if (const auto reversed = reversedField(configurable::rangeOrderOf(r.selection.order), filters)) {
        err() << reversedRangeMessage(reversed->kind) << QStringLiteral(" (--f%1)").arg(reversed->field) << Qt::endl;
        return 2;
    }
    // The form checks conditions of its list, read from the payroll's
    // conditions; a code that is not there is refused, not left to match
    // nobody.
    if (!conditions.trimmed().isEmpty()) {
        QStringList known;
        try {
            for (const Condition& c : EmployeeStore(ctx.db).conditions())
                known << c.code;
        } catch (const DbError& e) {
            return failed(e.text());
        }
        // Each typed code is right-justified to two zeros, so "5" becomes "05". A longer code is
        // not cut. Codes are appended in the order typed, and a repeated code is appended again.
        for (const QString& typed : conditions.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString c = typed.trimmed().rightJustified(2, QLatin1Char('0'));
            if (!known.contains(c)) {
                err() << QStringLiteral("Condição não encontrada: %1").arg(typed.trimmed()) << Qt::endl;
                return kUsage;
            }
            r.selection.conditionCodes << c;
        }
    }
    // These options are not read from the model, so they always come from the command line.
    r.inhibitDismissed = in.flag(QStringLiteral("--inhibit-dismissed"));
    r.showSalaries = in.flag(QStringLiteral("--show-salaries"));
    r.condensed = !in.flag(QStringLiteral("--normal"));
    // The output kind follows --text alone, since coherent already allows only one output.
    r.textKind = !text.isEmpty();

    // The working files go to a folder of their own; their bytes are the
    // form's whatever folder they are written in.
    QTemporaryDir work;
    Session session = ctx.session;
    // Only this copy of the session is redirected. The working files disappear with `work` when
    // run returns, so each copy or render below must finish before that.
    session.pasta_relatorios = work.path();
    const configurable::ListingResult result =
        configurable::EmployeeListing(ctx.db, session, ctx.clock.today()).run(r);
    if (!result.ok) {
        err() << result.error << Qt::endl;
        return kFailed;
    }
    if (r.textKind) {
        if (!copyFile(result.listingPath, text))
            return kFailed;
        out() << QFileInfo(text).absoluteFilePath() << Qt::endl;
        if (!figures.isEmpty()) {
            // The text listing has already been copied and printed at this point. A model without
            // a summary still ends the command as failed.
            if (!result.summary) {
                err() << QStringLiteral("O modelo não produz resumo; %1 não foi gravado.").arg(figures) << Qt::endl;
                return kFailed;
            }
            if (!copyFile(result.figuresPath, figures))
                return kFailed;
            out() << QFileInfo(figures).absoluteFilePath() << Qt::endl;
        }
        return printListing(in, QFileInfo(text).absoluteFilePath());
    }
    // With --print only, the report is printed from a PDF of the run's own.
    const QString pdfPath =
        pdf.isEmpty() ? work.filePath(QStringLiteral("relatorio.pdf")) : QFileInfo(pdf).absoluteFilePath();
    QString title;
    QString error;
    // Renders the summary from the working figures file. It sets the print title only if none is
    // set yet, so the main report's title wins over the one from --summary-pdf.
    auto writeSummary = [&](const QString& path) {
        Tqr_resumo_func qr(session, ctx.clock.today(), r.summaryKind);
        if (title.isEmpty())
            title = qr.documentTitle();
        return qr.open(result.figuresPath, &error) &&
               report::ReportRunner::writePdf(qr, QFileInfo(path).absoluteFilePath(), &error);
    };
    bool ok = true;
    // outputKind 3 makes the summary the main PDF. Every other kind renders the listing with the
    // ruler from regua1.
    if (r.outputKind == 3) {
        ok = writeSummary(pdfPath);
    } else {
        Tqr_funcionario qr(session, ctx.clock.today(), r.cabec, configurable::EmployeeListing::regua1(r.attributeLines));
        title = qr.documentTitle();
        ok = qr.open(result.listingPath, &error) && report::ReportRunner::writePdf(qr, pdfPath, &error);
    }
    // The summary PDF is attempted only after the main PDF succeeded. It requires the model to
    // produce a summary.
    if (ok && !summaryPdf.isEmpty()) {
        if (!result.summary) {
            err() << QStringLiteral("O modelo não produz resumo; %1 não foi gravado.").arg(summaryPdf) << Qt::endl;
            return kFailed;
        }
        ok = writeSummary(summaryPdf);
    }
    if (!ok) {
        err() << error << Qt::endl;
        return kFailed;
    }
    // A PDF path is shown only when the user named one. The temporary path is never printed.
    if (!pdf.isEmpty())
        out() << pdfPath << Qt::endl;
    if (!summaryPdf.isEmpty())
        out() << QFileInfo(summaryPdf).absoluteFilePath() << Qt::endl;
    // printFile receives pdfPath, which may be the temporary one when only --print was given.
    return printFile(in, pdfPath, title);
}

// --text or --pdf (not both); the figures go with the text, the summary
// PDF with the PDF.
bool coherent(Invocation& in)
{
    if (!oneOutput(in))
        return false;
    const bool text = in.has(QStringLiteral("--text"));
    if ((in.has(QStringLiteral("--figures")) && !text) || (in.has(QStringLiteral("--summary-pdf")) && text))
        return refuse(in, QStringLiteral("--figures vai com --text e --summary-pdf com --pdf."));
    return true;
}

// Built by a function so that the twelve filter options can be appended in a loop after the fixed
// ones.
std::vector<Option> options()
{
    std::vector<Option> o{
        integerOption(QStringLiteral("--model"), QStringLiteral("N"), QStringLiteral("número do modelo")).needed(),
        valueOption(QStringLiteral("--conditions"), QStringLiteral("CC,CC"), QStringLiteral("condições marcadas")),
        flagOption(QStringLiteral("--inhibit-dismissed"), QStringLiteral("\"Inibir Demitidos no Mês\"")),
        flagOption(QStringLiteral("--show-salaries"), QStringLiteral("\"Apresentar Salários\"")),
        normalOption(),
        textOption(),
        fileOption(QStringLiteral("--figures"), QStringLiteral("com --text: os números do resumo (.266)")),
        pdfOption(),
        printOption(),
        fileOption(QStringLiteral("--summary-pdf"), QStringLiteral("com --pdf: o relatório do resumo")),
    };
    for (int f = 1; f <= 12; ++f)
        o.push_back(filterOption(f, QStringLiteral("filtro f%1 da ordem do modelo").arg(f)));
    return o;
}

const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("funcionarios")},
    .summary = QStringLiteral("emite um modelo do cadastro de funcionários (listagem texto e resumo, ou PDF)"),
    .options = options(),
    .details = QStringLiteral(
        "Emite o modelo N da \"Emissão do Cadastro de Funcionários\" com as opções que os modelos não guardam.\n"
        "--text grava a listagem texto (FOL_<usuario>.166) e --figures os números do resumo (.266); --pdf grava\n"
        "o relatório gráfico (a listagem ou, em \"Somente Resumo\", o resumo) e --summary-pdf o do resumo."),
    .rightsPosition = kRightsPosition,
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
