/*
 * Tests the attendance-by-occurrence report in its three outputs: the fixed-width text listing,
 * the graphic PDF report, the entry form, and a command-line run that must write the same listing.
 * Most tests load one March data set through addMarch, then build options with march and compare
 * the bytes written by writeListing. A fixed clock keeps the header date and time stable. The form
 * test types into the widgets as a user would, then checks the prompts, the focus, the enabled
 * buttons and the captured output files.
 */
#include "core/database.h"
#include "report/report_runner.h"
#include "reports/attendance/fre_freoco.h"
#include "reports/attendance/freoco.h"
#include "reports/attendance/freoco_listing.h"
#include "reports/attendance/qr_freoco.h"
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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;
using rh::reports::Freoco;
using rh::reports::FreocoListing;
using rh::reports::FreocoOptions;

namespace {

const QDate kMarch(2004, 3, 1);
// Feeds the fixed clock, so every listing header reads 01/04/2004 and 08:30:05; the form test sets
// the same instant.
const QDateTime kNow(QDate(2004, 4, 1), QTime(8, 30, 5));

// ANA: code 02 on 1 to 10 March; BETO: 02 on 20 days; CARLA: only 01 and a
// day without a code; DAVI: dismissed condition; EVA: another company;
// every one has 02 on 29 February, before the period.
void addMarch(Database& db)
{
    // The trailing numbers on job titles and conditions are passed through as given; only
    // condition 07 is flagged differently, and DAVI's rows are never expected in the output.
    addJobTitle(db, "001", "020", "MOTORISTA", 2);
    addJobTitle(db, "001", "031", "COBRADOR RODOVIARIO", 3);
    addCondition(db, "01", "CONDICAO 01", 0);
    addCondition(db, "07", "CONDICAO 07", 1);
    addOccurrence(db, "01", "PRESENCA NORMAL");
    addOccurrence(db, "02", "FALTA INJUSTIFICADA");
    addOccurrence(db, "07", "ATESTADO MEDICO");
    auto employee = [&db](const char* company, const char* code, const char* name, const char* job,
                          const char* condition) {
        PayrollEmployee e;
        e.company = QString::fromLatin1(company);
        e.code = QString::fromLatin1(code);
        e.name = QString::fromLatin1(name);
        e.job = QString::fromLatin1(job);
        e.condition = QString::fromLatin1(condition);
        addAttendanceEmployee(db, e);
        // A 29 February day with code 02 for every employee checks that days before the period
        // start are never counted.
        addDay(db, e.company, e.code, QDate(2004, 2, 29), QStringLiteral("02"));
    };
    employee("001", "000001", "ANA MARIA DE SOUZA CAVALCANTIS FILHA", "020", "01");
    employee("001", "000002", "BETO", "031", "01");
    employee("001", "000003", "CARLA", "020", "01");
    employee("001", "000004", "DAVI", "020", "07");
    employee("002", "000005", "EVA", "020", "01");
    // Worked counts for the whole of March (i = 0..30): ANA has 10 days of 02; BETO has 07 where i
    // % 3 == 2 (10 days) and 02 on the other 20 days up to i = 29; CARLA has one day with an empty
    // code.
    for (int i = 0; i < 31; ++i) {
        const QDate day = kMarch.addDays(i);
        addDay(db, "001", "000001", day, i < 10 ? "02" : "01");
        addDay(db, "001", "000002", day, i % 3 == 2 ? "07" : (i < 30 ? "02" : "01"));
        addDay(db, "001", "000003", day, i == 5 ? "" : "01");
        addDay(db, "001", "000004", day, "02");
        addDay(db, "002", "000005", day, "02");
    }
}

// Pads the code list to five entries because the options hold five code fields; march({"02"})
// gives {"02","","","",""}.
FreocoOptions march(const QStringList& codes)
{
    FreocoOptions o;
    o.inicio = kMarch;
    o.fim = QDate(2004, 3, 31);
    o.codigos = codes;
    while (o.codigos.size() < 5)
        o.codigos << QString();
    return o;
}

QByteArray spaces(int n)
{
    return QByteArray(n, ' ');
}

const QByteArray kCrLf("\r\n");

// Splits on LF and drops a trailing CR, so a CRLF file ending in a newline yields a last element
// that is empty.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    for (QByteArray& l : out)
        l.chop(l.endsWith('\r') ? 1 : 0);
    return out;
}

