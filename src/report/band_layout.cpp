/*
 * Turns a band into drawing operations in three passes. First it prepares each visible item's
 * text, wrapping, shrinking or eliding it and measuring any growth. Then it works out how far
 * stretching texts push down what lies below them. Finally it emits text, rectangle, line and
 * image operations in band coordinates. split() cuts such a laid-out band to the room left on a
 * page, moving the cut above text lines and pictures and dividing frames and rules that cross it.
 * Fonts go into the shared FontTable, and operations refer to them by index.
 */
#include "report/band_layout.h"

#include "report/band.h"
#include "report/font_table.h"
#include "report/print_context.h"
#include "report/text_metrics.h"

#include <algorithm>

namespace rh::report {

namespace {

// Holds the working state of one item during layout(). It points into the band's item deque, so it
// is valid only while that deque is unchanged.
struct Prepared {
    const ReportItem* item = nullptr;
    QStringList lines;     // text items and bar titles
    QFont font;            // the item's, or smaller for a shrunk text
    double drop = 0;       // keeps a shrunk text on the item's baseline
    double growth = 0;     // extra height of a stretching text
    double shift = 0;      // how far the item moves down
};

// Tolerance for comparisons of positions, so that rounding does not move an edge that sits exactly
// on a point to the wrong side.
constexpr double kEps = 0.01;

// How far a point at original height y moves down, given the stretching
// items already placed above it.
double shiftAt(double y, const std::vector<const Prepared*>& stretched)
{
    // The shift is the largest shift plus growth among stretching items whose original bottom is
    // at or above y, not their sum, since each shift already includes what pushed that item.
    // Example: A at 0–10 grows by 6, and B at 12–20 is shifted 6 and grows 4. A point at y = 25
    // then moves max(6, 10) = 10.
    double s = 0;
    for (const Prepared* p : stretched)
        if (p->item->rect().bottom() <= y + kEps)
            s = std::max(s, p->shift + p->growth);
    return s;
}

void addText(LaidOutBand& out, FontTable& fonts, const QRectF& box, const QStringList& lines, const QFont& font,
             const QColor& color, Qt::Alignment align, double drop = 0)
{
    const int fi = fonts.indexOf(font);
    const double lh = TextMetrics::lineHeight(font);
    const double ascent = TextMetrics::ascent(font);
    const double block = lh * double(lines.size());
    double top = box.top() + drop;
    if (align & Qt::AlignVCenter)
        top = box.top() + (box.height() - block) / 2;
    else if (align & Qt::AlignBottom)
        top = box.bottom() - block;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // An empty line draws nothing but still takes its line height, because i keeps counting.
        if (line.isEmpty())
            continue;
        double x = box.left();
        if (align & Qt::AlignRight)
            x = box.right() - TextMetrics::width(font, line);
        else if (align & Qt::AlignHCenter)
            x = box.left() + (box.width() - TextMetrics::width(font, line)) / 2;
        Page::Op op;
        op.kind = Page::Op::Text;
        op.font = qint16(fi);
        op.color = color.rgba();
        // A text operation stores its baseline point with zero size, and extent() recovers the
        // line's top from it.
        op.rect = QRectF(x, top + i * lh + ascent, 0, 0);
        op.text = line;
        out.ops.push_back(std::move(op));
    }
}

void addRect(LaidOutBand& out, const QRectF& r, int sides, double pen, const QColor& color, const QColor& fill)
{
    if (sides == 0 && !fill.isValid())
        return;
    Page::Op op;
    op.kind = Page::Op::Rect;
    op.sides = quint8(sides);
    op.pen = float(pen);
    op.color = color.rgba();
    op.fill = fill.isValid() ? fill.rgba() : 0;
    op.rect = r;
    out.ops.push_back(std::move(op));
}

}  // namespace

