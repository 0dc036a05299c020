#pragma once
#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

namespace rh::report {

// Positions and sizes of report items are in units of 1/96 inch (the
// screen pixels in which report layouts are usually drawn). An A4 page is
// 793.7 x 1122.5 units; with the margins below the printable width is 714
// units in portrait and 1043 in landscape.
inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kMarginLeft = 40.0;
inline constexpr double kMarginRight = 40.0;
inline constexpr double kMarginTop = 38.0;
inline constexpr double kMarginBottom = 38.0;

// Liberation Sans / Liberation Mono have the metrics of Arial and
// Courier New, the faces the printed forms were designed with.
inline const QString kSansFamily = QStringLiteral("Liberation Sans");
inline const QString kMonoFamily = QStringLiteral("Liberation Mono");

QFont sansFont(double points, bool bold = false, bool italic = false);
QFont monoFont(double points, bool bold = false);

// Size of an A4 sheet in units for the orientation.
QSizeF a4Size(QPageLayout::Orientation orientation);

}  // namespace rh::report
