#pragma once
#include "core/database.h"
#include "core/grid_query.h"
#include "employees/employee.h"
#include "employees/employee_search.h"

#include <QList>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>

namespace rh {

class Database;

// A walk over the rows of one search; rows are read a page at a time as
// the grid asks for them, never all at once (GridQuery).
class EmployeeCursor {
public:
    explicit EmployeeCursor(GridQuery query) : c_(std::move(query)) {}
    // The next row; false at the end. Throws DbError when reading fails.
    bool next(SearchRow& row);
    bool atEnd() const { return c_.atEnd(); }
    const GridQuery& query() const { return c_; }

private:
    GridQuery c_;
};

// The statements of the employee search dialog.
class EmployeeSearchStore {
public:
    explicit EmployeeSearchStore(Database& db) : db_(db) {}

    // The search statement of a filter (also what the benchmark runs bare).
    GridStatement statement(const SearchFilter& filter) const;
    // Runs the search; throws DbError.
    std::unique_ptr<EmployeeCursor> open(const SearchFilter& filter);
    // The condition list, by code.
    QList<Condition> conditions();

private:
    Database& db_;
};

}  // namespace rh
