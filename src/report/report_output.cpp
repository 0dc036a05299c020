#include "report/report_output.h"

#include "core/app_context.h"
#include "core/progress.h"
#include "report/page_collector.h"
#include "report/raw_printer.h"
#include "report/report_preview.h"
#include "report/report_runner.h"
#include "report/t_visualizar.h"
#include "ui/saved_file_keys.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>

namespace rh::report {

ReportOutput::ReportOutput(AppContext& ctx) : ctx_(ctx) {}

ReportOutput::~ReportOutput() = default;

ReportOutput& ReportOutput::of(AppContext& ctx)
{
    if (!ctx.reportOutput)
        ctx.reportOutput = std::make_shared<ReportOutput>(ctx);
    return *ctx.reportOutput;
}

bool ReportOutput::run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& pages,
                       Progress* progress)
{
    std::unique_ptr<Progress> own;
    if (!progress) {
        own = ctx_.prompter.progress(doc.documentTitle());
        progress = own.get();
    }
    const QString phase = visualizar ? OutputPhase::layOut() : OutputPhase::printing();
    const RenderProgress counted = [&](int n) { return (!pages || pages(n)) && progress->step(phase, n); };
    window_ = progress;
    const bool ok = visualizar ? preview(doc, parent, counted) : print(doc, parent, counted);
    window_ = nullptr;
    progress->close();
    return ok;
}

bool ReportOutput::preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress)
{
    PageCollector pages;
    QString error;
    const bool laidOut = ReportRunner::layOut(doc, pages, &error, progress);
    if (window_)
        window_->close();
    if (!laidOut) {
        if (!error.isEmpty())
            ctx_.prompter.error(error);
        return false;
    }
    ReportPreview view(std::move(pages.pages), doc.documentTitle(), ctx_.prompter, parent);
    view.showFullSize();
    view.exec();
    return true;
}

bool ReportOutput::print(ReportDocument& doc, QWidget* /*parent*/, const RenderProgress& progress)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        ctx_.prompter.error(QStringLiteral("Não há impressora padrão configurada."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(doc.documentTitle());
    QString error;
    const bool printed = ReportRunner::printTo(doc, printer, &error, progress);
    if (window_)
        window_->close();
    if (!printed && !error.isEmpty())
        ctx_.prompter.error(error);
    return printed;
}

bool ReportOutput::listing(const QString& path, bool visualizar, QWidget* parent)
{
    announce(path);
    if (!visualizar)
        return imprime_arquivo(path, ctx_.session, ctx_.prompter);
    if (!viewer_)
        viewer_ = std::make_unique<TT_Visualizar>(ctx_);
    // Shown over the form that asked (one that stays on top included), then
    // handed back to the service, which keeps it for the whole run.
    const Qt::WindowFlags flags = viewer_->windowFlags();
    viewer_->setParent(parent, flags);
    viewer_->visualizar(path);
    viewer_->setParent(nullptr, flags);
    return true;
}

void ReportOutput::setNoticeBar(QStatusBar* bar)
{
    bar_ = bar;
    delete barKeys_;
    if (bar_)
        barKeys_ = new SavedFileKeys(bar_->window());
}

void ReportOutput::announce(const QString& path)
{
    if (bar_ && barKeys_)
        barKeys_->saved(path, QStringLiteral("Listagem gravada em"), bar_);
}

}  // namespace rh::report
