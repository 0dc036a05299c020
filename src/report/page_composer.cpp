#include "report/page_composer.h"

#include "report/band.h"
#include "report/banded_report.h"
#include "report/report_units.h"

namespace rh::report {

namespace {
constexpr double kEps = 0.01;
}

PageComposer::PageComposer(PageSink& sink) : sink_(sink), fonts_(std::make_shared<FontTable>()) {}

double PageComposer::bottomLimit() const
{
    double limit = page_->size().height() - kMarginBottom;
    if (report_)
        if (Band* footer = report_->band(BandType::PageFooter); footer && footer->isEnabled())
            limit -= footer->height();
    return limit;
}

void PageComposer::beginReport(BandedReport& report, bool continuous)
{
    const bool freshPage = !page_ || !continuous || page_->orientation() != report.orientation();
    // The previous report's last page ends with that report's footer.
    if (freshPage)
        closePage();
    report_ = &report;
    pageStart_ = nullptr;
    titlePending_ = true;
    lastRow_ = Row();
    if (freshPage) {
        newPage();
        return;
    }
    // Going on below the previous report: its title and column header
    // start here.
    titlePending_ = false;
    if (Band* title = report.band(BandType::Title))
        print(*title, nullptr);
    if (Band* columns = report.band(BandType::ColumnHeader))
        print(*columns, nullptr);
}

void PageComposer::newPage()
{
    closePage();
    ++pageNumber_;
    page_.emplace(report_->pageSize(), report_->orientation(), fonts_, pageNumber_);
    y_ = kMarginTop;
    startingPage_ = true;
    const Row header_row = lastRow_;
    if (Band* header = report_->band(BandType::PageHeader))
        print(*header, &header_row);
    if (titlePending_) {
        titlePending_ = false;
        if (Band* title = report_->band(BandType::Title))
            print(*title, &header_row);
    }
    if (Band* columns = report_->band(BandType::ColumnHeader))
        print(*columns, &header_row);
    if (pageStart_)
        pageStart_();
    startingPage_ = false;
    bodyTop_ = y_;
}

void PageComposer::closePage()
{
    if (!page_)
        return;
    if (Band* footer = report_ ? report_->band(BandType::PageFooter) : nullptr) {
        ctx_.setRow(&lastRow_);
        ctx_.setPageNumber(pageNumber_);
        if (auto laid = BandLayout::layout(*footer, ctx_, *fonts_)) {
            y_ = page_->size().height() - kMarginBottom - footer->height();
            place(*laid);
        }
    }
    sink_.addPage(std::move(*page_));
    page_.reset();
}

bool PageComposer::print(Band& band, const Row* row)
{
    if (!page_)
        newPage();
    if (!startingPage_ && band.startsNewPage() && y_ > bodyTop_ + kEps) {
        lastRow_ = row ? *row : Row();
        newPage();
    }
    ctx_.setRow(row);
    ctx_.setPageNumber(pageNumber_);
    auto laid = BandLayout::layout(band, ctx_, *fonts_);
    if (!laid)
        return false;
    // A group header keeps room for a detail line after it.
    double needed = laid->height;
    if (band.type() == BandType::GroupHeader)
        if (Band* detail = report_->band(BandType::Detail); detail && detail->isEnabled())
            needed += detail->height();
    if (!startingPage_ && y_ + needed > bottomLimit() + kEps && y_ > bodyTop_ + kEps) {
        // The band goes to the next page as laid out: its hook has run
        // once, whatever page it lands on.
        lastRow_ = row ? *row : Row();
        newPage();
    }
    if (row)
        lastRow_ = *row;
    // A band taller than the page goes on over as many pages as it needs
    // instead of running off the bottom (each part at least one unit high,
    // so this ends).
    while (!startingPage_ && laid->height > bottomLimit() - y_ + kEps && bottomLimit() - y_ > 1) {
        LaidOutBand rest = BandLayout::split(*laid, bottomLimit() - y_, *fonts_);
        place(*laid);
        newPage();
        *laid = std::move(rest);
    }
    place(*laid);
    return true;
}

void PageComposer::place(LaidOutBand& band)
{
    const double dx = kMarginLeft;
    for (Page::Op& op : band.ops) {
        op.rect.translate(dx, y_);
        if (op.kind == Page::Op::Image)
            op.image = page_->addImage(band.images.at(size_t(op.image)));
        page_->add(std::move(op));
    }
    y_ += band.height;
}

void PageComposer::finish()
{
    closePage();
}

}  // namespace rh::report
