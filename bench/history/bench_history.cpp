// The "Histórico do Funcionário" of the employee with the longest history
// on a large database, as PDF, against the bare statements that read the
// same rows (the count of every section, the card and each printed
// section's rows), in one process.
//
//   bench_history [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// --candidates 100000 FILE` makes, INI a configuration naming a database
// (PostgreSQL too) filled the same way; without one, $RH_BENCH_DB, or else
// such a demo database is built in a temporary folder first.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "employees/history/history_document.h"
#include "employees/history/history_report_store.h"
#include "report/report_runner.h"
#include "schema/demo_data.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace rh;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100000;
    o.candidates = 100;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 5, o, QStringLiteral("100,000-employee"), tmp, out);
    if (!setup.db)
        return 1;
    Database& db = *setup.db;

    // The employee of company 001 with the most occurrences, every section
    // asked for, consolidated.
    HistoryRequest request;
    request.company = QStringLiteral("001");
    request.code = trimRight(db.scalar(QStringLiteral("SELECT I_FUN FROM RECINFMO WHERE I_EMP = ? GROUP BY I_FUN "
                                                      "ORDER BY COUNT(*) DESC, I_FUN"),
                                       {request.company})
                                 .toString());
    request.jobGroup = 2;
    request.consolidate = true;
    request.today = demo::referenceDate();
    Session session;
    session.empresa = request.company;
    session.nome_empresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    const QString pdf = tmp.filePath(QStringLiteral("historico.pdf"));

    bench::Timings bare, full;
    qint64 rows = 0;
    int sections = 0;
    for (int i = 0; i < setup.runs; ++i) {
        bare.run([&] {
            HistoryReportStore store(db);
            rows = bench::readAll(store.card(request));
            for (int s = 0; s < kHistorySections; ++s) {
                const auto section = HistorySection(s);
                if (history_sections::wanted(request, section) && store.count(section, request) > 0)
                    rows += bench::readAll(store.rows(section, request));
            }
            bench::readAll(db, QStringLiteral("SELECT P_ACU01 FROM FOLPARAM WHERE P_EMP = ?"), {request.company});
        });
        full.run([&] {
            HistoryDocument doc(db, session, request);
            sections = int(doc.sections().size());
            QString error;
            if (!report::ReportRunner::writePdf(doc.composite(), pdf, &error))
                out << error << Qt::endl;
        });
    }
    out << QStringLiteral("employee %1: %2 rows read, %3 sections printed (median of %4 runs)")
               .arg(request.code).arg(rows).arg(sections).arg(setup.runs)
        << Qt::endl;
    out << bench::ratioLine(QStringLiteral("History document"), bare, QStringLiteral("PDF"), full) << Qt::endl;
    return 0;
}
