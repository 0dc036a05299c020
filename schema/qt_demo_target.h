#pragma once
#include "schema/demo_target.h"

namespace rh {
class Database;
}

namespace rh::demo {

// Demo rows written through an open rh::Database with prepared statements
// and bound values, about 500 values per statement (one INSERT with several
// VALUES groups), which keeps PostgreSQL's round trips few.
class QtDemoTarget : public DemoTarget {
public:
    explicit QtDemoTarget(Database& db) : db_(db) {}
    std::unique_ptr<Table> table(const QString& name, const QStringList& columns) override;
    void execute(const QString& sql) override;

private:
    Database& db_;
};

}  // namespace rh::demo
