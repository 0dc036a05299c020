#pragma once
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QSet>

namespace rh {

// What the five entry-field kinds (TTextEdit, TDataEdit, THoraEdit, TIntEdit,
// TCurrencyEdit) have in common:
// - `Tag`, an integer set per field on the form, selecting the kind's variant;
// - entering the field (keyboard, mouse click or code; also the window coming
//   back after a message of this program, but not after another program)
//   selects its whole text; the text is bold while it has focus;
// - leaving the field (focus moving to another widget, or a form calling
//   exitField()) normalises the text by the kind's rules. Accepted: exited()
//   is emitted and forms connect their `…Exit` handlers to it. Refused: the
//   kind's message (if any) goes through the Prompter, the field is emptied,
//   the Prompter beeps and the focus comes back to the field; exited() is not
//   emitted;
// - Enter/Return is not consumed: it reaches the form, whose EnterMovesFocus
//   filter moves to the next field;
// - the three letters R, P and A typed in a row (any order, no other key
//   between) open the "Nota do Autor" credits window. In a field where
//   letters are ordinary input the three keys must be held down together,
//   so that names such as "APARECIDA" or "PRADO" can be typed.
//
// Numbers are always read and written with "," between thousands and "."
// before the decimals, whatever the workstation's locale, so the separators
// never need resetting on entry.
class EntryField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
    explicit EntryField(QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag);

    // Runs the rules of leaving the field now, as focus-out does. Returns
    // true when the value was accepted (exited() has been emitted).
    bool exitField();
    // A field refused its value and the focus is on its way back to it: the
    // button whose click took the focus away must not act on the emptied
    // field.
    static bool refusalPending();

Q_SIGNALS:
    // The field was left and its value accepted (normalised).
    void exited();

protected:
    // The kind's rules on leaving: normalise the text; return false to refuse,
    // with `message` the warning to show (empty: beep only).
    virtual bool normalizeOnExit(QString& message) = 0;
    // Empties a refused field.
    virtual void emptyAfterRefusal() { QLineEdit::clear(); }
    // The kind's key handling; Enter never reaches it. Default: QLineEdit's.
    virtual void handleKey(QKeyEvent* event);
    // True when letters are ordinary input of this field.
    virtual bool acceptsLetters() const { return false; }

    // A key that types a character (not a control key or a shortcut).
    static bool isTypedCharacter(const QKeyEvent* event);
    // The beep of refused input, through the Prompter.
    static void beep();

    void keyPressEvent(QKeyEvent* event) final;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool trackAuthorKeys(const QKeyEvent* event);
    void showAuthorNote();
    void showBold(bool on);
    void returnFocus();

    int tag_ = 0;
    bool exiting_ = false;
    bool bold_ = false;
    bool hadOwnFont_ = false;
    bool selectOnClick_ = false;   // entered by a click: the click selects all
    bool leftForWindow_ = false;   // focus went to another window
    bool leftForMessage_ = false;  // … to a modal window of this program
    QFont savedFont_;
    QList<int> lastLetters_;   // R/P/A keys typed in a row
    QSet<int> heldLetters_;    // R/P/A keys held down now
};

}  // namespace rh
