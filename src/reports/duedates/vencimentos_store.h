#pragma once
#include "reports/duedates/vencimentos.h"

#include "core/database.h"

namespace rh::reports {

// The active employees of the company with their job title (matched by
// code) in the order and range chosen, read in one statement.
class VencimentosStore {
public:
    explicit VencimentosStore(Database& db) : db_(db) {}

    class Rows {
    public:
        bool next(VencimentoRow& row);
    private:
        friend class VencimentosStore;
        explicit Rows(DbCursor q) : q_(std::move(q)) {}
        DbCursor q_;
    };

    // Throws DbError.
    Rows select(const QString& empresa, EmployeeOrder order, const EmployeeRange& range);

private:
    Database& db_;
};

}  // namespace rh::reports
