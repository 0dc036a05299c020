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
};

}  // namespace rh::report
