/*
 * Sends reports out without windows. run() wraps a document's layout in a progress window and
 * hands it to the virtual preview() or print(). Banded prints go through printThroughPdf:
 * graphicQueue checks or picks a queue off the window's thread, the pages are written to a
 * temporary PDF, and submitPdf hands it to the print service. Listings go raw through
 * imprime_arquivo. window_ is set only while run() is under way, so the print steps reuse its
 * window.
 */
#include "report/report_output.h"

#include "core/app_context.h"
#include "core/progress.h"
#include "report/print_wait.h"
#include "report/raw_printer.h"
#include "report/report_runner.h"

#include <QTemporaryDir>

namespace rh::report {

ReportOutput::ReportOutput(AppContext& ctx) : ctx_(ctx) {}

ReportOutput::~ReportOutput() = default;

// Returns the context's service when it already is a ReportOutput, such as a subclass put there
// first. Otherwise a new one without windows replaces whatever the context held.
ReportOutput& ReportOutput::of(AppContext& ctx)
{
    if (auto* own = dynamic_cast<ReportOutput*>(ctx.reportOutput.get()))
        return *own;
    auto made = std::make_shared<ReportOutput>(ctx);
    ctx.reportOutput = made;
    return *made;
}

bool ReportOutput::run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& pages,
                       Progress* progress)
{
    // A window handed in by the form is used as it is; without one, the run makes and owns its
    // own, titled after the document.
    std::unique_ptr<Progress> own;
    if (!progress) {
        own = ctx_.prompter.progress(doc.documentTitle());
        progress = own.get();
    }
    const QString phase = visualizar ? OutputPhase::layOut() : OutputPhase::printing();
    // The form's `pages` is asked first, and when it answers false the window is not stepped;
    // either one answering false cancels the layout.
    const RenderProgress counted = [&](int n) { return (!pages || pages(n)) && progress->step(phase, n); };
    // While this is set, progressFor and closeRunWindow use this window. It is cleared before
    // closing, so no later print reuses a closed window.
    window_ = progress;
    const bool ok = visualizar ? preview(doc, parent, counted) : print(doc, parent, counted);
    window_ = nullptr;
    progress->close();
    return ok;
}

bool ReportOutput::preview(ReportDocument&, QWidget*, const RenderProgress&)
{
    // Closes the run's window before the error appears, then refuses, since without windows there
    // is no preview.
    closeRunWindow();
    ctx_.prompter.error(QStringLiteral("Este programa não mostra relatórios na tela."));
    return false;
}

void ReportOutput::closeRunWindow()
{
    if (window_)
        window_->close();
}

bool ReportOutput::showListing(const QString&, QWidget*)
{
    return true;   // the file stays where it was written, and is named
}

void ReportOutput::notice(const QString&) {}

void ReportOutput::announce(const QString&, const QString&) {}

bool ReportOutput::print(ReportDocument& doc, QWidget* parent, const RenderProgress& progress)
{
    return printDocument(doc, PrintRequest{}, parent, progress);
}

// Inside run() the print reuses the run's window; otherwise `own` takes a new one and keeps it
// alive for the caller's scope.
Progress& ReportOutput::progressFor(const QString& title, std::unique_ptr<Progress>& own)
{
    if (window_)
        return *window_;
    own = ctx_.prompter.progress(title);
    return *own;
}

QString ReportOutput::jobTitle(const QString& title) const
{
    // An empty or blank user leaves the title alone; user "ABC" turns "Ficha" into "Ficha - ABC".
    const QString user = ctx_.session.usuario.str().trimmed();
    return user.isEmpty() ? title : QStringLiteral("%1 - %2").arg(title, user);
}

QString ReportOutput::printedNotice(const PrintResult& result, const QString& title)
{
    // Queue "HP", job "12" and title "Ficha" give "Enviado à impressora HP (trabalho 12): Ficha".
    // An empty job drops the parenthesis, and an empty title drops the colon part.
    const QString what = title.isEmpty() ? QString() : QStringLiteral(": %1").arg(title);
    if (result.jobId.isEmpty())
        return QStringLiteral("Enviado à impressora %1%2").arg(result.queue, what);
    return QStringLiteral("Enviado à impressora %1 (trabalho %2)%3").arg(result.queue, result.jobId, what);
}

bool ReportOutput::finish(const PrintResult& result, const QString& title)
{
    last_ = result;
    // A failure without a message, such as a cancel, answers false and shows nothing, but is still
    // kept in last_.
    if (!result.ok) {
        if (!result.error.isEmpty())
            ctx_.prompter.error(result.error);
        return false;
    }
    notice(printedNotice(result, title));
    return true;
}

