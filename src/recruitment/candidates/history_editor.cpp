/*
 * Provides a plain-text editor for the history. Enter always adds a paragraph at the end of the
 * text, the background shows whether the history is restricted or open, and a context menu
 * recolours the selection. createAccessMenu asks selectionColor which item to check and wires each
 * item to paintSelection; contextMenuEvent runs that menu modally and deletes it afterwards.
 */
#include "recruitment/candidates/history_editor.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

namespace rh {

namespace {
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLightYellow(0xFF, 0xFF, 0xE1);
}  // namespace

HistoryEditor::HistoryEditor(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    showRestricted(false);
}

void HistoryEditor::showRestricted(bool restricted)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, restricted ? kSilver : kLightYellow);
    setPalette(p);
}

void HistoryEditor::keyPressEvent(QKeyEvent* e)
{
    // Only bare Enter, or Enter on the keypad, is taken here; with Shift, Ctrl or any other
    // modifier the key goes on to QTextEdit.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        QTextCursor c = textCursor();
        // The cursor jumps to the end wherever it stood, so Enter never splits an existing line.
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        setTextCursor(c);
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void HistoryEditor::paintSelection(const QColor& color)
{
    QTextCursor c = textCursor();
    // Without a selection nothing is painted; the menu disables both items in that case anyway.
    if (!c.hasSelection())
        return;
    QTextCharFormat f;
    f.setForeground(color);
    c.mergeCharFormat(f);
}

QColor HistoryEditor::selectionColor() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return {};
    // The colour where the selection starts and where it ends.
    QTextCursor probe(document());
    // A position's char format is that of the character just before it, so start+1 reads the first
    // selected character and selectionEnd reads the last.
    probe.setPosition(c.selectionStart() + 1);
    const QColor first = probe.charFormat().foreground().color();
    probe.setPosition(c.selectionEnd());
    const QColor last = probe.charFormat().foreground().color();
    // Only the two ends are compared, so a middle stretch in another colour still counts as a
    // single colour.
    return first == last ? first : QColor();
}

QMenu* HistoryEditor::createAccessMenu()
{
    auto* menu = new QMenu(this);
    QAction* normal = menu->addAction(QStringLiteral("Área de acesso Normal"));
    QAction* restrito = menu->addAction(QStringLiteral("Área de acesso Restrito"));
    normal->setObjectName(QStringLiteral("acesso_normal"));
    restrito->setObjectName(QStringLiteral("acesso_restrito"));
    normal->setCheckable(true);
    restrito->setCheckable(true);
    const bool selected = textCursor().hasSelection();
    normal->setEnabled(selected);
    restrito->setEnabled(selected);
    const QColor current = selectionColor();
    restrito->setChecked(selected && current == restrictedColor());
    // Normal needs a valid colour that is not red: blue text checks Normal, while a selection with
    // mixed ends checks neither item.
    normal->setChecked(selected && current.isValid() && current != restrictedColor());
    connect(normal, &QAction::triggered, this, [this] { paintSelection(normalColor()); });
    connect(restrito, &QAction::triggered, this, [this] { paintSelection(restrictedColor()); });
    return menu;
}

void HistoryEditor::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createAccessMenu();
    menu->exec(e->globalPos());
    // exec blocks until the menu closes and its action has run, so the menu can be deleted right
    // away.
    delete menu;
}

}  // namespace rh