std::optional<LaidOutBand> BandLayout::layout(Band& band, PrintContext& ctx, FontTable& fonts)
{
    if (!band.isEnabled())
        return std::nullopt;
    // The hidden flag is cleared before the hook runs, so a hide requested for an earlier band
    // does not carry over.
    ctx.resetHidden();
    if (band.beforePrint())
        band.beforePrint()(band, ctx);
    if (ctx.bandHidden())
        return std::nullopt;

    // 1. Texts, wrapping and growth.
    std::vector<Prepared> items;
    items.reserve(band.items().size());
    for (const ReportItem& it : band.items()) {
        if (!it.isVisible())
            continue;
        Prepared p;
        p.item = &it;
        p.font = it.font();
        if (it.kind() == ReportItem::Kind::Text || it.kind() == ReportItem::Kind::Bar) {
            const QString text = it.kind() == ReportItem::Kind::Bar ? it.text() : it.resolvedText(ctx);
            const double innerW = it.rect().width() - 2 * it.padding();
            if (it.wordWrap() && it.kind() == ReportItem::Kind::Text) {
                p.lines = TextMetrics::wrap(it.font(), text, innerW);
                const double needed = TextMetrics::lineHeight(it.font()) * p.lines.size() + 2 * it.padding();
                if (it.autoStretch() && needed > it.rect().height())
                    p.growth = needed - it.rect().height();
            } else {
                QString line = text;
                line.replace(QLatin1Char('\n'), QLatin1Char(' '));
                if (it.clip()) {
                    if (it.overflow() == ReportItem::Overflow::Shrink) {
                        // The font shrinks, down to kMinShrink, until the line fits. drop is the
                        // difference in ascent, which keeps the baseline where the original font
                        // would put it. Elision then cuts off whatever still does not fit.
                        p.font = TextMetrics::shrink(it.font(), line, innerW + kEps, ReportItem::kMinShrink);
                        p.drop = TextMetrics::ascent(it.font()) - TextMetrics::ascent(p.font);
                    }
                    line = TextMetrics::elide(p.font, line, innerW + kEps);
                }
                p.lines = QStringList{line};
            }
        }
        items.push_back(std::move(p));
    }

    // 2. Stretching items push down what lies below them.
    std::vector<Prepared*> order;
    for (Prepared& p : items)
        if (p.growth > 0)
            order.push_back(&p);
    // Stretching items are placed top-down, so each one's shift already counts the stretching
    // items that end above it.
    std::sort(order.begin(), order.end(),
              [](const Prepared* a, const Prepared* b) { return a->item->rect().top() < b->item->rect().top(); });
    std::vector<const Prepared*> placed;
    for (Prepared* p : order) {
        p->shift = shiftAt(p->item->rect().top(), placed);
        placed.push_back(p);
    }
    for (Prepared& p : items)
        if (p.growth <= 0)
            p.shift = shiftAt(p.item->rect().top(), placed);

    LaidOutBand out;
    // The band grows by the shift of its own bottom edge. Example: a 13-high detail whose remark
    // grows by 11 becomes 24 high.
    out.height = band.height() + shiftAt(band.height(), placed);

    // 3. Drawing operations.
    for (const Prepared& p : items) {
        const ReportItem& it = *p.item;
        QRectF r = it.rect().translated(0, p.shift);
        r.setHeight(r.height() + p.growth);
        // These items reach down to the band's final height, for instance side rules that must
        // span a grown line.
        if (it.stretchWithBand())
            r.setBottom(out.height);
        switch (it.kind()) {
        case ReportItem::Kind::Text: {
            addRect(out, r, it.frameSides(), it.penWidth(), Qt::black, it.fill());
            const QRectF box = r.adjusted(it.padding(), it.padding(), -it.padding(), -it.padding());
            QStringList lines = p.lines;
            if (it.wordWrap() && !it.autoStretch()) {
                // Lines that do not fit a fixed-height item are dropped;
                // the last one kept ends with "…".
                const int fit = std::max(1, int((box.height() + kEps) / TextMetrics::lineHeight(it.font())));
                if (lines.size() > fit) {
                    lines = lines.mid(0, fit);
                    lines.last() = TextMetrics::elide(p.font, lines.last(), box.width() + kEps, true);
                }
            }
            addText(out, fonts, box, lines, p.font, it.color(), it.alignment(), p.drop);
            break;
        }
        case ReportItem::Kind::Frame:
            addRect(out, r, it.frameSides(), it.penWidth(), it.color(), it.fill());
            break;
        case ReportItem::Kind::Line: {
            Page::Op op;
            op.kind = Page::Op::Line;
            op.pen = float(it.penWidth());
            op.color = it.color().rgba();
            op.rect = r;
            out.ops.push_back(std::move(op));
            break;
        }
        case ReportItem::Kind::Bar: {
            addRect(out, r, it.frameSides(), it.penWidth(), Qt::black, it.fill());
            const QRectF box = r.adjusted(it.padding(), 0, -it.padding(), 0);
            addText(out, fonts, box, p.lines, p.font, it.color(), it.alignment(), p.drop);
            break;
        }
        case ReportItem::Kind::Check: {
            addRect(out, r, it.frameSides(), it.penWidth(), it.color(), it.fill());
            if (it.checked()) {
                // The X is 80% of the box height, converted from report units to points, and never
                // smaller than 4 points.
                QFont f = sansFont(std::max(4.0, r.height() * 0.8 * 72.0 / kUnitsPerInch), true);
                addText(out, fonts, r, QStringList{QStringLiteral("X")}, f, it.color(),
                        Qt::AlignHCenter | Qt::AlignVCenter);
            }
            break;
        }
        case ReportItem::Kind::Image: {
            if (!it.image().isNull()) {
                out.images.push_back(it.image());
                Page::Op op;
                op.kind = Page::Op::Image;
                op.image = int(out.images.size()) - 1;
                op.rect = r;
                out.ops.push_back(std::move(op));
            }
            // The frame is emitted after the image operation, and an item without an image still
            // gets its frame.
            addRect(out, r, it.frameSides(), it.penWidth(), it.color(), QColor());
            break;
        }
        }
    }
    return out;
}

