#pragma once
#include "report/band_layout.h"
#include "report/font_table.h"
#include "report/page.h"
#include "report/print_context.h"
#include "report/row.h"

#include <functional>
#include <memory>
#include <optional>

namespace rh::report {

class Band;
class BandedReport;

// Places laid-out bands on pages and hands each finished page to the sink
// at once, so only the page being filled is held in memory. One composer
// serves all the reports of a composite document; page numbers run on
// through the whole document.
class PageComposer {
public:
    explicit PageComposer(PageSink& sink);

    // Starts a report. It begins on a new page unless `continuous` is set
    // and the page in progress has the same orientation, in which case it
    // goes on below what is already there.
    void beginReport(BandedReport& report, bool continuous);
    // Prints a band with the row its items and hook see. False when the
    // band was disabled or hidden.
    bool print(Band& band, const Row* row);
    // Called on every new page after the column header (group headers
    // that repeat).
    void setPageStartHook(std::function<void()> hook) { pageStart_ = std::move(hook); }
    void setRecordNumber(int n) { ctx_.setRecordNumber(n); }
    // Ends the page in progress and the document.
    void finish();

    int pageNumber() const { return pageNumber_; }

private:
    void newPage();
    void closePage();
    void place(LaidOutBand& band);
    double bottomLimit() const;

    PageSink& sink_;
    std::shared_ptr<FontTable> fonts_;
    std::optional<Page> page_;
    BandedReport* report_ = nullptr;
    PrintContext ctx_;
    std::function<void()> pageStart_;
    Row lastRow_;   // the row the page header and footer see
    double y_ = 0;
    double bodyTop_ = 0;
    int pageNumber_ = 0;
    bool startingPage_ = false;
    bool titlePending_ = false;
};

}  // namespace rh::report
