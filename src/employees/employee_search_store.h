#pragma once
#include "core/database.h"
#include "employees/employee.h"
#include "employees/employee_search.h"

#include <QList>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>

namespace rh {

class Database;

// A forward-only walk over the rows of one search; rows are read as the
// grid asks for them, never all at once.
class EmployeeCursor {
public:
    explicit EmployeeCursor(QSqlQuery query) : c_(std::move(query)) {}
    // The next row; false at the end. Throws DbError when reading fails.
    bool next(SearchRow& row);
    bool atEnd() const { return c_.atEnd(); }

private:
    DbCursor c_;
};

// The statements of the employee search dialog.
class EmployeeSearchStore {
public:
    struct Statement {
        QString sql;
        QVariantList params;
    };

    explicit EmployeeSearchStore(Database& db) : db_(db) {}

    // The search statement of a filter (also what the benchmark runs bare).
    Statement statement(const SearchFilter& filter) const;
    // Runs the search; throws DbError.
    std::unique_ptr<EmployeeCursor> open(const SearchFilter& filter);
    // The condition list, by code.
    QList<Condition> conditions();

private:
    Database& db_;
};

}  // namespace rh