std::optional<QString> ReportOutput::graphicQueue(const PrintRequest& request, const QString& title,
                                                  Progress& progress)
{
    // The request's queue wins over the configured graphic queue. Both empty mean the default
    // queue, shown as "padrão" while it is checked.
    const QString asked = !request.queue.trimmed().isEmpty() ? request.queue.trimmed() : ctx_.config.graphicQueue;
    // Shared with the lambda that runs on the waiting thread, so the checked queue's details come
    // back here.
    auto info = std::make_shared<QueueInfo>();
    const int wait = ctx_.config.printWaitSeconds;
    PrintResult r = waitForPrint(progress, asked.isEmpty() ? QStringLiteral("padrão") : asked, wait,
                                 [asked, info](const CancelFlag& cancel, QDeadlineTimer deadline) {
                                     PrintService service(cancel, deadline);
                                     PrintResult why;
                                     QueueInfo q;
                                     if (!service.check(asked, &q, &why))
                                         return why;
                                     *info = q;
                                     return PrintResult::accepted(q.name);
                                 });
    if (!r.ok) {
        progress.close();
        finish(r, title);
        return std::nullopt;
    }
    if (!info->raw)
        return info->name;
    // A character printer's queue prints a PDF as pages of garbage: a queue
    // named for banded reports must not be one, and the default queue is
    // replaced by one the clerk chooses.
    PrintResult rawOnly = PrintResult::refused(PrintFailure::RawOnly, info->name);
    // Only the default queue, with a request that may ask, goes on to the chooser. An asked raw
    // queue such as "LPT" is refused here, and so is an empty queue with mayAsk false, the latter
    // with a hint added.
    if (!asked.isEmpty() || !request.mayAsk) {
        if (asked.isEmpty())
            rawOnly.error += QStringLiteral(" Indique a impressora dos relatórios gráficos.");
        progress.close();
        finish(rawOnly, title);
        return std::nullopt;
    }
    auto others = std::make_shared<QList<QueueInfo>>();
    r = waitForPrint(progress, QStringLiteral("padrão"), wait, [others](const CancelFlag& cancel, QDeadlineTimer deadline) {
        PrintService service(cancel, deadline);
        PrintResult why;
        QList<QueueInfo> all;
        if (!service.queues(&all, &why))
            return why;
        // Only queues that take graphics, accept jobs and are not stopped are offered.
        for (const QueueInfo& q : all)
            if (!q.raw && q.accepting && !q.stopped)
                others->append(q);
        return PrintResult::accepted({});
    });
    if (!r.ok) {
        progress.close();
        finish(r, title);
        return std::nullopt;
    }
    progress.close();
    QStringList names;
    for (const QueueInfo& q : *others)
        names << q.name;
    if (names.isEmpty()) {
        rawOnly.error += QStringLiteral(" Não há outra impressora pronta para relatórios gráficos.");
        finish(rawOnly, title);
        return std::nullopt;
    }
    const int chosen = ctx_.prompter.choose(
        QStringLiteral("A impressora padrão \"%1\" recebe só texto (impressora de caracteres).\n"
                       "Em qual impressora imprimir \"%2\"?")
            .arg(info->name, title),
        names, QStringLiteral("Imprimir"));
    // A chooser closed without a choice (a negative index) is a cancel. It is recorded in last_
    // with no message, and finish() is not called.
    if (chosen < 0) {
        last_ = PrintResult::refused(PrintFailure::Cancelled, info->name);
        return std::nullopt;
    }
    return names.at(chosen);
}

bool ReportOutput::submitPdf(const QString& pdf, const QString& queue, const QString& title,
                             const PrintRequest& request, Progress& progress)
{
    // Every PDF job asks for A4; copies is sent only when above one.
    QStringList options{QStringLiteral("media=A4")};
    if (request.copies > 1)
        options << QStringLiteral("copies=%1").arg(request.copies);
    const QString job = jobTitle(title);
    const PrintResult r = waitForPrint(progress, queue, ctx_.config.printWaitSeconds,
                                       [pdf, queue, job, options](const CancelFlag& cancel, QDeadlineTimer deadline) {
                                           return PrintService(cancel, deadline).submit(queue, job, options, pdf);
                                       });
    progress.close();
    return finish(r, title);
}

bool ReportOutput::printDocument(ReportDocument& doc, const PrintRequest& request, QWidget* /*parent*/,
                                 const RenderProgress& pages)
{
    const QString title = doc.documentTitle();
#ifdef Q_OS_WIN
    // On Windows the pages are painted on the driver and the function returns here; the PDF path
    // below serves the other systems.
    return printWithDriver(title, request,
                           [&](QPagedPaintDevice& device, QString* error, const std::function<void()>& abandon) {
                               return ReportRunner::paintOn(doc, device, error, pages, abandon);
                           });
#endif
    return printThroughPdf(title, request, [&](const QString& pdf, QString* error, Progress&) {
        return ReportRunner::writePdf(doc, pdf, error, pages);
    });
}

