#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QPaintDevice;

namespace rh::report {

// Places the glyphs of a plain Latin-1 text without shaping the whole
// text: in the report fonts each glyph of such a text is its character's
// glyph, and how far the next one starts depends only on that character
// and the next (its advance and their kerning). Both are learnt by shaping
// each character and each pair of characters once, so the glyphs and
// positions are exactly those that shaping the text gives, at a small
// part of its cost. A character or pair the font does not treat so (a
// ligature, a glyph from another font, a mark) sends the text back to
// full shaping, and the first texts are checked against full shaping: a
// font where they differ is never used this way.
class PairShaper {
public:
    // `device`: the resolution the glyphs are placed for (null: the
    // screen's).
    PairShaper(const QFont& font, const QPaintDevice* device);

    // The text's glyphs and their positions from the start of its
    // baseline; false when the text must be shaped as a whole.
    bool place(const QString& text, std::vector<quint32>& glyphs, std::vector<QPointF>& positions);
    // The text's advance width, exactly as QFontMetricsF gives it; false
    // when the text must be measured as a whole.
    bool width(const QString& text, double* width);
    // The font the glyphs belong to.
    const QRawFont& rawFont() const { return raw_; }

private:
    struct Glyph {
        enum State : quint8 { Unknown, Plain, Shaped };
        State state = Unknown;   // Shaped: texts with it are shaped whole
        quint32 index = 0;
        qreal advance = 0;       // alone, at the end of a text
    };
    // Where the glyph of `b` starts after that of `a`; false when the
    // pair is not plain.
    bool pairAdvance(char16_t a, char16_t b, qreal* advance);
    // The plain glyph of a Latin-1 character, or null.
    const Glyph* glyph(char16_t c);
    // Glyphs and positions of the text from full shaping; false when it
    // takes more than one font or line.
    bool shapeWhole(const QString& text, QList<quint32>& glyphs, QList<QPointF>& positions, QRawFont* raw) const;
    // The model's answer against full shaping, for the first texts.
    void check(const QString& text, const std::vector<quint32>& glyphs, const std::vector<QPointF>& positions);

    QFont font_;
    const QPaintDevice* device_;
    QFontMetricsF metrics_;
    QRawFont raw_;
    bool usable_ = true;
    int checksLeft_;
    Glyph glyphs_[256];
    // Advances by first and second character, a row made when its first
    // character first comes: NaN not learnt yet, infinity not plain.
    std::unique_ptr<std::array<qreal, 256>> pairs_[256];
};

}  // namespace rh::report
