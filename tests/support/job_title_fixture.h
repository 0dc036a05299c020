#pragma once
#include <QList>
#include <QString>

namespace rh {
class Database;
}

namespace rh::test {

// An employee as every read of employees with their job titles selects
// him: in the payroll (FOLFUNCI) and attendance (FREFUNCI) registers,
// condition "01" (active; the caller adds the FOLCONDI row, or uses
// addSharedJobCode), worker category "01", admitted on 01/03/2020.
struct StaffMember {
    QString company;
    QString code;
    QString name;
    QString job;
    QString title = {};  // the job title he is expected to show
};
void addStaffMember(Database& db, const StaffMember& e);

// One job title code, "020", kept by companies 001 ("MOTORISTA URBANO",
// group 2) and 002 ("MOTORISTA RODOVIARIO", group 1), the active condition
// "01" and one employee of each company holding the code; returns the
// employees with the titles of their own companies. A join of employees and
// job titles on the code alone lists each of them twice.
QList<StaffMember> addSharedJobCode(Database& db);

}  // namespace rh::test
