/*
 * Gathers drawn texts into glyph runs. draw shapes each text with a PairShaper kept per font index
 * and appends its glyphs at absolute page positions. flush sends whatever has accumulated in one
 * drawGlyphRun. Any of these flushes first: a new font table, a different index, or a text the
 * shaper cannot place. Callers also flush before changing the pen or drawing anything else.
 */
#include "report/text_drawer.h"

#include "report/font_table.h"
#include "report/pair_shaper.h"

#include <QPainter>

namespace rh::report {

TextDrawer::TextDrawer() = default;
TextDrawer::~TextDrawer() = default;

PairShaper& TextDrawer::shaperFor(QPainter& painter, int index, const QFont& font)
{
    // Shapers are created lazily, one per font index. draw has already sized the vector to the
    // table.
    auto& shaper = shapers_[size_t(index)];
    if (!shaper) {
        // The font as the painter resolves it for the device.
        painter.setFont(font);
        shaper = std::make_unique<PairShaper>(painter.font(), painter.device());
    }
    return *shaper;
}

void TextDrawer::draw(QPainter& painter, const std::shared_ptr<FontTable>& fonts, int index, const QFont& font,
                      const QPointF& origin, const QString& text)
{
    // A new table gives the indexes new meanings. Pending glyphs are flushed with the old shaper
    // before the shapers are discarded.
    if (table_ != fonts) {
        flush(painter);
        table_ = fonts;
        shapers_.clear();
    }
    if (shapers_.size() < size_t(fonts->size()))
        shapers_.resize(size_t(fonts->size()));
    PairShaper& shaper = shaperFor(painter, index, font);
    // The fallback flushes first, so the earlier glyphs are drawn before this text and keep their
    // order.
    if (!shaper.place(text, textGlyphs_, textPositions_)) {
        flush(painter);
        painter.setFont(font);
        painter.drawText(origin, text);
        return;
    }
    // A run holds a single raw font, so a change of index ends the current run.
    if (pending_ != index)
        flush(painter);
    pending_ = index;
    glyphs_.insert(glyphs_.end(), textGlyphs_.begin(), textGlyphs_.end());
    // The sum the painter makes of a text's position and its glyphs'.
    for (const QPointF& p : textPositions_)
        positions_.push_back(origin + p);
}

void TextDrawer::flush(QPainter& painter)
{
    if (glyphs_.empty())
        return;
    run_.setRawFont(shapers_[size_t(pending_)]->rawFont());
    run_.setRawData(glyphs_.data(), positions_.data(), int(glyphs_.size()));
    // The positions are already absolute (origin plus offset), so the run is drawn at (0, 0).
    painter.drawGlyphRun(QPointF(0, 0), run_);
    glyphs_.clear();
    positions_.clear();
    pending_ = -1;
}

}  // namespace rh::report
