#pragma once
#include "report/text_drawer.h"
#include "report/page.h"

#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace rh::report {

// Paints each page on a PDF writer or a printer as soon as it is laid out
// and forgets it: output of any length runs in the memory of one page.
class PainterSink : public PageSink {
public:
    explicit PainterSink(QPagedPaintDevice& device);
    ~PainterSink() override;
    void addPage(Page&& page) override;
    // Ends the document; false (and why) when the device failed.
    bool finish(QString* error = nullptr);
    int pageCount() const { return pages_; }

private:
    void setLayout(const Page& page);

    QPagedPaintDevice& device_;
    QPainter painter_;
    TextDrawer texts_;
    int pages_ = 0;
    bool failed_ = false;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};

}  // namespace rh::report
