// Printing on a CUPS service of the test's own (tests/support/cups_server.h):
// a raw queue "texto" (a character printer) and a driver queue "laser"
// (the Generic PDF driver of cups-filters), each capturing what the printer
// would get.
#include "core/session.h"
#include "report/print_wait.h"
#include "report/raw_printer.h"
#include "report/report_output.h"
#include "report/report_runner.h"
#include "report/report_windows.h"
#include "report/page_collector.h"
#include "sample_reports.h"
#include "tests/support/cups_server.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QMainWindow>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace rh;
using namespace rh::report;

namespace {

// A listing with printer codes, accents (cp1252), a form feed and a last
// line without its line end; and what the printer must get.
const QByteArray kListing("\x1b\x0f\r\nJO\xC3O DA SILVA   01/01/1970\r\n\f\r\nLF only\nsem fim");
const QByteArray kSent("\x1b\x0f\r\nJO\xC3O DA SILVA   01/01/1970\r\n\f\r\nLF only\r\nsem fim\r\n");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString savedJob(const QTemporaryDir& dir, const test::CupsServer::Job& job, const QString& name)
{
    const QString path = dir.filePath(name);
    const qsizetype pdf = job.data.indexOf("%PDF-");
    return writeFile(path, job.data.mid(qMax<qsizetype>(0, pdf))) ? path : QString();
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void bandedReportKeepsItsPaper();
    void pageRangeOfThePrintDialog();
    void listingArrivesByteForByte();
    void refusedPrintsSayWhy_data();
    void refusedPrintsSayWhy();
    void rawDefaultIsNotUsedForBandedReports();
    void noDefaultPrinter();
    void hungServiceGivesUpInTime();
    void cancelWhileWaiting();
    void deviceThatWouldBlock();

private:
    std::unique_ptr<test::CupsServer> cups_;
    QTemporaryDir dir_{QStringLiteral("/tmp/rhprXXXXXX")};
};

void TestPrinting::initTestCase()
{
    RH_REQUIRE(test::cupsServer());
    RH_REQUIRE(test::pdfTools());
    QVERIFY(dir_.isValid());
    cups_ = std::make_unique<test::CupsServer>();
    QVERIFY2(cups_->start(), qPrintable(cups_->error()));
    QVERIFY2(cups_->addQueue(QStringLiteral("texto"), test::CupsServer::Raw), qPrintable(cups_->error()));
    QVERIFY2(cups_->addQueue(QStringLiteral("laser"), test::CupsServer::PdfDriver), qPrintable(cups_->error()));
    QVERIFY2(cups_->addQueue(QStringLiteral("parada"), test::CupsServer::PdfDriver), qPrintable(cups_->error()));
    QVERIFY2(cups_->addQueue(QStringLiteral("recusa"), test::CupsServer::PdfDriver), qPrintable(cups_->error()));
    QVERIFY(cups_->pause(QStringLiteral("parada")));
    QVERIFY(cups_->reject(QStringLiteral("recusa")));
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
}

void TestPrinting::init()
{
    // A test that stopped the service leaves it running for the next.
    if (cups_ && !QFile::exists(cups_->socket()))
        QVERIFY2(cups_->start(), qPrintable(cups_->error()));
}

void TestPrinting::cleanupTestCase()
{
    cups_.reset();
}

// The landscape card and a portrait list reach the driver queue whole, on
// A4, named after the report and the user, and the notice names the job.
void TestPrinting::bandedReportKeepsItsPaper()
{
    test::FormFixture f;
    QVERIFY(f.ok());
    f.session.usuario = QStringLiteral("ADM");
    f.session.empresa = QStringLiteral("001");
    f.session.nome_empresa = QStringLiteral("VIAÇÃO TESTE");
    auto card = test::recordCard(f.session, f.clock.today(), QStringLiteral("Observações"));
    QVERIFY(card->orientation() == QPageLayout::Landscape);
    // The desktop's output: the notice bar names the printer and the job.
    auto windows = std::make_shared<ReportWindows>(f.ctx());
    f.ctx().reportOutput = windows;
    ReportOutput& out = *windows;
    QMainWindow window;
    windows->setNoticeBar(window.statusBar());
    QVERIFY(out.run(*card, false, nullptr));
    QVERIFY(out.lastPrint().ok);
    QCOMPARE(out.lastPrint().queue, QStringLiteral("laser"));
    QVERIFY(out.lastPrint().jobId.startsWith(QStringLiteral("laser-")));
    QVERIFY(f.prompter.entries.isEmpty());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Enviado à impressora laser (trabalho %1): %2")
                                                       .arg(out.lastPrint().jobId, card->documentTitle()));

