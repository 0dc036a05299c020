#pragma once
#include "tests/support/fixtures.h"

#include <QDate>
#include <QString>

namespace rh {
class Database;
}

namespace rh::test {

// Small builders of the payroll rows the employee tests need.
struct EmployeeRow {
    QString company = QStringLiteral("001");
    QString code = {};
    QString name = {};
    QString job = QStringLiteral("020");
    QString condition = QStringLiteral("01");
    QString costCentre = QStringLiteral("2010000");
    QString pis = {};
    QDate admission = {};
    QDate birth = {};
    int sex = 0;
    QString shirt = {};
    QString trousers = {};
    QString shoes = {};
    int colour = 0;
};

void addEmployee(Database& db, const EmployeeRow& e);
void addRosterName(Database& db, const QString& company, const QString& code, const QString& nickname);
void addPhoto(Database& db, const QString& code, const QByteArray& bytes);
// A small valid JPEG image.
QByteArray sampleJpeg();

}  // namespace rh::test