// Writes the listing with a fixed clock and returns its bytes; on failure it returns the error
// wrapped in "<failed: ...>", so a QCOMPARE prints the reason. When pages is given, it collects
// each page number passed to the callback.
QByteArray writeListing(Database& db, const FreocoOptions& o, const QString& path, QList<int>* pages = nullptr)
{
    FixedClock clock(kNow);
    QString error;
    const Session s = listingSession(QFileInfo(path).path());
    if (!FreocoListing::write(db, s, clock, o, path, [pages](int p) { if (pages) *pages << p; }, &error))
        return "<failed: " + error.toUtf8() + ">";
    return readFile(path);
}

}  // namespace

// Shares one temporary directory, dir_, across all tests; each test writes under its own file name
// so the outputs do not collide.
class TestFreoco : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listingBytes_data() { TestDatabase::addBackendRows(); }
    void listingBytes();
    void fortyOccurrencesKeepWrapping();
    void withoutMode();
    void pageBreaks();
    void period_data();
    void period();
    void reportGrid();
    void form();
    void cliWritesTheSameListing();
    void cliChecksCodesAsTheFields_data();
    void cliChecksCodesAsTheFields();

private:
    QTemporaryDir dir_;
};

void TestFreoco::listingBytes()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addMarch(tdb->db());
    // Only code 02: ANA with ten dates, BETO with twenty; CARLA's day
    // without a code matches none of the empty fields.
    const QByteArray got = writeListing(tdb->db(), march({"02"}), dir_.filePath("FOL_ADMIN.193"));

    // The header lines are all 131 columns; the company line is 14 bytes + 107 spaces + a
    // 10-character date, and the time line is 10 + 113 + 8.
    QByteArray expected = "\x1b\x0f" + kCrLf;
    expected += "VIA\xC7\xC3O CENTRAL" + spaces(121 - 14) + "01/04/2004" + kCrLf;
    expected += "FREQUENCIA" + spaces(113) + "08:30:05" + kCrLf;
    // The title holds the code area padded so "Pag 0001" ends at column 131: 40 + 28 + 55 + 8.
    expected += "RELATORIO DA FREQUENCIA - OCORRENCIA: 02" + spaces(28) + spaces(55) + "Pag 0001" + kCrLf;
    expected += "CODIGO NOME                           FUNCAO          --------------- D A T A S   D E   O C O R R E N C I A"
                " ---------------   TOTAL" + kCrLf;
    expected += QByteArray(131, '-') + kCrLf;
    // Rows start with a 6-digit code and a space, then the name cut to 30 characters (" FILHA" is
    // lost), a space, the job cut to 15 and a space, so dates begin at column 54.
    QByteArray ana1 = "000001 ANA MARIA DE SOUZA CAVALCANTIS MOTORISTA       ";
    // Each date is "dd/MM" plus three spaces (8 columns), nine per line: 54 + 72 = 126.
    for (int i = 1; i <= 9; ++i)
        ana1 += QByteArray("0") + QByteArray::number(i) + "/03   ";
    expected += ana1 + kCrLf;
    // ANA's tenth date wraps to a continuation line indented 54 columns and padded to 126, with
    // the count right-aligned in the last 5 columns.
    expected += spaces(54) + "10/03   " + spaces(64) + "   10" + kCrLf;
    expected += QByteArray(131, '-') + kCrLf;
    QByteArray beto = "000002 BETO" + spaces(26) + " COBRADOR RODOVI ";
    QList<QByteArray> betoLines;
    int n = 0;
    // Rebuilds BETO's 02 days: i from 0 to 29, skipping i % 3 == 2 (his 07 days), which gives 20
    // dates wrapped as 9, 9 and 2.
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 2)
            continue;
        if (n > 0 && n % 9 == 0) {
            betoLines << beto;
            beto = spaces(54);
        }
        beto += QDate(2004, 3, i + 1).toString("dd/MM").toLatin1() + "   ";
        ++n;
    }
    QCOMPARE(n, 20);
    for (const QByteArray& l : betoLines)
        expected += l + kCrLf;
    expected += beto + spaces(126 - beto.size()) + "   20" + kCrLf;
    expected += QByteArray(131, '-') + kCrLf;
    // The grand total is 10 + 20 = 30; CARLA, DAVI (condition 07) and EVA (company 002) add
    // nothing. The listing ends with a form feed and CRLF.
    expected += "TOTAL GERAL" + spaces(115) + "   30" + kCrLf + "\f" + kCrLf;
    QCOMPARE(got, expected);
}

