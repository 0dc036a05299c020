/*
 * Drives the provision selection form end to end against a seeded SQLite database. FormFixture
 * supplies the database, the session and a scripted prompter that records messages and cancels on
 * request. ReportCapture records each graphic run, text listing and PDF the form produces, and the
 * slots reach the form's widgets by object name. One slot compares the form's text listing byte
 * for byte with the command-line program's output for the same options. Another reads the PDFs
 * back as text, and a data-driven slot cancels the run in each progress phase and checks what is
 * left behind.
 */
#include "core/database.h"
#include "provision_fixtures.h"
#include "reports/provision/fol_provisao.h"
#include "report/report_runner.h"
#include "reports/provision/provision_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/fixtures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/report_capture.h"
#include "tests/support/requirements.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;
using rh::provision::ProvisionRun;

namespace {

QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

QByteArray readFile(const QString& path)
{
    // A missing or unreadable file yields an empty array, so the comparison fails instead of the
    // test stopping.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Company 001 with its allowance parameter, the 2025 tables and six
// employees in two cost centres, one of them hourly in a cost centre
// without monthly hours.
void addPayroll(Database& db)
{
    addProvisionCodes(db);
    // A table in force from 01/01/2025 covers the 30/06/2025 reference used by every slot.
    addTaxTable(db, QStringLiteral("001"), d("01/01/2025"));
    // The padded value is what the form must trim before it shows "S" on its allowance label.
    setAllowance(db, QStringLiteral("001"), QStringLiteral(" S "));
    setAllowance(db, QStringLiteral("002"), QStringLiteral(""));
    // CELSO has no hours problem, but DORA's cost centre 3030000 has no hours, so her hourly pay
    // lists as zeros. EDUARDO is admitted ten days before the reference and has no avos yet.
    // BEATRIZ reaches 40 avos, which lists without amounts.
    const struct { const char* code; const char* name; const char* cc; const char* adm; int basis; const char* sat; } rows[] = {
        {"000101", "ZELIA MOTA", "1010000", "30/06/2024", 2, "3000.00"},
        {"000102", "ARMANDO COSTA", "1010000", "15/01/2025", 2, "2400.00"},
        {"000103", "BEATRIZ LIMA", "2020000", "28/02/2022", 2, "1800.00"},
        {"000104", "CELSO DIAS", "2020000", "10/03/2025", 1, "80.00"},
        {"000105", "DORA NUNES", "3030000", "01/08/2024", 0, "15.00"},
        {"000106", "EDUARDO REIS", "2020000", "20/06/2025", 2, "5000.00"},
    };
    // Fields not set here keep the PayrollRow defaults, so every employee belongs to company 001
    // with job 020 and condition 01.
    for (const auto& r : rows) {
        PayrollRow e;
        e.code = QString::fromLatin1(r.code);
        e.name = QString::fromLatin1(r.name);
        e.costCentre = QString::fromLatin1(r.cc);
        e.admission = d(r.adm);
        e.basis = r.basis;
        e.salary = QString::fromLatin1(r.sat);
        addPayrollEmployee(db, e);
    }
}

Session provisionSession(const QString& folder)
{
    // The text listing is written as FOL_<user>.333 in pasta_relatorios and opens with the
    // condensed code set here. Both are checked in textListingMatchesCli.
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    s.usuario = QStringLiteral("ADMIN");
    s.pasta_relatorios = folder;
    s.codigo_normal = QByteArray("\x1b\x12");
    s.codigo_condensado = QByteArray("\x1b\x0f");
    return s;
}

}  // namespace

// The selection form: defaults, dependencies between its options, the
// allowance label, the vacation-kind check; a text run from the form
// against rh-cli's; the banded report of both kinds.
class TestProvisionForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void optionsAndKeyboard();
    void textListingMatchesCli();
    void graphicReports();
    void cancelInEveryPhase_data();
    void cancelInEveryPhase();

private:
    // This is a single folder, alive for the whole test object, that receives the text listings of
    // the slots that do not make their own.
    QTemporaryDir dir_;
};

void TestProvisionForm::initTestCase()
{
    RH_REQUIRE(pdfTools());
}

