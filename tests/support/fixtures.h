#pragma once
#include <QString>
#include <QVariantMap>

namespace rh {
class Database;
struct DbSettings;
}

namespace rh::test {

// Small row builders for the shared tables.
void addCompany(Database& db, const QString& code, const QString& name);
// `password` is stored as given (already in the padded form the login compares).
void addUser(Database& db, const QString& code, const QString& name, const QString& password,
             const QString& released = QStringLiteral("S"), int lockCount = 0,
             const QString& rights = QString(160, u'1'));
void setGeneralParams(Database& db, const QString& ace, const QString& nor, const QString& con,
                      const QString& loc);
// The one writer of employee rows: payroll register (FOLFUNCI) and
// attendance register (FREFUNCI) rows with the columns named (a QDate is
// stored as the database keeps dates, a null QVariant as null), the others
// left to their defaults. Every employee builder of the tests ends here.
void addPayrollRow(Database& db, const QVariantMap& columns);
void addAttendanceRow(Database& db, const QVariantMap& columns);
// A job title of `company` (FOLFUNCA); `group` is its uniform group
// (F_GR), `junior` its junior-post flag (F_VG).
void addJobTitle(Database& db, const QString& company, const QString& code, const QString& description,
                 int group = 2, int junior = 0);
// An employee condition (FOLCONDI); `state` 0 is active, 1 dismissed.
void addCondition(Database& db, const QString& code, const QString& description, int state = 0);

// Writes "rh.ini" in `dir` naming the database of `settings` (a relative
// SQLite file is taken from `dir`); the file's path, empty when it cannot
// be written.
QString writeCliConfig(const QString& dir, const DbSettings& settings);
// Company "001" named `companyName`, user ADMIN (password "admin"), the
// general parameters with the printer's codes, and writeCliConfig(): what
// rh-cli needs to log in to the test database.
QString prepareCliLogin(Database& db, const QString& dir, const DbSettings& settings,
                        const QString& companyName = QStringLiteral("VIAÇÃO CENTRAL"));

}  // namespace rh::test
