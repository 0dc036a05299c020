#pragma once
#include <QGlyphRun>
#include <QString>
#include <memory>
#include <vector>

class QFont;
class QPainter;
class QPointF;

namespace rh::report {

class FontTable;
class PairShaper;

// Draws the texts of a document's pages on one device. Plain texts become
// glyphs placed by pairs (PairShaper): the glyphs and positions drawing the
// text would give, at a fraction of the cost. Texts that follow one another
// in the same font and colour go to the device as one run of glyphs, each
// where it would have been, so the device writes one text object for them
// instead of one each. Other texts are drawn as text.
class TextDrawer {
public:
    TextDrawer();
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Draws `text` with its baseline starting at `origin`, in `font` (the
    // document font `index`, already sized for the device) and the
    // painter's pen, which must stay as it is until flush().
    void draw(QPainter& painter, const std::shared_ptr<FontTable>& fonts, int index, const QFont& font,
              const QPointF& origin, const QString& text);
    // Hands the glyphs gathered so far to the device: before the pen
    // changes, before anything else is drawn, at the end of a page.
    void flush(QPainter& painter);

private:
    PairShaper& shaperFor(QPainter& painter, int index, const QFont& font);

    std::shared_ptr<FontTable> table_;   // held: its fonts are what the indexes mean
    std::vector<std::unique_ptr<PairShaper>> shapers_;
    // The run being gathered: glyphs of the font `pending_`, placed on the page.
    int pending_ = -1;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    // One text's glyphs, placed from its start.
    std::vector<quint32> textGlyphs_;
    std::vector<QPointF> textPositions_;
    QGlyphRun run_;
};

}  // namespace rh::report
