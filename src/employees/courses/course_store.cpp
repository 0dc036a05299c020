/*
 * Reads and writes the course catalogue (FOLCURSOS) and the courses employees took (FOLMOVCURSOS)
 * through Database queries with positional parameters. Each write opens a Transaction and takes
 * row or employee locks before checking what is stored. It then writes, records the old and new
 * field values with ChangeLog and commits; a throw before commit() leaves nothing committed.
 * Updates and deletes re-read the row under lock and let changedSinceRead compare it with the
 * version the form read, returning its outcome instead of writing when one is found. The session
 * methods apply one course's details to many participants, each under his own company and
 * sequence.
 */
#include "employees/courses/course_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "core/write_lock.h"
#include "employees/employee_store.h"

#include <QSqlQuery>
#include <algorithm>

namespace rh {

namespace {

QString text(const QSqlQuery& q, const char* column)
{
    return trimRight(q.value(QLatin1String(column)).toString());
}

// A null column gives nullValue; course types pass -1 so a null C_TIP reads as none chosen, like
// Course::type's default.
int integer(const QSqlQuery& q, const char* column, int nullValue = 0)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? nullValue : v.toInt();
}

CourseTaken takenFrom(const QSqlQuery& q)
{
    CourseTaken t;
    t.company = text(q, "M_EMP");
    t.employee = text(q, "M_FUN");
    t.sequence = integer(q, "M_SEQ");
    t.course = text(q, "M_CUR");
    t.school = text(q, "M_ENT");
    t.instructor = text(q, "M_INS");
    t.first = dateValue(q.value(QStringLiteral("M_DA1")));
    t.last = dateValue(q.value(QStringLiteral("M_DA2")));
    t.hours = integer(q, "M_CHO");
    t.grade = integer(q, "M_CON");
    t.remark1 = text(q, "M_DE1");
    t.remark2 = text(q, "M_DE2");
    return t;
}

// One column list for every taken-course SELECT and the INSERT, so takenFrom's columns and the
// twelve placeholders of insertTakenRow follow the same order.
const QString kTakenColumns = QStringLiteral(
    "M_EMP, M_FUN, M_SEQ, M_CUR, M_ENT, M_INS, M_DA1, M_DA2, M_CHO, M_CON, M_DE1, M_DE2");

}  // namespace

QList<Course> CourseStore::catalogue(Order order)
{
    QString by;
    switch (order) {
    case Order::Code: by = QStringLiteral("C_COD"); break;
    // C_COD breaks ties, so courses with equal descriptions, types or workloads keep a fixed
    // order.
    case Order::Description: by = QStringLiteral("C_DES, C_COD"); break;
    case Order::Type: by = QStringLiteral("C_TIP, C_COD"); break;
    case Order::Hours: by = QStringLiteral("C_CHO, C_COD"); break;
    }
    QList<Course> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT C_COD, C_DES, C_TIP, C_CHO FROM FOLCURSOS ORDER BY ") + by);
    while (fetchNext(q))
        out << Course{text(q, "C_COD"), text(q, "C_DES"), integer(q, "C_TIP", -1), integer(q, "C_CHO")};
    return out;
}

std::optional<Course> CourseStore::course(const QString& code)
{
    QSqlQuery q = db_.exec(QStringLiteral("SELECT C_COD, C_DES, C_TIP, C_CHO FROM FOLCURSOS WHERE C_COD = ?"), {code});
    if (!fetchNext(q))
        return std::nullopt;
    return Course{text(q, "C_COD"), text(q, "C_DES"), integer(q, "C_TIP", -1), integer(q, "C_CHO")};
}

