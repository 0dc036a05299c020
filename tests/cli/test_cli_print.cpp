// rh-cli --print on a CUPS service of the test's own (a raw queue "texto",
// driver queues "laser", "parada" (stopped) and "recusa" (refusing jobs),
// each capturing what the printer gets), over a small demo database.
#include "core/config.h"
#include "schema/demo_data.h"
#include "tests/support/cli_run.h"
#include "tests/support/cups_server.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace rh;

using Run = test::CliRun;

// Prints through a CUPS server owned by the test and checks what each queue receives. One server
// and one demo database serve every test, so initTestCase must succeed first, and a test that
// changes the default queue puts laser back.
class TestCliPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bandedReportsArriveWhole_data();
    void bandedReportsArriveWhole();
    void listingArrivesRaw();
    void refusedJobsExitOne_data();
    void refusedJobsExitOne();
    void rawDefaultRefused();
    void printWithoutOutputIsOneOutput();

private:
    // A non-empty server is placed in CUPS_SERVER for that run only; an empty one leaves the
    // variable as the test process has it.
    Run cli(const QStringList& args, const QString& server = {});

    // Created in initTestCase and released in cleanupTestCase.
    std::unique_ptr<test::CupsServer> cups_;
    QTemporaryDir dir_;
    QString config_;
};

Run TestCliPrint::cli(const QStringList& args, const QString& server)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
    if (!server.isEmpty())
        env.insert(QStringLiteral("CUPS_SERVER"), server);
    p.setProcessEnvironment(env);
    return test::runCli(p, QStringList{QStringLiteral("--config"), config_, QStringLiteral("--company"),
                                       QStringLiteral("1"), QStringLiteral("--user"), QStringLiteral("ADMIN")} +
                               args);
}

void TestCliPrint::initTestCase()
{
    RH_REQUIRE(test::rhCli());
    RH_REQUIRE(test::cupsServer());
    RH_REQUIRE(test::pdfTools());
    QVERIFY(dir_.isValid());
    demo::DemoOptions o;
    o.employeesPerCompany = 10;
    o.candidates = 5;
    const QString file = dir_.filePath(QStringLiteral("rh.db"));
    // A small database, enough for every report in this file.
    QVERIFY(demo::createDemoDatabase(file, o).ok);
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = file;
    // An empty path is taken as a failure to write the configuration.
    config_ = test::writeCliConfig(dir_.path(), s);
    QVERIFY(!config_.isEmpty());

    cups_ = std::make_unique<test::CupsServer>();
    QVERIFY2(cups_->start(), qPrintable(cups_->error()));
    // texto takes jobs raw; the three others go through the PDF driver, whose output the tests
    // read back as PDF.
    QVERIFY2(cups_->addQueue(QStringLiteral("texto"), test::CupsServer::Raw), qPrintable(cups_->error()));
    for (const char* q : {"laser", "parada", "recusa"})
        QVERIFY2(cups_->addQueue(QString::fromLatin1(q), test::CupsServer::PdfDriver), qPrintable(cups_->error()));
    QVERIFY(cups_->pause(QStringLiteral("parada")));
    QVERIFY(cups_->reject(QStringLiteral("recusa")));
    // With laser as the default, a bare --print, as in the second row below, must end up on laser.
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
}

void TestCliPrint::cleanupTestCase()
{
    cups_.reset();
}

void TestCliPrint::bandedReportsArriveWhole_data()
{
    QTest::addColumn<QStringList>("args");
    // Texts on the right-hand side of a landscape page; any of them missing would mean the page
    // was cut.
    QTest::addColumn<QStringList>("words");   // texts of the right-hand side of the page
    QTest::newRow("provision (A4 landscape)")
        << QStringList{"report", "provisao", "--ref", "30/06/2025", "--print", "laser"}
        << QStringList{"ABONO", "INSS", "IRRF", "LÍQUIDO", "Talmero Software", "Emissão:", "Página:"};
    QTest::newRow("record card layout 1 (A4 landscape), default queue")
        << QStringList{"report", "ficha", "--numero", "1", "--layout", "1", "--print"}
        << QStringList{"Identificação", "Zona", "Quantos", "Assinatura do Candidato"};
}

// The landscape reports reach the driver queue on A4 with nothing cut, the
// job named after the report and the user, and rh-cli says where it went.
void TestCliPrint::bandedReportsArriveWhole()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, words);
    const Run r = cli(args);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // The job id has the form queue-number, so the message names both the queue and the job.
    QVERIFY2(r.out.contains(QRegularExpression(QStringLiteral("Enviado à impressora laser \\(trabalho laser-\\d+\\)"))),
             qPrintable(r.out));
    const auto job = cups_->nextJob(QStringLiteral("laser"));
    QVERIFY(job.arrived);
    // The job title ends with the logged-in user's name after " - ".
    QVERIFY2(job.title.endsWith(QStringLiteral(" - ADMIN")), qPrintable(job.title));
    const QString pdf = dir_.filePath(QStringLiteral("job.pdf"));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Bytes before the PDF header are dropped. If "%PDF-" is absent, indexOf gives -1, qMax turns
    // it into 0, and the whole job is written, for pdfPageSizes to judge.
    f.write(job.data.mid(qMax<qsizetype>(0, job.data.indexOf("%PDF-"))));
    f.close();
    const QStringList sizes = test::pdfPageSizes(pdf);
    QVERIFY(!sizes.isEmpty());
    for (const QString& s : sizes)
        QVERIFY2(s == u"595x842" || s == u"842x595", qPrintable(s));
    const QString text = test::pdfText(pdf);
    for (const QString& w : words)
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" missing in:\n") + text.left(3000)));
}

