#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace rh::report {

// Text measured in report units, the same on every output: widths come
// from the font's outlines at a large size, so the preview, the printer
// and the PDF break lines and cut texts at the same places.
class TextMetrics {
public:
    static double width(const QFont& font, const QString& text);
    static double ascent(const QFont& font);
    // Height of one line of text.
    static double lineHeight(const QFont& font);
    // Greedy word wrap at blanks; words wider than the width are broken
    // between characters; "\n" always starts a new line.
    static QStringList wrap(const QFont& font, const QString& text, double width);
    // The longest beginning of the text that fits the width.
    static QString cut(const QFont& font, const QString& text, double width);
    // The text when it fits; otherwise its longest beginning that fits
    // with "…" after it (blanks before the "…" dropped). `cutAnyway`: a
    // text known to go on (the last line kept of several) ends with "…"
    // even when it fits.
    static QString elide(const QFont& font, const QString& text, double width, bool cutAnyway = false);
    // The font, made smaller (to `minFactor` of its size at the least)
    // until the text fits the width.
    static QFont shrink(const QFont& font, const QString& text, double width, double minFactor);
};

}  // namespace rh::report
