#pragma once
#include "employees/employee_search.h"
#include "ui/batched_table_model.h"

#include <memory>

namespace rh {

class EmployeeCursor;

// The rows of the employee search grid, read in batches as the view
// scrolls; the title of the column the rows are ordered by is painted
// light blue (setHighlighted).
class EmployeeSearchModel : public BatchedTableModel<SearchRow> {
public:
    explicit EmployeeSearchModel(QObject* parent = nullptr);

    // Replaces the rows by those of a new search and reads the first batch.
    void setCursor(std::unique_ptr<EmployeeCursor> cursor);
    // Statements the search has run so far (its pages).
    int statements() const;

private:
    std::shared_ptr<EmployeeCursor> cursor_;
};

}  // namespace rh