// --text with --print: the listing written, then sent raw, byte for byte.
void TestCliPrint::listingArrivesRaw()
{
    const QString listing = dir_.filePath(QStringLiteral("candidatos.txt"));
    const Run r = cli({"report", "candidatos", "--text", listing, "--print", "texto"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Fim de impressão.")));
    QFile f(listing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // A listing of some size, so that the byte-for-byte comparison below tests something.
    QVERIFY(written.size() > 200);
    const auto job = cups_->nextJob(QStringLiteral("texto"));
    QVERIFY(job.arrived);
    // The raw queue must pass the file on unchanged, with no conversion of encoding or line ends.
    QCOMPARE(job.data, written);
    QCOMPARE(job.title, QStringLiteral("Cadastro de Candidatos - ADMIN"));
}

void TestCliPrint::refusedJobsExitOne_data()
{
    QTest::addColumn<QStringList>("print");
    // An empty server keeps the environment's print service; "/nao_existe/cups.sock" is a socket
    // path that cannot exist, so no service answers.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown queue") << QStringList{"--print", "nao_existe"} << QString()
                                   << "A impressora \"nao_existe\" não existe no serviço de impressão; nada foi impresso.";
    QTest::newRow("queue stopped") << QStringList{"--print", "parada"} << QString()
                                   << "A impressora \"parada\" está parada no serviço de impressão; nada foi impresso.";
    QTest::newRow("queue refusing jobs") << QStringList{"--print", "recusa"} << QString()
                                         << "A impressora \"recusa\" não está aceitando trabalhos; nada foi impresso.";
    QTest::newRow("service not running")
        << QStringList{"--print"} << QStringLiteral("/nao_existe/cups.sock")
        << "O serviço de impressão (CUPS) não está funcionando neste computador; nada foi impresso.";
}

// A refused job ends rh-cli with status 1 and the reason, for a banded
// report and for a listing.
void TestCliPrint::refusedJobsExitOne()
{
    QFETCH(QStringList, print);
    QFETCH(QString, server);
    QFETCH(QString, message);
    // medidas is the banded report; with only --print it has no other output to fall back on.
    Run r = cli(QStringList{"report", "medidas"} + print, server);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err.trimmed(), message);
    QVERIFY(!r.out.contains(QStringLiteral("Enviado")));

    const QString listing = dir_.filePath(QStringLiteral("admdem.txt"));
    // The listing case also writes a text file, yet the refused print must still end with status
    // 1.
    r = cli(QStringList{"report", "admdem", "--kind", "admitted", "--from", "01/01/2025", "--to", "30/06/2025",
                        "--text", listing} +
                print,
            server);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err.trimmed(), message);
    QVERIFY(!r.out.contains(QStringLiteral("Fim de impressão.")));
    // No queue may hold a job, not even parada, which would keep a job it accepted.
    for (const char* q : {"laser", "parada", "recusa", "texto"})
        QCOMPARE(cups_->waitingJobs(QString::fromLatin1(q)), 0);
}

// With a character printer's raw queue as the default, a banded report is
// refused (nobody to ask in a batch run) and nothing reaches the queue.
void TestCliPrint::rawDefaultRefused()
{
    QVERIFY(cups_->setDefault(QStringLiteral("texto")));
    const Run r = cli({"report", "medidas", "--print"});
    // The default is restored before the checks, so a failing check cannot leave texto as the
    // default for later tests.
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err.trimmed(),
             QStringLiteral("A impressora \"texto\" recebe só texto (impressora de caracteres); o relatório gráfico não "
                            "foi enviado a ela. Indique a impressora dos relatórios gráficos."));
    QCOMPARE(cups_->waitingJobs(QStringLiteral("texto")), 0);
}

// --print is one of the outputs; a command still needs one.
void TestCliPrint::printWithoutOutputIsOneOutput()
{
    // The missing-output message lists only the outputs the command has: medidas has no --text,
    // candidatos does.
    Run r = cli({"report", "medidas"});
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.startsWith(QStringLiteral("Falta a saída: --pdf ARQUIVO ou --print [FILA].")));
    r = cli({"report", "candidatos"});
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.startsWith(QStringLiteral("Falta a saída: --pdf ARQUIVO, --text ARQUIVO ou --print [FILA].")));
}

// Runs under the application object QtTest's QTEST_MAIN chooses for this build.
QTEST_MAIN(TestCliPrint)
#include "test_cli_print.moc"
