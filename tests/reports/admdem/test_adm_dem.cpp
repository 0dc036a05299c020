/*
 * Tests the admissions and dismissals report in its three outputs. AdmDemListing writes a
 * fixed-width text listing, Tqr_adm_dem writes a graphic report to PDF, and the Tfol_adm_dem form
 * collects the options and starts either one. addMay fills a database with May 2004 employees
 * placed on and just outside the period, in another company, and with each kind of dismissal
 * reason; may() gives options for that period. Listing checks compare whole bytes, or the codes
 * that listedCodes pulls from detail lines. Form tests capture runs through ReportCapture and
 * messages through the fixture's prompter, and two tests also run the command-line program and
 * compare its output or refusal with the form's.
 */
#include "core/database.h"
#include "report/report_runner.h"
#include "reports/admdem/adm_dem.h"
#include "reports/admdem/adm_dem_listing.h"
#include "reports/admdem/fol_adm_dem.h"
#include "reports/admdem/qr_adm_dem.h"
#include "tests/reports/support/report_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/requirements.h"
#include "tests/support/report_capture.h"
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
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;
using rh::reports::AdmDem;
using rh::reports::AdmDemListing;
using rh::reports::AdmDemOptions;

namespace {

// Header date of the listings, fixed so the expected bytes do not depend on the day the tests run.
const QDate kToday(2004, 6, 10);

// Parses dd/MM/yyyy; text that is no valid date gives an invalid QDate.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// May 2004: two admissions on the ends of the period, two just outside,
// one of another company; four dismissals with a just-cause reason, a
// reason without just cause, no reason and an unknown reason.
void addMay(Database& db)
{
    // Job 020 belongs to company 001 and job 777 only to company 002, so BRUNO LIMA, of company
    // 001 with job 777, lists a blank title.
    addJobTitle(db, "001", "020", "MOTORISTA", 2);
    addJobTitle(db, "002", "777", "SO DA EMPRESA 2", 0);
    // The last argument marks a reason as just cause (S) or not (N); 01 and 02 give one of each,
    // and code 09 used below has no row.
    addReason(db, "01", "DISPENSA SEM JUSTA CAUSA", "N");
    addReason(db, "02", "DISPENSA POR JUSTA CAUSA - FALTA GRAVE", "S");
    // Adds one employee; a null dismissal or reason leaves that field unset, and the company
    // defaults to 001.
    auto add = [&db](const char* code, const char* name, const char* job, const char* adm, const char* dem = nullptr,
                     const char* reason = nullptr, const char* company = "001") {
        PayrollEmployee e;
        e.company = QString::fromLatin1(company);
        e.code = QString::fromLatin1(code);
        e.name = QString::fromLatin1(name);
        e.job = QString::fromLatin1(job);
        e.admission = d(adm);
        if (dem)
            e.dismissal = d(dem);
        if (reason)
            e.reason = QString::fromLatin1(reason);
        addPayrollEmployee(db, e);
    };
    // Admissions: 31/05 and 01/05 are the two ends of the period, 30/04 and 01/06 fall just
    // outside it, and 000109 is admitted in May but in company 002.
    add("000102", "BRUNO LIMA", "777", "31/05/2004");
    add("000101", "ANA PAULA", "020", "01/05/2004");
    add("000103", "CARLOS ANTES", "020", "30/04/2004");
    add("000104", "DENISE DEPOIS", "020", "01/06/2004");
    add("000109", "OUTRA EMPRESA", "020", "10/05/2004", nullptr, nullptr, "002");
    // Dismissals in May: just cause, without just cause, no reason, and reason 09 with no row;
    // 000110 is dismissed on 01/06, outside the period.
    add("000105", "EDUARDO JUSTA", "020", "01/02/2001", "10/05/2004", "02");
    add("000106", "FABIO SEM JUSTA", "020", "01/02/2001", "15/05/2004", "01");
    add("000107", "GILSON SEM MOTIVO", "020", "01/02/2001", "31/05/2004");
    add("000108", "HELENA MOTIVO 09", "020", "01/02/2001", "01/05/2004", "09");
    add("000110", "IVO DEMITIDO EM JUNHO", "020", "01/02/2001", "01/06/2004", "01");
}

// Options for 01/05/2004 to 31/05/2004; demitidos chooses dismissals over admissions, and every
// other field keeps its default.
AdmDemOptions may(bool demitidos)
{
    AdmDemOptions o;
    o.demitidos = demitidos;
    o.inicio = d("01/05/2004");
    o.fim = d("31/05/2004");
    return o;
}

const QByteArray kCrLf("\r\n");

QByteArray latin(const QString& s)
{
    return s.toLatin1();
}

// The codes of the detail lines of a listing, in order.
QStringList listedCodes(const QByteArray& bytes)
{
    QStringList codes;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray l = line.trimmed();
        // A detail line starts with a six-digit positive code and a space. Header lines fail this
        // test: CODIGO and a date such as 01/05/2004 give 0 from toInt, and the dash rules hold no
        // digits.
        if (l.size() > 7 && l.left(6).toInt() > 0 && l.at(6) == ' ')
            codes << QString::fromLatin1(l.left(6));
    }
    return codes;
}

