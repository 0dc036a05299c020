#pragma once
#include "report/report_units.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>

namespace rh::report {

class PrintContext;

enum Side : quint8 { SideLeft = 1, SideTop = 2, SideRight = 4, SideBottom = 8, AllSides = 15 };

// One printed element of a band. Its rectangle is in report units, x from
// the left margin and y from the top of the band.
//  - Text: a fixed text, a column of the current row (field) or the result
//    of a function (expression); optional frame, background, word wrap and
//    stretching (the band grows to fit the wrapped lines).
//  - Frame: a rectangle outline (any sides) with an optional fill.
//  - Line: a rule from the top-left to the bottom-right corner of its
//    rectangle (width 0 gives a vertical rule, height 0 a horizontal one).
//  - Bar: a shaded section bar with a title (white bold on grey).
//  - Check: a square box with an "X" when checked.
//  - Image: a picture stretched into its rectangle.
class ReportItem {
public:
    enum class Kind { Text, Frame, Line, Bar, Check, Image };
    // What a text wider than its item does; nothing is ever cut without a
    // sign. Ellipsis (the default): cut, ending with "…". Shrink: smaller
    // letters, down to kMinShrink of the item's size, then "…" if still too
    // wide. Wrap: broken into lines at blanks, the item and its band
    // growing to hold them (setWordWrap plus setAutoStretch).
    enum class Overflow { Ellipsis, Shrink, Wrap };
    static constexpr double kMinShrink = 0.6;
    using TextFn = std::function<QString(const PrintContext&)>;
    using FormatFn = std::function<QString(const QVariant&)>;

    ReportItem(Kind kind, QString name, QRectF rect);

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    QRectF rect() const { return rect_; }
    ReportItem& setRect(const QRectF& r) { rect_ = r; return *this; }
    ReportItem& moveTo(double x, double y) { rect_.moveTo(x, y); return *this; }

    // Content of text items and bar titles.
    ReportItem& setText(const QString& text) { text_ = text; return *this; }
    const QString& text() const { return text_; }
    ReportItem& setField(const QString& field) { field_ = field; return *this; }
    const QString& field() const { return field_; }
    ReportItem& setExpression(TextFn fn) { expr_ = std::move(fn); return *this; }
    // How a field's value becomes text (default: Row::displayText).
    ReportItem& setFormat(FormatFn fn) { format_ = std::move(fn); return *this; }
    // The text printed for this row and page.
    QString resolvedText(const PrintContext& ctx) const;

    ReportItem& setFont(const QFont& f) { font_ = f; return *this; }
    const QFont& font() const { return font_; }
    ReportItem& setPointSize(double pt) { font_.setPointSizeF(pt); return *this; }
    ReportItem& setBold(bool on = true) { font_.setBold(on); return *this; }
    ReportItem& setAlignment(Qt::Alignment a) { align_ = a; return *this; }
    Qt::Alignment alignment() const { return align_; }
    ReportItem& setColor(const QColor& c) { color_ = c; return *this; }
    QColor color() const { return color_; }
    // Background of text items, frames and bars (invalid: none).
    ReportItem& setFill(const QColor& c) { fill_ = c; return *this; }
    QColor fill() const { return fill_; }
    // Border drawn around the item.
    ReportItem& setFrame(int sides, double penWidth = 0.75) { sides_ = sides; pen_ = penWidth; return *this; }
    int frameSides() const { return sides_; }
    ReportItem& setPenWidth(double w) { pen_ = w; return *this; }
    double penWidth() const { return pen_; }
    // Inner space between a frame and the text.
    ReportItem& setPadding(double p) { padding_ = p; return *this; }
    double padding() const { return padding_; }
    ReportItem& setWordWrap(bool on = true) { wrap_ = on; return *this; }
    bool wordWrap() const { return wrap_ || stretch_; }
    // Wrapped text that needs more height makes the item, and its band,
    // taller; items below it in the band move down as much.
    ReportItem& setAutoStretch(bool on = true) { stretch_ = on; return *this; }
    bool autoStretch() const { return stretch_; }
    ReportItem& setOverflow(Overflow o)
    {
        overflow_ = o;
        if (o == Overflow::Wrap)
            wrap_ = stretch_ = true;
        return *this;
    }
    Overflow overflow() const { return overflow_; }
    // Single-line texts longer than the item are kept inside it as the
    // overflow says (default); without clipping they run on.
    ReportItem& setClip(bool on) { clip_ = on; return *this; }
    bool clip() const { return clip_; }
    // The item reaches down to the bottom of the band, however tall the
    // band grew (frames and vertical rules of growing bands).
    ReportItem& setStretchWithBand(bool on = true) { stretchWithBand_ = on; return *this; }
    bool stretchWithBand() const { return stretchWithBand_; }

    ReportItem& setChecked(bool on) { checked_ = on; return *this; }
    bool checked() const { return checked_; }
    ReportItem& setImage(const QImage& img) { image_ = img; return *this; }
    const QImage& image() const { return image_; }
    ReportItem& setVisible(bool on) { visible_ = on; return *this; }
    bool isVisible() const { return visible_; }

private:
    Kind kind_;
    QString name_;
    QRectF rect_;
    QString text_;
    QString field_;
    TextFn expr_;
    FormatFn format_;
    QFont font_;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
    QColor color_ = Qt::black;
    QColor fill_;
    int sides_ = 0;
    double pen_ = 0.75;
    double padding_ = 0;
    bool wrap_ = false;
    bool stretch_ = false;
    bool clip_ = true;
    Overflow overflow_ = Overflow::Ellipsis;
    bool stretchWithBand_ = false;
    bool checked_ = false;
    bool visible_ = true;
    QImage image_;
};

}  // namespace rh::report
