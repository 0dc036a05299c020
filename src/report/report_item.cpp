/*
 * Sets each kind's own defaults when an item is made, then resolves the text printed. An
 * expression comes before a field, and a field comes before the fixed text.
 */
#include "report/report_item.h"

#include "report/print_context.h"

namespace rh::report {

ReportItem::ReportItem(Kind kind, QString name, QRectF rect)
    : kind_(kind), name_(std::move(name)), rect_(rect), font_(sansFont(8))
{
    if (kind == Kind::Bar) {
        fill_ = QColor(128, 128, 128);
        color_ = Qt::white;
        font_ = sansFont(8, true);
        align_ = Qt::AlignLeft | Qt::AlignVCenter;
        padding_ = 4;
    } else if (kind == Kind::Check) {
        sides_ = AllSides;
    }
}

QString ReportItem::resolvedText(const PrintContext& ctx) const
{
    if (expr_)
        return expr_(ctx);
    if (!field_.isEmpty()) {
        // Without a current row, a field item prints empty rather than reading a value.
        if (!ctx.hasRow())
            return {};
        const QVariant v = ctx.value(field_);
        return format_ ? format_(v) : Row::displayText(v);
    }
    return text_;
}

}  // namespace rh::report