bool ReportOutput::printPages(const std::vector<Page>& pages, const QString& title, const PrintRequest& request,
                              QWidget* /*parent*/)
{
    // From and to are clamped to the pages laid out. With 10 pages, from 0 and to 0 give pages 1
    // to 10; from 12 gives page 10 only; from 5 with to 3 gives page 5 only.
    const int count = int(pages.size());
    const int from = qBound(1, request.fromPage > 0 ? request.fromPage : 1, qMax(1, count));
    const int to = qBound(from, request.toPage > 0 ? request.toPage : count, qMax(1, count));
    std::vector<Page> chosen(pages.begin() + (from - 1), pages.begin() + to);
#ifdef Q_OS_WIN
    return printWithDriver(title, request,
                           [&](QPagedPaintDevice& device, QString* error, const std::function<void()>& abandon) {
                               return ReportRunner::paintOn(chosen, device, error, {}, abandon);
                           });
#endif
    return printThroughPdf(title, request, [&](const QString& pdf, QString* error, Progress& progress) {
        const RenderProgress counted = [&](int n) {
            return progress.step(OutputPhase::printing(), n, qint64(chosen.size()));
        };
        return ReportRunner::writePdf(chosen, title, pdf, error, counted);
    });
}

bool ReportOutput::printThroughPdf(const QString& title, const PrintRequest& request, const PdfWriter& write)
{
    std::unique_ptr<Progress> own;
    Progress& progress = progressFor(title, own);
    // The queue is settled before anything is written, so a refused or cancelled queue costs no
    // PDF.
    const std::optional<QString> queue = graphicQueue(request, title, progress);
    if (!queue)
        return false;
    // The report's own pages (A4, each in its orientation) as a PDF, which
    // the queue's driver prints whatever its own defaults.
    QTemporaryDir dir;
    // The temporary folder and this PDF are removed when the function returns, after submitPdf has
    // waited for the service.
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    QString error;
    // A writer that fails with no message was cancelled: last_ says Cancelled and nothing is
    // shown. With a message, the result is Failed and the message is shown. A folder that could
    // not be made replaces any message.
    if (!dir.isValid() || !write(pdf, &error, progress)) {
        if (!dir.isValid())
            error = QStringLiteral("Não foi possível criar a pasta temporária da impressão.");
        progress.close();
        last_ = PrintResult::refused(error.isEmpty() ? PrintFailure::Cancelled : PrintFailure::Failed, *queue, error);
        if (!error.isEmpty())
            ctx_.prompter.error(error);
        return false;
    }
    return submitPdf(pdf, *queue, title, request, progress);
}

bool ReportOutput::printPdf(const QString& path, const QString& title, const PrintRequest& request)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    Q_UNUSED(request);
    return finish(PrintResult::refused(PrintFailure::Failed, {},
                                       QStringLiteral("Neste sistema o PDF gravado não é impresso; imprima sem --pdf.")),
                  title);
#endif
    std::unique_ptr<Progress> own;
    Progress& progress = progressFor(title, own);
    const std::optional<QString> queue = graphicQueue(request, title, progress);
    if (!queue)
        return false;
    return submitPdf(path, *queue, title, request, progress);
}

bool ReportOutput::printListing(const QString& path, QWidget* /*parent*/, const QString& queue,
                                const QString& title)
{
    // A blank queue means the session's `impressora`. The job is `title` with the user, or without
    // a title, the listing title taken from the file's name.
    const QString printer = queue.trimmed().isEmpty() ? ctx_.session.impressora.str() : queue.trimmed();
    const QString job = title.isEmpty() ? listingJobTitle(path) : jobTitle(title);
    // imprime_arquivo shows its own failures, so only last_ and the success notice are handled
    // here, without finish().
    const PrintResult r = imprime_arquivo(path, printer, ctx_.prompter, ctx_.config.printWaitSeconds, job);
    last_ = r;
    if (r.ok)
        notice(printedNotice(r, job));
    return r.ok;
}

#ifdef Q_OS_WIN
bool ReportOutput::printWithDriver(const QString& title, const PrintRequest&, const DevicePainter&)
{
    return finish(PrintResult::refused(PrintFailure::Failed, {},
                                       QStringLiteral("Neste sistema só o programa RH imprime relatórios gráficos.")),
                  title);
}
#endif

bool ReportOutput::listing(const QString& path, bool visualizar, QWidget* parent)
{
    if (!visualizar) {
        // The file is announced whether printed or not. Queue "HP" with job "7" is named "HP
        // (trabalho 7)", and with an empty job just "HP".
        const bool printed = printListing(path, parent);
        // The file stays named (Ctrl+O), with where the listing went.
        const QString where = last_.jobId.isEmpty() ? last_.queue
                                                    : QStringLiteral("%1 (trabalho %2)").arg(last_.queue, last_.jobId);
        announce(path, printed ? QStringLiteral("Listagem enviada à impressora %1 e gravada em").arg(where)
                               : QStringLiteral("Listagem gravada em"));
        return printed;
    }
    announce(path, QStringLiteral("Listagem gravada em"));
    return showListing(path, parent);
}

}  // namespace rh::report
