#pragma once
#include "schema/demo_employees.h"

namespace rh::demo {

// Attendance of the demo employees: monthly accumulators (FREMOVIM) of the
// last three months for everyone, and daily rows (FREDIARI) of the last two
// months for at most 250 employees of each company, so that the occurrence
// report has material without a huge database.
class DemoAttendance {
public:
    DemoAttendance(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today);
    void write();

    static constexpr int kDailyPerCompany = 250;
    static constexpr int kDailyDays = 61;

private:
    void writeMonthly();
    void writeDaily();
    QString dayCode(const DemoEmployee& e, const QDate& day, int employeeNumber);

    DemoTarget& db_;
    DemoRandom r_;
    const QList<DemoEmployee>& employees_;
    QDate today_;
};

}  // namespace rh::demo