// The period typed as a clerk would: 01/05/2004 to `to`, Enter after each.
void typePeriodFromMay(QWidget& form, const QString& to)
{
    // com1 and com2 are the period's start and end fields; they take digits only, and Enter moves
    // focus on.
    auto* com1 = child<TDataEdit>(&form, "com1");
    auto* com2 = child<TDataEdit>(&form, "com2");
    typeText(com1, QStringLiteral("01052004"));
    pressEnter(com1);
    typeText(com2, to);
    pressEnter(com2);
}

}  // namespace

class TestAdmDem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void admissionsListingBytes_data() { TestDatabase::addBackendRows(); }
    void admissionsListingBytes();
    void justCause_data();
    void justCause();
    void filtersAndOrders_data();
    void filtersAndOrders();
    void pageBreaks();
    void report();
    void form();
    void cliWritesTheSameListing();
    void reversedRangesRefused_data();
    void reversedRangesRefused();
    void readFailure_data();
    void readFailure();

private:
    // Folder given to listingSession by every test, so listings named from the session land in one
    // place across tests.
    QTemporaryDir dir_;
};

void TestAdmDem::admissionsListingBytes()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addMay(tdb->db());
    const Session s = listingSession(dir_.path());
    // The listing's file name comes from the session's folder, not from the options.
    const QString path = AdmDemListing::fileName(s);
    QCOMPARE(path, QDir(dir_.path()).filePath(QStringLiteral("FOL_ADMIN.608")));
    QList<int> pages;
    QString error;
    // The callback receives each page number as it is finished; the listing has one page here, so
    // it is called once with 1.
    QVERIFY2(AdmDemListing::write(tdb->db(), s, kToday, may(false), path, [&](int p) { pages << p; }, &error),
             qPrintable(error));
    QCOMPARE(pages, QList<int>{1});

    QByteArray expected;
    // The listing opens with a two-byte control sequence before the headers; pageBreaks expects a
    // different one when condensada is false.
    expected += "\x1b\x0f" + kCrLf;
    // Header lines are padded to 131 columns: the 14-character company name, 101 spaces and 16
    // characters on the right; 18 + 103 + 10 for the date line; the 60-character title, 63 spaces
    // and Pag 0001.
    expected += "VIA\xC7\xC3O CENTRAL" + QByteArray(26 + 75, ' ') + "TALMERO SOFTWARE" + kCrLf;
    expected += "FOLHA DE PAGAMENTO" + QByteArray(121 - 18, ' ') + "10/06/2004" + kCrLf;
    expected += "RELATORIO DE ADMITIDOS NO PERIODO DE 01/05/2004 a 31/05/2004" + QByteArray(63, ' ') + "Pag 0001" + kCrLf;
    expected += "CODIGO NOME                                         FUNCAO                          ADMISSAO    "
                "DEMISSAO       MOTIVO DE DEMISSAO" + kCrLf;
    expected += QByteArray(131, '-') + kCrLf;
    // Both ends of the period; the job title of another company is blank.
    expected += "000101 ANA PAULA" + QByteArray(31, ' ') + " 020 MOTORISTA" + QByteArray(21, ' ') + "  01/05/2004"
                + QByteArray(17, ' ') + kCrLf;
    // Detail columns: the code at 0 to 5, the name padded to 40 at 7 to 46, the job code at 48,
    // the title padded to 30 at 52 to 81, and the admission date at 84. The 17 trailing spaces
    // keep the empty dismissal and reason columns, giving 111 characters.
    expected += "000102 BRUNO LIMA" + QByteArray(30, ' ') + " 777 " + QByteArray(30, ' ') + "  31/05/2004"
                + QByteArray(17, ' ') + kCrLf;
    // The page closes with a dash rule, then a form feed on a line of its own.
    expected += QByteArray(131, '-') + kCrLf + "\f" + kCrLf;
    const QByteArray got = readFile(path);
    QCOMPARE(got, expected);
}

