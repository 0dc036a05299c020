#pragma once
#include "ui/entry_field.h"

namespace rh {

// An entry field under a fixed mask of digit positions and separators, with
// a blank as the placeholder: the date mask reads "  /  /    " when empty,
// the time mask "  :  ". Unlike QLineEdit's input masks, text() keeps the
// blanks, so the text can be read by position ("  /  /    " is an empty date).
//
// Typing a digit fills the position at the cursor and moves past any
// separator; Backspace blanks the position before the cursor, Delete the one
// at it; a selection is blanked before typing; only digits are taken from a
// paste. Text set from code is placed into the mask ("1/3/2024" reads
// "01/03/2024", "" reads as the empty mask), also when set through a
// QLineEdit pointer.
class MaskedEntryField : public EntryField {
    Q_OBJECT

public:
    // `layout`: "9" marks a digit position, any other character is a separator.
    MaskedEntryField(const QString& layout, QWidget* parent = nullptr);

    QString emptyText() const;
    // Every digit position is blank.
    bool isEmpty() const;

    // Places the text into the mask.
    void setText(const QString& text);
    void clear() { setText(QString()); }

protected:
    void handleKey(QKeyEvent* event) override;
    void emptyAfterRefusal() override { clear(); }

    QString conformed(const QString& text) const;

private:
    bool isSlot(int i) const { return layout_.at(i) == u'9'; }
    int slotAtOrAfter(int pos) const;
    // Blanks the selected digit positions; returns where the selection began
    // (or -1 when nothing was selected).
    int eraseSelection(QString& text) const;
    void typeDigit(QChar digit);
    void pasteDigits();
    void put(const QString& text, int cursor);
    void guardText(const QString& text);

    QString layout_;
    bool adjusting_ = false;
};

}  // namespace rh
