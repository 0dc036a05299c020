#include "recruitment/field_setup.h"

#include "core/short_date.h"
#include "recruitment/upper_case_validator.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace rh::field_setup {

void limit(QLineEdit* field, int length, bool upperCase, const QString& allowed)
{
    field->QLineEdit::setMaxLength(length);
    if (upperCase || !allowed.isEmpty())
        field->setValidator(new UpperCaseValidator(upperCase, allowed, field));
}

void fillCombo(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

void setupGrid(QTableWidget* grid, const QStringList& titles)
{
    grid->setColumnCount(int(titles.size()));
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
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

QString dateText(const QDate& date)
{
    return short_date::text(date);
}

}  // namespace rh::field_setup