void TestFreoco::fortyOccurrencesKeepWrapping()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMarch(tdb->db());
    // The same code in two fields counts each day twice: BETO has 40.
    FreocoOptions o = march({"02", "", "02"});
    o.range.codFrom = QStringLiteral("000002");
    o.range.codTo = QStringLiteral("000002");
    const QList<QByteArray> lines = linesOf(writeListing(tdb->db(), o, dir_.filePath("forty.193")));
    QVERIFY(lines.at(3).startsWith(QByteArray("RELATORIO DA FREQUENCIA - OCORRENCIA: 02       02" + spaces(19) + spaces(55))));
    // Nine dates a line on five lines (9, 9, 9, 9, 4): none is lost.
    const QList<QByteArray> beto = lines.mid(6, 5);
    QVERIFY(beto.at(0).startsWith("000002 BETO"));
    int dates = 0;
    for (int i = 0; i < 5; ++i) {
        const QByteArray l = beto.at(i);
        if (i > 0)
            QVERIFY(l.startsWith(spaces(54)) && l.at(54) != ' ');
        QVERIFY(l.size() <= 131);
        // Counts one '/' per date in the 72-column date area; five lines of 9, 9, 9, 9 and 4 must
        // add up to 40.
        dates += l.mid(54, 72).count('/');
    }
    QCOMPARE(dates, 40);
    // A full line stops at column 126 with no padding; only the last line is padded to 126 and
    // carries the 5-column count.
    QCOMPARE(beto.at(3).size(), 126);
    QCOMPARE(beto.at(4).size(), 131);
    QCOMPARE(beto.at(4).mid(126), QByteArray("   40"));
    QCOMPARE(lines.at(11), QByteArray(131, '-'));
    QCOMPARE(lines.at(12), "TOTAL GERAL" + spaces(115) + "   40");
}

void TestFreoco::withoutMode()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMarch(tdb->db());
    FreocoOptions o = march({"07"});
    // With exceto set, only employees who have no 07 in the period are listed, so BETO drops out.
    o.exceto = true;
    const QList<QByteArray> lines = linesOf(writeListing(tdb->db(), o, dir_.filePath("sem.193")));
    // ANA and CARLA had no 07: listed with 0 and no rule; the total is 0.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(6), "000001 ANA MARIA DE SOUZA CAVALCANTIS MOTORISTA       " + spaces(72) + "    0");
    QCOMPARE(lines.at(7), "000003 CARLA" + spaces(25) + " MOTORISTA       " + spaces(72) + "    0");
    QCOMPARE(lines.at(8), "TOTAL GERAL" + spaces(115) + "    0");
    QCOMPARE(lines.at(9), QByteArray("\f"));
    QCOMPARE(lines.at(10), QByteArray());
}

void TestFreoco::pageBreaks()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "020", "MOTORISTA", 2);
    addCondition(db, "01", "CONDICAO 01", 0);
    // Sixty employees with one 02 day each; i % 28 keeps every date inside March.
    for (int i = 1; i <= 60; ++i) {
        PayrollEmployee e;
        e.code = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        e.name = QStringLiteral("EMPREGADO %1").arg(i);
        e.condition = QStringLiteral("01");
        addAttendanceEmployee(db, e);
        addDay(db, "001", e.code, kMarch.addDays(i % 28), "02");
    }
    QList<int> pages;
    const QByteArray bytes = writeListing(db, march({"02"}), dir_.filePath("pages.193"), &pages);
    // The callback is called once per page, with 1, 2 and 3.
    QCOMPARE(pages, (QList<int>{1, 2, 3}));
    // Two lines counted an employee, 58 a page: 27 employees on a page.
    const QList<QByteArray> parts = bytes.split('\f');
    // Splitting on form feeds gives the three pages plus the trailing CRLF after the last one.
    QCOMPARE(parts.size(), 4);
    // Rows per page are 27, 27 and 6, adding up to the 60 employees; the grand total appears only
    // on the last page.
    const QList<int> perPage{27, 27, 6};
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(parts.at(p).count("EMPREGADO"), perPage.at(p));
        QVERIFY(parts.at(p).contains(QByteArray(QByteArray("Pag 000") + QByteArray::number(p + 1))));
    }
    QVERIFY(parts.at(2).contains(QByteArray("TOTAL GERAL" + spaces(115) + "   60")));
}

