/*
 * Records each widget it changes in locked_, so unlock() undoes only those. Text widgets are made
 * read-only, and buttons and combos are disabled. A widget already read-only or disabled is not
 * recorded, so it stays that way after unlock.
 */
#include "ui/read_only_lock.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace rh {

void ReadOnlyLock::lock(const QList<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->isReadOnly()) {
                e->setReadOnly(true);
                locked_ << w;
            }
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (!t->isReadOnly()) {
                t->setReadOnly(true);
                locked_ << w;
            }
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            if (w->isEnabled()) {
                w->setEnabled(false);
                locked_ << w;
            }
        }
    }
}

void ReadOnlyLock::unlock()
{
    for (QWidget* w : std::as_const(locked_)) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(false);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setReadOnly(false);
        else
            w->setEnabled(true);
    }
    // The list is cleared so that a second unlock does nothing and the next lock starts from
    // scratch.
    locked_.clear();
}

}  // namespace rh
