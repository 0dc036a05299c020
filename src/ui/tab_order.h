#pragma once
#include <QList>

class QWidget;

namespace rh::tab_order {

// Makes Tab visit `widgets` in this order, whatever order the form's
// widgets were made in; from the last it goes round to the first (the form's
// other widgets take no focus), Shift+Tab the other way. A tab widget stands for its tab strip: its page fields follow it
// in the list, in their own places. Widgets hidden, disabled or on a page
// not shown are passed over by Tab as usual.
void set(const QList<QWidget*>& widgets);

}  // namespace rh::tab_order
