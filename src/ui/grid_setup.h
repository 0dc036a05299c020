#pragma once
#include <QList>
#include <QStringList>

class QTableView;
class QTableWidget;

namespace rh::grid_setup {

// A read-only grid of whole rows: one row selected at a time, no row
// numbers, rows one text line high, the last column stretched, Tab leaving
// the grid for the next control.
void setupView(QTableView* grid);
// The same for a grid of text cells with these column titles.
void setupGrid(QTableWidget* grid, const QStringList& titles);
// Replaces the rows of a grid; the first row becomes current.
void fillGrid(QTableWidget* grid, const QList<QStringList>& rows);

}  // namespace rh::grid_setup
