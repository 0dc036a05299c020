/*
 * Table model of the employee search grid: each cell comes from cellOf by column, and rows are
 * pulled from the current EmployeeCursor through the source set by setCursor.
 */
#include "employees/employee_search_model.h"

#include "core/short_date.h"
#include "employees/employee_search_store.h"

#include <QColor>

namespace rh {

namespace {

QVariant cellOf(const SearchRow& r, int column)
{
    // The column number is cast to SearchColumn; one outside the enum falls through to an empty
    // value.
    switch (SearchColumn(column)) {
    case SearchColumn::Emp: return r.company;
    case SearchColumn::Registro: return r.code;
    case SearchColumn::Nome: return r.name;
    case SearchColumn::Con: return r.condition;
    case SearchColumn::CCusto: return r.costCentre;
    case SearchColumn::Funcao: return r.jobDescription;
    case SearchColumn::Pis: return r.pis;
    case SearchColumn::Admissao: return short_date::text(r.admission);
    }
    return {};
}

}  // namespace

EmployeeSearchModel::EmployeeSearchModel(QObject* parent)
    : BatchedTableModel<SearchRow>(searchColumnTitles(), &cellOf, parent)
{
    setTitleColours(QColor(231, 227, 232), QColor(193, 198, 238));
}

void EmployeeSearchModel::setCursor(std::unique_ptr<EmployeeCursor> cursor)
{
    // Shared ownership lets the source lambda and cursor_ hold the same cursor; a null cursor
    // gives a source that yields no row.
    std::shared_ptr<EmployeeCursor> c(std::move(cursor));
    cursor_ = c;
    setSource([c](SearchRow& row) { return c && c->next(row); });
}

int EmployeeSearchModel::statements() const
{
    // Without a cursor no statement has run, hence 0.
    return cursor_ ? cursor_->query().statements() : 0;
}

}  // namespace rh
