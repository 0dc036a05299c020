#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace rh {
class Database;
}

namespace rh::demo {

// Size and shape of the demo database.
//
// `employeesPerCompany` is, despite its name, the TOTAL number of employees
// of the demo (what `rh-cli init-demo --employees N` passes): they are spread
// over companies 001 to 004 (about 35 %, 25 %, 22 % and 18 %), and company
// 005, which exists to show that the PeopleNet export leaves it out, gets one
// employee per hundred, at most five. The default gives 400 employees.
// `candidates` candidates are numbered 1 … candidates under company "001".
// The same seed gives the same database, row for row.
// `beforeUpgrade` builds the database as it stands before the system's schema
// upgrade ("Verificação de Tabelas e Índices") has run: base tables only, and
// data only for them.
struct DemoOptions {
    int employeesPerCompany = 400;
    int candidates = 2000;
    quint32 seed = 1;
    bool beforeUpgrade = false;
};

// One login of the demo; `rights` is a one-line description in English.
struct DemoLogin {
    QString company;
    QString user;
    QString password;
    QString rights;
};

struct DemoResult {
    bool ok = false;
    QString error;
    // Refused because the database already holds tables of the system.
    bool notEmpty = false;
    QList<DemoLogin> logins;
};

// Limits of the options (registration codes have six digits, candidate
// numbers six digits).
constexpr int kMaxEmployees = 900000;
constexpr int kMaxCandidates = 999999;

// The day the demo data is built around ("today" of the generated dates:
// admissions, due dates, attendance of the last two months, appointments).
QDate referenceDate();

// The five users of the demo and what each shows.
QList<DemoLogin> demoLogins();

// Writes a NEW SQLite file (refuses to overwrite an existing file: error).
// The database is built under a temporary name in the same folder and gets
// its name only when complete, so nobody takes a half-filled file for the
// demo; on failure the temporary file is removed.
DemoResult createDemoDatabase(const QString& file, const DemoOptions& options);

// Fills the database of an open connection (a company's own server, any
// dialect) that holds none of the system's tables: the complete schema
// (base tables only when `options.beforeUpgrade`) and the demo rows, in one
// transaction. Refuses (notEmpty) when any of the tables exists already;
// on failure nothing stays behind.
DemoResult fillEmptyDatabase(Database& db, const DemoOptions& options);

// Names of the tables the schema creates (base tables, then those of the
// upgrade script), upper case.
QStringList schemaTables();

// Fills an already-open database that has the schema (base tables only when
// `options.beforeUpgrade`), in one transaction. Throws DbError on a database
// failure and std::invalid_argument when the options are out of range.
void fillDemoData(Database& db, const DemoOptions& options);

}  // namespace rh::demo
