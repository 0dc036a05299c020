#pragma once
#include "schema/demo_target.h"
#include "schema/demo_random.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace rh::demo {

class RowInserter;

// What the later sections of the generator need to know of an employee.
struct DemoEmployee {
    QString company;
    QString code;
    QString name;
    int job = 0;          // index into DemoCatalogue::jobTitles()
    int group = 0;
    QString condition;
    int state = 0;        // C_AT of the condition
    QString costCentre;
    bool female = false;
    QDate admission;
    QDate dismissal;      // FP_DDE (null while employed)
    QDate leaveStart;     // FP_D31: start of the current or of a past leave
    QDate leaveReturn;    // FP_D32: return from a past leave
};

// Employees of the payroll and attendance systems (FOLFUNCI, FREFUNCI) with
// their vacation periods (FOLFERIA) and leave events (FOLTROCA).
//
// `total` employees are spread over companies 001 to 004; company 005 gets
// a handful (one per hundred, at most five). Registration codes are unique
// across companies: 001001, 001002, … in company order, rising with the
// admission date inside a company.
class DemoEmployees {
public:
    DemoEmployees(DemoTarget& db, DemoRandom random, int total, const QDate& today);
    // Number of employees of each of the five companies for `total`.
    static QList<int> perCompany(int total);
    void write();
    const QList<DemoEmployee>& employees() const { return employees_; }

private:
    DemoEmployee makeEmployee(const QString& company, int indexInCompany, int companySize);
    // The FOLFUNCI row of `e`; `globalIndex` makes its documents unique.
    QVariantList payrollRow(const DemoEmployee& e, int globalIndex);
    QVariantList attendanceRow(const DemoEmployee& e);
    void writeVacations(const DemoEmployee& e, RowInserter& out);
    void writeLeaves(const DemoEmployee& e, RowInserter& out);

    DemoTarget& db_;
    DemoRandom r_;
    int total_;
    QDate today_;
    QList<DemoEmployee> employees_;
};

}  // namespace rh::demo