void TestProvisionForm::optionsAndKeyboard()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, d("15/07/2025"));
    QVERIFY(f.ok());
    addPayroll(f.db());
    f.session = provisionSession(dir_.path());
    Tfol_provisao form(f.ctx());
    // The form stays above other windows without blocking them.
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!form.isModal());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    // Graphic runs and text listings are counted together, so a refused click that produced either
    // would show up.
    const auto runs = [&capture] { return capture->runs.size() + capture->listings.size(); };
    form.show();
    QApplication::processEvents();
    // RH_FORM_SHOTS=DIR keeps a picture of the form for a look by eye.
    if (qEnvironmentVariableIsSet("RH_FORM_SHOTS"))
        form.grab().save(QDir(qEnvironmentVariable("RH_FORM_SHOTS")).filePath(QStringLiteral("fol_provisao.png")));
    // Nothing overlaps: every field lies inside its group and the groups apart.
    const QList<QWidget*> groups = form.findChildren<QWidget*>(QRegularExpression(QStringLiteral(
        "^(referencia|empresas|ordem|filtro|relatorio|exibir|impressao_grupo)$")));
    // All seven named groups must be found. Then every pair is checked for intersecting
    // geometries, each pair in both orders.
    QCOMPARE(groups.size(), 7);
    for (QWidget* a : groups)
        for (QWidget* b : groups)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + u' ' + b->objectName()));

    auto* com = child<TDataEdit>(&form, "com");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    auto* abono = child<QLabel>(&form, "abono");
    auto* o2 = child<QRadioButton>(&form, "o2");
    auto* o4 = child<QRadioButton>(&form, "o4");
    auto* relat2 = child<QRadioButton>(&form, "relat2");
    auto* ferias1 = child<QCheckBox>(&form, "ferias1");
    auto* ferias2 = child<QCheckBox>(&form, "ferias2");
    auto* tipo = child<QComboBox>(&form, "tipo_imp");
    // These are the state before a date is entered: focus on the date, buttons off, order o2, the
    // Férias report with both kinds, graphic printing, and the allowance label hidden.
    QVERIFY(com->hasFocus());
    QVERIFY(!visualizar->isEnabled());
    QVERIFY(o2->isChecked() && o4->isEnabled());
    QVERIFY(child<QRadioButton>(&form, "relat1")->isChecked());
    QVERIFY(ferias1->isChecked() && ferias2->isChecked() && ferias1->isVisible());
    QVERIFY(child<QCheckBox>(&form, "deduz")->isChecked());
    QVERIFY(child<QCheckBox>(&form, "ativos")->isChecked());
    QVERIFY(child<QCheckBox>(&form, "ex1")->isChecked());
    QVERIFY(!child<QCheckBox>(&form, "ex2")->isChecked());
    QVERIFY(child<QCheckBox>(&form, "ex3")->isChecked());
    QVERIFY(!child<QCheckBox>(&form, "consolidar")->isEnabled());
    QVERIFY(child<QCheckBox>(&form, "impressao")->isChecked());
    QCOMPARE(tipo->currentText(), QStringLiteral("Impressão Gráfica"));
    QVERIFY(!abono->isVisible());

    // Leaving the date reads the allowance parameter and enables the buttons;
    // Enter moves on to the company, then the order.
    typeText(com, QStringLiteral("30062025"));
    pressEnter(com);
    QCOMPARE(com->text(), QStringLiteral("30/06/2025"));
    QCOMPARE(abono->text(), QStringLiteral("S"));
    QVERIFY(visualizar->isEnabled());
    QVERIFY(child<QComboBox>(&form, "todas_as_empresas")->hasFocus());

    // Cost centres fill with zeros on the right.
    auto* ci = child<TTextEdit>(&form, "ci");
    focusOn(ci);
    typeText(ci, QStringLiteral("2"));
    pressEnter(ci);
    QCOMPARE(ci->text(), QStringLiteral("2000000"));
    auto* cf = child<TTextEdit>(&form, "cf");
    QVERIFY(cf->hasFocus());
    // A final cost centre below the initial one is refused, the focus on it.
    typeText(cf, QStringLiteral("1"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // The click is refused before any run, and the prompter holds exactly this message.
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Centro de custo final menor que o inicial")});
    // QTRY_VERIFY polls because the focus may come back to the field only through the event loop.
    QTRY_VERIFY(cf->hasFocus());
    QCOMPARE(runs(), 0);
    cf->clear();
    // The field and the recorded messages are cleared so that the later checks see only their own.
    f.prompter.clear();

    // "Avos (decrescente)" is for the graphic kind only.
    o4->setChecked(true);
    // Index 1 is the text listing. Choosing it disables the avos order and moves a checked o4 back
    // to o2.
    tipo->setCurrentIndex(1);
    QVERIFY(!o4->isEnabled());
    QVERIFY(o2->isChecked());
    tipo->setCurrentIndex(0);
    QVERIFY(o4->isEnabled());

    // The vacation kinds belong to "Férias".
    relat2->setChecked(true);
    // Choosing the 13th-salary report hides both vacation-kind checks.
    QVERIFY(!ferias1->isVisible() && !ferias2->isVisible());
    child<QRadioButton>(&form, "relat1")->setChecked(true);
    QVERIFY(ferias1->isVisible());

    // Neither kind: the message, the focus on "Férias Vencidas", no run.
    ferias1->setChecked(false);
    ferias2->setChecked(false);
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Indique o tipo de Férias (vencidas e/ou proporcionais)")});
    QVERIFY(ferias1->hasFocus());
    QCOMPARE(runs(), 0);
    // The refusal comes before any row is written to FOLFERIAS_TEMP.
    QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFERIAS_TEMP")).toInt(), 0);
    ferias2->setChecked(true);
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // Only the kind check was failing, and the range is now 2000000 with no end, so one graphic
    // run follows.
    QCOMPARE(runs(), 1);
    // The progress bar went through every employee read.
    auto* status = child<QProgressBar>(&form, "status");
    QCOMPARE(status->value(), status->maximum());
    QCOMPARE(status->maximum(), 4);   // cost centres 2000000 and above, admitted by the date

    // A new activation clears the date and the range, the options stay.
    form.hide();
    form.show();
    QApplication::processEvents();
    QVERIFY(com->text().trimmed() == QStringLiteral("/  /") || com->isEmptyDate());
    QVERIFY(ci->text().isEmpty());
    QVERIFY(!ferias1->isChecked());
    QVERIFY(!visualizar->isEnabled());
}

void TestProvisionForm::textListingMatchesCli()
{
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    // The fixture uses today's date because the command-line program runs outside the fixture.
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate::currentDate());
    QVERIFY(f.ok());
    Database& db = f.db();
    addPayroll(db);
    // The command-line program logs in and builds its header from the company, user and general
    // parameters in the database, since it has no form session.
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addUser(db, QStringLiteral("ADMIN"), QStringLiteral("Administrador"), QStringLiteral("00000ADMIN"));
    setGeneralParams(db, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QString());
    f.session = provisionSession(dir_.path());
    Tfol_provisao form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QStringList& listings = capture->listings;
    form.show();
    QApplication::processEvents();
    auto* com = child<TDataEdit>(&form, "com");
    typeText(com, QStringLiteral("30062025"));
    pressEnter(com);
    // These choices are a text listing, ex2 checked, order o1, printed with Imprimir. The
    // command-line run below uses the matching options so that the bytes can be compared.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(1);
    child<QCheckBox>(&form, "ex2")->setChecked(true);
    child<QRadioButton>(&form, "o1")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&form, "Imprimir"), Qt::LeftButton);
    QCOMPARE(f.prompter.texts(), QStringList());
    QCOMPARE(listings.size(), 1);
    // The listing lands in the session folder, named after the user.
    QCOMPARE(listings.at(0), QDir(dir_.path()).filePath(QStringLiteral("FOL_ADMIN.333")));
    QCOMPARE(capture->listingRuns, QList<bool>{false});
    const QByteArray fromForm = readFile(listings.at(0));
    QVERIFY(fromForm.startsWith("\x1b\x0f\r\nVIA\xc7\xc3O CENTRAL"));
    // Listed: ZELIA (12 avos), ARMANDO (5), BEATRIZ (40, no amounts), CELSO
    // (3), DORA (10, hourly without hours: zeros); EDUARDO is not due yet.
    QVERIFY(fromForm.contains("000101 ZELIA MOTA"));
    // A 40-avos employee's line ends after the avos and a space, followed by CRLF.
    QVERIFY(fromForm.contains("000103 BEATRIZ LIMA                   MOTORISTA  28/02/2022  40 \r\n"));
    QVERIFY(fromForm.contains("000105 DORA NUNES                     MOTORISTA  01/08/2024  10 "
                              "      0.00       0.00       0.00        0.00       0.00       0.00\r\n"));
    QVERIFY(!fromForm.contains("EDUARDO"));
    QVERIFY(fromForm.contains("TOTAL DO CENTRO DE CUSTO 2020000"));

    // An empty path means the command-line configuration could not be written from the fixture's
    // database settings.
    const QString ini = writeCliConfig(f.database().baseDir(), f.database().settings());
    QVERIFY(!ini.isEmpty());
    const QString text = QDir(dir_.path()).filePath(QStringLiteral("cli.333"));
    const QStringList common{"--config", ini, "--company", "1", "--user", "admin", "report", "provisao"};
    // The password goes through the environment. runProgram's output starting with "<failed" marks
    // a failed run.
    const QString said = runProgram(cli, common + QStringList{"--ref", "30/06/2025", "--order", "ccreg", "--cc-totals", "--text", text},
                                    {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(!said.startsWith(QStringLiteral("<failed")), qPrintable(said));
    // The listing is compared byte for byte, including the printer codes and line ends.
    QCOMPARE(readFile(text), fromForm);

    // A reversed cost-centre range is refused before anything is written.
    const QString reversed = runProgram(cli, common + QStringList{"--ref", "30/06/2025", "--cc-from", "2", "--cc-to", "1",
                                                           "--text", dir_.filePath(QStringLiteral("rev.333"))},
                                 {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(reversed.contains(QStringLiteral("Centro de custo final menor que o inicial")), qPrintable(reversed));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("rev.333"))));

    // The avos order is refused for the text listing.
    QVERIFY(runProgram(cli, common + QStringList{"--ref", "30/06/2025", "--order", "avos", "--text", text},
                {QStringLiteral("RH_PASSWORD=admin")})
                .startsWith(QStringLiteral("<failed")));
}

