// Both employee exports on a large database against the bare statements
// that read the same rows, in one process.
//
//   bench_exports [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes, INI a configuration naming a database (PostgreSQL too)
// filled the same way; without one, $RH_BENCH_DB, or else a
// 100,000-employee demo database is built in a temporary folder first
// (about a minute).
//
// Spreadsheet: the workbook of each company in turn (every employee once)
// against the count and the selection of each company, every column read.
// PeopleNet: the six files against the company, job-title and cost-centre
// reads and the employee selection twice (once per employee file, as the
// export runs it).
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "exports/peoplenet/peoplenet_export.h"
#include "exports/selection/export_store.h"
#include "exports/spreadsheet/spreadsheet_export.h"
#include "schema/demo_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

using namespace rh;

using bench::readAll;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100000;
    o.candidates = 100;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 5, o, QStringLiteral("100,000-employee"), tmp, out);
    if (!setup.db)
        return 1;
    const int runs = setup.runs;
    const QString file = setup.file;
    std::unique_ptr<Database> db = std::move(setup.db);
    const int employees = db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFUNCI")).toInt();
    out << "Database: " << file << " (" << employees << " employees), " << runs << " runs, median times" << Qt::endl;

    QStringList companies;
    for (const ExportCompany& c : ExportStore(*db).companies())
        companies << c.code;
    const ExportFilter filter;  // "Registro", "Todos", no ranges
    const QString folder = tmp.filePath(QStringLiteral("out"));
    QDir().mkpath(folder);

    bench::Timings bareSheet, sheet, barePeople, people;
    qint64 rowsRead = 0;
    int rowsWritten = 0;
    for (int r = 0; r < runs; ++r) {
        bareSheet.run([&] {
            rowsRead = 0;
            for (const QString& c : companies) {
                const ExportStore::Statement count = ExportStore::countStatement(filter, c);
                db->scalar(count.sql, count.params);
                readAll(*db, QStringLiteral("SELECT E_CGC FROM CTBEMPR2 WHERE E_CO = ?"), {c});
                const ExportStore::Statement s = ExportStore::employeeStatement(filter, c);
                rowsRead += readAll(*db, s.sql, s.params);
            }
        });
        sheet.run([&] {
            rowsWritten = 0;
            for (const QString& c : companies) {
                QDir().mkpath(folder + u'/' + c);
                rowsWritten += SpreadsheetExport::run(*db, c, filter, folder + u'/' + c);
            }
        });
        barePeople.run([&] {
            readAll(*db, QStringLiteral("SELECT E_CO, E_NO, E_FANTASIA, E_CGC FROM CTBEMPR2 ORDER BY E_CO"));
            readAll(*db, QStringLiteral("SELECT F_CO, F_DE FROM FOLFUNCA ORDER BY F_CO, F_EM"));
            readAll(*db, QStringLiteral("SELECT C_CO, C_DE FROM FOLCCUST ORDER BY C_CO"));
            const ExportStore::Statement s = ExportStore::employeeStatement(filter, QString());
            readAll(*db, s.sql, s.params);
            readAll(*db, s.sql, s.params);
        });
        people.run([&] { PeopleNetExport::run(*db, filter, folder, PeopleNetExport::allFiles()); });
    }
    out << "Spreadsheet: " << rowsRead << " rows read, " << rowsWritten << " rows written in " << companies.size()
        << " workbooks" << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Spreadsheet"), bareSheet, QStringLiteral("export"), sheet) << Qt::endl;
    out << bench::ratioLine(QStringLiteral("PeopleNet"), barePeople, QStringLiteral("export"), people) << Qt::endl;
    return 0;
}