    const auto job = cups_->nextJob(QStringLiteral("laser"));
    QVERIFY(job.arrived);
    QCOMPARE(job.title, card->documentTitle() + QStringLiteral(" - ADM"));
    // The driver wraps the PDF in its printer language's job header.
    QVERIFY2(job.data.contains("%PDF-"), job.data.left(200).constData());
    const QString pdf = savedJob(dir_, job, QStringLiteral("card.pdf"));
    // One A4 sheet (the driver turns the landscape page onto it) with the
    // right-hand side of the page header on it.
    const QStringList sizes = test::pdfPageSizes(pdf);
    QCOMPARE(sizes.size(), 1);
    QVERIFY2(sizes.first() == u"595x842" || sizes.first() == u"842x595", qPrintable(sizes.first()));
    const QString text = test::pdfText(pdf);
    for (const char* word : {"Talmero Software", "Emissão:", "Página:"})
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
}

// "Páginas de 2 a 3" in the preview's print dialog prints those two pages.
void TestPrinting::pageRangeOfThePrintDialog()
{
    test::FormFixture f;
    QVERIFY(f.ok());
    f.session.usuario = QStringLiteral("ADM");
    auto list = test::candidateList(f.session, f.clock.today(), 200);
    PageCollector pages;
    QString error;
    QVERIFY2(ReportRunner::layOut(*list, pages, &error), qPrintable(error));
    QVERIFY(pages.pages.size() >= 4);
    PrintRequest request;
    request.queue = QStringLiteral("laser");
    request.fromPage = 2;
    request.toPage = 3;
    ReportOutput& out = ReportOutput::of(f.ctx());
    QVERIFY(out.printPages(pages.pages, list->documentTitle(), request, nullptr));
    const auto job = cups_->nextJob(QStringLiteral("laser"));
    QVERIFY(job.arrived);
    const QString pdf = savedJob(dir_, job, QStringLiteral("range.pdf"));
    QCOMPARE(test::pdfPages(pdf), 2);
    QCOMPARE(test::pdfPageSizes(pdf), (QStringList{QStringLiteral("595x842"), QStringLiteral("595x842")}));
    QVERIFY(test::pdfText(pdf, 1).contains(QRegularExpression(QStringLiteral("Página:\\s*2"))));
    QVERIFY(test::pdfText(pdf, 2).contains(QRegularExpression(QStringLiteral("Página:\\s*3"))));
}

// A listing reaches the raw queue byte for byte, named after the listing
// and the user; "Fim de impressão." only once the service took it.
void TestPrinting::listingArrivesByteForByte()
{
    const QString listing = dir_.filePath(QStringLiteral("RH_ADM.001"));
    QVERIFY(writeFile(listing, kListing));
    for (const QString& impressora : {QStringLiteral("texto"), QStringLiteral("PRN")}) {
        if (impressora == u"PRN")
            QVERIFY(cups_->setDefault(QStringLiteral("texto")));
        test::ScriptedPrompter prompter;
        Session s;
        s.impressora = impressora;
        const PrintResult r = imprime_arquivo(listing, s, prompter);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.queue, QStringLiteral("texto"));
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Fim de impressão.")});
        const auto job = cups_->nextJob(QStringLiteral("texto"));
        QVERIFY(job.arrived);
        QCOMPARE(job.data, kSent);
        QCOMPARE(job.title, QStringLiteral("Cadastro de Candidatos - ADM"));
    }
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
}

