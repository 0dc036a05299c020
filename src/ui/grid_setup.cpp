#include "ui/grid_setup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTableWidget>

namespace rh::grid_setup {

namespace {

// Enter on the grid's current row: what a double-click on it does.
class EnterChooses : public QObject {
public:
    EnterChooses(QAbstractItemView* grid, std::function<void(int)> chosen)
        : QObject(grid), grid_(grid), chosen_(std::move(chosen))
    {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // (An editor open in a cell has the focus and gets its own Enter.)
        const QModelIndex current = grid_->currentIndex();
        if (current.isValid())
            chosen_(current.row());
        return true;
    }

private:
    QAbstractItemView* grid_;
    std::function<void(int)> chosen_;
};

}  // namespace

void setupKeys(QAbstractItemView* grid, std::function<void(int row)> chosen)
{
    // Tab cell by cell would trap the focus (Ctrl+Tab too).
    grid->setTabKeyNavigation(false);
    if (!chosen || grid->property("rhEnterChooses").toBool())
        return;
    grid->setProperty("rhEnterChooses", true);
    // Not `activated`: Qt sends it on a double-click as well (and on a single
    // click under some desktops), so the action would run twice.
    QObject::connect(grid, &QAbstractItemView::doubleClicked, grid, [chosen](const QModelIndex& index) {
        if (index.isValid())
            chosen(index.row());
    });
    new EnterChooses(grid, std::move(chosen));
}

void setupView(QTableView* grid, std::function<void(int row)> chosen)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    setupKeys(grid, std::move(chosen));
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
}

void setupGrid(QTableWidget* grid, const QStringList& titles, std::function<void(int row)> chosen)
{
    grid->setColumnCount(int(titles.size()));
    grid->setHorizontalHeaderLabels(titles);
    setupView(grid, std::move(chosen));
}

void fillGrid(QTableWidget* grid, const QList<QStringList>& rows)
{
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size() && c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    if (!rows.isEmpty())
        grid->setCurrentCell(0, 0);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

}  // namespace rh::grid_setup
