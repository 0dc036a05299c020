#pragma once
#include "schema/demo_employees.h"

#include <QDate>
#include <QList>

namespace rh::demo {

class DemoTarget;

// A few entries of the change history (RHALTERACAO, RHALTERACAO_CAMPOS) in
// the days before `today`: a candidate's phone and e-mail altered, the
// general parameters, an employee's follow-up (recorded without its text),
// a course taken and a password change (only the event).
class DemoChanges {
public:
    DemoChanges(DemoTarget& db, const QList<DemoEmployee>& employees, int candidates, const QDate& today);
    void write();

private:
    DemoTarget& db_;
    const QList<DemoEmployee>& employees_;
    int candidates_;
    QDate today_;
};

}  // namespace rh::demo