void TestProvisionForm::graphicReports()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, d("15/07/2025"));
    QVERIFY(f.ok());
    addPayroll(f.db());
    f.session = provisionSession(dir_.path());
    Tfol_provisao form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QList<bool>& runs = capture->runs;
    form.show();
    QApplication::processEvents();
    auto* com = child<TDataEdit>(&form, "com");
    typeText(com, QStringLiteral("30062025"));
    pressEnter(com);
    child<QRadioButton>(&form, "o4")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&form, "Visualizar"), Qt::LeftButton);
    // Visualizar records true in runs, and Imprimir records false below.
    QCOMPARE(runs, QList<bool>{true});
    QString text = pdfText(capture->pdfs.last());
    QVERIFY2(text.contains(QStringLiteral("001 - VIAÇÃO CENTRAL")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Provisão de Férias Vencidas e Proporcionais - Referência: 30/06/2025")));
    QVERIFY(text.contains(QStringLiteral("Talmero Software")));
    QVERIFY(QRegularExpression(QStringLiteral("VLR BRUTO\\s+1/3\\s+ABONO\\s+INSS\\s+IRRF\\s+LÍQUIDO")).match(text).hasMatch());
    // Highest avos first: ZELIA 12, DORA 10, ARMANDO 5, CELSO 3; BEATRIZ's 40
    // avos have no amounts and no row.
    const qsizetype zelia = text.indexOf(QStringLiteral("ZELIA")), dora = text.indexOf(QStringLiteral("DORA")),
                    armando = text.indexOf(QStringLiteral("ARMANDO")), celso = text.indexOf(QStringLiteral("CELSO"));
    // ZELIA must appear after the header text, at a positive index, and then in descending avos
    // order.
    QVERIFY2(zelia > 0 && zelia < dora && dora < armando && armando < celso, qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("BEATRIZ")));
    // 3000.00 a month, 12 avos, allowance: 3000 + 1000 + 1000, INSS 330.00
    // (capped at 3000.00 x 11 %), IRRF 0 (above the last limit): net 4,670.00.
    QVERIFY2(QRegularExpression(QStringLiteral("000101\\s+ZELIA MOTA\\s+MOTORISTA\\s+30/06/2024\\s+12\\s+3,000.00\\s+1,000.00"
                                               "\\s+1,000.00\\s+330.00\\s+0.00\\s+4,670.00"))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));

    // The 13th salary shows its own report: gross, INSS, IRRF and net, no
    // third and no allowance.
    child<QRadioButton>(&form, "relat2")->setChecked(true);
    // The 13th-salary report is printed in o1 order rather than by avos.
    child<QRadioButton>(&form, "o1")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&form, "Imprimir"), Qt::LeftButton);
    QCOMPARE(runs, QList<bool>({true, false}));
    text = pdfText(capture->pdfs.last());
    QVERIFY(text.contains(QStringLiteral("Provisão de 13º Salário - Referência: 30/06/2025")));
    // "PROVISÃO" stands centred above the four amount columns.
    QVERIFY(text.contains(QStringLiteral("PROVISÃO")));
    QVERIFY2(QRegularExpression(QStringLiteral("AVOS\\s+VLR BRUTO\\s+INSS\\s+IRRF\\s+LÍQUIDO")).match(text).hasMatch(),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("1/3")));
    QVERIFY(!text.contains(QStringLiteral("ABONO")));
    QVERIFY(text.contains(QStringLiteral("BEATRIZ LIMA")));   // 6 avos of 13th salary
    // 3000.00 a month, 6 avos: 1,500.00 gross, INSS 9 % (135.00), IRRF 15 %
    // of 1,365.00 less 150.00 (54.75): net 1,310.25.
    QVERIFY2(QRegularExpression(QStringLiteral("ZELIA MOTA\\s+MOTORISTA\\s+30/06/2024\\s+6\\s+1,500.00\\s+135.00"
                                               "\\s+54.75\\s+1,310.25"))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
    // Both employees are in cost centre 1010000, and ZELIA has the lower code.
    QVERIFY(text.indexOf(QStringLiteral("ZELIA")) < text.indexOf(QStringLiteral("ARMANDO")));
    QCOMPARE(f.prompter.texts(), QStringList());
}