void TestAdmDem::justCause_data()
{
    // sem keeps reasons marked N and com keeps those marked S, as the rows below show.
    QTest::addColumn<bool>("sem");
    QTest::addColumn<bool>("com");
    QTest::addColumn<QStringList>("codes");
    // By registration; 000107 has no reason and 000108 an unknown one: they
    // always stay.
    QTest::newRow("both") << true << true << QStringList{"000105", "000106", "000107", "000108"};
    QTest::newRow("com only") << false << true << QStringList{"000105", "000107", "000108"};
    QTest::newRow("sem only") << true << false << QStringList{"000106", "000107", "000108"};
    QTest::newRow("neither") << false << false << QStringList{"000107", "000108"};
}

void TestAdmDem::justCause()
{
    QFETCH(bool, sem);
    QFETCH(bool, com);
    QFETCH(QStringList, codes);
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMay(tdb->db());
    const Session s = listingSession(dir_.path());
    AdmDemOptions o = may(true);
    o.semJustaCausa = sem;
    o.comJustaCausa = com;
    const QString path = dir_.filePath(QStringLiteral("cause.608"));
    QString error;
    // An empty callback is accepted when page numbers are not wanted.
    QVERIFY(AdmDemListing::write(tdb->db(), s, kToday, o, path, {}, &error));
    const QByteArray bytes = readFile(path);
    QCOMPARE(listedCodes(bytes), codes);
    QVERIFY(bytes.contains("RELATORIO DE DEMITIDOS NO PERIODO DE 01/05/2004 a 31/05/2004"));

    // The reason's description is cut with the line at 132 characters; an
    // unknown reason keeps its code without a description.
    for (const QByteArray& line : bytes.split('\n')) {
        // No line passes 132 characters plus the CR that is left when splitting on LF.
        QVERIFY(line.size() <= 133);
        if (line.startsWith("000105")) {
            QCOMPARE(line.size(), 133);   // 132 and the CR
            // Dismissal lines put the admission date at 84, the dismissal date at 96 and the
            // reason code at 108, with its description after it up to column 132; so 02 DISPENSA
            // POR JUSTA CA is exactly 24 characters.
            QCOMPARE(line.mid(84, 10), QByteArray("01/02/2001"));
            QCOMPARE(line.mid(96, 10), QByteArray("10/05/2004"));
            QCOMPARE(line.mid(108, 24), QByteArray("02 DISPENSA POR JUSTA CA"));
        }
        // The unknown reason 09 shows its code alone; no reason leaves the five columns from 106
        // blank.
        if (line.startsWith("000108"))
            QCOMPARE(line.mid(106), QByteArray("  09 \r"));
        if (line.startsWith("000107"))
            QCOMPARE(line.mid(106), QByteArray("     \r"));
    }
}

