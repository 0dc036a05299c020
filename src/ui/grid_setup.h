#pragma once
#include <QList>
#include <QStringList>
#include <Qt>
#include <functional>

class QAbstractItemView;
class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace rh::grid_setup {

// The keys of every grid of the program: Tab and Shift+Tab leave the grid
// for the next or previous control, the arrows move inside it, and Enter on
// a row does what a double-click on it does: `chosen` runs with that row
// (Enter: the current row). Without `chosen` Enter does nothing in the grid.
void setupKeys(QAbstractItemView* grid, std::function<void(int row)> chosen = {});
// A read-only grid of whole rows: one row selected at a time, no row
// numbers, rows one text line high, the last column stretched, the keys of
// setupKeys.
void setupView(QTableView* grid, std::function<void(int row)> chosen = {});
// The same for a grid of text cells with these column titles.
void setupGrid(QTableWidget* grid, const QStringList& titles, std::function<void(int row)> chosen = {});
// Replaces the rows of a grid; the first row becomes current.
void fillGrid(QTableWidget* grid, const QList<QStringList>& rows);
// A new text cell with this alignment (left and vertically centred unless told).
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace rh::grid_setup
