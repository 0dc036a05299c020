#pragma once
#include <QStringList>

class QWidget;

namespace rh::test {

// The name a ring shows for a widget: its objectName; a tab widget's strip
// by the tab widget's name.
QString stopName(const QWidget* w);

// Presses Tab (Shift+Tab with `backward`) from `start` until the focus comes
// back to it, at most `limit` times; the widgets reached, in order, the last
// one `start` again when the ring closes.
QStringList tabRing(QWidget* start, bool backward = false, int limit = 80);

// Every widget of `window` that Tab may stop at now (taking Tab focus,
// shown, enabled, not standing in for another): what one ring must visit.
QStringList tabStops(const QWidget* window);

}  // namespace rh::test
