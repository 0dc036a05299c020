#pragma once
#include <QRectF>
#include <QString>

namespace rh::report {
class Band;
}

// The pieces the record cards are drawn with.
namespace rh::card_items {

// A white box with a small caption at its top and the value below it:
// items `name` (the value) and `name` + "_r" (the caption).
void box(report::Band& band, const QString& name, const QString& caption, const QRectF& r, double valuePoints = 9);
// A grey bar with its title in white.
void bar(report::Band& band, const QString& name, const QRectF& r, const QString& title);
// A caption followed by a value written on a rule: items `name` and
// `name` + "_r"; the rule runs from the end of the caption to x + width.
void line(report::Band& band, const QString& name, const QString& caption, double x, double y, double captionWidth,
          double width, double points = 8.5);
// A square box followed by its caption; item `name` is the box (marked
// with an "X" when checked), `name` + "_r" its caption. Returns the x after
// the caption.
double check(report::Band& band, const QString& name, double x, double y, const QString& caption,
             double captionWidth, double points = 8);
// An item name numbered from a prefix: numbered("dep_nom", 2) is "dep_nom2".
QString numbered(const char* prefix, int i);
// A plain text.
void text(report::Band& band, const QString& name, const QRectF& r, const QString& text, double points = 8.5,
          bool bold = false);

}  // namespace rh::card_items
