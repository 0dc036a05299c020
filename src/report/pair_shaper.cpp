/*
 * PairShaper places and measures Latin-1 texts from a cache of single glyphs and of pair advances,
 * each learnt by shaping that character or that pair once through QTextLayout. place() and width()
 * fall back (return false) as soon as a character or pair is not plain. The first kChecks texts,
 * counted across both methods, are compared with full shaping or with QFontMetricsF. Any
 * difference sets usable_ false for good.
 */
#include "report/pair_shaper.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace rh::report {

namespace {

// Texts of each font checked against full shaping before the font is
// trusted to place them by pairs.
constexpr int kChecks = 64;

// Printable Latin-1 characters the fonts draw as one glyph of their own;
// controls, the soft hyphen and everything beyond Latin-1 are shaped.
bool printableLatin1(char16_t c)
{
    // This excludes C0 and C1 controls, DEL (0x7F) and the soft hyphen 0xAD.
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF && c != 0xAD);
}

// QPointF compares with a tolerance; the glyphs must match exactly.
bool sameGlyphs(const QList<quint32>& glyphs, const QList<QPointF>& positions, const std::vector<quint32>& g,
                const std::vector<QPointF>& p)
{
    // Lists of different lengths fail before any element is compared.
    if (size_t(glyphs.size()) != g.size() || size_t(positions.size()) != p.size())
        return false;
    for (size_t i = 0; i < g.size(); ++i)
        if (glyphs[qsizetype(i)] != g[i] || positions[qsizetype(i)].x() != p[i].x()
            || positions[qsizetype(i)].y() != p[i].y())
            return false;
    return true;
}

bool atOrigin(const QPointF& p)
{
    return p.x() == 0 && p.y() == 0;
}

}  // namespace

PairShaper::PairShaper(const QFont& font, const QPaintDevice* device)
    : font_(font), device_(device), metrics_(font, device), checksLeft_(kChecks)
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    // The glyph of "0" must come in one run, and raw_ keeps its font; every glyph and pair learnt
    // later must come from that same font.
    usable_ = shapeWhole(QStringLiteral("0"), glyphs, positions, &raw_) && glyphs.size() == 1;
}

bool PairShaper::shapeWhole(const QString& text, QList<quint32>& glyphs, QList<QPointF>& positions,
                            QRawFont* raw) const
{
    QTextLayout layout(text, font_, device_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || layout.lineCount() != 1)
        return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // More than one run means part of the text fell back to another font.
    if (runs.size() != 1)
        return false;
    const QGlyphRun& run = runs.front();
    glyphs = run.glyphIndexes();
    positions = run.positions();
    // Run positions put the baseline at the line's ascent; taking it off puts the baseline at y 0,
    // the same as place() gives.
    const qreal baseline = line.ascent();
    for (QPointF& p : positions)
        p.ry() -= baseline;
    if (raw)
        *raw = run.rawFont();
    return true;
}

const PairShaper::Glyph* PairShaper::glyph(char16_t c)
{
    if (!printableLatin1(c))
        return nullptr;
    // The index is below 256, because printableLatin1 allows nothing above 0xFF.
    Glyph& g = glyphs_[c];
    if (g.state == Glyph::Unknown) {
        // Marked Shaped first, so a character that fails the test is remembered and never shaped
        // alone again.
        g.state = Glyph::Shaped;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QRawFont raw;
        const QString one(QChar{c});
        if (shapeWhole(one, glyphs, positions, &raw) && glyphs.size() == 1 && atOrigin(positions.front())
            && raw == raw_) {
            g.state = Glyph::Plain;
            g.index = glyphs.front();
            // This advance is the glyph's own and is used only for the last character in width().
            g.advance = metrics_.horizontalAdvance(one);
        }
    }
    return g.state == Glyph::Plain ? &g : nullptr;
}

bool PairShaper::pairAdvance(char16_t a, char16_t b, qreal* advance)
{
    // Pair rows and columns have 256 entries, so anything beyond Latin-1 is not cached.
    if (a > 0xFF || b > 0xFF)
        return false;
    auto& row = pairs_[a];
    if (!row) {
        row = std::make_unique<std::array<qreal, 256>>();
        row->fill(std::numeric_limits<qreal>::quiet_NaN());
    }
    qreal& x = (*row)[b];
    if (std::isnan(x)) {
        // Set to infinity before testing, so a pair that fails is cached as not plain.
        x = std::numeric_limits<qreal>::infinity();
        const Glyph* ga = glyph(a);
        const Glyph* gb = glyph(b);
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QRawFont raw;
        if (ga && gb && shapeWhole(QString(QChar(a)) + QChar(b), glyphs, positions, &raw) && raw == raw_
            && glyphs.size() == 2 && glyphs[0] == ga->index && glyphs[1] == gb->index && atOrigin(positions[0])
            && positions[1].y() == 0)
            x = positions[1].x();
    }
    if (std::isinf(x))
        return false;
    *advance = x;
    return true;
}

bool PairShaper::place(const QString& text, std::vector<quint32>& glyphs, std::vector<QPointF>& positions)
{
    if (!usable_ || text.isEmpty())
        return false;
    // One glyph for each UTF-16 unit; when this returns false the vectors hold partial results the
    // caller must not use.
    glyphs.resize(size_t(text.size()));
    positions.resize(size_t(text.size()));
    qreal x = 0;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* g = glyph(s[i]);
        if (!g)
            return false;
        glyphs[size_t(i)] = g->index;
        positions[size_t(i)] = QPointF(x, 0);
        qreal step = 0;
        // The last glyph needs no step, so its pair is not looked up.
        if (i + 1 < text.size()) {
            if (!pairAdvance(s[i], s[i + 1], &step))
                return false;
            x += step;
        }
    }
    if (checksLeft_ > 0)
        check(text, glyphs, positions);
    // Returns usable_, so a text whose check just failed also goes back to full shaping.
    return usable_;
}

bool PairShaper::width(const QString& text, double* width)
{
    if (!usable_ || text.isEmpty())
        return false;
    qreal x = 0;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        qreal step = 0;
        if (!pairAdvance(s[i], s[i + 1], &step))
            return false;
        x += step;
    }
    // The width is the sum of the pair steps plus the last glyph's own advance: "AB" is step(A,B)
    // + advance(B).
    const Glyph* last = glyph(s[text.size() - 1]);
    if (!last)
        return false;
    x += last->advance;
    if (checksLeft_ > 0) {
        --checksLeft_;
        // An exact comparison; any difference turns the model off for every later text.
        if (x != metrics_.horizontalAdvance(text))
            usable_ = false;
    }
    *width = x;
    return usable_;
}

void PairShaper::check(const QString& text, const std::vector<quint32>& glyphs, const std::vector<QPointF>& positions)
{
    // A check is used up even when shaping the whole text fails.
    --checksLeft_;
    QList<quint32> wholeGlyphs;
    QList<QPointF> wholePositions;
    QRawFont raw;
    if (!shapeWhole(text, wholeGlyphs, wholePositions, &raw) || raw != raw_ 
        || !sameGlyphs(wholeGlyphs, wholePositions, glyphs, positions))
        usable_ = false;
}

}  // namespace rh::report
