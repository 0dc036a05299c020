#pragma once

class QTabWidget;
class QWidget;

namespace rh::page_focus {

// Shows every page (of a tab widget or of a stack of pages) that holds `w`,
// innermost last, so that `w` can take the focus.
void showPageOf(QWidget* w);

// The first widget of `page` that Tab stops at (in the form's Tab order),
// or nullptr when there is none.
QWidget* firstField(QWidget* page);

// Alt+letter of a page of `tabs` shows the page and puts the focus in its
// first field; Qt alone would leave the focus in the field before, on a page
// no longer shown or above the pages.
void altLetterEntersPage(QTabWidget* tabs);

}  // namespace rh::page_focus
