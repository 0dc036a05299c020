/*
 * Drives the report viewer dialog TT_Visualizar, the ReportWindows output and the PrintOptions
 * panel through Qt Test, and checks what the user sees and what reaches the printer file or the
 * desktop. Each viewer test arms a zero-delay QTimer before it calls visualizar, because
 * visualizar runs the dialog and only returns once the dialog closes. The timed lambda then clicks
 * buttons or sends keys and finally closes the dialog. initTestCase writes the one listing file
 * that every later test reads. ScriptedPrompter records each message shown, and the tests compare
 * those texts.
 */
#include "core/progress.h"
#include "core/session.h"
#include "report/print_options.h"
#include "report/report_runner.h"
#include "report/report_windows.h"
#include "report/t_visualizar.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/opened_files.h"
#include "tests/support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace rh;
using rh::test::child;

// Each private slot is one test case run by QTEST_MAIN, and initTestCase runs once before them to
// fill listing_.
class TestListingViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsTheFile();
    void zoomStaysWithinLimits();
    void imprimirPrintsAndCloses();
    void fileOpensFromKeyboard();
    void printedListingIsNamedInTheStatusBar();
    void printOptions();

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/rhXXXXXX")};   // `impressora` holds 30 characters
    QString listing_;
};

void TestListingViewer::initTestCase()
{
    // The name has the RH_<user>.<seq> form that ListingWriter::fileName gives for user ABC.
    listing_ = dir_.filePath("RH_ABC.001");
    QFile f(listing_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // This is one page: a control line, then a detail line of more than 160 characters whose
    // accented letters are single bytes, then CR LF line ends and a form-feed line.
    f.write("\x1b\x0f\r\nJO\xC3O CONCEI\xC7\xC3O" + QByteArray(150, ' ') + "FIM\r\n\f\r\n");
}

void TestListingViewer::showsTheFile()
{
    Session s;
    test::ScriptedPrompter prompter;
    TT_Visualizar v(s, prompter);
    QCOMPARE(v.windowTitle(), QStringLiteral("Visualização de Relatório"));
    QCOMPARE(v.size(), QSize(630, 420));
    QString text;
    // This runs once the dialog is up. It reads the shown text, then clicks Fechar, which makes
    // visualizar return Rejected.
    QTimer::singleShot(0, &v, [&] {
        text = child<QPlainTextEdit>(&v, "Visual")->toPlainText();
        child<QPushButton>(&v, "Fechar")->click();
    });
    QCOMPARE(v.visualizar(listing_), int(QDialog::Rejected));
    QCOMPARE(child<QLabel>(&v, "arquivo")->text(), listing_);
    QVERIFY(child<QLabel>(&v, "arquivo")->alignment() & Qt::AlignRight);
    // CR LF comes back as a single line break, and the control bytes are kept as characters, so
    // index 0 is the control line and index 1 the detail line.
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.at(1), QStringLiteral("JOÃO CONCEIÇÃO") + QString(150, ' ') + "FIM");
    QCOMPARE(lines.at(0), QStringLiteral("\x1b\x0f"));
    auto* visual = child<QPlainTextEdit>(&v, "Visual");
    QVERIFY(visual->isReadOnly());
    QCOMPARE(visual->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(visual->font().family(), QStringLiteral("Liberation Mono"));
    // The starting size is 10, and zoomStaysWithinLimits steps from it.
    QCOMPARE(v.tamanhoLetra(), 10.0);
    // A readable file raises no message.
    QVERIFY(prompter.entries.isEmpty());

    // A file that cannot be read is reported.
    QTimer::singleShot(0, &v, [&] { child<QPushButton>(&v, "Fechar")->click(); });
    // The dialog still opens for a missing file, so the timer closes it as before.
    v.visualizar(dir_.filePath("nao_existe.001"));
    QVERIFY(prompter.last().startsWith("Não foi possível abrir o arquivo"));
}

void TestListingViewer::zoomStaysWithinLimits()
{
    Session s;
    test::ScriptedPrompter prompter;
    TT_Visualizar v(s, prompter);
    auto* menos = child<QToolButton>(&v, "menos");
    auto* mais = child<QToolButton>(&v, "mais");
    QList<double> sizes;
    // The sizes trace as follows. One minus turns 10 into 9. Twenty more stop at the lower bound 2
    // instead of going down to -11. One plus gives 3. Thirty pluses stop at the upper bound 24.
    QTimer::singleShot(0, &v, [&] {
        menos->click();
        sizes << v.tamanhoLetra();
        for (int i = 0; i < 20; ++i)
            menos->click();
        sizes << v.tamanhoLetra();
        mais->click();
        sizes << v.tamanhoLetra();
        for (int i = 0; i < 30; ++i)
            mais->click();
        sizes << v.tamanhoLetra();
        // reject ends the dialog so that visualizar returns and the sizes can be compared.
        v.reject();
    });
    v.visualizar(listing_);
    QCOMPARE(sizes, QList<double>({9, 2, 3, 24}));
}

void TestListingViewer::imprimirPrintsAndCloses()
{
    Session s;
    // The printer is a plain file here, so the bytes sent to it can be read back.
    s.impressora = dir_.filePath("lpt.prn");
    test::ScriptedPrompter prompter;
    TT_Visualizar v(s, prompter);
    QTimer::singleShot(5000, &v, &QDialog::reject);   // never hang the suite
    QTimer::singleShot(0, &v, [&] {
        auto* imprimir = child<QPushButton>(&v, "Imprimir");
        QCOMPARE(imprimir->text(), QStringLiteral("&Imprimir"));
        imprimir->click();
    });
    // Imprimir prints and then accepts the dialog, hence Accepted rather than the Rejected that
    // Fechar gives.
    QCOMPARE(v.visualizar(listing_), int(QDialog::Accepted));
    QCOMPARE(prompter.texts(), QStringList{"Fim de impressão."});
    QFile printed(s.impressora);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QFile original(listing_);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The printer gets the file's bytes unchanged, control codes and single-byte accents included.
    QCOMPARE(printed.readAll(), original.readAll());

    // A printer that cannot be opened: the message, and the viewer stays.
    s.impressora = QStringLiteral("/nao_existe/lpt1");
    prompter.clear();
    bool stillOpen = false;
    QTimer::singleShot(0, &v, [&] {
        child<QPushButton>(&v, "Imprimir")->click();
        // This is read right after the click and before reject, to show that a failed print leaves
        // the dialog open.
        stillOpen = v.isVisible();
        v.reject();
    });
    // Here Rejected comes from the explicit reject, not from Imprimir.
    QCOMPARE(v.visualizar(listing_), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QVERIFY(prompter.last().startsWith("Não foi possível abrir a impressora"));
}

void TestListingViewer::fileOpensFromKeyboard()
{
    Session s;
    test::ScriptedPrompter prompter;
    test::OpenedFiles desktop;
    TT_Visualizar v(s, prompter);
    QTimer::singleShot(5000, &v, &QDialog::reject);   // never hang the suite
    QTimer::singleShot(0, &v, [&] {
        // The keys reach the viewer once it is the active window.
        if (QTest::qWaitForWindowActive(&v)) {
            // Ctrl+O opens the listing itself and Ctrl+Shift+O opens its folder, and OpenedFiles
            // records both in that order.
            QTest::keyClick(&v, Qt::Key_O, Qt::ControlModifier);
            QTest::keyClick(&v, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        }
        // The dialog is closed even if it never became active, so visualizar returns;
        // desktop.paths then stays empty and the comparison fails.
        v.reject();
    });
    v.visualizar(listing_);
    QCOMPARE(desktop.paths, (QStringList{listing_, dir_.path()}));
    // The file label's tooltip tells the user about the shortcut.
    QVERIFY(child<QLabel>(&v, "arquivo")->toolTip().contains(QStringLiteral("Ctrl+O")));
}

void TestListingViewer::printedListingIsNamedInTheStatusBar()
{
    test::FormFixture f;
    QVERIFY(f.ok());
    f.session.impressora = dir_.filePath("lpt2.prn");
    test::OpenedFiles desktop;
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // ReportWindows becomes the context's report output and posts its notices to the main window's
    // status bar; listing is reached through the ReportOutput interface.
    auto windows = std::make_shared<report::ReportWindows>(f.ctx());
    f.ctx().reportOutput = windows;
    windows->setNoticeBar(window.statusBar());
    report::ReportOutput& out = *windows;
    QVERIFY(out.listing(listing_, false, &window));
    QCOMPARE(f.prompter.texts(), QStringList{"Fim de impressão."});
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Listagem enviada à impressora %1 e gravada em %2  (Ctrl+O abre o arquivo, Ctrl+Shift+O a "
                            "pasta)")
                 .arg(f.session.impressora.str(), QDir::toNativeSeparators(listing_)));
    // The shortcut is handled on the main window after the listing, and Ctrl+Shift+O opens only
    // the folder.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(desktop.paths, QStringList{dir_.path()});
}

void TestListingViewer::printOptions()
{
    Session s;
    s.codigo_normal = QByteArray("\x12");
    s.codigo_condensado = QByteArray("\x1b\x0f");
    // PrintOptions is built without a session, and codigoControle picks the code from the session
    // passed to each call.
    report::PrintOptions options;
    auto* tipo = child<QComboBox>(&options, "tipo_imp");
    auto* impressao = child<QCheckBox>(&options, "impressao");
    auto* pagi = child<QLineEdit>(&options, "pagi");
    QCOMPARE(tipo->count(), 2);
    QCOMPARE(tipo->itemText(0), QStringLiteral("Impressão Gráfica"));
    QCOMPARE(tipo->itemText(1), QStringLiteral("Impressão Texto"));
    QVERIFY(!options.impressaoTexto());
    QVERIFY(impressao->isChecked());
    QCOMPARE(impressao->text(), QStringLiteral("Impressão Condensada"));
    QVERIFY(!child<QCheckBox>(&options, "consolidar")->isEnabled());
    QVERIFY(pagi->isReadOnly());
    // With Impressão Condensada checked it picks codigo_condensado; unchecked, it picks
    // codigo_normal.
    QCOMPARE(options.codigoControle(s), QByteArray("\x1b\x0f"));
    impressao->setChecked(false);
    QCOMPARE(options.codigoControle(s), QByteArray("\x12"));
    tipo->setCurrentIndex(1);
    QVERIFY(options.impressaoTexto());
    // Without a progress, the page callback only writes the page number into pagi.
    options.pageCallback()(7);
    QCOMPARE(pagi->text(), QStringLiteral("7"));
    // With the run's progress: the page is counted there, and "Cancelar"
    // ends the listing.
    test::ScriptedPrompter prompter;
    const auto progress = prompter.progress(QStringLiteral("Relatório"));
    // With a progress, the page is also reported under the listing phase label.
    options.pageCallback(progress.get())(8);
    QCOMPARE(prompter.progressLabels, QStringList{report::OutputPhase::listing()});
    prompter.cancelAt(report::OutputPhase::listing());
    // Once that phase is marked to cancel, the next page throws Cancelled. pagi already shows 9,
    // so the field is updated before the cancel check.
    QVERIFY_THROWS_EXCEPTION(Cancelled, options.pageCallback(progress.get())(9));
    QCOMPARE(pagi->text(), QStringLiteral("9"));
    // Turning the text options off forces graphic printing and locks the combo, even after index 1
    // was chosen.
    options.setOpcoesTextoHabilitadas(false);
    QVERIFY(!options.impressaoTexto());
    QVERIFY(!tipo->isEnabled());
}

QTEST_MAIN(TestListingViewer)
#include "test_listing_viewer.moc"
