#pragma once
#include <QTextEdit>

namespace rh {

// The history editor of the registration form. Enter appends an empty line
// at the end of the text. The pop-up menu paints the selected text black
// ("Área de acesso Normal") or red ("Área de acesso Restrito"), checking the
// item that matches the selection's colour; colours are not stored. The
// background shows whether the history is restricted (silver) or open
// (light yellow).
class HistoryEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit HistoryEditor(QWidget* parent = nullptr);

    static QColor normalColor() { return Qt::black; }
    static QColor restrictedColor() { return Qt::red; }

    // Paints the background for a restricted (true) or open history.
    void showRestricted(bool restricted);
    void paintSelection(const QColor& color);
    // The text colour of the selection, or an invalid colour when mixed.
    QColor selectionColor() const;

    // The pop-up menu as it stands for the current selection.
    QMenu* createAccessMenu();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

}  // namespace rh

using rh::HistoryEditor;
