/*
 * Helpers that place named items on a report band for the record cards; sizes are in report units
 * and fonts come from sansFont.
 */
#include "recruitment/record_card/card_items.h"

#include "report/band.h"
#include "report/report_units.h"
#include "report/text_metrics.h"

#include <algorithm>

namespace rh::card_items {

using namespace report;

void box(Band& band, const QString& name, const QString& caption, const QRectF& r, double valuePoints)
{
    // The frame is a third item, name plus _f. For r = (0, 0, 100, 30), the caption takes (3, 1,
    // 94, 9) and the value (4, 10, 92, 19).
    band.frame(name + QStringLiteral("_f"), r, 0.6);
    band.label(name + QStringLiteral("_r"), {r.x() + 3, r.y() + 1, r.width() - 6, 9}, caption).setFont(sansFont(5.5));
    band.label(name, {r.x() + 4, r.y() + 10, r.width() - 8, r.height() - 11}, QString()).setFont(sansFont(valuePoints));
}

void bar(Band& band, const QString& name, const QRectF& r, const QString& title)
{
    band.bar(name, r, title).setFont(sansFont(8, true));
}

void line(Band& band, const QString& name, const QString& caption, double x, double y, double captionWidth,
          double width, double points)
{
    // A caption is never cut: it takes the room it needs from the value.
    if (!caption.isEmpty())
        captionWidth = std::max(captionWidth, TextMetrics::width(sansFont(points), caption) + 3);
    band.label(name + QStringLiteral("_r"), {x, y, captionWidth, 13}, caption).setFont(sansFont(points));
    // With x 0, width 200 and a caption measuring 50 against a captionWidth of 40, the caption
    // gets 53. The value starts at 55 with 145, and the rule runs from 53 for 147.
    band.label(name, {x + captionWidth + 2, y - 1, width - captionWidth - 2, 13}, QString()).setFont(sansFont(points + 0.5, true));
    band.hline(name + QStringLiteral("_l"), x + captionWidth, y + 12, width - captionWidth, 0.4);
}

double check(Band& band, const QString& name, double x, double y, const QString& caption, double captionWidth,
             double points)
{
    if (!caption.isEmpty())
        captionWidth = std::max(captionWidth, TextMetrics::width(sansFont(points), caption) + 2);
    band.check(name, {x, y + 1, 10, 10});
    band.label(name + QStringLiteral("_r"), {x + 13, y, captionWidth, 13}, caption).setFont(sansFont(points));
    // Returning the end of the caption lets several checks be placed in a row.
    return x + 13 + captionWidth;
}

void text(Band& band, const QString& name, const QRectF& r, const QString& t, double points, bool bold)
{
    band.label(name, r, t).setFont(sansFont(points, bold));
}

QString numbered(const char* prefix, int i)
{
    return QLatin1String(prefix) + QString::number(i);
}

}  // namespace rh::card_items
