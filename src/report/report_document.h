#pragma once
#include <QString>

namespace rh::report {

class PageSink;

// Anything that lays itself out as pages: a banded report or a composite
// of several. A document whose rows are streamed renders once.
class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    virtual QString documentTitle() const = 0;
    virtual void render(PageSink& sink) = 0;
};

}  // namespace rh::report
