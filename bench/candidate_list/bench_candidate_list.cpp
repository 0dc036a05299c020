// The candidate list ("Cadastro de Candidatos") of the whole register on a
// large database, as the 132-column text listing and as the banded PDF,
// against the bare statement that reads the same rows, in one process.
//
//   bench_candidate_list [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// --candidates 100000 FILE` makes, INI a configuration naming a database
// (PostgreSQL too) filled the same way; without one, $RH_BENCH_DB, or else
// such a demo database is built in a temporary folder first. The goal is
// each output at most 1.5 times the bare read.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "recruitment/candidate_list/candidate_list_store.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "recruitment/candidate_list/qr_candidatos.h"
#include "report/report_runner.h"
#include "schema/demo_data.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace rh;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100;
    o.candidates = 100000;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 3, o, QStringLiteral("100,000-candidate"), tmp, out);
    if (!setup.db)
        return 1;
    const int runs = setup.runs;
    std::unique_ptr<Database> db = std::move(setup.db);

    CandidateFilter filter;  // every candidate, as the form starts
    filter.porPrimeiroNome = true;
    const CandidateListOrder order = CandidateListOrder::Nome;
    const CandidateListStore::Statement s = CandidateListStore::statement(filter, order);
    Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    const QDate today = demo::referenceDate();
    const QString text = tmp.filePath(QStringLiteral("RH_BENCH.001"));
    const QString pdf = tmp.filePath(QStringLiteral("candidatos.pdf"));

    bench::Timings bare, listing, report;
    qint64 rows = 0;
    int pages = 0;
    for (int i = 0; i < runs; ++i) {
        bare.run([&] { rows = bench::readAll(*db, s.sql, s.params); });
        listing.run([&] {
            QString error;
            if (!writeCandidateListing(CandidateListStore(*db).stream(filter, order), session.nome_empresa.str(), today,
                                       QByteArray(), text, [&](int p) { pages = p; }, &error))
                out << error << Qt::endl;
        });
        report.run([&] {
            Tqr_candidatos qr(session, today);
            qr.select(*db, filter, order);
            QString error;
            if (!report::ReportRunner::writePdf(qr, pdf, &error))
                out << error << Qt::endl;
        });
    }
    out << QStringLiteral("candidates read: %1; listing pages: %2 (median of %3 runs)").arg(rows).arg(pages).arg(runs)
        << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Candidate list"), bare, QStringLiteral("text listing"), listing) << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Candidate list"), bare, QStringLiteral("PDF"), report) << Qt::endl;
    return 0;
}
