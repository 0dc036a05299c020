/*
 * Moves keyboard focus through a window with simulated Tab presses and lists the names of the
 * widgets it reaches. Beside that, it builds a static list of the widgets that could take Tab
 * focus, so a test can compare the two.
 */
#include "tests/support/tab_ring.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace rh::test {

QString stopName(const QWidget* w)
{
    if (!w)
        return QStringLiteral("-");
    // A QTabBar inside a QTabWidget is named after the tab widget, so rings and tabStops name the
    // strip the same way.
    if (qobject_cast<const QTabBar*>(w))
        if (auto* pages = qobject_cast<const QTabWidget*>(w->parentWidget()))
            return pages->objectName();
    return w->objectName();
}

QStringList tabRing(QWidget* start, bool backward, int limit)
{
    QStringList ring;
    for (int i = 0; i < limit; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        QTest::keyClick(from, backward ? Qt::Key_Backtab : Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        ring << stopName(now);
        // The loop also stops when focus stays where it was; a null focus is recorded as "-" and
        // ends the loop on the next round.
        if (now == start || now == from)
            break;
    }
    return ring;
}

QStringList tabStops(const QWidget* window)
{
    QStringList stops;
    const auto all = window->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        // A widget with a focus proxy passes its focus on to another widget, and widgets inside
        // child windows belong to a different ring.
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy() || !w->isVisible()
            || !w->isEnabled() || w->window() != window)
            continue;
        stops << stopName(w);
    }
    return stops;
}

}  // namespace rh::test
