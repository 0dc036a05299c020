#pragma once
#include <QDate>
#include <QString>

namespace rh {
class Database;
}

namespace rh::test {

// Payroll rows of the provision tests.
struct PayrollRow {
    QString company = QStringLiteral("001");
    QString code;
    QString name;
    QString costCentre = QStringLiteral("1010000");
    QString job = QStringLiteral("020");
    QString condition = QStringLiteral("01");
    QString category = QStringLiteral("01");
    QDate admission;
    int basis = 2;                              // monthly
    QString salary = QStringLiteral("1200.00");
    int dependants = 0;
};

void addPayrollEmployee(Database& db, const PayrollRow& e);
// Conditions 01 active, 07 dismissed; job titles 020 MOTORISTA (company
// 001) and 030 COBRADOR (company 002); cost centres 1010000 (220 hours),
// 2020000 (210 hours) and 3030000 (no hours).
void addProvisionCodes(Database& db);
// A FOLTABEL row of `company` in force from `from`: INSS 1000.00 at 8 %,
// 2000.00 at 9 %, 3000.00 at 11 %; IRRF exempt up to 1000.00, 2000.00 at
// 15 % less 150.00, 3000.00 at 20 % less 250.00; 100.00 a dependant.
void addTaxTable(Database& db, const QString& company, const QDate& from);
void addLeave(Database& db, const QString& company, const QString& code, const QDate& date, const QString& type);
void addVacation(Database& db, const QString& company, const QString& code, const QDate& aq1, const QDate& aq2,
                 const QDate& go1);
void setAllowance(Database& db, const QString& company, const QString& value);

}  // namespace rh::test
