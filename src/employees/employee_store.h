#pragma once
#include "employees/employee.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace rh {

class Database;

// The payroll and attendance employee tables as RH reads them, the uniform
// columns it writes and the employee photos.
class EmployeeStore {
public:
    // Tables joined to FOLFUNCI in a lookup. A join is an inner join: an
    // employee whose job title (or condition) has no row is not found.
    enum class Join { None, JobTitle, JobTitleAndCondition };

    explicit EmployeeStore(Database& db) : db_(db) {}

    // By registration code alone, in every company; the first row found
    // (lowest company) is used, with the employee's job title
    // (employee_job_title.h).
    std::optional<Employee> byCode(const QString& code, Join join = Join::JobTitle);
    // The employee of one company (no joins).
    std::optional<Employee> inCompany(const QString& company, const QString& code);
    // Attendance register by code (FREFUNCI with FOLCONDI and the
    // employee's job title); the lowest company's row.
    std::optional<AttendanceEmployee> attendanceByCode(const QString& code);
    // F_APE of the attendance row of one company; nothing without a row.
    std::optional<QString> rosterName(const QString& company, const QString& code);
    // Current staff of a company: employees whose condition is active
    // (C_AT = 0), by registration code.
    QList<Employee> currentStaff(const QString& company);

    // FOLIMAGE of the code: nothing without a row, empty bytes for a row
    // without a photo.
    std::optional<QByteArray> photo(const QString& code);

    // FP_PD11, FP_PD21, FP_PD31 and FP_F21 of one employee. Throws DbError
    // when the employee is not in that company (nothing is changed).
    void updateUniform(const QString& company, const QString& code, const Uniform& uniform);

    // Locks the employee's FOLFUNCI row until the transaction ends, before
    // a save deletes and inserts again rows that hang on him: two clerks
    // saving the same employee then run one after the other and the later
    // save wins whole.
    void lock(const QString& company, const QString& code);

    // The employee conditions, by code.
    QList<Condition> conditions();

private:
    Database& db_;
};

// The number a uniform size column holds: "0" + the trimmed text read as a
// number, 0 when that is not a number ("", "4O", "x").
int uniformSize(const QString& stored);

}  // namespace rh
