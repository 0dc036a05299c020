#pragma once
#include "report/page.h"
#include "report/report_document.h"

namespace rh::report {

// Passes pages on to another sink and tells a RenderProgress after each;
// throws RenderCancelled when it answers false.
class ProgressSink : public PageSink {
public:
    ProgressSink(PageSink& next, RenderProgress progress) : next_(next), progress_(std::move(progress)) {}
    void addPage(Page&& page) override
    {
        next_.addPage(std::move(page));
        ++pages_;
        if (progress_ && !progress_(pages_))
            throw RenderCancelled();
    }
    int pages() const { return pages_; }

private:
    PageSink& next_;
    RenderProgress progress_;
    int pages_ = 0;
};

}  // namespace rh::report
