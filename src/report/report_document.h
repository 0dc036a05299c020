#pragma once
#include "core/progress.h"

#include <QString>
#include <functional>

namespace rh::report {

class PageSink;

// Told the number of pages laid out so far, after each page; answering
// false cancels the run (the preview's "Cancelar", a form's `pagi`).
using RenderProgress = std::function<bool(int pages)>;

// Thrown through render() when a RenderProgress answered false; the
// runner ends quietly, with no message.
using RenderCancelled = rh::Cancelled;

// Anything that lays itself out as pages: a banded report or a composite
// of several. A document whose rows are streamed renders once.
class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    virtual QString documentTitle() const = 0;
    virtual void render(PageSink& sink) = 0;
};

}  // namespace rh::report
