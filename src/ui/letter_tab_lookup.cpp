/*
 * Base dialog for picking a record from a grid filtered by letter tabs. setUpLookup must run
 * before the first show, since it wires the tabs, grid and buttons. Each non-spontaneous show
 * forgets the previous choice and reloads the rows for the current letter. OK, Enter or a
 * double-click passes the current row to take and accepts the dialog; Retorna forgets and rejects
 * it.
 */
#include "ui/letter_tab_lookup.h"

#include "core/database.h"
#include "core/prompter.h"
#include "ui/grid_setup.h"
#include "ui/letter_tabs.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace rh {

LetterTabLookup::LetterTabLookup(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter) {}

void LetterTabLookup::setUpLookup(TLetterTabs* abas, QTableWidget* grade, QPushButton* ok, QPushButton* retorna,
                                  const QStringList& titles)
{
    abas_ = abas;
    grade_ = grade;
    ok_ = ok;
    // The row argument is ignored because OkClick reads the current row itself.
    grid_setup::setupGrid(grade_, titles, [this](int) { OkClick(); });
    connect(abas_, &TLetterTabs::letterChosen, this, &LetterTabLookup::abasChange);
    connect(ok_, &QPushButton::clicked, this, &LetterTabLookup::OkClick);
    connect(retorna, &QPushButton::clicked, this, &LetterTabLookup::RetornaClick);
}

void LetterTabLookup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows, such as the window being restored, leave the grid and its selection as
    // they were.
    if (!e->spontaneous())
        FormShow();
}

void LetterTabLookup::FormShow()
{
    forget();
    abasChange(abas_->letter());
    grade_->setFocus();
}

void LetterTabLookup::abasChange(const QString& letter)
{
    QList<QStringList> cells;
    try {
        // A database error leaves an empty grid and shows the error; it is not passed on.
        cells = loadFrom(letter);
    } catch (const DbError& e) {
        cells.clear();
        dropRows();
        prompter_.error(e.text());
    }
    rows_ = int(cells.size());
    grid_setup::fillGrid(grade_, cells);
    // With no rows, OK is disabled, so OkClick does nothing.
    ok_->setEnabled(rows_ > 0);
}

void LetterTabLookup::OkClick()
{
    const int row = grade_->currentRow();
    // Checking rows_ keeps a row outside the loaded list from reaching take.
    if (!ok_->isEnabled() || row < 0 || row >= rows_)
        return;
    take(row);
    grade_->setRowCount(0);
    accept();
}

void LetterTabLookup::RetornaClick()
{
    forget();
    grade_->setRowCount(0);
    reject();
}

}  // namespace rh
