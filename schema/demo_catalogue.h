#pragma once
#include "schema/demo_target.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace rh::demo {

// Pay basis of FP_C11.
enum PayBasis { Hourly = 0, Daily = 1, Monthly = 2 };

// Job-title groups of FOLFUNCA.F_GR.
enum JobGroup { Administration = 0, Operation = 1, Driver = 2, Conductor = 3, Maintenance = 4 };

struct DemoCompany {
    QString code;
    QString name;
    QString tradeName;
    int cnpjRoot = 0;
    QString street;
    QString number;
    QString district;
    QString city;
};

struct DemoJobTitle {
    QString company;      // F_EM: "001" for the shared catalogue
    QString code;         // F_CO, unique in the whole table
    QString description;
    int group = 0;
    int junior = 0;       // F_VG
    QString cbo;
    int weight = 1;       // share of the employees of its group
    PayBasis basis = Monthly;
    int payFrom = 0;      // cents per hour, day or month
    int payTo = 0;
};

struct DemoCourse {
    QString code;
    QString description;
    int type = 0;   // 0 internal, 1 external
    int hours = 0;
};

// The fixed tables of the demo database: companies, job titles, conditions,
// cost centres, working hours, dismissal reasons, tax tables, occurrence and
// infraction codes, courses, physicians, accumulator titles and two saved
// report models.
class DemoCatalogue {
public:
    static const QList<DemoCompany>& companies();
    static const QList<DemoJobTitle>& jobTitles();
    // Indices into jobTitles() of one group, only those of company "001"
    // unless `company` has titles of its own.
    static QList<int> jobsOfGroup(int group, const QString& company);
    // Cost centre of an employee of a job title (several for some titles).
    static QStringList costCentresOf(const DemoJobTitle& job);
    static const QList<DemoCourse>& courses();
    // Courses that employees of a group take.
    static QList<int> coursesOfGroup(int group);
    // Working-hours codes (FOLHORAR) that suit a group.
    static QStringList workingHoursOf(int group);

    // Writes every fixed table; throws DbError.
    static void write(DemoTarget& db);
};

}  // namespace rh::demo