void TestAdmDem::filtersAndOrders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("codes");
    using O = reports::EmployeeOrder;
    // fields holds the form's range texts in order, and which pair is read depends on the order;
    // the name rows put their bounds at positions 6 and 7.
    QTest::newRow("registration range") << int(O::Registro) << QStringList{"000106", "000107"}
                                        << QStringList{"000106", "000107"};
    // A lower bound of G takes GILSON and HELENA.
    QTest::newRow("name from G") << int(O::Nome) << QStringList{"", "", "", "", "", "", "G", ""}
                                 << QStringList{"000107", "000108"};
    // The upper bound FABIO still takes FABIO SEM JUSTA, so a bound that is a prefix of a name
    // includes that name.
    QTest::newRow("names up to FABIO") << int(O::Nome) << QStringList{"", "", "", "", "", "", "", "FABIO"}
                                       << QStringList{"000105", "000106"};
    // Dismissal-date order: 01/05, 10/05, 15/05, 31/05.
    QTest::newRow("dismissal date") << int(O::Data) << QStringList{} << QStringList{"000108", "000105", "000106", "000107"};
    // Registration bounds given with the name order filter nothing, and all four come out in name
    // order.
    QTest::newRow("fields of other orders are ignored") << int(O::Nome) << QStringList{"000106", "000106"}
                                                        << QStringList{"000105", "000106", "000107", "000108"};
}

void TestAdmDem::filtersAndOrders()
{
    QFETCH(int, order);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, codes);
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMay(tdb->db());
    AdmDemOptions o = may(true);
    o.order = static_cast<reports::EmployeeOrder>(order);
    // rangeFromFields reads only the field texts that belong to the chosen order.
    o.range = reports::rangeFromFields(o.order, fields);
    const QString path = dir_.filePath(QStringLiteral("order.608"));
    QString error;
    QVERIFY(AdmDemListing::write(tdb->db(), listingSession(dir_.path()), kToday, o, path, {}, &error));
    QCOMPARE(listedCodes(readFile(path)), codes);
}

void TestAdmDem::pageBreaks()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "020", "MOTORISTA", 2);
    // 120 admissions inside the period, enough for three pages.
    for (int i = 1; i <= 120; ++i) {
        PayrollEmployee e;
        e.code = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        e.name = QStringLiteral("EMPREGADO %1").arg(i);
        e.admission = d("15/05/2004");
        addPayrollEmployee(db, e);
    }
    AdmDemOptions o = may(false);
    // In normal print a page holds 56 detail lines: 120 = 56 + 56 + 8.
    o.condensada = false;
    const QString path = dir_.filePath(QStringLiteral("pages.608"));
    QList<int> pages;
    QString error;
    QVERIFY(AdmDemListing::write(db, listingSession(dir_.path()), kToday, o, path, [&](int p) { pages << p; }, &error));
    QCOMPARE(pages, (QList<int>{1, 2, 3}));
    // Pages end with a form-feed line; each starts with the normal print codes.
    const QList<QByteArray> parts = readFile(path).split('\f');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(3), kCrLf);
    const QList<int> perPage{56, 56, 8};
    for (int p = 0; p < 3; ++p) {
        QByteArray page = parts.at(p);
        if (p > 0) {
            // Each later page begins with the CR LF that followed the previous form feed, so it is
            // stripped before checking the opening bytes.
            QVERIFY(page.startsWith(kCrLf));
            page = page.mid(2);
        }
        QVERIFY(page.startsWith("\x1b\x12\r\n"));
        // Page numbers are four digits, zero-filled: Pag 0001 to Pag 0003.
        QVERIFY(page.contains(latin(QStringLiteral("Pag %1").arg(p + 1, 4, 10, QLatin1Char('0')))));
        QCOMPARE(listedCodes(page).size(), perPage.at(p));
    }
}