namespace {

FieldValues courseFields(const Course& c)
{
    return {{QStringLiteral("C_COD"), c.code},
            {QStringLiteral("C_DES"), c.description},
            {QStringLiteral("C_TIP"), c.type < 0 ? QVariant() : QVariant(c.type)},
            {QStringLiteral("C_CHO"), c.hours}};
}

ChangeTarget courseTarget(const QString& code)
{
    // A course's history is keyed by its trimmed code, with no row part.
    return {QStringLiteral("FOLCURSOS"), code.trimmed(), QString()};
}

FieldValues takenFields(const CourseTaken& t)
{
    return {{QStringLiteral("M_CUR"), t.course},    {QStringLiteral("M_ENT"), t.school},
            {QStringLiteral("M_INS"), t.instructor}, {QStringLiteral("M_DA1"), t.first},
            {QStringLiteral("M_DA2"), t.last},       {QStringLiteral("M_CHO"), t.hours},
            {QStringLiteral("M_CON"), t.grade},      {QStringLiteral("M_DE1"), t.remark1},
            {QStringLiteral("M_DE2"), t.remark2}};
}

// A course taken belongs to the employee's record; the row is its sequence.
ChangeTarget takenTarget(const CourseTaken& t)
{
    return {QStringLiteral("FOLMOVCURSOS"), ChangeLog::employeeKey(t.company, t.employee), QString::number(t.sequence)};
}

}  // namespace

void CourseStore::insertCourse(const Course& c)
{
    Transaction t(db_);
    // A code already stored is refused before anything is written, and commit() is never reached.
    if (db_.first(QStringLiteral("SELECT C_COD FROM FOLCURSOS WHERE C_COD = ?"), {c.code}))
        throw DuplicateKey{duplicateCourseText()};
    // Another clerk may include the same code between the check and the row.
    if (!insertUnlessPresent(db_, QStringLiteral("INSERT INTO FOLCURSOS (C_COD, C_DES, C_TIP, C_CHO) VALUES (?, ?, ?, ?)"),
                             {c.code, c.description, c.type, c.hours}))
        throw DuplicateKey{duplicateCourseText()};
    // Empty old values with the new fields record the row as included; removeCourse records the
    // reverse.
    ChangeLog(db_).record(courseTarget(c.code), {}, courseFields(c));
    t.commit();
}

bool CourseTaken::sameRow(const CourseTaken& o) const
{
    // Compares the twelve stored columns only; courseName, employeeName and employeeCompany come
    // from joins and play no part.
    return company == o.company && employee == o.employee && sequence == o.sequence && course == o.course
        && school == o.school && instructor == o.instructor && first == o.first && last == o.last
        && hours == o.hours && grade == o.grade && remark1 == o.remark1 && remark2 == o.remark2;
}

std::optional<Course> CourseStore::lockedCourse(const QString& code)
{
    // The lock is taken first, so the values read next cannot change before the transaction ends.
    lockRows(db_, QStringLiteral("SELECT C_COD FROM FOLCURSOS WHERE C_COD = ?"), {code});
    QSqlQuery q = db_.exec(QStringLiteral("SELECT C_COD, C_DES, C_TIP, C_CHO FROM FOLCURSOS WHERE C_COD = ?"), {code});
    // Nothing when the course was deleted since it was read; changedSinceRead receives that
    // nullopt.
    if (!fetchNext(q))
        return std::nullopt;
    const Course now{text(q, "C_COD"), text(q, "C_DES"), integer(q, "C_TIP", -1), integer(q, "C_CHO")};
    // The query is finished before returning, releasing its result while the transaction stays
    // open.
    q.finish();
    return now;
}

SaveOutcome CourseStore::updateCourse(const Course& c, const Course& asRead, Course* storedNow)
{
    Transaction t(db_);
    // The stored row is locked and compared with asRead; any outcome changedSinceRead reports is
    // returned and nothing is written.
    if (const auto found = changedSinceRead(lockedCourse(c.code), asRead, storedNow))
        return *found;
    // The code is the key and is only used in WHERE, never updated.
    db_.exec(QStringLiteral("UPDATE FOLCURSOS SET C_DES = ?, C_TIP = ?, C_CHO = ? WHERE C_COD = ?"),
             {c.description, c.type, c.hours, c.code});
    ChangeLog(db_).record(courseTarget(c.code), courseFields(asRead), courseFields(c));
    t.commit();
    return SaveOutcome::Written;
}

