// The medical referral letters ("Admissional") of every employee of
// company 001 admitted in the last whole year of a large database, as PDF,
// against the bare statements that read the same rows (the employees with
// their job title and the physician), in one process.
//
//   bench_referral [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// --candidates 100000 FILE` makes, INI a configuration naming a database
// (PostgreSQL too) filled the same way; without one, $RH_BENCH_DB, or else
// such a demo database is built in a temporary folder first.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "employees/employee_job_title.h"
#include "recruitment/referral/qr_encaminha.h"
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

    Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    const QDate today = demo::referenceDate();
    const int year = db.scalar(QStringLiteral("SELECT MAX(FP_D11) FROM FOLFUNCI WHERE FP_EMP = ?"), {session.empresa.str()})
                         .toDate()
                         .year() - 1;
    ReferralRequest request;
    request.kind = ReferralKind::Admissional;
    request.consulta = today.addDays(7).toString(QStringLiteral("dd/MM/yyyy"));
    request.de = QDate(year, 1, 1);
    request.ate = QDate(year, 12, 31);
    const QString physician = trimRight(db.scalar(QStringLiteral("SELECT MIN(M_COD) FROM FOLMEDIC")).toString());
    request.medico = PhysicianStore(db).find(physician).value_or(Physician());
    const QString sql = QStringLiteral("SELECT FP_NOM, FP_COD, F_DE, FP_D13, FP_NCT, FP_SCT FROM FOLFUNCI")
                        + employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN"))
                        + QStringLiteral(" INNER JOIN FOLCONDI ON C_CO = FP_CON WHERE C_AT = 0 AND FP_EMP = ? AND "
                                         "FP_D11 BETWEEN ? AND ? ORDER BY FP_COD");
    const QVariantList params{session.empresa.str(), dateParam(request.de), dateParam(request.ate)};
    const QString pdf = tmp.filePath(QStringLiteral("encaminhamento.pdf"));

    bench::Timings bare, full;
    qint64 rows = 0;
    int letters = 0;
    for (int i = 0; i < setup.runs; ++i) {
        bare.run([&] {
            rows = bench::readAll(db, sql, params);
            bench::readAll(db, QStringLiteral("SELECT M_COD, M_NOM, M_CRM, M_END, M_BAI, M_CID, M_CEP, M_EST, M_TEL, M_EMA "
                                              "FROM FOLMEDIC WHERE M_COD = ?"),
                          {physician});
        });
        full.run([&] {
            ReferralRequest r = request;
            r.medico = PhysicianStore(db).find(physician).value_or(Physician());
            Tqr_encaminha qr(session, today, r);
            qr.select(db);
            QString error;
            if (!report::ReportRunner::writePdf(qr, pdf, &error))
                out << error << Qt::endl;
            letters = qr.letterCount();
        });
    }
    out << QStringLiteral("admitted in %1: %2 rows read, %3 letters (median of %4 runs)")
               .arg(year).arg(rows).arg(letters).arg(setup.runs)
        << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Referral"), bare, QStringLiteral("PDF"), full) << Qt::endl;
    return 0;
}