void TestAdmDem::report()
{
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMay(tdb->db());
    const Session s = listingSession(dir_.path());
    AdmDemOptions o = may(true);
    o.comJustaCausa = false;
    // With comJustaCausa off, EDUARDO JUSTA (reason 02, marked S) drops out.
    Tqr_adm_dem qr(s, kToday, o);
    qr.select(tdb->db());
    const QString pdf = dir_.filePath(QStringLiteral("admdem.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("DEMITIDOS NO PERIODO DE 01/05/2004 a 31/05/2004")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("VIAÇÃO CENTRAL")));
    // The header shows the company name without a company-code prefix.
    QVERIFY(!text.contains(QStringLiteral("001 - ")));
    QVERIFY(text.contains(QStringLiteral("MOTIVO DE DEMISSAO")));
    QVERIFY(text.contains(QStringLiteral("01 DISPENSA SEM JUSTA CAUSA")));
    QVERIFY(text.contains(QStringLiteral("GILSON SEM MOTIVO")));
    // The just-cause dismissal is left out, as in the listing.
    QVERIFY(!text.contains(QStringLiteral("EDUARDO JUSTA")));
    // The unknown reason prints nothing after the dismissal date.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("HELENA MOTIVO 09\\s+MOTORISTA\\s+01/02/2001\\s+01/05/2004\\s*\n"))));
    QVERIFY(text.contains(QStringLiteral("Fim de Relatório")));
    // Rows follow registration order: FABIO 000106, GILSON 000107, HELENA 000108.
    const int f = text.indexOf(QStringLiteral("FABIO")), g = text.indexOf(QStringLiteral("GILSON")),
              h = text.indexOf(QStringLiteral("HELENA"));
    QVERIFY(f > 0 && f < g && g < h);
}

void TestAdmDem::form()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    addMay(f.db());
    f.session = listingSession(dir_.path());
    Tfol_adm_dem form(f.ctx());
    QTemporaryDir out;
    // ReportCapture records listings, report runs, PDFs and errors in place of viewers and
    // printers, and writes into out.
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QStringList& listings = capture->listings;
    form.show();
    QApplication::processEvents();
    auto* com1 = child<TDataEdit>(&form, "com1");
    auto* com2 = child<TDataEdit>(&form, "com2");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    auto* imprimir = child<QPushButton>(&form, "Imprimir");
    auto* o5 = child<QRadioButton>(&form, "o5");
    auto* mot1 = child<QCheckBox>(&form, "mot1");
    QVERIFY(com1->hasFocus());
    // A picture of the form for a look by eye (RH_GRAB_DIR=folder).
    if (qEnvironmentVariableIsSet("RH_GRAB_DIR"))
        form.grab().save(qEnvironmentVariable("RH_GRAB_DIR") + QStringLiteral("/fol_adm_dem.png"));
    // Both buttons stay disabled until a full period is typed, and the just-cause boxes appear
    // only for dismissals.
    QVERIFY(!visualizar->isEnabled() && !imprimir->isEnabled());
    QVERIFY(!mot1->isVisible());
    // While admissions are chosen, the fifth order names the admission date.
    QCOMPARE(o5->text(), QStringLiteral("Data Admissão"));

    typeText(com1, QStringLiteral("01052004"));
    pressEnter(com1);
    QVERIFY(com2->hasFocus());
    QVERIFY(!visualizar->isEnabled());
    typeText(com2, QStringLiteral("31052004"));
    pressEnter(com2);
    QVERIFY(visualizar->isEnabled() && imprimir->isEnabled());

    // Dismissals: the just-cause boxes appear and the fifth order follows.
    child<QRadioButton>(&form, "tipo2")->click();
    QVERIFY(mot1->isVisible());
    QCOMPARE(o5->text(), QStringLiteral("Data Demissão"));
    // After this click the options carry semJustaCausa on and comJustaCausa off.
    child<QCheckBox>(&form, "mot2")->click();

    // An order enables its fields only; the cost centre fills on the left.
    auto* f1 = child<TTextEdit>(&form, "f1");
    auto* f3 = child<TTextEdit>(&form, "f3");
    auto* f7 = child<TTextEdit>(&form, "f7");
    // Each order radio enables only its own range fields: at start f1 is enabled, o1 moves that to
    // f3, and o4 moves it to f7.
    QVERIFY(f1->isEnabled() && !f3->isEnabled() && !f7->isEnabled());
    child<QRadioButton>(&form, "o1")->click();
    QVERIFY(!f1->isEnabled() && f3->isEnabled());
    focusOn(f3);
    typeText(f3, QStringLiteral("201"));
    pressEnter(f3);
    // The cost centre is zero-filled on the left to seven digits: 201 becomes 0000201.
    QCOMPARE(f3->text(), QStringLiteral("0000201"));
    child<QRadioButton>(&form, "o4")->click();
    // Leaving an order clears its fields as well as disabling them.
    QVERIFY(f3->text().isEmpty() && !f3->isEnabled() && f7->isEnabled());

    // Text print: the listing of the form's choices, then the viewer.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(1);
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(listings.size(), 1);
    QCOMPARE(listings.first(), AdmDemListing::fileName(f.session));
    QCOMPARE(capture->listingRuns, QList<bool>{true});
    const QByteArray formBytes = readFile(listings.first());
    // Name order with just cause off: FABIO, GILSON, HELENA.
    QCOMPARE(listedCodes(formBytes), (QStringList{"000106", "000107", "000108"}));
    AdmDemOptions o = form.options();
    QVERIFY(o.demitidos && o.semJustaCausa && !o.comJustaCausa);
    QCOMPARE(o.order, reports::EmployeeOrder::Nome);
    // "Cancelar" on another listing: the listing written before stays whole.
    child<QRadioButton>(&form, "o3")->click();
    // Cancelling at the listing phase must leave the earlier listing unchanged byte for byte, even
    // though this run uses another order.
    f.prompter.cancelAt(report::OutputPhase::listing());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 1);
    QCOMPARE(listings.size(), 1);
    QCOMPARE(readFile(listings.first()), formBytes);
    // Graphic print: the report, printed at once.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(0);
    QTest::mouseClick(imprimir, Qt::LeftButton);
    QCOMPARE(capture->runs, QList<bool>{false});
    // The graphic run's PDF must reach the end-of-report line.
    QVERIFY(pdfText(capture->pdfs.last()).contains(QStringLiteral("Fim de Relatório")));
    // Cancelled while its pages go to the printer: no message.
    f.prompter.cancelAt(report::OutputPhase::printing());
    QTest::mouseClick(imprimir, Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 2);
    QVERIFY(capture->lastError.isEmpty());
    QCOMPARE(f.prompter.texts(), QStringList());
}

