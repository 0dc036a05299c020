// The attendance by occurrence listing of one month and the admissions
// listing of one year on a large database, against the bare statements
// that read the same rows, in one process.
//
//   bench_weekly [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes, INI a configuration naming a database (PostgreSQL too)
// filled the same way; without one, $RH_BENCH_DB, or else a 100,000-employee demo
// database is built in a temporary folder first (about a minute).
#include "core/clock.h"
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "reports/admdem/adm_dem_listing.h"
#include "reports/attendance/freoco_listing.h"
#include "schema/demo_data.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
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
    std::unique_ptr<Database> db = std::move(setup.db);
    QString error;
    Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("EMPRESA");
    session.usuario = QStringLiteral("BENCH");
    session.pasta_relatorios = tmp.path();
    Clock clock;

    // The last whole month of daily attendance and the last whole year.
    const QDate last = db->scalar(QStringLiteral("SELECT MAX(D_DAT) FROM FREDIARI")).toDate();
    const QDate monthStart(last.year(), last.month(), 1);
    const QDate month = last.day() == last.daysInMonth() ? monthStart : monthStart.addMonths(-1);
    reports::FreocoOptions f;
    f.inicio = month;
    f.fim = month.addMonths(1).addDays(-1);
    f.codigos = QStringList{"02", "03", "04", "07", "09"};
    reports::AdmDemOptions a;
    a.inicio = QDate(last.year() - 1, 1, 1);
    a.fim = QDate(last.year() - 1, 12, 31);

    const QVariantList dayParams{session.empresa.str(), f.inicio, f.fim, "02", "03", "04", "07", "09"};
    const QString daySql = QStringLiteral("SELECT D_COD, D_DAT, D_MOV FROM FREDIARI WHERE D_EMP = ? AND D_DAT >= ? "
                                          "AND D_DAT <= ? AND D_MOV IN (?, ?, ?, ?, ?) ORDER BY D_COD, D_DAT");
    const QString employeeSql = QStringLiteral("SELECT F_COD, F_NOM, F_DE FROM FREFUNCI JOIN FOLCONDI ON C_CO = F_CON "
                                               "JOIN FOLFUNCA ON F_CO = F_FUN WHERE F_EMP = ? AND C_AT = 0 "
                                               "ORDER BY F_EMP, F_COD");
    const QString admSql = QStringLiteral(
        "SELECT FP_COD, FP_NOM, FP_FUN, F_DE, FP_D11, FP_DDE, FP_MDE, D_DES, D_JUS, D_COD FROM FOLFUNCI "
        "LEFT JOIN FOLFUNCA ON F_EM = ? AND F_CO = FP_FUN LEFT JOIN FOLMDEMI ON D_COD = FP_MDE "
        "WHERE FP_EMP = ? AND FP_D11 IS NOT NULL AND FP_D11 >= ? AND FP_D11 <= ? ORDER BY FP_EMP, FP_COD");

    bench::Timings freBare, freListing, admBare, admListing;
    int days = 0, employees = 0, admitted = 0;
    for (int i = 0; i < runs; ++i) {
        freBare.run([&] {
            days = readAll(*db, daySql, dayParams);
            employees = readAll(*db, employeeSql, {session.empresa.str()});
        });
        freListing.run([&] {
            reports::FreocoListing::write(*db, session, clock, f, tmp.filePath("FOL_BENCH.193"), {}, &error);
        });
        admBare.run([&] {
            admitted = readAll(*db, admSql, {QStringLiteral("001"), session.empresa.str(), a.inicio, a.fim});
        });
        admListing.run([&] {
            reports::AdmDemListing::write(*db, session, clock.today(), a, tmp.filePath("FOL_BENCH.608"), {}, &error);
        });
    }
    out << "Attendance by occurrence, " << f.inicio.toString("dd/MM/yyyy") << " to " << f.fim.toString("dd/MM/yyyy")
        << ": " << days << " days of " << employees << " active employees" << Qt::endl;
    out << "  " << bench::ratioLine(QStringLiteral("Attendance"), freBare, QStringLiteral("listing FOL_BENCH.193"), freListing)
        << Qt::endl;
    out << "Admissions of " << a.inicio.year() << ": " << admitted << " employees" << Qt::endl;
    out << "  " << bench::ratioLine(QStringLiteral("Admissions"), admBare, QStringLiteral("listing FOL_BENCH.608"), admListing)
        << Qt::endl;
    out << "(median of " << runs << " runs; goal: ratio at most 1.5)" << Qt::endl;
    return 0;
}
