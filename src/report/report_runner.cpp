#include "report/report_runner.h"

#include "core/safe_file.h"
#include "report/painter_sink.h"
#include "report/progress_sink.h"

#include <QPdfWriter>
#include <exception>

namespace rh::report {

namespace {

void preparePdf(QPdfWriter& writer, const QString& title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("RH - Talmero Software"));
    writer.setResolution(1200);
}

// Runs `body`, turning exceptions (database errors while the rows are
// read) into an error text; a cancelled run leaves the text empty.
template <typename F>
bool guarded(F&& body, QString* error)
{
    try {
        return body();
    } catch (const RenderCancelled&) {
        if (error)
            error->clear();
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
}

// Pages already laid out, one after the other, telling the progress.
void replay(const std::vector<Page>& pages, PageSink& sink, const RenderProgress& progress)
{
    ProgressSink counted(sink, progress);
    for (const Page& p : pages)
        counted.addPage(Page(p));
}

}  // namespace

bool ReportRunner::layOut(ReportDocument& doc, PageSink& sink, QString* error, const RenderProgress& progress)
{
    ProgressSink counted(sink, progress);
    return guarded([&] {
        doc.render(counted);
        return true;
    }, error);
}

bool ReportRunner::writePdf(ReportDocument& doc, const QString& path, QString* error,
                            const RenderProgress& progress)
{
    // Written beside `path` and put in place only when complete: a run that
    // fails or is cancelled leaves a previous file of that name as it was.
    SafeFile file(path);
    if (!file.open(error))
        return false;
    bool ok = false;
    {
        // The writer ends its document before the file is put in place.
        QPdfWriter writer(&file.device());
        preparePdf(writer, doc.documentTitle());
        PainterSink sink(writer);
        ProgressSink counted(sink, progress);
        ok = guarded([&] {
            doc.render(counted);
            return sink.finish(error);
        }, error);
    }
    return ok && file.commit(error);
}

bool ReportRunner::paintOn(ReportDocument& doc, QPagedPaintDevice& device, QString* error,
                           const RenderProgress& progress, const std::function<void()>& abandon)
{
    PainterSink sink(device);
    ProgressSink counted(sink, progress);
    return guarded([&] {
        try {
            doc.render(counted);
        } catch (const RenderCancelled&) {
            if (abandon)
                abandon();   // the pages already painted are not printed
            throw;
        }
        return sink.finish(error);
    }, error);
}

bool ReportRunner::writePdf(const std::vector<Page>& pages, const QString& title, const QString& path,
                            QString* error, const RenderProgress& progress)
{
    SafeFile file(path);
    if (!file.open(error))
        return false;
    bool ok = false;
    {
        QPdfWriter writer(&file.device());
        preparePdf(writer, title);
        PainterSink sink(writer);
        ok = guarded([&] {
            replay(pages, sink, progress);
            return sink.finish(error);
        }, error);
    }
    return ok && file.commit(error);
}

bool ReportRunner::paintOn(const std::vector<Page>& pages, QPagedPaintDevice& device, QString* error,
                           const RenderProgress& progress, const std::function<void()>& abandon)
{
    PainterSink sink(device);
    return guarded([&] {
        try {
            replay(pages, sink, progress);
        } catch (const RenderCancelled&) {
            if (abandon)
                abandon();
            throw;
        }
        return sink.finish(error);
    }, error);
}

}  // namespace rh::report