void TestFreoco::period_data()
{
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<bool>("tooLong");
    // 1 to 31 March is 31 days counting both ends and is accepted; ending on 1 April makes 32 and
    // is too long; a single day is accepted.
    QTest::newRow("31 days") << QDate(2004, 3, 31) << false;
    QTest::newRow("32 days") << QDate(2004, 4, 1) << true;
    QTest::newRow("one day") << kMarch << false;
}

void TestFreoco::period()
{
    QFETCH(QDate, fim);
    QFETCH(bool, tooLong);
    QCOMPARE(Freoco::periodTooLong(kMarch, fim), tooLong);
}

void TestFreoco::reportGrid()
{
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMarch(tdb->db());
    // 29 days: the last two day columns stay blank.
    FreocoOptions o = march({"07", "02"});
    // Ending on the 29th makes the day header stop at 29, which the negative regex checks.
    o.fim = QDate(2004, 3, 29);
    o.titulo = Freoco::defaultTitle(o.inicio, o.fim);
    const Session s = listingSession(dir_.path());
    Tqr_freoco qr(s, QDate(2004, 4, 1), o);
    qr.select(tdb->db());
    const QString pdf = dir_.filePath(QStringLiteral("freoco.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("001 - VIAÇÃO CENTRAL")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Frequência por Ocorrência no Período de 01/03/2004 a 29/03/2004")));
    QVERIFY(text.contains(QStringLiteral("DATAS DAS OCORRÊNCIAS")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("01\\s+02\\s+03.*27\\s+28\\s+29\\s*\n"))));
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("29\\s+30\\s+31"))));
    // ANA: 02 on the first ten days; BETO: 02 and 07 by the day.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("000001\\s+ANA MARIA.*MOTORISTA\\s+(02\\s+){9}02[ ]*\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("000002\\s+BETO\\s+COBRADOR RODOVI\\S*\\s+02\\s+02\\s+07\\s+02\\s+02\\s+07"))));
    QVERIFY(!text.contains(QStringLiteral("CARLA")));
    QVERIFY(!text.contains(QStringLiteral("DAVI")));
    // Totals per code, of the printed employees and the period only.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("TOTAL DE OCORRÊNCIAS 07 ATESTADO MEDICO :\\s+9\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("TOTAL DE OCORRÊNCIAS 02 FALTA INJUSTIFICADA :\\s+30\n"))));
    // Totals are shown with a comma as the thousands separator: 1234 becomes "1,234".
    QCOMPARE(Tqr_freoco::totalText("02", "FALTA", 1234), QStringLiteral("TOTAL DE OCORRÊNCIAS 02 FALTA : 1,234"));
}

