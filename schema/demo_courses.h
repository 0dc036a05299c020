#pragma once
#include "schema/demo_employees.h"

namespace rh::demo {

// Courses taken by the demo employees (FOLMOVCURSOS). Every course has ten
// sessions at fixed dates; employees of the same session share its dates,
// school, instructor and workload, as the per-session entry form keeps them.
class DemoCourses {
public:
    DemoCourses(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today);
    void write();

    static constexpr int kSessions = 10;

private:
    struct Session {
        QDate first;
        QDate last;
        QString school;
        QString instructor;
    };
    void planSessions();

    DemoTarget& db_;
    DemoRandom r_;
    const QList<DemoEmployee>& employees_;
    QDate today_;
    QList<QList<Session>> sessions_;  // by course, then session
};

}  // namespace rh::demo
