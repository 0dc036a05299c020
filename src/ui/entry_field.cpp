#include "ui/entry_field.h"

#include "core/prompter.h"
#include "ui/author_note.h"
#include "ui/entry_field_env.h"
#include "ui/page_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace rh {

namespace {

// The field that was refused and is getting the focus back. A field the
// focus merely passed through meanwhile does not run its own exit rules.
QPointer<EntryField> returningField;

bool isAuthorLetter(int key)
{
    return key == Qt::Key_R || key == Qt::Key_P || key == Qt::Key_A;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

void EntryField::setTag(int tag)
{
    tag_ = tag;
}

bool EntryField::isTypedCharacter(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return false;
    const auto mods = e->modifiers();
    if (mods & Qt::MetaModifier)
        return false;
    // Ctrl+key is a shortcut; Ctrl+Alt (AltGr on Windows) still types.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false;
    return true;
}

void EntryField::beep()
{
    EntryFieldEnv::prompter().beep();
}

void EntryField::handleKey(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    const bool openNote = trackAuthorKeys(event);
    if (isEnter(event))
        QLineEdit::keyPressEvent(event);   // ignores it: the form moves on
    else
        handleKey(event);
    if (openNote)
        showAuthorNote();
}

void EntryField::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        heldLetters_.remove(event->key());
    QLineEdit::keyReleaseEvent(event);
}

bool EntryField::trackAuthorKeys(const QKeyEvent* e)
{
    if (e->isAutoRepeat() || isModifierKey(e->key()))
        return false;
    const bool letter = isAuthorLetter(e->key())
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!letter) {
        lastLetters_.clear();
        heldLetters_.clear();
        return false;
    }
    if (acceptsLetters()) {
        heldLetters_.insert(e->key());
        return heldLetters_.size() == 3;
    }
    lastLetters_.append(e->key());
    if (lastLetters_.size() > 3)
        lastLetters_.removeFirst();
    return lastLetters_.size() == 3 && QSet<int>(lastLetters_.begin(), lastLetters_.end()).size() == 3;
}

void EntryField::showAuthorNote()
{
    lastLetters_.clear();
    heldLetters_.clear();
    AuthorNote note(window());
    note.exec();
}

void EntryField::showBold(bool on)
{
    if (on == bold_)
        return;
    if (on) {
        hadOwnFont_ = testAttribute(Qt::WA_SetFont);
        savedFont_ = font();
        QFont f = font();
        f.setBold(true);
        setFont(f);
    } else {
        setFont(hadOwnFont_ ? savedFont_ : QFont());
    }
    bold_ = on;
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    showBold(true);
    const Qt::FocusReason r = event->reason();
    const bool windowBack = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
    const bool sameEntry = windowBack && leftForWindow_ && !leftForMessage_;
    leftForWindow_ = leftForMessage_ = false;
    // The window came back to the front with the field it had: the entry
    // goes on where it was. A message of this program in between, or a field
    // given the focus while the window was behind, is a new entry.
    if (sameEntry)
        return;
    selectAll();
    // A click places the caret once focus has arrived: select again then.
    selectOnClick_ = r == Qt::MouseFocusReason;
}

bool EntryField::event(QEvent* event)
{
    // The window comes back (a lookup closed) and its form gave the focus
    // to another widget meanwhile: this field was left without a focus-out
    // and must not look focused any more.
    if (event->type() == QEvent::WindowActivate && bold_ && window()->focusWidget() != this) {
        showBold(false);
        leftForWindow_ = leftForMessage_ = false;
    }
    return QLineEdit::event(event);
}

void EntryField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_) {
        selectOnClick_ = false;
        selectAll();
    }
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason r = event->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) {
        // Another window or a menu in front: the field was not left.
        leftForWindow_ = true;
        leftForMessage_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    selectOnClick_ = false;
    showBold(false);
    if (returningField && returningField != this)
        return;
    exitField();
}

bool EntryField::exitField()
{
    if (exiting_)
        return true;
    exiting_ = true;
    QString message;
    const bool accepted = normalizeOnExit(message);
    if (!accepted) {
        Prompter& prompter = EntryFieldEnv::prompter();
        if (!message.isEmpty())
            prompter.warning(message);
        emptyAfterRefusal();
        prompter.beep();
        returnFocus();
    }
    exiting_ = false;
    if (accepted)
        Q_EMIT exited();
    return accepted;
}

bool EntryField::refusalPending()
{
    return !returningField.isNull();
}

void EntryField::returnFocus()
{
    returningField = this;
    // After the focus change in progress has finished.
    QTimer::singleShot(0, this, [this] {
        // The Tab that left the field may have shown another page: the
        // field's page comes back with it.
        page_focus::showPageOf(this);
        setFocus(Qt::OtherFocusReason);
        selectAll();   // what is typed next replaces the refused text
        if (returningField == this)
            returningField = nullptr;
    });
}

}  // namespace rh
