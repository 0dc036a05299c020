/*
 * Drives ReportPreview through key presses and injected choosers, so saving, printing and opening
 * run with no real dialogs, printers or desktop. samplePages builds pages from a sample candidate
 * list. Each test hands those pages and a ScriptedPrompter to the preview, then checks what the
 * prompter, the written files and the injected callbacks received. Chooser lambdas replace the
 * file and printer dialogs, and a print handler captures the request that would go to a print
 * service. The direct-print test instead goes through ReportOutput, with the print service address
 * pointed at a socket path that does not exist.
 */
#include "core/session.h"
#include "report/page_collector.h"
#include "report/report_output.h"
#include "report/report_preview.h"
#include "report/report_runner.h"
#include "tests/report/sample_reports.h"
#include "tests/support/find_widget.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"
#include "tests/support/form_fixture.h"
#include "tests/support/opened_files.h"
#include "tests/support/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using rh::test::child;
using rh::test::pdfPages;
using namespace rh::report;

namespace {

// Lays out a candidate list of `rows` rows for company 001 into a PageCollector and returns its
// pages, so more rows give more pages; callers passing 200 rely on getting at least four.
std::vector<Page> samplePages(int rows)
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO TALMERO LTDA");
    PageCollector c;
    test::candidateList(s, QDate(2025, 3, 14), rows)->render(c);
    return std::move(c.pages);
}

}  // namespace

class TestReportPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyboardNavigation();
    void saveAndPrintFromKeyboard();
    void savedPdfIsNamedAndOpensFromKeyboard();
    void cancelledSaveLeavesTheEarlierFile();
    void directPrintWithoutPrinter();
    void printDialogPageRange_data();
    void printDialogPageRange();
};

void TestReportPreview::keyboardNavigation()
{
    test::ScriptedPrompter prompter;
    ReportPreview view(samplePages(200), "Cadastro de Candidatos", prompter);
    // Four pages are needed so that two PageDowns, a PageUp and End each land on a distinct page.
    QVERIFY(view.pageCount() >= 4);
    view.resize(1000, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Keys go to whichever widget holds focus once the window is shown, or to the dialog itself if
    // none does.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;

    QCOMPARE(view.currentPage(), 0);
    QTest::keyClick(target, Qt::Key_PageDown);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(view.currentPage(), 2);
    QTest::keyClick(target, Qt::Key_PageUp);
    QCOMPARE(view.currentPage(), 1);
    QTest::keyClick(target, Qt::Key_End);
    QCOMPARE(view.currentPage(), view.pageCount() - 1);
    QTest::keyClick(target, Qt::Key_PageDown);   // stays on the last page
    // Paging past the end is clamped, so currentPage stays at pageCount() - 1.
    QCOMPARE(view.currentPage(), view.pageCount() - 1);
    QTest::keyClick(target, Qt::Key_Home);
    QCOMPARE(view.currentPage(), 0);

    // The preview opens fitted to the page width of a 1000-pixel window, so the zoom is above 0.5;
    // one Plus then two Minus steps must end below that fit, so zooming out is not stopped at the
    // fitted value.
    const double fit = view.zoom();
    QVERIFY(fit > 0.5);   // zoomed to the page width
    QTest::keyClick(target, Qt::Key_Plus);
    const double larger = view.zoom();
    QVERIFY(larger > fit);
    QTest::keyClick(target, Qt::Key_Minus);
    QTest::keyClick(target, Qt::Key_Minus);
    QVERIFY(view.zoom() < larger);
    QVERIFY(view.zoom() < fit);
    // The label counts pages from 1, and after Home it reads page 1 of the total; zooming must not
    // move the page.
    QCOMPARE(child<QLabel>(&view, "pagina_atual")->text(),
             QStringLiteral("Página 1 de %1").arg(view.pageCount()));

    // Escape closes the preview as a rejected dialog.
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!view.isVisible());
    QCOMPARE(view.result(), int(QDialog::Rejected));
}

