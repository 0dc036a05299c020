#include "ui/tab_order.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace rh::tab_order {

namespace {

// A tab widget hands the focus to its strip (its focus proxy) from the
// place it had in Qt's chain, and Qt moves it together with every widget of
// its pages: the strip alone takes the place asked for, and the tab widget
// takes no focus of its own.
QWidget* stop(QWidget* w)
{
    if (auto* pages = qobject_cast<QTabWidget*>(w)) {
        pages->setFocusProxy(nullptr);
        pages->setFocusPolicy(Qt::NoFocus);
        QTabBar* strip = pages->tabBar();
        // Its scroll arrows are clicked, never tabbed to.
        for (QWidget* arrow : strip->findChildren<QWidget*>())
            arrow->setFocusPolicy(Qt::NoFocus);
        return strip;
    }
    return w;
}

}  // namespace

void set(const QList<QWidget*>& widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(stop(widgets.at(i - 1)), stop(widgets.at(i)));
}

}  // namespace rh::tab_order
