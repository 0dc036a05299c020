#include "report/report_output.h"

#include "core/app_context.h"
#include "report/raw_printer.h"
#include "report/report_runner.h"
#include "report/t_visualizar.h"

namespace rh::report {

ReportOutput::ReportOutput(AppContext& ctx) : ctx_(ctx) {}

ReportOutput::~ReportOutput() = default;

ReportOutput& ReportOutput::of(AppContext& ctx)
{
    if (!ctx.reportOutput)
        ctx.reportOutput = std::make_shared<ReportOutput>(ctx);
    return *ctx.reportOutput;
}

bool ReportOutput::run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& progress)
{
    return visualizar ? preview(doc, parent, progress) : print(doc, parent, progress);
}

bool ReportOutput::preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress)
{
    return ReportRunner(ctx_.prompter, parent).preview(doc, progress);
}

bool ReportOutput::print(ReportDocument& doc, QWidget* parent, const RenderProgress& progress)
{
    return ReportRunner(ctx_.prompter, parent).print(doc, progress);
}

bool ReportOutput::savePdf(ReportDocument& doc, const QString& path, const RenderProgress& progress)
{
    return ReportRunner(ctx_.prompter).toPdf(doc, path, progress);
}

bool ReportOutput::listing(const QString& path, bool visualizar, QWidget* /*parent*/)
{
    if (!visualizar)
        return imprime_arquivo(path, ctx_.session, ctx_.prompter);
    if (!viewer_)
        viewer_ = std::make_unique<TT_Visualizar>(ctx_);
    viewer_->visualizar(path);
    return true;
}

}  // namespace rh::report