namespace {

// Top and bottom of what an operation draws, in band coordinates.
std::pair<double, double> extent(const Page::Op& op, const FontTable& fonts)
{
    // For text, op.rect holds the baseline point, so the top is the baseline minus the ascent and
    // the bottom is one line height further down.
    if (op.kind == Page::Op::Text) {
        const QFont& f = fonts.at(op.font);
        const double top = op.rect.top() - TextMetrics::ascent(f);
        return {top, top + TextMetrics::lineHeight(f)};
    }
    const QRectF r = op.rect.normalized();
    return {r.top(), r.bottom()};
}

}  // namespace

LaidOutBand BandLayout::split(LaidOutBand& band, double room, const FontTable& fonts)
{
    // The cut moves up above texts and pictures that would cross it.
    double cut = room;
    for (const Page::Op& op : band.ops) {
        if (op.kind != Page::Op::Text && op.kind != Page::Op::Image)
            continue;
        const auto [top, bottom] = extent(op, fonts);
        // An operation moves the cut only if it straddles the current cut and does not begin at
        // the band's top. The cut drops to its top. Example: room 50 and a text line spanning
        // 45–55 give a cut at 45.
        if (top < cut - kEps && bottom > cut + kEps && top > kEps)
            cut = std::min(cut, top);
    }
    if (cut <= kEps)
        cut = room;

    LaidOutBand rest;
    rest.height = band.height - cut;
    // Both parts keep the whole image list, because image operations refer to it by index.
    rest.images = band.images;
    std::vector<Page::Op> kept;
    for (Page::Op& op : band.ops) {
        const auto [top, bottom] = extent(op, fonts);
        // Texts and pictures that start above the cut stay whole in the upper part, even if they
        // reach below it.
        if (bottom <= cut + kEps || ((op.kind == Page::Op::Text || op.kind == Page::Op::Image) && top < cut - kEps)) {
            kept.push_back(std::move(op));
            continue;
        }
        // Operations that start at or below the cut move to the rest, shifted up by the cut.
        if (top >= cut - kEps) {
            op.rect.translate(0, -cut);
            rest.ops.push_back(std::move(op));
            continue;
        }
        // A frame or rule crossing the cut: one part on each side.
        Page::Op lower = op;
        if (op.kind == Page::Op::Rect) {
            op.rect.setBottom(cut);
            // The upper part drops its bottom side and the lower part its top side, so no rule is
            // drawn along the cut.
            op.sides = quint8(op.sides & ~SideBottom);
            lower.rect.setTop(cut);
            lower.sides = quint8(lower.sides & ~SideTop);
        } else {   // a line from the top-left to the bottom-right corner
            const QRectF r = op.rect;
            // x is where the line meets the cut, by linear interpolation. Example: a line from
            // (0,40) to (100,60) cut at 50 gives x = 50. A horizontal rule cannot straddle the
            // cut, so the height here is never zero.
            const double x = r.left() + r.width() * (cut - r.top()) / r.height();
            op.rect = QRectF(QPointF(r.left(), r.top()), QPointF(x, cut));
            lower.rect = QRectF(QPointF(x, cut), QPointF(r.right(), r.bottom()));
        }
        lower.rect.translate(0, -cut);
        kept.push_back(std::move(op));
        rest.ops.push_back(std::move(lower));
    }
    band.ops = std::move(kept);
    band.height = cut;
    return rest;
}

}  // namespace rh::report