void TestAdmDem::cliWritesTheSameListing()
{
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addMay(db);
    // Prepares a login file for the command-line program on the same database; an empty path means
    // it could not.
    const QString ini = prepareCliLogin(db, tdb->baseDir(), tdb->settings());
    QVERIFY(!ini.isEmpty());
    const QString text = dir_.filePath(QStringLiteral("cli.608"));
    // Command-line options matching the form's choices: dismissals, May, just cause off, name
    // order, normal print, text output.
    const QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "admdem",
                                         "--kind", "dismissed", "--from", "01/05/2004", "--to", "31/05/2004",
                                         "--no-with-cause", "--order", "nome", "--normal", "--text", text},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));

    Session s = listingSession(dir_.path());
    // --normal prints with the session's normal code, so the listing written in process is given
    // the same code for the comparison.
    s.codigo_normal = QByteArray("\x1b\x12");
    AdmDemOptions o = may(true);
    o.comJustaCausa = false;
    o.order = reports::EmployeeOrder::Nome;
    o.condensada = false;
    const QString mine = dir_.filePath(QStringLiteral("mine.608"));
    QString error;
    // Uses the current date rather than kToday, matching the date the program stamps in its
    // header.
    QVERIFY(AdmDemListing::write(db, s, QDate::currentDate(), o, mine, {}, &error));
    QCOMPARE(readFile(text), readFile(mine));

    // A date that is no date is refused before anything is read.
    const QString bad = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "admdem",
                                         "--kind", "admitted", "--from", "31/02/2004", "--to", "31/05/2004", "--text",
                                         text},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    // 31/02/2004 is no valid date, so the program fails with the date message.
    QVERIFY(bad.startsWith(QStringLiteral("<failed")));
    QVERIFY2(bad.contains(QStringLiteral("Data informada, incoerente...")), qPrintable(bad));
}

