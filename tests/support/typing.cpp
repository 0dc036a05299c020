/*
 * Test helpers that send real key and focus events to widgets, then process pending events so that
 * focus changes and exit handlers have run before a test checks them.
 */
#include "tests/support/typing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace rh::test {

void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // Only printable ASCII maps to a key code; any other character travels as the text of a
        // Key_unknown event.
        if (c.unicode() < 128 && c.unicode() >= 32)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pressEnter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
}

void focusOn(QWidget* w)
{
    if (QWidget* win = w->window()) {
        win->activateWindow();
    }
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

void leave(QWidget* w)
{
    if (w->hasFocus()) {
        w->clearFocus();
        QApplication::processEvents();
    }
}

}  // namespace rh::test
