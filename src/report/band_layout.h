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
    // Cuts a band too tall for the room left on its page: `band` keeps what
    // fits in `room` (never cutting through a line of text or a picture,
    // unless one is taller than the room itself) and the rest comes back
    // as a band of its own, moved up to start at 0. Frames and rules that
    // cross the cut are drawn in both parts.
    static LaidOutBand split(LaidOutBand& band, double room, const FontTable& fonts);
};

}  // namespace rh::report
