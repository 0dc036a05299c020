/*
 * Brings a widget buried in pages into view and moves the focus into a page. showPageOf walks from
 * the widget up to its window and switches every stacked or tabbed page on the way. firstField
 * follows the focus chain to the first Tab stop inside a page. altLetterEntersPage hooks a tab
 * bar's mnemonic shortcuts so that they do both.
 */
#include "ui/page_focus.h"

#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace rh::page_focus {

namespace {

// Catches the tab strip's own Alt+letter and enters the page it names.
class AltLetterEntersPage : public QObject {
public:
    // The filter is parented to the tab widget, so it is deleted with it. Installed on the tab
    // bar, it sees the bar's shortcut events before the bar handles them.
    explicit AltLetterEntersPage(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) { tabs->tabBar()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != tabs_->tabBar() || event->type() != QEvent::Shortcut)
            return false;
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (int i = 0; i < tabs_->count(); ++i) {
            // Disabled or hidden tabs are skipped. A tab's mnemonic comes from its "&" letter, so
            // "&Dados" matches Alt+D.
            if (!tabs_->isTabEnabled(i) || !tabs_->isTabVisible(i)
                || QKeySequence::mnemonic(tabs_->tabText(i)) != key)
                continue;
            // The page is made current first, because firstField skips widgets that are not
            // visible.
            tabs_->setCurrentIndex(i);
            if (QWidget* first = firstField(tabs_->widget(i)))
                first->setFocus(Qt::ShortcutFocusReason);
            // Consuming the event keeps the tab bar from handling it on its own.
            return true;
        }
        return false;
    }

private:
    QTabWidget* tabs_;
};

bool stopsTab(const QWidget* w)
{
    // A widget with a focus proxy is skipped, as are disabled or hidden ones.
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()
        && w->isVisible();
}

}  // namespace

void showPageOf(QWidget* w)
{
    QList<QWidget*> chain;
    // The window itself is left out, so the chain runs from the outermost container down to w.
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        chain.prepend(p);
    // Outermost first: an inner page can show only inside a shown one.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QWidget* holder = chain.at(i);
        QWidget* page = chain.at(i + 1);
        // Only stacked-widget holders switch pages; other containers along the way are passed
        // through.
        if (auto* stack = qobject_cast<QStackedWidget*>(holder)) {
            if (stack->currentWidget() == page)
                continue;
            // A tab widget's own stack follows its tab strip.
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
            else
                stack->setCurrentWidget(page);
        }
    }
}

QWidget* firstField(QWidget* page)
{
    if (!page)
        return nullptr;
    // The walk starts after the page and stops when the chain wraps back to it. Widgets outside
    // the page are skipped.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && stopsTab(w))
            return w;
    }
    return nullptr;
}

void altLetterEntersPage(QTabWidget* tabs)
{
    // The filter object is owned by the tab widget through its QObject parent, so no pointer needs
    // to be kept.
    new AltLetterEntersPage(tabs);
}

}  // namespace rh::page_focus
