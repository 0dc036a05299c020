#pragma once
#include "core/stale_record.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace rh {

class Database;

// A course of the catalogue (FOLCURSOS).
struct Course {
    QString code;          // C_COD, 2 characters
    QString description;   // C_DES
    int type = -1;         // C_TIP: 0 internal, 1 external
    int hours = 0;         // C_CHO
    bool operator==(const Course&) const = default;
};

// A course taken by an employee (FOLMOVCURSOS).
struct CourseTaken {
    QString company;       // M_EMP
    QString employee;      // M_FUN
    int sequence = 0;      // M_SEQ
    QString course;        // M_CUR
    QString school;        // M_ENT
    QString instructor;    // M_INS
    QDate first, last;     // M_DA1, M_DA2 (null when left empty)
    int hours = 0;         // M_CHO
    int grade = 0;         // M_CON: 0 none, 1 "A" … 4 "D"
    QString remark1, remark2;  // M_DE1, M_DE2
    QString courseName;    // C_DES of the joined catalogue, when read
    QString employeeName;  // FP_NOM of the joined employee, when read
    QString employeeCompany;  // FP_EMP of the joined employee, when read

    // The same FOLMOVCURSOS row (the joined texts aside).
    bool sameRow(const CourseTaken& o) const;
};

// A write refused because its key is already stored.
struct DuplicateKey {
    QString message;
};

// The course catalogue and the courses employees took. Writes run in one
// transaction each; a key already stored is refused before anything is
// written.
class CourseStore {
public:
    enum class Order { Code, Description, Type, Hours };

    explicit CourseStore(Database& db) : db_(db) {}

    static QString duplicateCourseText() { return QStringLiteral("Já existe um curso com esse código."); }
    static QString duplicateSequenceText() { return QStringLiteral("Já existe um curso com esse sequencial para o funcionário."); }

    QList<Course> catalogue(Order order = Order::Code);
    std::optional<Course> course(const QString& code);
    // Throws DuplicateKey when the code exists, DbError on a failed write.
    void insertCourse(const Course& c);
    // Each alteration writes only over the row as the form read it
    // (`asRead`); a row changed or deleted since is left as it is, and on
    // Changed `storedNow` receives it.
    SaveOutcome updateCourse(const Course& c, const Course& asRead, Course* storedNow = nullptr);
    // Each deletion too removes only the row as the form read it.
    SaveOutcome removeCourse(const Course& asRead, Course* storedNow = nullptr);

    // The courses of an employee in a company with their descriptions, by
    // sequence.
    QList<CourseTaken> coursesOf(const QString& company, const QString& employee);
    // The greatest sequence of the employee plus 1 (1 when there is none).
    int nextSequence(const QString& company, const QString& employee);
    std::optional<CourseTaken> taken(const QString& company, const QString& employee, int sequence);
    // Throws DuplicateKey when the sequence exists.
    void insertTaken(const CourseTaken& t);
    SaveOutcome updateTaken(const CourseTaken& t, const CourseTaken& asRead, CourseTaken* storedNow = nullptr);
    SaveOutcome removeTaken(const CourseTaken& asRead, CourseTaken* storedNow = nullptr);

    // The rows of one course session of a company (course and both dates)
    // with the participants' names, by employee.
    QList<CourseTaken> session(const QString& company, const QString& course, const QDate& first, const QDate& last);
    // One row per participant (company, employee), each under his own
    // company with his own next sequence, all in one transaction. `details`
    // gives the course, school, instructor, dates, hours, grade, remarks.
    void insertSession(const CourseTaken& details, const QList<std::pair<QString, QString>>& participants);
    void removeSession(const QString& company, const QString& course, const QDate& first, const QDate& last);

private:
    // The row, locked until the transaction ends; nothing when not stored.
    std::optional<Course> lockedCourse(const QString& code);
    std::optional<CourseTaken> lockedTaken(const CourseTaken& key);
    void insertTakenRow(const CourseTaken& t);
    Database& db_;
};

}  // namespace rh
