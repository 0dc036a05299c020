#pragma once
#include "report/font_table.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace rh::report {

class TextDrawer;

// One laid-out page as a compact list of drawing operations in report
// units. Output devices paint it and drop it; the preview keeps the list
// (not a picture) and paints a page again whenever it is shown.
class Page {
public:
    struct Op {
        enum Kind : quint8 { Text, Rect, Line, Image };
        Kind kind = Text;
        quint8 sides = 0;      // Rect: which sides are drawn (Side bits)
        qint16 font = -1;      // Text: index in the font table
        int image = -1;        // Image: index in images()
        QRgb color = 0xff000000;
        QRgb fill = 0;         // alpha 0: no fill
        float pen = 1.0f;
        QRectF rect;           // Text: rect.topLeft() is the baseline start
        QString text;
    };

    Page(QSizeF size, QPageLayout::Orientation orientation, std::shared_ptr<FontTable> fonts, int number);

    QSizeF size() const { return size_; }
    QPageLayout::Orientation orientation() const { return orientation_; }
    int number() const { return number_; }
    const std::vector<Op>& ops() const { return ops_; }
    const std::vector<QImage>& images() const { return images_; }
    const FontTable& fonts() const { return *fonts_; }

    void add(Op op) { ops_.push_back(std::move(op)); }
    int addImage(const QImage& image);
    // The page's texts in drawing order (tests, search).
    QStringList texts() const;

    // Paints with the painter already mapping report units to the device;
    // `texts`, when given, draws the texts (one per device and document).
    void paint(QPainter& painter, TextDrawer* texts = nullptr) const;

private:
    QSizeF size_;
    QPageLayout::Orientation orientation_;
    std::shared_ptr<FontTable> fonts_;
    int number_;
    std::vector<Op> ops_;
    std::vector<QImage> images_;
};

// Where laid-out pages go, one at a time, in order.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(Page&& page) = 0;
};

}  // namespace rh::report