void TestAdmDem::reversedRangesRefused_data()
{
    QTest::addColumn<QString>("order");   // the order button, empty for the default
    QTest::addColumn<QStringList>("fields");   // field name, text, field name, text
    QTest::addColumn<QString>("dateTo");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("cli");
    // Each row gives a reversed range, the message the form shows, the field that must take focus,
    // and the command-line options for the same case.
    QTest::newRow("dates") << QString() << QStringList() << QStringLiteral("30042004")
                           << QStringLiteral("Data final anterior à inicial") << QStringLiteral("com2")
                           << QStringList{"--to", "30/04/2004"};
    // Registration 200 to 100 in the default order; the command line takes the codes without
    // leading zeros.
    QTest::newRow("registration") << QString() << QStringList{"f1", "000200", "f2", "000100"}
                                  << QStringLiteral("31052004") << QStringLiteral("Registro final menor que o inicial")
                                  << QStringLiteral("f2") << QStringList{"--to", "31/05/2004", "--f1", "200", "--f2", "100"};
    QTest::newRow("name") << QStringLiteral("o4") << QStringList{"f7", "SILVA", "f8", "ABREU"} << QStringLiteral("31052004")
                          << QStringLiteral("Nome final anterior ao inicial") << QStringLiteral("f8")
                          << QStringList{"--to", "31/05/2004", "--order", "nome", "--f7", "SILVA", "--f8", "ABREU"};
}

void TestAdmDem::reversedRangesRefused()
{
    QFETCH(QString, order);
    QFETCH(QStringList, fields);
    QFETCH(QString, dateTo);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, cli);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    addMay(f.db());
    f.session = listingSession(dir_.path());
    Tfol_adm_dem form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    form.show();
    QApplication::processEvents();
    typePeriodFromMay(form, dateTo);
    if (!order.isEmpty())
        child<QRadioButton>(&form, order)->click();
    // fields holds name and text pairs; setText places each bound without typing.
    for (int i = 0; i + 1 < fields.size(); i += 2)
        child<TTextEdit>(&form, fields.at(i))->setText(fields.at(i + 1));
    QTest::mouseClick(child<QPushButton>(&form, "Visualizar"), Qt::LeftButton);
    // A refused range starts no run and writes no listing.
    QVERIFY(capture->runs.isEmpty() && capture->listings.isEmpty());
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QVERIFY(form.focusWidget());
    // Focus goes to the field to correct: com2 for dates, otherwise the upper bound.
    QCOMPARE(form.focusWidget()->objectName(), focus);

    // rh-cli refuses the same range with status 2, before anything is read.
    RH_REQUIRE(rhCli());
    // The same case through the command line: exit status 2, the message first on standard error,
    // and no file created.
    const QString program = rhCliPath();
    const QString ini = prepareCliLogin(f.db(), f.database().baseDir(), f.database().settings());
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
    p.setProcessEnvironment(e);
    p.start(program, QStringList{"--config", ini, "--company", "1", "--user", "admin", "report", "admdem", "--kind",
                                 "admitted", "--from", "01/05/2004", "--text", dir_.filePath(QStringLiteral("rev.608"))}
                         + cli);
    // Waits up to sixty seconds for the program to end.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(QString::fromUtf8(p.readAllStandardError()).startsWith(message), qPrintable(message));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("rev.608"))));
}

void TestAdmDem::readFailure_data()
{
    // Both kinds must fail the same way once the table is gone.
    QTest::addColumn<int>("kind");   // tipo_imp: 0 graphic, 1 text
    QTest::newRow("report") << 0;
    QTest::newRow("listing") << 1;
}

// Rows the database cannot read: the system's message and nothing shown,
// the listing written before left as it was.
void TestAdmDem::readFailure()
{
    QFETCH(int, kind);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    addMay(f.db());
    f.session = listingSession(dir_.path());
    Tfol_adm_dem form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    form.show();
    QApplication::processEvents();
    typePeriodFromMay(form, QStringLiteral("31052004"));
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(1);
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(capture->listings.size(), 1);
    const QByteArray before = readFile(capture->listings.first());
    QVERIFY(!before.isEmpty());

    // Dropping FOLFUNCI makes the next read fail, whichever kind is chosen.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(kind);
    f.db().exec(QStringLiteral("DROP TABLE FOLFUNCI"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // One message, no report run, and the listing from before left unchanged.
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Não foi possível ler os dados do relatório.")});
    QCOMPARE(capture->listings.size(), 1);
    QVERIFY(capture->runs.isEmpty());
    QCOMPARE(readFile(capture->listings.first()), before);
}

QTEST_MAIN(TestAdmDem)
#include "test_adm_dem.moc"