void TestFreoco::form()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kNow.date());
    QVERIFY(f.ok());
    f.clock.set(kNow);
    addMarch(f.db());
    f.session = listingSession(dir_.path());
    Tfre_freoco form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QStringList& listings = capture->listings;
    QString operacao;
    // The lookup stub records the session's operacao at the moment it runs and always returns 07.
    form.setLookup([&] {
        operacao = f.session.operacao;
        return QStringLiteral("07");
    });
    form.show();
    QApplication::processEvents();
    auto* datai = child<TDataEdit>(&form, "datai");
    auto* dataf = child<TDataEdit>(&form, "dataf");
    auto* titulo = child<QLineEdit>(&form, "titulo");
    auto* oco1 = child<TTextEdit>(&form, "oco1");
    auto* oco2 = child<TTextEdit>(&form, "oco2");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    QVERIFY(datai->hasFocus());
    // Each "Código:" stands beside its field.
    for (int i = 1; i <= 5; ++i) {
        auto* label = child<QLabel>(&form, QStringLiteral("lbl_oco%1").arg(i));
        auto* field = child<QWidget>(&form, QStringLiteral("oco%1").arg(i));
        // Measures where the label text actually ends, not the label's box, so a wide label with a
        // short text still fails if the field sits far away.
        const int textEnd = label->x() + label->contentsRect().x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(field->x() - textEnd < 20, qPrintable(QStringLiteral("gap %1").arg(field->x() - textEnd)));
    }
    // A picture of the form for a look by eye (RH_GRAB_DIR=folder).
    if (qEnvironmentVariableIsSet("RH_GRAB_DIR"))
        form.grab().save(qEnvironmentVariable("RH_GRAB_DIR") + QStringLiteral("/fre_freoco.png"));
    // Visualizar stays disabled until the period and at least one code are filled.
    QVERIFY(!visualizar->isEnabled());

    // 32 days are refused; the final date is emptied and the focus goes back.
    typeText(datai, QStringLiteral("01032004"));
    pressEnter(datai);
    typeText(dataf, QStringLiteral("01042004"));
    pressEnter(dataf);
    // After the 32-day refusal the final date is cleared and focus returns to the initial date;
    // the title stays empty because no valid period was entered.
    QCOMPARE(f.prompter.last(), QStringLiteral("Intervalo de datas não poderá ser superior a 31 dias"));
    QApplication::processEvents();
    QVERIFY(dataf->isEmptyDate());
    QVERIFY(datai->hasFocus());
    QVERIFY(titulo->text().isEmpty());
    // Enter on the initial date moves focus on to the final date, which then takes 31 March and
    // fills the default title.
    pressEnter(datai);
    typeText(dataf, QStringLiteral("31032004"));
    pressEnter(dataf);
    QCOMPARE(titulo->text(), QStringLiteral("Frequência por Ocorrência no Período de 01/03/2004 a 31/03/2004"));
    QVERIFY(!visualizar->isEnabled());   // no code yet

    // An unknown code is refused; a known one shows its description.
    focusOn(oco1);
    typeText(oco1, QStringLiteral("99"));
    pressEnter(oco1);
    QCOMPARE(f.prompter.last(), QStringLiteral("Atenção !  Ocorrência não encontrada !"));
    QApplication::processEvents();
    QVERIFY(oco1->text().isEmpty());
    QVERIFY(oco1->hasFocus());
    // A one-digit code is padded to two digits ("2" becomes "02"), its description is shown, and
    // Enter moves focus on to oco2.
    typeText(oco1, QStringLiteral("2"));
    pressEnter(oco1);
    QCOMPARE(oco1->text(), QStringLiteral("02"));
    QCOMPARE(child<QLabel>(&form, "des_oco1")->text(), QStringLiteral("FALTA INJUSTIFICADA"));
    QVERIFY(visualizar->isEnabled());
    titulo->setText(QStringLiteral("MEU TITULO"));

    // The lookup hands its code to the field of its button, from F2 too;
    // a code change keeps the title.
    QVERIFY(oco2->hasFocus());
    QTest::keyClick(oco2, Qt::Key_F2);
    QCOMPARE(operacao, QStringLiteral("B"));
    QCOMPARE(oco2->text(), QStringLiteral("07"));
    QCOMPARE(child<QLabel>(&form, "des_oco2")->text(), QStringLiteral("ATESTADO MEDICO"));
    QCOMPARE(titulo->text(), QStringLiteral("MEU TITULO"));

    // The order's range fields only; the cost centre fills on the right.
    auto* c1 = child<TTextEdit>(&form, "c1");
    auto* r1 = child<TTextEdit>(&form, "r1");
    QVERIFY(r1->isEnabled() && !c1->isEnabled());
    child<QRadioButton>(&form, "o1")->click();
    QVERIFY(c1->isEnabled() && !r1->isEnabled());
    focusOn(c1);
    typeText(c1, QStringLiteral("2"));
    pressEnter(c1);
    QCOMPARE(c1->text(), QStringLiteral("2000000"));
    child<QRadioButton>(&form, "o3")->click();
    QVERIFY(c1->text().isEmpty());

    // Index 1 of tipo_imp selects the text listing. With 02 and 07 over the whole of March, the
    // total is ANA 10 + BETO 20 + 10 = 40.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(1);
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(listings, QStringList{FreocoListing::fileName(f.session)});
    const QByteArray bytes = readFile(listings.first());
    QVERIFY(bytes.contains("OCORRENCIA: 02   07"));
    QVERIFY(bytes.contains(QByteArray("TOTAL GERAL" + spaces(115) + "   40")));
    const FreocoOptions o = form.options();
    QCOMPARE(o.codigos, (QStringList{"02", "07", "", "", ""}));
    QCOMPARE(o.titulo, QStringLiteral("MEU TITULO"));
    // "Cancelar" on another listing: the listing written before stays whole.
    f.prompter.clear();
    // Cancelling at the listing phase must leave the earlier file and its bytes unchanged; the
    // capture still holds one listing.
    f.prompter.cancelAt(report::OutputPhase::listing());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 1);
    QCOMPARE(listings.size(), 1);
    QCOMPARE(readFile(listings.first()), bytes);
    // The graphic kind: the report, printed at once.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>(&form, "Imprimir"), Qt::LeftButton);
    QCOMPARE(capture->runs, QList<bool>{false});
    QCOMPARE(capture->titles, QStringList{Tqr_freoco::title()});
    QVERIFY(pdfText(capture->pdfs.last()).contains(QStringLiteral("MEU TITULO")));
    // Cancelled while its pages are laid out: nothing printed, no message.
    f.prompter.cancelAt(report::OutputPhase::layOut());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 2);
    QCOMPARE(capture->runs.size(), 2);
    QVERIFY(!QFile::exists(capture->pdfs.last()));
    QVERIFY(capture->lastError.isEmpty());
    QCOMPARE(f.prompter.texts(), QStringList());
}

