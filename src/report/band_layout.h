#pragma once
#include "report/page.h"

#include <QImage>
#include <optional>
#include <vector>

namespace rh::report {

class Band;
class FontTable;
class PrintContext;

// A band made ready for one printing: its final height and its drawing
// operations relative to the band's top-left corner.
struct LaidOutBand {
    double height = 0;
    std::vector<Page::Op> ops;
    std::vector<QImage> images;
};

// Runs a band's hook and lays its items out: resolves texts, wraps and
// cuts them, grows stretching texts and moves what lies below them.
class BandLayout {
public:
    // Nothing when the band is disabled or its hook hid it.
    static std::optional<LaidOutBand> layout(Band& band, PrintContext& ctx, FontTable& fonts);
};

}  // namespace rh::report
