#include "report/text_metrics.h"

#include "report/pair_shaper.h"
#include "report/report_units.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <memory>

namespace rh::report {

namespace {

// Fonts are measured at this many times their size on a 96-dpi device,
// which takes the glyphs' hinting out of the widths.
constexpr double kScale = 16.0;

const QImage& referenceDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(kUnitsPerInch / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

// A font's metrics and the widths already measured with it: reports
// measure the same texts (job titles, dates, captions) row after row, and
// shaping a text costs far more than looking it up. Plain texts are
// measured by pairs of characters, which gives the same widths as shaping.
struct Measured {
    explicit Measured(const QFont& big)
        : metrics(big, &referenceDevice()), widest(metrics.maxWidth() / kScale), pairs(big, &referenceDevice())
    {
    }
    QFontMetricsF metrics;
    double widest;   // the widest character of the font
    PairShaper pairs;
    QHash<QString, double> widths;
};

// Widths kept per font; beyond this many the table starts again.
constexpr qsizetype kMaxWidths = 50000;

Measured& measuredFor(const QFont& font)
{
    // Most calls measure with the font of the call before.
    static QFont lastFont;
    static Measured* last = nullptr;
    if (last && font == lastFont)
        return *last;
    static QHash<QString, std::shared_ptr<Measured>> cache;
    lastFont = font;
    const QString key = font.key();
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) {
        last = it->get();
        return **it;
    }
    QFont big(font);
    big.setPointSizeF(font.pointSizeF() * kScale);
    big.setHintingPreference(QFont::PreferNoHinting);
    auto m = std::make_shared<Measured>(big);
    cache.insert(key, m);
    last = m.get();
    return *m;
}

const QFontMetricsF& metricsFor(const QFont& font)
{
    return measuredFor(font).metrics;
}

// True when the text fits the width whatever its characters: as many of
// the font's widest character (and a twentieth more for kerning) fit.
// Only for Latin-1 texts, which the report fonts draw themselves: another
// font, standing in for a missing character, could be wider.
bool surelyFits(const QFont& font, const QString& text, double w)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return double(text.size()) * measuredFor(font).widest * 1.05 <= w;
}

}  // namespace

double TextMetrics::width(const QFont& font, const QString& text)
{
    Measured& m = measuredFor(font);
    auto it = m.widths.constFind(text);
    if (it != m.widths.constEnd())
        return *it;
    if (m.widths.size() >= kMaxWidths)
        m.widths.clear();
    double big = 0;
    if (!m.pairs.width(text, &big))
        big = m.metrics.horizontalAdvance(text);
    const double w = big / kScale;
    m.widths.insert(text, w);
    return w;
}

double TextMetrics::ascent(const QFont& font)
{
    return metricsFor(font).ascent() / kScale;
}

double TextMetrics::lineHeight(const QFont& font)
{
    return metricsFor(font).height() / kScale;
}

QString TextMetrics::cut(const QFont& font, const QString& text, double w)
{
    if (width(font, text) <= w)
        return text;
    // Binary search on the number of characters kept.
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (width(font, text.left(mid)) <= w)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo);
}

QString TextMetrics::elide(const QFont& font, const QString& text, double w, bool cutAnyway)
{
    const QString dots(QChar(0x2026));
    if (!cutAnyway && (surelyFits(font, text, w) || width(font, text) <= w))
        return text;
    if (cutAnyway && width(font, text + dots) <= w)
        return text + dots;
    QString head = cut(font, text, w - width(font, dots));
    while (head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head + dots;
}

QFont TextMetrics::shrink(const QFont& font, const QString& text, double w, double minFactor)
{
    const double full = width(font, text);
    if (full <= w || full <= 0)
        return font;
    QFont f = font;
    const double size = font.pointSizeF();
    // Widths grow with the size almost in proportion; a few steps down
    // from the proportional size settle rounding.
    double pt = std::max(size * minFactor, size * w / full);
    f.setPointSizeF(pt);
    while (width(f, text) > w && pt > size * minFactor) {
        pt = std::max(size * minFactor, pt - 0.1);
        f.setPointSizeF(pt);
    }
    return f;
}

QStringList TextMetrics::wrap(const QFont& font, const QString& text, double w)
{
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        const QStringList words = para.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (width(font, candidate) <= w) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            // A word wider than the line is broken between characters.
            while (width(font, word) > w && word.size() > 1) {
                QString head = cut(font, word, w);
                if (head.isEmpty())
                    head = word.left(1);
                out << head;
                word = word.mid(head.size());
            }
            line = word;
        }
        out << line;
    }
    return out;
}

}  // namespace rh::report