void TestPrinting::refusedPrintsSayWhy_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("serviceDown");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown queue") << "nao_existe" << false
                                   << "A impressora \"nao_existe\" não existe no serviço de impressão; nada foi impresso.";
    QTest::newRow("queue stopped") << "parada" << false
                                   << "A impressora \"parada\" está parada no serviço de impressão; nada foi impresso.";
    QTest::newRow("queue refusing jobs") << "recusa" << false
                                         << "A impressora \"recusa\" não está aceitando trabalhos; nada foi impresso.";
    QTest::newRow("service not running")
        << "laser" << true << "O serviço de impressão (CUPS) não está funcionando neste computador; nada foi impresso.";
}

// Each refusal is told in the system's words, for a banded report and for
// a listing alike, and nothing arrives anywhere.
void TestPrinting::refusedPrintsSayWhy()
{
    QFETCH(QString, queue);
    QFETCH(bool, serviceDown);
    QFETCH(QString, message);
    const QString listing = dir_.filePath(QStringLiteral("FOL_ADM.608"));
    QVERIFY(writeFile(listing, kListing));
    test::FormFixture f;
    QVERIFY(f.ok());
    if (serviceDown)
        cups_->stop();
    auto card = test::recordCard(f.session, f.clock.today(), QString());
    ReportOutput& out = ReportOutput::of(f.ctx());
    PrintRequest request;
    request.queue = queue;
    QVERIFY(!out.printDocument(*card, request, nullptr));
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(f.prompter.entries.first().kind, QStringLiteral("error"));

    f.prompter.clear();
    QVERIFY(!out.printListing(listing, nullptr, queue));
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QVERIFY(!out.lastPrint().ok);
    if (serviceDown)
        QVERIFY2(cups_->start(), qPrintable(cups_->error()));
    for (const QString& q : {QStringLiteral("laser"), QStringLiteral("parada"), QStringLiteral("recusa")})
        QCOMPARE(cups_->waitingJobs(q), 0);
}

// A raw default queue never gets a PDF: the clerk is asked which printer
// (only those that take graphic reports are offered), and a queue named
// for banded reports that takes only text is refused.
void TestPrinting::rawDefaultIsNotUsedForBandedReports()
{
    QVERIFY(cups_->setDefault(QStringLiteral("texto")));
    test::FormFixture f;
    QVERIFY(f.ok());
    auto card = test::recordCard(f.session, f.clock.today(), QString());
    f.prompter.pick(QStringLiteral("laser"));
    ReportOutput& out = ReportOutput::of(f.ctx());
    QVERIFY(out.run(*card, false, nullptr));
    QCOMPARE(f.prompter.entries.size(), 1);
    QCOMPARE(f.prompter.entries.first().kind, QStringLiteral("choice"));
    QVERIFY(f.prompter.last().startsWith(QStringLiteral("A impressora padrão \"texto\" recebe só texto")));
    QCOMPARE(f.prompter.offered, QStringList{QStringLiteral("laser")});
    QVERIFY(cups_->nextJob(QStringLiteral("laser")).arrived);

    // Named for banded reports in rh.ini: refused, never asked.
    f.prompter.clear();
    f.ctx().config.graphicQueue = QStringLiteral("texto");
    auto again = test::recordCard(f.session, f.clock.today(), QString());
    QVERIFY(!out.run(*again, false, nullptr));
    QCOMPARE(f.prompter.texts(),
             QStringList{QStringLiteral("A impressora \"texto\" recebe só texto (impressora de caracteres); o relatório "
                                        "gráfico não foi enviado a ela.")});
    QCOMPARE(cups_->waitingJobs(QStringLiteral("texto")), 0);
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
}

// With no default queue (its printer removed) and none named, the print
// says so.
void TestPrinting::noDefaultPrinter()
{
    QVERIFY2(cups_->addQueue(QStringLiteral("sai"), test::CupsServer::PdfDriver), qPrintable(cups_->error()));
    QVERIFY(cups_->setDefault(QStringLiteral("sai")));
    QVERIFY(cups_->removeQueue(QStringLiteral("sai")));
    test::FormFixture f;
    QVERIFY(f.ok());
    auto card = test::recordCard(f.session, f.clock.today(), QString());
    const bool printed = ReportOutput::of(f.ctx()).run(*card, false, nullptr);
    QVERIFY(cups_->setDefault(QStringLiteral("laser")));
    QVERIFY(!printed);
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Não há impressora padrão configurada.")});
}