void TestReportPreview::saveAndPrintFromKeyboard()
{
    // Needs the PDF tools, because pdfPages counts the pages of the written files.
    RH_REQUIRE(test::pdfTools());
    QTemporaryDir dir;
    test::ScriptedPrompter prompter;
    ReportPreview view(samplePages(120), "Cadastro de Candidatos", prompter);
    const QString pdf = dir.filePath("salvo.pdf");
    // Replaces the save dialog: each Ctrl+S writes to whatever path the lambda returns at that
    // moment.
    view.setSaveFileChooser([&] { return pdf; });
    const QString printed = dir.filePath("impresso.pdf");
    // Replaces the print dialog: the printer is made a PDF writer, so Ctrl+P leaves a file whose
    // pages can be counted; returning true confirms the dialog.
    view.setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(pdfPages(pdf), view.pageCount());
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(pdfPages(printed), view.pageCount());
    // Neither the save nor the print may put a message through the prompter.
    QVERIFY(prompter.entries.isEmpty());

    // A file that cannot be written is reported.
    view.setSaveFileChooser([&] { return dir.filePath("nao/existe.pdf"); });
    // The folder nao does not exist inside the temporary dir, so creating the file fails and the
    // last message must report it.
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(prompter.last().startsWith("Não foi possível criar o arquivo"), qPrintable(prompter.last()));
}

void TestReportPreview::savedPdfIsNamedAndOpensFromKeyboard()
{
    QTemporaryDir dir;
    test::ScriptedPrompter prompter;
    // OpenedFiles records the paths the preview hands to the desktop instead of opening them.
    test::OpenedFiles desktop;
    ReportPreview view(samplePages(120), "Cadastro de Candidatos", prompter);
    const QString pdf = dir.filePath("salvo.pdf");
    view.setSaveFileChooser([&] { return pdf; });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
    // Nothing saved yet: the keys open nothing.
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(desktop.paths.isEmpty());
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(view.savedPath(), pdf);
    // After saving, the status bar gives the native path and both open shortcuts.
    const QString notice = child<QStatusBar>(&view, "barra_de_status")->currentMessage();
    QVERIFY2(notice.startsWith(QStringLiteral("PDF gravado em ") + QDir::toNativeSeparators(pdf)), qPrintable(notice));
    QVERIFY(notice.contains(QStringLiteral("Ctrl+O")) && notice.contains(QStringLiteral("Ctrl+Shift+O")));
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+O opens the PDF itself and Ctrl+Shift+O opens its folder, in that order.
    QCOMPARE(desktop.paths, (QStringList{pdf, QFileInfo(pdf).absolutePath()}));
    // The pages written were counted in a progress window of the report.
    QCOMPARE(prompter.progressTitles, QStringList{"Cadastro de Candidatos"});
    // One save gives exactly one progress window, titled with the report title and labelled with
    // the PDF phase.
    QCOMPARE(prompter.progressLabels, QStringList{OutputPhase::pdf()});
}

void TestReportPreview::cancelledSaveLeavesTheEarlierFile()
{
    QTemporaryDir dir;
    test::ScriptedPrompter prompter;
    ReportPreview view(samplePages(120), "Cadastro de Candidatos", prompter);
    const QString pdf = dir.filePath("salvo.pdf");
    {
        // Writes a file with known bytes first, so the test can show that the cancelled save
        // neither replaced nor truncated it.
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
    }
    view.setSaveFileChooser([&] { return pdf; });
    // The prompter cancels when progress reaches the PDF phase, stopping the save midway.
    prompter.cancelAt(OutputPhase::pdf());
    view.savePdf();
    QCOMPARE(prompter.cancels, 1);
    QVERIFY(prompter.entries.isEmpty());   // no message for a run the clerk ended
    // A cancelled save records no saved path.
    QVERIFY(view.savedPath().isEmpty());
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("anterior"));
    // Only the earlier file remains: the cancelled run leaves no partial or extra file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"salvo.pdf"});
}

