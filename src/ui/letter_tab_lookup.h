#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace rh {

class Prompter;
class TLetterTabs;

// What the look-up dialogs with letter tabs share (job titles, indicators,
// and the physician and occurrence look-ups to come): on showing, the rows
// from the current tab's letter on fill the grid and the grid takes the
// focus; a tab fills it again from its letter; "&Ok" or a double-click (or
// Enter) on a row takes that row and closes; "&Retorna" closes taking
// nothing. A database error while the rows are read is shown and leaves
// the grid empty.
//
// A derived form sets up its .ui, calls setUpLookup() with its pieces and
// supplies the rows (loadFrom) and what taking a row means (take, forget).
class LetterTabLookup : public QDialog {
    Q_OBJECT
public:
    void FormShow();
    void abasChange(const QString& letter);
    void OkClick();
    void RetornaClick();

protected:
    LetterTabLookup(Prompter& prompter, QWidget* parent);
    void setUpLookup(TLetterTabs* abas, QTableWidget* grade, QPushButton* ok, QPushButton* retorna,
                     const QStringList& titles);
    // The cells of the rows from `letter` on ("A": all of them), keeping the
    // rows themselves for take(). Throws DbError.
    virtual QList<QStringList> loadFrom(const QString& letter) = 0;
    // Drops the rows kept by loadFrom (after an error).
    virtual void dropRows() = 0;
    // The row of the grid chosen by "&Ok".
    virtual void take(int row) = 0;
    // Nothing chosen (on showing, and by "&Retorna").
    virtual void forget() = 0;

    void showEvent(QShowEvent* e) override;

private:
    Prompter& prompter_;
    TLetterTabs* abas_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QPushButton* ok_ = nullptr;
    int rows_ = 0;
};

}  // namespace rh
