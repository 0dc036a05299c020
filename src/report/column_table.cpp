/*
 * Collects report columns in the order they are added and turns each one into band items.
 * placeTitles places a shrinking label for every column, and placeFields places a field or
 * expression item at the same x and width. Every add goes through add(ReportColumn), which rejects
 * a column with no item name. overflow() edits whichever column was added last, so it must follow
 * an add.
 */
#include "report/column_table.h"

#include "report/band.h"

#include <stdexcept>

namespace rh::report {

ColumnTable& ColumnTable::add(ReportColumn column)
{
    // itemName() is empty only when both `name` and `field` are empty, so a computed column needs
    // its name and a plain one needs its field. Duplicate names are not checked.
    if (column.itemName().isEmpty())
        throw std::invalid_argument("coluna sem campo nem nome: " + column.title.toStdString());
    columns_.push_back(std::move(column));
    return *this;
}

ColumnTable& ColumnTable::add(const QString& title, const QString& field, double x, double width,
                              Qt::Alignment align, Formatter format)
{
    ReportColumn c;
    c.title = title;
    c.field = field;
    c.x = x;
    c.width = width;
    c.align = align;
    c.format = std::move(format);
    return add(std::move(c));
}

ColumnTable& ColumnTable::addComputed(const QString& name, const QString& title, double x, double width,
                                      ReportItem::TextFn value, Qt::Alignment align)
{
    ReportColumn c;
    c.name = name;
    c.title = title;
    c.x = x;
    c.width = width;
    c.align = align;
    c.value = std::move(value);
    return add(std::move(c));
}

ColumnTable& ColumnTable::overflow(ReportItem::Overflow how)
{
    // Calling this before any add throws, because it only changes the last column.
    if (columns_.empty())
        throw std::logic_error("overflow sem coluna");
    columns_.back().overflow = how;
    return *this;
}

const ReportColumn& ColumnTable::column(const QString& name) const
{
    // The search is linear, so when two columns share an item name the one added first wins.
    for (const ReportColumn& c : columns_)
        if (c.itemName() == name)
            return c;
    throw std::invalid_argument("coluna inexistente: " + name.toStdString());
}

double ColumnTable::right() const
{
    // Gives the largest right edge of any column, which need not be the last one added, and 0 with
    // no columns. For example, columns at x 0 width 32 and at x 36 width 48 give 84.
    double r = 0;
    for (const ReportColumn& c : columns_)
        r = std::max(r, c.x + c.width);
    return r;
}

void ColumnTable::placeTitles(Band& band, double y, double height, const QFont& font) const
{
    for (const ReportColumn& c : columns_)
        band.label(c.titleName(), {c.x, y, c.width, height}, c.title, c.align)
            .setFont(font)
            .setOverflow(ReportItem::Overflow::Shrink);
}

void ColumnTable::placeFields(Band& band, double y, double height, const QFont& font) const
{
    for (const ReportColumn& c : columns_) {
        const QRectF r(c.x, y, c.width, height);
        // The value function takes precedence, so a column with both a function and a field prints
        // the computed text.
        ReportItem& item = c.value ? band.expression(c.itemName(), r, c.value, c.align)
                                   : band.field(c.itemName(), r, c.field, c.align);
        item.setFont(font).setOverflow(c.overflow);
        // A formatter is passed to the item only when one is set.
        if (c.format)
            item.setFormat(c.format);
    }
}

}  // namespace rh::report
