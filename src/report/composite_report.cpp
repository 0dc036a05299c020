/*
 * Lays out its reports in the order they were added, all through one PageComposer, so page
 * numbering and continuous placement carry from each report into the next. A report added by
 * reference must outlive the composite, while one passed as unique_ptr is kept alive in owned_.
 */
#include "report/composite_report.h"

#include "report/banded_report.h"
#include "report/page_composer.h"

namespace rh::report {

CompositeReport::CompositeReport(QString title) : title_(std::move(title)) {}

CompositeReport::~CompositeReport() = default;

void CompositeReport::add(BandedReport& report)
{
    reports_.push_back(&report);
}

BandedReport& CompositeReport::add(std::unique_ptr<BandedReport> report)
{
    owned_.push_back(std::move(report));
    reports_.push_back(owned_.back().get());
    return *owned_.back();
}

void CompositeReport::render(PageSink& sink)
{
    PageComposer composer(sink);
    for (BandedReport* r : reports_)
        r->renderInto(composer, continuous_);
    // finish() runs once after the last report, even when no report was added.
    composer.finish();
}

}  // namespace rh::report
