/*
 * Page stores a page as a list of drawing operations plus the images they point to, and paint()
 * replays them in order on a painter that already maps report units to the device. Fonts come from
 * the shared font table and are scaled once per index on each paint. The pen is set again only
 * when a text's colour changes or a rectangle or line has replaced it. When a TextDrawer is given,
 * it draws the texts and is flushed before every other operation, before each colour change and at
 * the end, so the drawing order stays that of the list.
 */
#include "report/page.h"

#include "report/report_item.h"
#include "report/report_units.h"
#include "report/text_drawer.h"

#include <QPaintDevice>
#include <QPainter>

namespace rh::report {

Page::Page(QSizeF size, QPageLayout::Orientation orientation, std::shared_ptr<FontTable> fonts, int number)
    : size_(size), orientation_(orientation), fonts_(std::move(fonts)), number_(number)
{
}

int Page::addImage(const QImage& image)
{
    // Ops refer to images by this index, and images are only ever appended, so an index stays
    // valid.
    images_.push_back(image);
    return int(images_.size()) - 1;
}

QStringList Page::texts() const
{
    QStringList out;
    for (const Op& op : ops_)
        if (op.kind == Op::Text)
            out << op.text;
    return out;
}

void Page::paint(QPainter& p, TextDrawer* texts) const
{
    // Fonts are sized in points for the device; the painter already scales
    // units to device pixels, so the point size is brought back to units.
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    // A device that reports zero or a negative resolution falls back to 96, as a missing device
    // does.
    const double fontScale = kUnitsPerInch / (dpi > 0 ? dpi : 96);
    // Built lazily and only for the fonts the texts use; an op's font must be a valid index in the
    // table.
    std::vector<QFont> deviceFonts(size_t(fonts_->size()));
    std::vector<bool> ready(size_t(fonts_->size()), false);

    // Save and restore keep the hints and pens set here from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Starts at -1 so the first text always sets the font; this is only tracked when drawing
    // without a TextDrawer.
    int currentFont = -1;
    QRgb currentColor = 0;
    bool penSet = false;
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::Text: {
            const auto fi = size_t(op.font);
            if (!ready[fi]) {
                QFont f = fonts_->at(op.font);
                f.setPointSizeF(f.pointSizeF() * fontScale);
                deviceFonts[fi] = f;
                ready[fi] = true;
            }
            if (!penSet || currentColor != op.color) {
                // Texts still pending in the drawer must come out in the old colour before the pen
                // changes.
                if (texts)
                    texts->flush(p);
                p.setPen(QColor::fromRgba(op.color));
                currentColor = op.color;
                penSet = true;
            }
            // The drawer gets both the font index and the scaled font; the painter's own font is
            // left untouched.
            if (texts) {
                texts->draw(p, fonts_, op.font, deviceFonts[fi], op.rect.topLeft(), op.text);
                break;
            }
            if (currentFont != op.font) {
                p.setFont(deviceFonts[fi]);
                currentFont = op.font;
            }
            p.drawText(op.rect.topLeft(), op.text);
            break;
        }
        case Op::Rect: {
            if (texts)
                texts->flush(p);
            if (qAlpha(op.fill) != 0)
                p.fillRect(op.rect, QColor::fromRgba(op.fill));
            if (op.sides != 0 && op.pen > 0) {
                QPen pen(QColor::fromRgba(op.color), op.pen);
                pen.setCapStyle(Qt::SquareCap);
                p.setPen(pen);
                // The pen now has the border's width and colour, so the next text must set its own
                // pen again.
                penSet = false;
                const QRectF r = op.rect;
                if (op.sides == AllSides) {
                    // Without this the current brush would fill the rectangle over the fill drawn
                    // above.
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r);
                } else {
                    if (op.sides & SideTop) p.drawLine(r.topLeft(), r.topRight());
                    if (op.sides & SideBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
                    if (op.sides & SideLeft) p.drawLine(r.topLeft(), r.bottomLeft());
                    if (op.sides & SideRight) p.drawLine(r.topRight(), r.bottomRight());
                }
            }
            break;
        }
        case Op::Line: {
            if (texts)
                texts->flush(p);
            QPen pen(QColor::fromRgba(op.color), op.pen);
            // Flat caps make the stroke end exactly at the two points, which are the rect's
            // corners.
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            penSet = false;
            p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        }
        case Op::Image:
            if (texts)
                texts->flush(p);
            // An image index outside the list draws nothing.
            if (op.image >= 0 && size_t(op.image) < images_.size())
                p.drawImage(op.rect, images_[size_t(op.image)]);
            break;
        }
    }
    // Texts still queued must be drawn before restore() puts back the caller's state.
    if (texts)
        texts->flush(p);
    p.restore();
}

}  // namespace rh::report