// "Imprimir" with no print service running says so (and lays nothing out).
void TestReportPreview::directPrintWithoutPrinter()
{
    // Keeps the earlier value so it can be put back right after the run, before any check can fail
    // and return early.
    const QByteArray server = qgetenv("CUPS_SERVER");
    // Points the print service at a socket path that does not exist, so the run finds no print
    // service.
    qputenv("CUPS_SERVER", "/nao_existe/cups.sock");
    test::FormFixture f;
    auto r = test::candidateList(f.session, QDate(2025, 3, 14), 3);
    const bool printed = ReportOutput::of(f.ctx()).run(*r, false, nullptr);
    qputenv("CUPS_SERVER", server);
    // The run must return false and show exactly one message, the one naming the missing service.
    QVERIFY(!printed);
    QCOMPARE(f.prompter.texts(),
             QStringList{"O serviço de impressão (CUPS) não está funcionando neste computador; nada foi impresso."});
}

void TestReportPreview::printDialogPageRange_data()
{
    // Each row sets a print range and optional from/to bounds, plus the first and last pages
    // expected, counted from 1; a last of 0 stands for the final page of the preview.
    QTest::addColumn<int>("range");   // QPrinter::PrintRange
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("first");   // pages expected, from 1
    QTest::addColumn<int>("last");
    // A from of 0 means setFromTo is not called, so the printer keeps its own bounds.
    QTest::newRow("all pages") << int(QPrinter::AllPages) << 0 << 0 << 1 << 0;
    QTest::newRow("pages 2 to 3") << int(QPrinter::PageRange) << 2 << 3 << 2 << 3;
    // The preview is put on its second page before printing, so CurrentPage expects page 2 alone.
    QTest::newRow("current page") << int(QPrinter::CurrentPage) << 0 << 0 << 2 << 2;
}

// The print dialog's range reaches the output: to a printer, the request
// handed on names the pages; to a file, only those pages are written.
void TestReportPreview::printDialogPageRange()
{
    RH_REQUIRE(test::pdfTools());
    QFETCH(int, range);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, first);
    QFETCH(int, last);
    QTemporaryDir dir;
    test::ScriptedPrompter prompter;
    ReportPreview view(samplePages(200), "Cadastro de Candidatos", prompter);
    QVERIFY(view.pageCount() >= 4);
    // Turns the 0 marker from the data into the real page count.
    if (last == 0)
        last = view.pageCount();
    // showPage counts from 0: 1 is the second page, which the current-page row expects.
    view.showPage(1);
    // The printer chooser reads this flag each time it runs, so setting it to false between the
    // two prints switches from file output to printer output.
    bool toFile = true;
    const QString printed = dir.filePath("impresso.pdf");
    view.setPrinterChooser([&](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PrintRange(range));
        if (from > 0)
            printer.setFromTo(from, to);
        if (toFile) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
        } else {
            // An empty output file name means a real printer, so the preview hands the job to the
            // print handler, here with two copies.
            printer.setOutputFileName(QString());
            printer.setCopyCount(2);
        }
        return true;
    });
    QList<PrintRequest> requests;
    int handed = 0;
    QString handedTitle;
    // Captures what would go to the print service: the pages, the title and the request with its
    // range and copies.
    view.setPrintHandler([&](const std::vector<Page>& pages, const QString& title, const PrintRequest& r) {
        handed = int(pages.size());
        handedTitle = title;
        requests << r;
        return true;
    });
    view.printDocument();
    QVERIFY(requests.isEmpty());   // a file is written here, not handed on
    // For a file, only the chosen pages are written: for pages 2 to 3 the PDF has 3 - 2 + 1 = 2
    // pages.
    QCOMPARE(pdfPages(printed), last - first + 1);
    QVERIFY(prompter.entries.isEmpty());

    toFile = false;
    view.printDocument();
    QCOMPARE(requests.size(), 1);
    // To a printer, every page is handed on and the range travels in the request instead.
    QCOMPARE(handed, view.pageCount());
    QCOMPARE(handedTitle, QStringLiteral("Cadastro de Candidatos"));
    // A fromPage of 0 counts as page 1 and a toPage of 0 as the last page, so the all-pages row
    // matches 1 to the page count.
    QCOMPARE(qMax(1, requests.first().fromPage), first);
    QCOMPARE(requests.first().toPage == 0 ? view.pageCount() : requests.first().toPage, last);
    QCOMPARE(requests.first().copies, 2);
}

QTEST_MAIN(TestReportPreview)
#include "test_report_preview.moc"
