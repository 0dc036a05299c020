#pragma once
#include "report/report_document.h"

#include <memory>
#include <vector>

namespace rh::report {

class BandedReport;

// Several banded reports printed one after another as one document, with
// page numbers running through it. Each report starts on a new page
// unless the composite is continuous, when a report of the same
// orientation goes on below the previous one.
class CompositeReport : public ReportDocument {
public:
    explicit CompositeReport(QString title);
    ~CompositeReport() override;

    QString documentTitle() const override { return title_; }
    // The composite does not own a report added by reference.
    void add(BandedReport& report);
    BandedReport& add(std::unique_ptr<BandedReport> report);
    int count() const { return int(reports_.size()); }
    void setContinuous(bool on) { continuous_ = on; }

    void render(PageSink& sink) override;

private:
    QString title_;
    std::vector<BandedReport*> reports_;
    std::vector<std::unique_ptr<BandedReport>> owned_;
    bool continuous_ = false;
};

}  // namespace rh::report
