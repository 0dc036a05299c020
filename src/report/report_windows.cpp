/*
 * Implements the windowed report output: it previews a document in a ReportPreview, shows listings
 * in a reused viewer and shows notices in a status bar, and on Windows it prints through the
 * printer driver. The instance lives in the AppContext and is created on first use by of().
 * Printing asked from the preview is routed to printPages with the preview as parent, and
 * printWithDriver turns each outcome into a PrintResult passed to finish.
 */
#include "report/report_windows.h"

#include "core/app_context.h"
#include "report/page_collector.h"
#include "report/report_preview.h"
#include "report/report_runner.h"
#include "report/t_visualizar.h"
#include "ui/saved_file_keys.h"

#include <QStatusBar>
#ifdef Q_OS_WIN
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace rh::report {

ReportWindows::ReportWindows(AppContext& ctx) : ReportOutput(ctx) {}

ReportWindows::~ReportWindows() = default;

ReportOutput& ReportWindows::of(AppContext& ctx)
{
    // Any ReportOutput already in the context is reused, even one that is not a ReportWindows; a
    // ReportWindows is made and stored only when none is there.
    if (auto* own = dynamic_cast<ReportOutput*>(ctx.reportOutput.get()))
        return *own;
    auto made = std::make_shared<ReportWindows>(ctx);
    ctx.reportOutput = made;
    return *made;
}

bool ReportWindows::preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress)
{
    PageCollector pages;
    QString error;
    const bool laidOut = ReportRunner::layOut(doc, pages, &error, progress);
    // The run window is closed whether layout succeeded or not, before any message or the preview
    // appears.
    closeRunWindow();
    if (!laidOut) {
        if (!error.isEmpty())
            context().prompter.error(error);
        // Answers false for a failed or cancelled layout, and true once the preview closes.
        return false;
    }
    ReportPreview view(std::move(pages.pages), doc.documentTitle(), context().prompter, parent);
    // Captures the local view by reference, which holds because exec blocks until the dialog
    // closes.
    view.setPrintHandler([this, &view](const std::vector<Page>& shown, const QString& title, const PrintRequest& request) {
        return printPages(shown, title, request, &view);
    });
    view.setPreferredPrinter(context().config.graphicQueue);
    view.showFullSize();
    view.exec();
    return true;
}

bool ReportWindows::showListing(const QString& path, QWidget* parent)
{
    if (!viewer_)
        viewer_ = std::make_unique<TT_Visualizar>(context());
    // Shown over the form that asked (one that stays on top included), then
    // handed back to the service, which keeps it for the whole run.
    const Qt::WindowFlags flags = viewer_->windowFlags();
    // Passing the old flags to setParent keeps the viewer's window flags, which a plain setParent
    // would reset.
    viewer_->setParent(parent, flags);
    viewer_->visualizar(path);
    viewer_->setParent(nullptr, flags);
    return true;
}

void ReportWindows::setNoticeBar(QStatusBar* bar)
{
    bar_ = bar;
    // The keys made for a previous bar are deleted; the new keys are parented to the new bar's
    // window.
    delete barKeys_;
    if (bar_)
        barKeys_ = new SavedFileKeys(bar_->window());
}

void ReportWindows::notice(const QString& text)
{
    if (bar_)
        bar_->showMessage(text);
}

void ReportWindows::announce(const QString& path, const QString& label)
{
    if (bar_ && barKeys_)
        barKeys_->saved(path, label, bar_);
}

#ifdef Q_OS_WIN
bool ReportWindows::printWithDriver(const QString& title, const PrintRequest& request, const DevicePainter& paint)
{
    // Queue choice: a non-blank requested queue, trimmed; else the configured graphic queue; else
    // the system default. A queue of only spaces falls through to the configured one.
    const QString asked = !request.queue.trimmed().isEmpty() ? request.queue.trimmed() : context().config.graphicQueue;
    const QPrinterInfo info = asked.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(asked);
    if (info.isNull())
        return finish(PrintResult::refused(asked.isEmpty() ? PrintFailure::NoDefault : PrintFailure::UnknownQueue, asked),
                      title);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobTitle(title));
    printer.setCopyCount(qMax(1, request.copies));
    printer.setFullPage(true);
    QString error;
    // An empty error after a failed paint marks a cancel, because the runner leaves the text empty
    // when cancelled.
    if (!paint(printer, &error, [&printer] { printer.abort(); }))
        return finish(PrintResult::refused(error.isEmpty() ? PrintFailure::Cancelled : PrintFailure::Failed,
                                           info.printerName(), error),
                      title);
    return finish(PrintResult::accepted(info.printerName()), title);
}
#endif

}  // namespace rh::report
