#pragma once
#include "report/page.h"

#include <vector>

namespace rh::report {

// Keeps the laid-out pages (drawing lists, not pictures) for the preview,
// which paints a page again whenever it is shown.
class PageCollector : public PageSink {
public:
    void addPage(Page&& page) override { pages.push_back(std::move(page)); }
    std::vector<Page> pages;
};

}  // namespace rh::report
