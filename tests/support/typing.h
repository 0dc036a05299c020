#pragma once
#include <QString>

class QWidget;

namespace rh::test {

// Types text into a widget with real key events; non-ASCII characters are
// sent one by one (QTest::keyClicks cannot type them).
void typeText(QWidget* w, const QString& text);
// Presses Enter on the widget (the forms move to the next field).
void pressEnter(QWidget* w);
// Gives the widget the focus and processes events until it has it.
void focusOn(QWidget* w);
// Moves the focus away from a widget so its exit handler runs.
void leave(QWidget* w);

}  // namespace rh::test
