#include "ui/grid_setup.h"

#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

namespace rh::grid_setup {

void setupView(QTableView* grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
}

void setupGrid(QTableWidget* grid, const QStringList& titles)
{
    grid->setColumnCount(int(titles.size()));
    grid->setHorizontalHeaderLabels(titles);
    setupView(grid);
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

}  // namespace rh::grid_setup