void TestFreoco::cliWritesTheSameListing()
{
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addMarch(db);
    const QString ini = prepareCliLogin(db, tdb->baseDir(), tdb->settings());
    const QString text = dir_.filePath(QStringLiteral("cli.193"));
    // The CLI takes unpadded codes "2,7" and order "nome"; the same listing is written in-process
    // with {"02","07"} and EmployeeOrder::Nome for comparison.
    const QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "freoco",
                                         "--from", "01/03/2004", "--to", "31/03/2004", "--codes", "2,7", "--order",
                                         "nome", "--text", text},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    FreocoOptions o = march({"02", "07"});
    o.order = reports::EmployeeOrder::Nome;
    QList<QByteArray> mine = linesOf(writeListing(db, o, dir_.filePath("mine.193")));
    QList<QByteArray> theirs = linesOf(readFile(text));
    // Everything but the date and time of the header.
    QCOMPARE(theirs.size(), mine.size());
    theirs.removeAt(2);
    theirs.removeAt(1);
    mine.removeAt(2);
    mine.removeAt(1);
    QCOMPARE(theirs, mine);

    // A period of 32 days is refused by the CLI with the same message the form shows.
    const QString refused = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "freoco",
                                             "--from", "01/03/2004", "--to", "01/04/2004", "--codes", "02", "--text",
                                             text},
                                       {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(refused.contains(QStringLiteral("Intervalo de datas não poderá ser superior a 31 dias")), qPrintable(refused));
}

// The code fields take two characters and a code of FREOCORR; so does
// --codes, and nothing is written when a code is refused.
void TestFreoco::cliChecksCodesAsTheFields_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("message");
    QTest::newRow("not in FREOCORR") << "2,99" << "Atenção !  Ocorrência não encontrada ! (99)";
    QTest::newRow("three characters") << "02,007" << "Código de ocorrência inválido: 007 (até dois algarismos)";
    QTest::newRow("not digits") << "A1" << "Código de ocorrência inválido: A1 (até dois algarismos)";
    QTest::newRow("none") << " , " << "Informe ao menos um código de ocorrência (--codes).";
}

void TestFreoco::cliChecksCodesAsTheFields()
{
    QFETCH(QString, codes);
    QFETCH(QString, message);
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addMarch(tdb->db());
    const QString ini = prepareCliLogin(tdb->db(), tdb->baseDir(), tdb->settings());
    const QString text = dir_.filePath(QStringLiteral("recusado.193"));
    const QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "freoco",
                                         "--from", "01/03/2004", "--to", "31/03/2004", "--codes", codes, "--text", text},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    // Every bad code list must fail with its own message and leave no text file behind.
    QVERIFY2(out.startsWith(QStringLiteral("<failed")) && out.contains(message), qPrintable(out));
    QVERIFY(!QFile::exists(text));
}

QTEST_MAIN(TestFreoco)
#include "test_freoco.moc"
