// The vacation provision, text kind, of company 001 on a large database,
// against the bare statements that read the same rows (employees, job
// titles, cost centres, vacation periods, leave events) in one process.
//
//   bench_provision [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes, INI a configuration naming a database (PostgreSQL too) that
// `rh-cli --config INI init-demo --employees 100000` filled; without one,
// $RH_BENCH_DB, or else a 100,000-employee demo database is built in a
// temporary folder first (about a minute). The goal
// is a run at most 1.5 times the bare reads.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "reports/provision/provision_calc.h"
#include "reports/provision/provision_run.h"
#include "schema/demo_data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace rh;
using namespace rh::provision;

using bench::readAll;

namespace {

// One more run with each of its steps timed apart (wall-clock), the
// steps ProvisionRun takes: where the run's time goes.
QString phases(Database& db, const RunRequest& request)
{
    ProvisionStore store(db);
    QElapsedTimer t;
    QStringList parts;
    auto lap = [&](const char* what) {
        parts << QStringLiteral("%1 %2 ms").arg(QLatin1String(what)).arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
        t.restart();
    };
    t.start();
    const TaxTable taxes = store.taxTable(request.options.reference);
    {
        Transaction clear(db);
        store.clearRows(request.usuario);
        clear.commit();
    }
    lap("clear");
    const Selection sel = store.select(request.empresa, request.ccFrom, request.ccTo, request.order,
                                       request.options.reference, request.options.deductLeaves);
    lap("read");
    QList<Result> results;
    QList<TempRow> rows;
    for (const EmployeeInput& e : sel.employees) {
        results << compute(e, request.options, taxes);
        if (results.constLast().status == Result::Computed)
            rows << TempRow{&e, results.constLast().avos, results.constLast().amounts};
    }
    lap("compute");
    {
        Transaction write(db);
        store.insertRows(request.usuario, rows);
        write.commit();
    }
    lap("insert");
    ListingSetup setup = request.listing;
    setup.kind = request.options.kind;
    QString error;
    ProvisionListing(setup).write(sel.employees, results, &error);
    lap("listing");
    return QStringLiteral("steps of one run: ") + parts.join(QStringLiteral(", "));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100000;
    o.candidates = 10;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 5, o, QStringLiteral("100,000-employee"), tmp, out);
    if (!setup.db)
        return 1;
    const int runs = setup.runs;
    std::unique_ptr<Database> db = std::move(setup.db);

    const QString empresa = QStringLiteral("001");
    const QDate reference = demo::referenceDate();
    const QVariant ref = dateParam(reference);
    RunRequest request;
    request.options.reference = reference;
    request.options.allowance = true;
    request.empresa = empresa;
    request.usuario = QStringLiteral("BENCH");
    request.order = Order::CcNome;
    request.textKind = true;
    request.listing.path = tmp.filePath(QStringLiteral("FOL_BENCH.333"));
    request.listing.nomeEmpresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    request.listing.today = reference;
    request.listing.referenceText = reference.toString(QStringLiteral("dd/MM/yyyy"));
    request.listing.ccTotals = true;

    bench::Timings bare, full;
    qint64 rowsRead = 0;
    RunOutcome outcome;
    for (int i = 0; i < runs; ++i) {
        bare.run([&] {
            rowsRead = readAll(*db,
                             QStringLiteral("SELECT f.FP_COD, f.FP_NOM, f.FP_CCU, f.FP_FUN, f.FP_D11, f.FP_C11, f.FP_SAT, "
                                            "f.FP_DIR FROM FOLFUNCI f JOIN FOLCONDI c ON c.C_CO = f.FP_CON WHERE f.FP_EMP = ? "
                                            "AND f.FP_CAT IN ('01', '03', '07') AND c.C_AT = 0 "
                                            "ORDER BY f.FP_CCU, f.FP_NOM, f.FP_COD"),
                             {empresa});
            rowsRead += readAll(*db, QStringLiteral("SELECT F_CO, F_EM, F_DE FROM FOLFUNCA"), {});
            rowsRead += readAll(*db, QStringLiteral("SELECT C_CO, C_CH FROM FOLCCUST"), {});
            rowsRead += readAll(*db,
                              QStringLiteral("SELECT v.RF_FUN, v.RF_AQ2 FROM FOLFERIA v WHERE v.RF_GO1 <= ? "
                                             "AND v.RF_AQ2 IS NOT NULL AND v.RF_FUN IN (SELECT f.FP_COD FROM FOLFUNCI f "
                                             "WHERE f.FP_EMP = ?) ORDER BY v.RF_FUN, v.RF_AQ1, v.RF_EMP"),
                              {ref, empresa});
            rowsRead += readAll(*db,
                              QStringLiteral("SELECT T_COD, T_DAT, T_TIP FROM FOLTROCA WHERE T_EMP = ? AND T_DAT <= ? "
                                             "ORDER BY T_COD, T_DAT, T_TIP"),
                              {empresa, ref});
        });
        full.run([&] { outcome = ProvisionRun(*db).run(request); });
        if (!outcome.ok) {
            out << outcome.error << Qt::endl;
            return 1;
        }
    }
    out << QStringLiteral("rows read: %1; employees: %2, listed: %3, stored: %4 (median of %5 runs)")
               .arg(rowsRead).arg(outcome.employees).arg(outcome.listed).arg(outcome.stored).arg(runs)
        << Qt::endl;
    out << phases(*db, request) << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Provision"), bare, QStringLiteral("text kind"), full) << Qt::endl;
    return 0;
}