// A service that takes the connection and never answers: the print is
// given up at the time limit with the reason, the progress window having
// been stepped all along (the window answers the clerk meanwhile).
void TestPrinting::hungServiceGivesUpInTime()
{
    QLocalServer silent;
    const QString socket = dir_.filePath(QStringLiteral("mudo"));
    QVERIFY(silent.listen(socket));
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    test::FormFixture f;
    QVERIFY(f.ok());
    f.ctx().config.printWaitSeconds = 2;
    auto card = test::recordCard(f.session, f.clock.today(), QString());
    QElapsedTimer t;
    t.start();
    const bool printed = ReportOutput::of(f.ctx()).run(*card, false, nullptr);
    const qint64 waited = t.elapsed();
    qputenv("CUPS_SERVER", server);
    QVERIFY(!printed);
    QVERIFY2(waited < 15000, qPrintable(QString::number(waited)));
    QCOMPARE(f.prompter.texts(),
             QStringList{QStringLiteral("O serviço de impressão não respondeu a tempo; nada foi impresso.")});
    QVERIFY(f.prompter.progressLabels.contains(printWaitLabel(QStringLiteral("padrão"), 1)));
}

// "Cancelar" while the service does not answer ends the wait at once,
// with no message.
void TestPrinting::cancelWhileWaiting()
{
    QLocalServer silent;
    const QString socket = dir_.filePath(QStringLiteral("mudo2"));
    QVERIFY(silent.listen(socket));
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    test::FormFixture f;
    QVERIFY(f.ok());
    f.prompter.cancelAt(QStringLiteral("Enviando à impressora"));
    const QString listing = dir_.filePath(QStringLiteral("FOL_ADM.193"));
    QVERIFY(writeFile(listing, kListing));
    QElapsedTimer t;
    t.start();
    const bool printed = ReportOutput::of(f.ctx()).printListing(listing, nullptr, QStringLiteral("laser"));
    qputenv("CUPS_SERVER", server);
    QVERIFY(!printed);
    QVERIFY(t.elapsed() < 10000);
    QVERIFY(f.prompter.texts().isEmpty());
    QCOMPARE(ReportOutput::of(f.ctx()).lastPrint().failure, PrintFailure::Cancelled);
}

// A printer device that would block (an offline printer: here a pipe with
// no reader, then one whose reader never reads) is told, not waited for
// without limit.
void TestPrinting::deviceThatWouldBlock()
{
#ifndef Q_OS_UNIX
    QSKIP("device files of Unix");
#else
    const QString fifo = dir_.filePath(QStringLiteral("lp0"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString listing = dir_.filePath(QStringLiteral("FOL_ADM.333"));
    QByteArray big;
    for (int i = 0; i < 20000; ++i)
        big += "LINHA DA LISTAGEM QUE ENCHE O BUFFER DO PIPE\r\n";
    QVERIFY(writeFile(listing, big));
    test::ScriptedPrompter prompter;
    QElapsedTimer t;
    t.start();
    PrintResult r = imprime_arquivo(listing, fifo, prompter, 2);
    QVERIFY(!r.ok);
    QCOMPARE(r.failure, PrintFailure::NotReady);
    QVERIFY(t.elapsed() < 2000);
    QCOMPARE(prompter.texts(),
             QStringList{QStringLiteral("A impressora %1 não está pronta (desligada ou fora de linha); nada foi impresso.")
                             .arg(fifo)});

    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    prompter.clear();
    t.restart();
    r = imprime_arquivo(listing, fifo, prompter, 2);
    ::close(reader);
    QVERIFY(!r.ok);
    QCOMPARE(r.failure, PrintFailure::TimedOut);
    QVERIFY(t.elapsed() < 10000);
    QCOMPARE(prompter.entries.size(), 1);
    QVERIFY(prompter.last().startsWith(QStringLiteral("A impressora %1 não recebeu a listagem a tempo").arg(fifo)));
#endif
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