SaveOutcome CourseStore::removeCourse(const Course& asRead, Course* storedNow)
{
    Transaction t(db_);
    if (const auto found = changedSinceRead(lockedCourse(asRead.code), asRead, storedNow))
        return *found;
    db_.exec(QStringLiteral("DELETE FROM FOLCURSOS WHERE C_COD = ?"), {asRead.code});
    // The values logged as deleted are those the form read, which the comparison above showed
    // equal to the stored row.
    ChangeLog(db_).record(courseTarget(asRead.code), courseFields(asRead), {});
    t.commit();
    return SaveOutcome::Written;
}

QList<CourseTaken> CourseStore::coursesOf(const QString& company, const QString& employee)
{
    QList<CourseTaken> out;
    // INNER JOIN with the catalogue: a taken course whose code is not in FOLCURSOS is not listed.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT ") + kTakenColumns +
                               QStringLiteral(", C_DES FROM FOLMOVCURSOS INNER JOIN FOLCURSOS ON C_COD = M_CUR "
                                              "WHERE M_EMP = ? AND M_FUN = ? ORDER BY M_EMP, M_FUN, M_SEQ"),
                           {company, employee});
    while (fetchNext(q)) {
        CourseTaken t = takenFrom(q);
        t.courseName = text(q, "C_DES");
        out << t;
    }
    return out;
}

int CourseStore::nextSequence(const QString& company, const QString& employee)
{
    const QVariant v = db_.scalar(QStringLiteral("SELECT MAX(M_SEQ) FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ?"),
                                  {company, employee});
    // MAX is NULL when the employee has no row, giving 1; stored sequences 1, 2 and 5 give 6.
    return v.isNull() ? 1 : v.toInt() + 1;
}

std::optional<CourseTaken> CourseStore::taken(const QString& company, const QString& employee, int sequence)
{
    QSqlQuery q = db_.exec(QStringLiteral("SELECT ") + kTakenColumns +
                               QStringLiteral(" FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"),
                           {company, employee, sequence});
    if (!fetchNext(q))
        return std::nullopt;
    return takenFrom(q);
}

void CourseStore::insertTakenRow(const CourseTaken& t)
{
    // Opens no transaction of its own; insertTaken and insertSession call it inside theirs.
    db_.exec(QStringLiteral("INSERT INTO FOLMOVCURSOS (") + kTakenColumns +
                 QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {t.company, t.employee, t.sequence, t.course, t.school, t.instructor, dateParam(t.first),
              dateParam(t.last), t.hours, t.grade, t.remark1, t.remark2});
    ChangeLog(db_).record(takenTarget(t), {}, takenFields(t));
}

void CourseStore::insertTaken(const CourseTaken& row)
{
    Transaction t(db_);
    // The employee's courses are written one clerk at a time, so the check
    // below holds until the row is in.
    EmployeeStore(db_).lock(row.company, row.employee);
    // Checked only after the employee lock; a DuplicateKey here is thrown before insertTakenRow
    // runs.
    if (db_.first(QStringLiteral("SELECT M_SEQ FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"),
                  {row.company, row.employee, row.sequence}))
        throw DuplicateKey{duplicateSequenceText()};
    insertTakenRow(row);
    t.commit();
}

std::optional<CourseTaken> CourseStore::lockedTaken(const CourseTaken& key)
{
    const QVariantList k{key.company, key.employee, key.sequence};
    lockRows(db_, QStringLiteral("SELECT M_SEQ FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"), k);
    QSqlQuery q = db_.exec(QStringLiteral("SELECT ") + kTakenColumns
                               + QStringLiteral(" FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"),
                           k);
    if (!fetchNext(q))
        return std::nullopt;
    const CourseTaken now = takenFrom(q);
    q.finish();
    return now;
}

