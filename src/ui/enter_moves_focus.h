#pragma once
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace rh {

// The Enter key of the data-entry forms. A form installs it once:
//
//     rh::EnterMovesFocus::install(this);
//
// Then Enter/Return pressed in a line edit (the five entry-field kinds
// included), combo box, spin box, date/time edit, check box or radio button
// moves the focus to the next widget in the tab order and is swallowed, as on
// a tool button ("...") or a tab bar; Enter on a push button clicks it, on the
// page button of a tab strip (a checkable push button) it shows that page and
// moves on; Tab leaves multi-line notes too; Alt+letter that no enabled shortcut took types nothing. Dialogs
// opened from the form keep their own Enter; multi-line text edits keep Enter as a
// new line, and any other widget gets the key as usual. The focus moves as a
// Tab would, so the field that is left runs its exit rules first (a refused
// date takes the focus back).
//
// The filter watches the form and every widget in it, also those added later;
// it belongs to the form and ends with it.
class EnterMovesFocus : public QObject {
    Q_OBJECT

public:
    // Installs the filter on the form (once; a second call returns the first).
    static EnterMovesFocus* install(QWidget* form);
    // Enter on this tool button clicks it, as on a push button (record
    // buttons |< < > >|), instead of moving on.
    static void clickOnEnter(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesFocus(QWidget* form);
    void watch(QObject* object);
    static bool isUnclaimedAltLetter(const QKeyEvent* key);

    QWidget* form_;
};

}  // namespace rh
