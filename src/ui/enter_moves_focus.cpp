#include "ui/enter_moves_focus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace rh {

bool EnterMovesFocus::isUnclaimedAltLetter(const QKeyEvent* key)
{
    // Alt+letter reaches a widget as a key press only when no enabled
    // shortcut took it (the button it names is disabled, or there is none):
    // it must not type its letter into the field.
    const auto mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::AltModifier)
        return false;
    const QString t = key->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

namespace {
const char* const kClickOnEnter = "rhClickOnEnter";
}

void EnterMovesFocus::clickOnEnter(QAbstractButton* button)
{
    button->setProperty(kClickOnEnter, true);
}

EnterMovesFocus* EnterMovesFocus::install(QWidget* form)
{
    if (auto* existing = form->findChild<EnterMovesFocus*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new EnterMovesFocus(form);
}

EnterMovesFocus::EnterMovesFocus(QWidget* form) : QObject(form), form_(form)
{
    watch(form);
}

void EnterMovesFocus::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    // Tab moves on from notes too (Enter there is a new line).
    if (auto* notes = qobject_cast<QPlainTextEdit*>(object))
        notes->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(object))
        rich->setTabChangesFocus(true);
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
    if (isUnclaimedAltLetter(key))
        return true;
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;   // Shift+Enter, Ctrl+Enter: the widget's own
    // Only at the widget that has the key, not where an unused key travels on.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget())
        return false;
    // Dialogs opened from the form (file dialogs, message boxes) keep their
    // own meaning of Enter.
    if (widget->window() != form_->window())
        return false;

    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->property(kClickOnEnter).toBool()) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    auto* push = qobject_cast<QPushButton*>(widget);
    if (push && !push->isCheckable()) {
        if (push->isEnabled())
            push->click();
        return true;
    }
    // A page button of a tab strip shows its page and moves on into it.
    if (push && !push->isChecked())
        push->click();
    const bool movesOn = push || qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
        || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QCheckBox*>(widget)
        || qobject_cast<QRadioButton*>(widget) || qobject_cast<QToolButton*>(widget)
        || qobject_cast<QTabBar*>(widget);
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
