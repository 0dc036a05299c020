// The record cards ("Ficha de Candidato", layout 2: the fronts and one
// back) of every candidate of the register's most common name on a large
// database, as PDF, against the bare statements that read the same rows
// (the candidates with their job title, their photos, the companies and
// the back's candidate), in one process.
//
//   bench_record_card [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// --candidates 100000 FILE` makes, INI a configuration naming a database
// (PostgreSQL too) filled the same way; without one, $RH_BENCH_DB, or else
// such a demo database is built in a temporary folder first.
#include "bench/support/bench_database.h"
#include "bench/support/bench_timing.h"
#include "core/database.h"
#include "core/session.h"
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/record_card/record_card.h"
#include "report/report_document.h"
#include "report/report_runner.h"
#include "schema/demo_data.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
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
        bench::openBenchDatabase(app.arguments().mid(1), 5, o, QStringLiteral("100,000-candidate"), tmp, out);
    if (!setup.db)
        return 1;
    Database& db = *setup.db;

    const QString company = QString::fromLatin1(kCandidateCompany);
    CardSelection selection;
    selection.porNome = true;
    selection.nome = trimRight(db.scalar(QStringLiteral("SELECT C_NOM FROM FOLCANDI WHERE C_EMP = ? GROUP BY C_NOM "
                                                        "ORDER BY COUNT(*) DESC, C_NOM"),
                                         {company})
                                   .toString());
    Session session;
    session.empresa = company;
    session.nome_empresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    const QString pdf = tmp.filePath(QStringLiteral("ficha.pdf"));

    bench::Timings bare, full;
    qint64 rows = 0;
    for (int i = 0; i < setup.runs; ++i) {
        bare.run([&] {
            QSqlQuery q = db.stream(QStringLiteral("SELECT %1, F_DE, F_GR FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = "
                                                   "C_EMP AND F_CO = C_FUN WHERE C_EMP = ? AND C_NOM = ? ORDER BY C_NUM")
                                        .arg(candidateColumns()),
                                    {company, selection.nome});
            QStringList markers;
            QVariantList keys;
            int last = 0;
            rows = 0;
            while (q.next()) {
                for (int c = 0; c < q.record().count(); ++c)
                    (void)q.value(c);
                last = q.value(QStringLiteral("C_NUM")).toInt();
                markers << QStringLiteral("?");
                keys << photoKey(last);
                ++rows;
            }
            if (!keys.isEmpty())
                bench::readAll(db, QStringLiteral("SELECT I_COD, I_IMA FROM CANIMAGE WHERE I_COD IN (%1)")
                                       .arg(markers.join(u',')),
                               keys);
            bench::readAll(db, QStringLiteral("SELECT E_CO, E_NO, E_CGC, E_FANTASIA, E_LOG, E_NUMERO, E_BAI, E_CID "
                                              "FROM CTBEMPR2 ORDER BY E_CO"));
            bench::readAll(db, QStringLiteral("SELECT C_NUM FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND "
                                              "F_CO = C_FUN WHERE C_EMP = ? AND C_NUM = ?"),
                           {company, last});
        });
        full.run([&] {
            auto doc = buildRecordCard(db, session, selection, CardLayout::Layout2);
            QString error;
            if (!report::ReportRunner::writePdf(*doc, pdf, &error))
                out << error << Qt::endl;
        });
    }
    out << QStringLiteral("\"%1\": %2 candidates (median of %3 runs)").arg(selection.nome).arg(rows).arg(setup.runs)
        << Qt::endl;
    out << bench::ratioLine(QStringLiteral("Record card"), bare, QStringLiteral("PDF"), full) << Qt::endl;
    return 0;
}
