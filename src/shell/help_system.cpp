/*
 * Finds and opens help pages from the books bundled as Qt resources. Pages are addressed as
 * qrc:/help/<book>.html with an optional #ctxN fragment, and a widget's context number is found by
 * walking up its parents. The event filter catches F1, picks the menu or widget to ask about, and
 * opens the page in one viewer window created on first use.
 */
#include "shell/help_system.h"

#include "shell/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this free function, which the
// constructor calls.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace rh {

HelpSystem::HelpSystem(QObject* parent) : QObject(parent)
{
    initHelpResources();
}

HelpSystem::~HelpSystem() = default;

QUrl HelpSystem::urlFor(const QString& book, int context)
{
    // Book names are lower-cased for the resource path: urlFor("FOLHA", 12) gives
    // qrc:/help/folha.html#ctx12, and a context of 0 or less gives the page with no fragment.
    QUrl url(QStringLiteral("qrc:/help/%1.html").arg(book.toLower()));
    if (context > 0)
        url.setFragment(QStringLiteral("ctx%1").arg(context));
    return url;
}

int HelpSystem::contextOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("helpContext");
        // Zero, negative or non-numeric values count as none and the search moves to the parent;
        // with no such ancestor the result is 0, the book's contents page.
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
    }
    return 0;
}

void HelpSystem::show(const QUrl& url, QWidget* asker)
{
    if (!viewer_)
        viewer_ = std::make_unique<THelpViewer>();
    viewer_->open(url, asker);
}

void HelpSystem::contents()
{
    book_ = QStringLiteral("FOLHA");
    show(urlFor(book_, 0));
}

void HelpSystem::helpOnHelp()
{
    show(urlFor(QStringLiteral("WINHELP"), 0));
}

void HelpSystem::contextHelp(QWidget* focused)
{
    show(urlFor(book_, contextOf(focused)), focused);
}

bool HelpSystem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        QWidget* target = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(target)) {
            // The heading's context serves its items and submenus.
            QWidget* w = menu;
            // Climbs from the open popup menu to its parent menus until one carries helpContext,
            // so a submenu without its own context uses its heading's; a menu with no parent menu
            // ends the climb.
            while (auto* m = qobject_cast<QMenu*>(w)) {
                if (m->property("helpContext").isValid())
                    break;
                const auto widgets = m->menuAction()->associatedObjects();
                QWidget* up = nullptr;
                for (QObject* o : widgets)
                    if (auto* pm = qobject_cast<QMenu*>(o))
                        up = pm;
                if (!up)
                    break;
                w = up;
            }
            target = w;
        } else {
            target = QApplication::focusWidget();
        }
        if (!target)
            target = qobject_cast<QWidget*>(watched);
        // F1 inside the viewer falls through to normal handling, so the help window never asks for
        // help on itself; otherwise the key is consumed.
        if (target && target->window() != viewer_.get()) {
            contextHelp(target);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rh
