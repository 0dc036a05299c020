#pragma once
#include "schema/demo_employees.h"

namespace rh::demo {

// Health and work profiles (FUNC_TABELA0, FUNC_TABELA1, FUNC_TABELA2 and
// the seven FUNC_ACOMPn follow-up texts) of every fourth active employee,
// at most kMaxProfiles of them. These tables exist only after the schema
// upgrade.
class DemoProfiles {
public:
    DemoProfiles(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today);
    void write();

    static constexpr int kMaxProfiles = 2000;

private:
    DemoTarget& db_;
    DemoRandom r_;
    const QList<DemoEmployee>& employees_;
    QDate today_;
};

}  // namespace rh::demo
