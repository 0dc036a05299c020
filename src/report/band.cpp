/*
 * Adds named items to a band. Each builder appends a ReportItem of one kind and returns a
 * reference, so setters can be chained.
 */
#include "report/band.h"

#include <stdexcept>

namespace rh::report {

ReportItem& Band::add(ReportItem item)
{
    // A deque keeps references to earlier elements valid when pushing at the back, so references
    // returned by earlier builder calls stay usable.
    items_.push_back(std::move(item));
    return items_.back();
}

ReportItem& Band::label(const QString& name, const QRectF& r, const QString& text, Qt::Alignment align)
{
    ReportItem& it = add(ReportItem(ReportItem::Kind::Text, name, r));
    // AlignTop is OR-ed in so that text given only a horizontal alignment starts at the top of its
    // box. A VCenter or Bottom flag passed in still wins, because the layout tests those first.
    it.setText(text).setAlignment(align | Qt::AlignTop);
    return it;
}

ReportItem& Band::field(const QString& name, const QRectF& r, const QString& fieldName, Qt::Alignment align)
{
    ReportItem& it = add(ReportItem(ReportItem::Kind::Text, name, r));
    it.setField(fieldName).setAlignment(align | Qt::AlignTop);
    return it;
}

ReportItem& Band::expression(const QString& name, const QRectF& r, ReportItem::TextFn fn, Qt::Alignment align)
{
    ReportItem& it = add(ReportItem(ReportItem::Kind::Text, name, r));
    it.setExpression(std::move(fn)).setAlignment(align | Qt::AlignTop);
    return it;
}

ReportItem& Band::frame(const QString& name, const QRectF& r, double penWidth, int sides)
{
    ReportItem& it = add(ReportItem(ReportItem::Kind::Frame, name, r));
    it.setFrame(sides, penWidth);
    return it;
}

ReportItem& Band::hline(const QString& name, double x, double y, double width, double penWidth)
{
    // A horizontal rule is a rectangle of zero height, and vline uses zero width. The layout draws
    // a line from the rectangle's top-left corner to its bottom-right corner.
    return add(ReportItem(ReportItem::Kind::Line, name, QRectF(x, y, width, 0))).setPenWidth(penWidth);
}

ReportItem& Band::vline(const QString& name, double x, double y, double height, double penWidth)
{
    return add(ReportItem(ReportItem::Kind::Line, name, QRectF(x, y, 0, height))).setPenWidth(penWidth);
}

ReportItem& Band::bar(const QString& name, const QRectF& r, const QString& title)
{
    return add(ReportItem(ReportItem::Kind::Bar, name, r)).setText(title);
}

ReportItem& Band::check(const QString& name, const QRectF& r, bool checked)
{
    return add(ReportItem(ReportItem::Kind::Check, name, r)).setChecked(checked);
}

ReportItem& Band::image(const QString& name, const QRectF& r, const QImage& img)
{
    return add(ReportItem(ReportItem::Kind::Image, name, r)).setImage(img);
}

ReportItem* Band::find(const QString& name)
{
    // The first item with the name wins, so a later item with a duplicate name is never found.
    for (ReportItem& it : items_)
        if (it.name() == name)
            return &it;
    return nullptr;
}

ReportItem& Band::item(const QString& name)
{
    if (ReportItem* it = find(name))
        return *it;
    throw std::invalid_argument("item inexistente na banda: " + name.toStdString());
}

}  // namespace rh::report
