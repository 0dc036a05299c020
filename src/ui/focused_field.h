#pragma once
#include <initializer_list>

class QWidget;

namespace rh {

// A shortcut (Alt+I, Alt+S …) acts without leaving the field being typed,
// so that field's leaving rules run first and the action sees what they
// made of it. Runs them for the entry field that has the focus inside
// `window`; with `only`, just for those fields; `except` fields (key fields
// whose leaving recalls a record) are left alone.
// False when the field refused its value, now or in the focus change that
// the action's click made (the action stops there); true
// otherwise, also when no entry field of the window has the focus.
bool runFocusedFieldExit(const QWidget* window, std::initializer_list<const QWidget*> only = {},
                         std::initializer_list<const QWidget*> except = {});

}  // namespace rh
