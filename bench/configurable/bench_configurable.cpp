// The text run of the configurable employee listing on a large database
// against the bare statements that read the same rows, in one process.
//
//   bench_configurable [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes, INI a configuration naming a database (PostgreSQL too)
// filled the same way; without one, $RH_BENCH_DB, or else a 100,000-employee demo
// database is built in a temporary folder first (about a minute).
// The model lists five attributes (registration, name, cost centre, the
// start of the latest vacation and the start of the working day), in the
// order "Registro", consolidated (every company), with the summary by cost
// centre and the salaries shown.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/selection_store.h"
#include "schema/demo_data.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace rh;
using namespace rh::configurable;

namespace {

QStringList fiveAttributes()
{
    QStringList lines;
    for (const char* c : {"FP_COD", "FP_NOM", "FP_CCU", "RF_GO1", "H_ENT"})
        lines << AttributeLine::fromCatalogue(*findAttribute(QString::fromLatin1(c))).text();
    return lines;
}

// The same rows read bare: the selection, the vacation and working-hours
// tables and the cost centres, every value touched once.
qint64 bareRun(Database& db, const ListingRequest& r)
{
    qint64 touched = 0;
    auto drain = [&](QSqlQuery q) {
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i)
                touched += q.value(i).isNull() ? 0 : 1;
    };
    drain(db.stream(QStringLiteral("SELECT RF_FUN, RF_GO1 FROM FOLFERIA ORDER BY RF_FUN, RF_AQ1, RF_EMP")));
    drain(db.stream(QStringLiteral("SELECT H_EMP, H_COD, H_ENT FROM FOLHORAR ORDER BY H_COD, H_EMP")));
    SelectionRequest s = r.selection;
    s.columns = {QStringLiteral("FP_NOM")};
    QVariantList params;
    drain(db.stream(SelectionStore::selectSql(s, &params), params));
    drain(db.stream(QStringLiteral("SELECT C_CO, C_DE FROM FOLCCUST ORDER BY C_CO")));
    return touched;
}

}  // namespace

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
    Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("EMPRESA DE DEMONSTRAÇÃO");
    session.usuario = QStringLiteral("BENCH");
    session.pasta_relatorios = tmp.path();
    session.codigo_condensado = QByteArray("\x0f");

    ListingRequest r;
    r.cabec = QStringLiteral("CINCO ATRIBUTOS");
    r.attributeLines = fiveAttributes();
    r.selection.consolidate = true;
    r.selection.filters = QStringList(12, QString());
    r.textKind = true;
    r.showSalaries = true;

    bench::Timings full, bare;
    int employees = 0;
    qint64 touched = 0;
    for (int i = 0; i < runs; ++i) {
        bare.run([&] { touched = bareRun(*db, r); });
        full.run([&] {
            const ListingResult res = EmployeeListing(*db, session, QDate(2025, 6, 30)).run(r);
            if (!res.ok)
                out << "run failed: " << res.error << Qt::endl;
            employees = res.employees;
        });
    }
    out << "employees listed: " << employees << ", values read bare: " << touched << " (median of " << runs << " runs)"
        << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Configurable listing"), bare, QStringLiteral("text run with summary"), full)
        << Qt::endl;
    return 0;
}