void TestProvisionForm::cancelInEveryPhase_data()
{
    // text selects the listing print type and visualizar selects the button. phase is where the
    // prompter cancels, and seen is every progress label expected up to and including that phase.
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("visualizar");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QStringList>("seen");
    const QString read = ProvisionRun::readingPhase(), computed = ProvisionRun::computingPhase(),
                  written = ProvisionRun::writingPhase();
    QTest::newRow("reading") << true << true << read << QStringList{read};
    QTest::newRow("computing") << true << false << computed << QStringList{read, computed};
    QTest::newRow("writing the rows") << false << true << written << QStringList{read, computed, written};
    // Only text listings pass through the listing phase. Graphic output passes through layOut when
    // previewed and printing when sent with Imprimir.
    QTest::newRow("writing the listing") << true << false << report::OutputPhase::listing()
                                         << QStringList{read, computed, written, report::OutputPhase::listing()};
    QTest::newRow("laying out pages") << false << true << report::OutputPhase::layOut()
                                      << QStringList{read, computed, written, report::OutputPhase::layOut()};
    QTest::newRow("printing") << false << false << report::OutputPhase::printing()
                              << QStringList{read, computed, written, report::OutputPhase::printing()};
}

// "Cancelar" in any phase ends the run quietly: one window followed it
// through its phases, the previous listing stays as it was, no PDF is left
// and the form's own counters moved as far as the run went.
void TestProvisionForm::cancelInEveryPhase()
{
    QFETCH(bool, text);
    QFETCH(bool, visualizar);
    QFETCH(QString, phase);
    QFETCH(QStringList, seen);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, d("15/07/2025"));
    QVERIFY(f.ok());
    addPayroll(f.db());
    QTemporaryDir folder;
    f.session = provisionSession(folder.path());
    // A listing with known content is written first, so a cancelled run that touched it would be
    // caught.
    const QString earlier = QDir(folder.path()).filePath(QStringLiteral("FOL_ADMIN.333"));
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("listagem anterior");
    }
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    Tfol_provisao form(f.ctx());
    form.show();
    QApplication::processEvents();
    auto* com = child<TDataEdit>(&form, "com");
    typeText(com, QStringLiteral("30062025"));
    pressEnter(com);
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(text ? 1 : 0);
    // The prompter answers Cancelar when its progress label reaches this phase.
    f.prompter.cancelAt(phase);
    QTest::mouseClick(child<QPushButton>(&form, visualizar ? "Visualizar" : "Imprimir"), Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 1);
    // All phases share one progress window, titled with the form's title.
    QCOMPARE(f.prompter.progressTitles, QStringList{form.windowTitle()});
    QCOMPARE(f.prompter.progressLabels, seen);
    QCOMPARE(f.prompter.texts(), QStringList());
    QCOMPARE(readFile(earlier), QByteArray("listagem anterior"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"FOL_ADMIN.333"});
    QVERIFY(capture->listings.isEmpty());
    QVERIFY(capture->lastError.isEmpty());
    // The capture folder must stay empty, so no PDF is left behind.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    auto* status = child<QProgressBar>(&form, "status");
    // The progress bar moves once an employee has been read, so only a cancel while reading leaves
    // it at zero.
    QCOMPARE(status->value() > 0, phase != ProvisionRun::readingPhase());
    if (phase == report::OutputPhase::listing() || phase == report::OutputPhase::layOut())
        QCOMPARE(child<QLineEdit>(&form, "pagi")->text(), QStringLiteral("1"));
    // Rows are kept only by a run that wrote them whole.
    const int rows = f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFERIAS_TEMP")).toInt();
    // The rows were written whole only if the writing phase was reached and the cancel came in a
    // later phase.
    const bool afterTheRows = seen.contains(ProvisionRun::writingPhase()) && phase != ProvisionRun::writingPhase();
    QCOMPARE(rows > 0, afterTheRows);
}

// The form needs a full application object, unlike the calculation tests.
QTEST_MAIN(TestProvisionForm)
#include "test_provision_form.moc"
