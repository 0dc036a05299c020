#include "ui/enter_moves_focus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace rh {

EnterMovesFocus* EnterMovesFocus::install(QWidget* form)
{
    if (auto* existing = form->findChild<EnterMovesFocus*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new EnterMovesFocus(form);
}

EnterMovesFocus::EnterMovesFocus(QWidget* form) : QObject(form)
{
    watch(form);
}

void EnterMovesFocus::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;   // Shift+Enter, Ctrl+Enter: the widget's own
    // Only at the widget that has the key, not where an unused key travels on.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget())
        return false;

    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        if (push->isEnabled())
            push->click();
        return true;
    }
    const bool movesOn = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
        || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QCheckBox*>(widget)
        || qobject_cast<QRadioButton*>(widget);
    if (!movesOn)
        return false;
    // A Tab for the window, which moves to the next widget in its tab order
    // (sent to the widget itself, a date edit would only move to its next
    // section).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget->window(), &tab);
    return true;
}

}  // namespace rh
