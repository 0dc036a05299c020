#include "report/report_runner.h"

#include "core/prompter.h"
#include "report/page_collector.h"
#include "report/painter_sink.h"
#include "report/progress_sink.h"
#include "report/report_document.h"
#include "report/report_preview.h"

#include "core/safe_file.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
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

void prepareFullPage(QPrinter& printer)
{
    printer.setFullPage(true);
}

}  // namespace

ReportRunner::ReportRunner(Prompter& prompter, QWidget* parent) : prompter_(prompter), parent_(parent) {}

bool ReportRunner::run(ReportDocument& doc, bool visualizar, const RenderProgress& progress)
{
    return visualizar ? preview(doc, progress) : print(doc, progress);
}

bool ReportRunner::preview(ReportDocument& doc, const RenderProgress& progress)
{
    PageCollector pages;
    QProgressDialog wait(QStringLiteral("Preparando o relatório..."), QStringLiteral("Cancelar"), 0, 0, parent_);
    wait.setWindowTitle(doc.documentTitle());
    wait.setWindowModality(Qt::WindowModal);
    wait.setMinimumDuration(500);
    ProgressSink counted(pages, [&](int n) {
        wait.setLabelText(QStringLiteral("Preparando o relatório... página %1").arg(n));
        wait.setValue(0);   // shows the window once the delay passed, and lets Cancelar through
        if (wait.wasCanceled())
            return false;
        return !progress || progress(n);
    });
    QString error;
    const bool ok = guarded([&] { doc.render(counted); return true; }, &error);
    wait.reset();
    if (!ok) {
        if (!error.isEmpty())
            prompter_.error(error);
        return false;
    }
    ReportPreview view(std::move(pages.pages), doc.documentTitle(), prompter_, parent_);
    view.showFullSize();
    view.exec();
    return true;
}

bool ReportRunner::print(ReportDocument& doc, const RenderProgress& progress)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        prompter_.error(QStringLiteral("Não há impressora padrão configurada."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(doc.documentTitle());
    QString error;
    if (!printTo(doc, printer, &error, progress)) {
        if (!error.isEmpty())
            prompter_.error(error);
        return false;
    }
    return true;
}

bool ReportRunner::toPdf(ReportDocument& doc, const QString& path, const RenderProgress& progress)
{
    QString error;
    if (!writePdf(doc, path, &error, progress)) {
        if (!error.isEmpty())
            prompter_.error(error);
        return false;
    }
    return true;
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

bool ReportRunner::printTo(ReportDocument& doc, QPrinter& printer, QString* error, const RenderProgress& progress)
{
    prepareFullPage(printer);
    PainterSink sink(printer);
    ProgressSink counted(sink, progress);
    return guarded([&] {
        try {
            doc.render(counted);
        } catch (const RenderCancelled&) {
            printer.abort();   // the pages already painted are not printed
            throw;
        }
        return sink.finish(error);
    }, error);
}

bool ReportRunner::writePdf(const std::vector<Page>& pages, const QString& title, const QString& path,
                            QString* error)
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
            for (const Page& p : pages)
                sink.addPage(Page(p));
            return sink.finish(error);
        }, error);
    }
    return ok && file.commit(error);
}

bool ReportRunner::printTo(const std::vector<Page>& pages, QPrinter& printer, QString* error)
{
    prepareFullPage(printer);
    PainterSink sink(printer);
    return guarded([&] {
        for (const Page& p : pages)
            sink.addPage(Page(p));
        return sink.finish(error);
    }, error);
}

}  // namespace rh::report
