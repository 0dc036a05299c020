#pragma once
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"
#include "core/session.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace rh {
class Database;
}

namespace rh::test {

// Payroll and attendance rows for the personnel report tests.
struct PayrollEmployee {
    QString company = QStringLiteral("001");
    QString code;
    QString name;
    QString job = QStringLiteral("020");
    QString condition = QStringLiteral("01");
    QString costCentre = QStringLiteral("2010000");
    QDate admission, birth, exam, detro, licence, dismissal;
    QString reason;
};

void addPayrollEmployee(Database& db, const PayrollEmployee& e);
// The attendance register's copy of an employee.
void addAttendanceEmployee(Database& db, const PayrollEmployee& e);
void addReason(Database& db, const QString& code, const QString& description, const QString& justCause);
void addOccurrence(Database& db, const QString& code, const QString& description);
void addDay(Database& db, const QString& company, const QString& code, const QDate& day, const QString& mov);

// A session of company 001 writing listings to `folder`.
Session listingSession(const QString& folder);

QByteArray readFile(const QString& path);

}  // namespace rh::test
