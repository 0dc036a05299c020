/*
 * Builds the report fonts and the A4 sheet size in report units.
 */
#include "report/report_units.h"

#include <QPageSize>

namespace rh::report {

QFont sansFont(double points, bool bold, bool italic)
{
    QFont f(kSansFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont monoFont(double points, bool bold)
{
    QFont f(kMonoFamily);
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QSizeF a4Size(QPageLayout::Orientation orientation)
{
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Millimetres to units: 210 mm / 25.4 × 96 ≈ 793.7, and 297 mm gives about 1122.5; landscape
    // swaps them.
    const QSizeF portrait(mm.width() / 25.4 * kUnitsPerInch, mm.height() / 25.4 * kUnitsPerInch);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

}  // namespace rh::report