SaveOutcome CourseStore::updateTaken(const CourseTaken& row, const CourseTaken& asRead, CourseTaken* storedNow)
{
    Transaction t(db_);
    // CourseTaken has no operator==, so sameRow is passed as the comparison: only stored columns
    // decide whether the row changed.
    if (const auto found = changedSinceRead(lockedTaken(row), asRead, storedNow, &CourseTaken::sameRow))
        return *found;
    // Company, employee and sequence appear only in WHERE, so the update keeps the row's key.
    db_.exec(QStringLiteral("UPDATE FOLMOVCURSOS SET M_CUR = ?, M_ENT = ?, M_INS = ?, M_DA1 = ?, M_DA2 = ?, M_CHO = ?, "
                            "M_CON = ?, M_DE1 = ?, M_DE2 = ? WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"),
             {row.course, row.school, row.instructor, dateParam(row.first), dateParam(row.last), row.hours, row.grade,
              row.remark1, row.remark2, row.company, row.employee, row.sequence});
    ChangeLog(db_).record(takenTarget(row), takenFields(asRead), takenFields(row));
    t.commit();
    return SaveOutcome::Written;
}

SaveOutcome CourseStore::removeTaken(const CourseTaken& asRead, CourseTaken* storedNow)
{
    Transaction t(db_);
    if (const auto found = changedSinceRead(lockedTaken(asRead), asRead, storedNow, &CourseTaken::sameRow))
        return *found;
    db_.exec(QStringLiteral("DELETE FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_FUN = ? AND M_SEQ = ?"),
             {asRead.company, asRead.employee, asRead.sequence});
    ChangeLog(db_).record(takenTarget(asRead), takenFields(asRead), {});
    t.commit();
    return SaveOutcome::Written;
}

QList<CourseTaken> CourseStore::session(const QString& company, const QString& course, const QDate& first,
                                        const QDate& last)
{
    QList<CourseTaken> out;
    // The participant's own payroll row (a code may exist in several
    // companies).
    QSqlQuery q = db_.exec(QStringLiteral("SELECT ") + kTakenColumns +
                               QStringLiteral(", FP_EMP, FP_NOM FROM FOLMOVCURSOS INNER JOIN FOLFUNCI ON FP_COD = M_FUN "
                                              "AND FP_EMP = M_EMP WHERE M_EMP = ? AND M_CUR = ? AND M_DA1 = ? AND M_DA2 = ? "
                                              "ORDER BY M_EMP, M_CUR, M_DA1, M_DA2, M_FUN"),
                           {company, course, first, last});
    while (fetchNext(q)) {
        CourseTaken t = takenFrom(q);
        t.employeeCompany = text(q, "FP_EMP");
        t.employeeName = text(q, "FP_NOM");
        out << t;
    }
    return out;
}

void CourseStore::insertSession(const CourseTaken& details, const QList<std::pair<QString, QString>>& participants)
{
    Transaction t(db_);
    // Each participant's next sequence is the highest plus one: his row is
    // locked before it is read. Locks are taken in one order (company, code)
    // so that two sessions sharing participants cannot wait on each other.
    auto ordered = participants;
    // Sorting the pairs orders them by company, then by employee code.
    std::sort(ordered.begin(), ordered.end());
    EmployeeStore employees(db_);
    for (const auto& [company, employee] : ordered)
        employees.lock(company, employee);
    // Rows are inserted in the caller's order; only the locking follows the sorted copy.
    for (const auto& [company, employee] : participants) {
        CourseTaken row = details;
        row.company = company;
        row.employee = employee;
        // Read after that employee's lock, so the sequence is his highest plus one at this moment.
        row.sequence = nextSequence(company, employee);
        insertTakenRow(row);
    }
    t.commit();
}

void CourseStore::removeSession(const QString& company, const QString& course, const QDate& first, const QDate& last)
{
    Transaction t(db_);
    // Each participant's row is recorded as deleted from his own record.
    ChangeLog log(db_);
    // The rows are read and logged before the DELETE, which would leave nothing to read
    // afterwards.
    for (const CourseTaken& row : session(company, course, first, last))
        log.record(takenTarget(row), takenFields(row), {});
    db_.exec(QStringLiteral("DELETE FROM FOLMOVCURSOS WHERE M_EMP = ? AND M_CUR = ? AND M_DA1 = ? AND M_DA2 = ?"),
             {company, course, first, last});
    t.commit();
}

}  // namespace rh
