/*
 * Tests the due-dates report from its pure rule up to its form. The `_data` slots feed rows to
 * their same-named slots; `rule` and `missing` call the static `Vencimentos` functions directly.
 * `report` builds a database on each backend, fills a `Tqr_vencimentos`, writes a PDF and checks
 * its text. `form` and `cancel` drive a shown `Tfol_vencimentos` through widgets found by object
 * name, while a scripted prompter and a report capture record what the user would see. The listing
 * session of every run writes under the shared `dir_`.
 */
#include "core/database.h"
#include "report/report_runner.h"
#include "reports/duedates/fol_vencimentos.h"
#include "reports/duedates/qr_vencimentos.h"
#include "reports/duedates/vencimentos.h"
#include "tests/reports/support/report_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/requirements.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/company_switch.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;
using rh::reports::Vencimentos;
using rh::reports::VencimentoRow;
using rh::reports::VencimentosOptions;

namespace {

// Parses a dd/MM/yyyy literal; text that does not parse gives a null QDate, which the tables use
// as "no date".
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// The main window's company list: one long name.
class OneCompany : public CompanySwitchHost {
public:
    // Returns a single entry, so the form's company drop-down has exactly this one long name to
    // fit.
    QStringList companyItems() const override
    {
        return {QStringLiteral("001 VIAÇÃO TRANSPORTES COLETIVOS DO NORTE SA")};   // a 40-character name
    }
    // There is only one company, so switching has nothing to do.
    void switchCompany(const QString&) override {}
};

}  // namespace

// Each `x_data` slot declares the columns and rows that QTest feeds to the slot `x` of the same
// name.
class TestVencimentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rule_data();
    void rule();
    void titles();
    void missing_data();
    void missing();
    void report_data() { TestDatabase::addBackendRows(); }
    void report();
    void form();
    void cancel_data() { addCancelRows(); }
    void cancel();

private:
    // Created once per test object and used as the listing session folder and the PDF output
    // folder by several tests.
    QTemporaryDir dir_;
};

void TestVencimentos::rule_data()
{
    // Kind selects the rule under test; com and com2 are the reference dates, n the day, month or
    // month count, grupo and vg the employee's job group and flag.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("com");
    QTest::addColumn<QDate>("com2");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<int>("vg");
    QTest::addColumn<QDate>("date");     // the kind's date of the employee
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QDate>("shown");
    // Verdicts are compared as ints because the enum is not registered as a QTest column type.
    const int P = int(Vencimentos::Verdict::Print), S = int(Vencimentos::Verdict::Skip),
              I = int(Vencimentos::Verdict::Incoherent);
    const QDate may1 = d("01/05/2004"), may31 = d("31/05/2004"), none;
    // Kind 1 prints a date inside [com, com2] with both ends included; one day either side, or no
    // date, skips.
    QTest::newRow("1 first day") << 1 << may1 << may31 << 0 << 0 << 0 << may1 << P << may1;
    QTest::newRow("1 last day") << 1 << may1 << may31 << 0 << 0 << 0 << may31 << P << may31;
    QTest::newRow("1 day before") << 1 << may1 << may31 << 0 << 0 << 0 << d("30/04/2004") << S << d("30/04/2004");
    QTest::newRow("1 day after") << 1 << may1 << may31 << 0 << 0 << 0 << d("01/06/2004") << S << d("01/06/2004");
    QTest::newRow("1 no date") << 1 << may1 << may31 << 0 << 0 << 0 << none << S << none;
    // Kind 2 depends on grupo: grupo 2 prints a date on com but not one day later, grupo 3 prints
    // even with no date, and grupos 0 and 4 skip even an old date.
    QTest::newRow("2 driver due") << 2 << may1 << none << 0 << 2 << 0 << may1 << P << may1;
    QTest::newRow("2 driver later") << 2 << may1 << none << 0 << 2 << 0 << d("02/05/2004") << S << d("02/05/2004");
    QTest::newRow("2 conductor without date") << 2 << may1 << none << 0 << 3 << 0 << none << P << none;
    QTest::newRow("2 administration") << 2 << may1 << none << 0 << 0 << 0 << none << S << none;
    QTest::newRow("2 maintenance") << 2 << may1 << none << 0 << 4 << 0 << d("01/01/2000") << S << d("01/01/2000");
    // Kind 3 prints grupo 1 with a date before com and skips grupo 4.
    QTest::newRow("3 operation") << 3 << may1 << none << 0 << 1 << 0 << d("30/04/2004") << P << d("30/04/2004");
    QTest::newRow("3 maintenance") << 3 << may1 << none << 0 << 4 << 0 << none << S << none;
    // With com 01/06/2003 and n 90: 03/03/2003 plus 90 days lands exactly on com and is skipped,
    // one day later prints, so the boundary sits between them; an admission after com also prints.
    QTest::newRow("4 admitted 04/03") << 4 << d("01/06/2003") << none << 90 << 0 << 0 << d("04/03/2003") << P
                                      << d("04/03/2003");
    QTest::newRow("4 admitted 03/03") << 4 << d("01/06/2003") << none << 90 << 0 << 0 << d("03/03/2003") << S
                                      << d("03/03/2003");
    QTest::newRow("4 admitted after") << 4 << d("01/06/2003") << none << 90 << 0 << 0 << d("20/06/2003") << P
                                      << d("20/06/2003");
    QTest::newRow("4 no admission") << 4 << d("01/06/2003") << none << 90 << 0 << 0 << none << S << none;
    // Kind 5 compares the birth month with n: month 13 matches nothing, not even December, and a
    // missing birth date is Incoherent rather than Skip.
    QTest::newRow("5 month") << 5 << none << none << 5 << 0 << 0 << d("17/05/1970") << P << d("17/05/1970");
    QTest::newRow("5 other month") << 5 << none << none << 6 << 0 << 0 << d("17/05/1970") << S << d("17/05/1970");
    QTest::newRow("5 month 13") << 5 << none << none << 13 << 0 << 0 << d("17/12/1970") << S << d("17/12/1970");
    QTest::newRow("5 no birth date") << 5 << none << none << 5 << 0 << 0 << none << I << none;
    // Kind 6 adds n months to the admission date, clamping to the month's end: 31/01/2004 plus 1
    // shows 29/02/2004, and 31/01/2003 plus 13 shows the same day.
    QTest::newRow("6 junior, month end") << 6 << none << none << 1 << 2 << 1 << d("31/01/2004") << P
                                         << d("29/02/2004");
    QTest::newRow("6 junior, 13 months") << 6 << none << none << 13 << 2 << 1 << d("31/01/2003") << P
                                         << d("29/02/2004");
    // The shown date is still computed for skipped rows, which need grupo 2 and vg 1 to print:
    // 15/01/2004 plus 6 months shows 15/07/2004.
    QTest::newRow("6 not junior") << 6 << none << none << 6 << 2 << 0 << d("15/01/2004") << S << d("15/07/2004");
    QTest::newRow("6 conductor") << 6 << none << none << 6 << 3 << 1 << d("15/01/2004") << S << d("15/07/2004");
}

void TestVencimentos::rule()
{
    QFETCH(int, kind);
    QFETCH(QDate, com);
    QFETCH(QDate, com2);
    QFETCH(int, n);
    QFETCH(int, grupo);
    QFETCH(int, vg);
    QFETCH(QDate, date);
    QFETCH(int, verdict);
    QFETCH(QDate, shown);
    VencimentosOptions o;
    o.kind = kind;
    o.com = com;
    o.com2 = com2;
    o.n = n;
    VencimentoRow r;
    r.cod = QStringLiteral("000001");
    r.grupo = grupo;
    r.vg = vg;
    // Each kind reads a different employee date; kinds 4 and 6 both fall to the default and read
    // the admission date.
    switch (kind) {
    case 1: r.exame = date; break;
    case 2: r.detro = date; break;
    case 3: r.habilitacao = date; break;
    case 5: r.nascimento = date; break;
    default: r.admissao = date; break;
    }
    QDate got;
    QCOMPARE(int(Vencimentos::rule(o, r, &got)), verdict);
    // For an Incoherent verdict the output date is left unchecked, since the rule gives no shown
    // date then.
    if (verdict != int(Vencimentos::Verdict::Incoherent))
        QCOMPARE(got, shown);
}

void TestVencimentos::titles()
{
    // Kinds 4 and 6 put n in the title as days or months, and kind 5 as the month number.
    QCOMPARE(Vencimentos::kindTitle(4, 90), QStringLiteral("4 - PRAZO DE EXPERIÊNCIA (90 dias)"));
    QCOMPARE(Vencimentos::kindTitle(5, 3), QStringLiteral("5 - ANIVERSARIANTES NO MES 3"));
    QCOMPARE(Vencimentos::kindTitle(6, 12), QStringLiteral("6 - MOTORISTAS JUNIOR (12 meses)"));
    QCOMPARE(Vencimentos::dateTitle(4), QStringLiteral("ADMISSÃO"));
    QCOMPARE(Vencimentos::dateTitle(5), QStringLiteral("NASCIMENTO"));
    // Kind 2 is the only one checked for the generic column heading; kinds 4 and 5 each have their
    // own.
    QCOMPARE(Vencimentos::dateTitle(2), QStringLiteral("VENCIMENTO"));
    QCOMPARE(Vencimentos::incoherentMessage("000007"),
             QStringLiteral("Data de nascimento do funcionário 000007\nestá incoerente !"));
}

void TestVencimentos::missing_data()
{
    // Message is the prompt text, empty when nothing is missing; field is the input to focus: 0
    // none, 1 com, 2 com2.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("com");
    QTest::addColumn<QDate>("com2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    const QDate x = d("01/05/2004"), none;
    // The kind is checked before any date, and for kind 1 the first date before the second.
    QTest::newRow("no kind") << 0 << x << x << "Indique o tipo de vencimento" << 0;
    QTest::newRow("1 no first") << 1 << none << x << "Indique a data inicial de referência" << 1;
    QTest::newRow("1 no second") << 1 << x << none << "Indique a data final de referência" << 2;
    QTest::newRow("1 both") << 1 << x << x << "" << 0;
    // Kinds 2 and 4 need only com; kinds 5 and 6 work from n and need no reference date.
    QTest::newRow("2 no date") << 2 << none << none << "Indique a data de referência" << 1;
    QTest::newRow("4 no date") << 4 << none << none << "Indique a data de referência" << 1;
    QTest::newRow("4 date") << 4 << x << none << "" << 0;
    QTest::newRow("5 needs none") << 5 << none << none << "" << 0;
    QTest::newRow("6 needs none") << 6 << none << none << "" << 0;
}

void TestVencimentos::missing()
{
    QFETCH(int, kind);
    QFETCH(QDate, com);
    QFETCH(QDate, com2);
    QFETCH(QString, message);
    QFETCH(int, field);
    VencimentosOptions o;
    o.kind = kind;
    o.com = com;
    o.com2 = com2;
    const Vencimentos::Missing m = Vencimentos::missing(o);
    QCOMPARE(m.message, message);
    QCOMPARE(m.field, field);
}

void TestVencimentos::report()
{
    QFETCH(QString, backend);
    // The text of the written PDF is needed for the checks below, so without the PDF tools the
    // test is skipped.
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "020", "MOTORISTA", 2);
    addJobTitle(db, "001", "004", "ASSISTENTE ADM.", 0);
    addCondition(db, "01", "CONDICAO 01", 0);
    addCondition(db, "07", "CONDICAO 07", 1);
    // A null birth argument leaves the birth date null, which makes the employee incoherent for
    // kind 5; cond defaults to condition 01.
    auto add = [&db](const char* code, const char* name, const char* job, const char* birth, const char* cond = "01") {
        PayrollEmployee e;
        e.code = QString::fromLatin1(code);
        e.name = QString::fromLatin1(name);
        e.job = QString::fromLatin1(job);
        e.condition = QString::fromLatin1(cond);
        e.birth = birth ? d(birth) : QDate();
        addPayrollEmployee(db, e);
    };
    // Inserted out of code order so the check below proves the rows are sorted by code, not by
    // insertion.
    add("000003", "CARLOS MAIO", "020", "03/05/1980");
    add("000001", "ANA MAIO", "004", "17/05/1975");
    add("000002", "BRUNO JUNHO", "020", "01/06/1970");
    add("000004", "DORA SEM DATA", "020", nullptr);
    add("000005", "EDU SEM DATA", "004", nullptr);
    // Born in May but in condition 07, so the checks below expect the report to leave this
    // employee out.
    add("000006", "FABIO DESLIGADO", "020", "10/05/1970", "07");

    // Birthdays in May: only ANA and CARLOS should print; BRUNO is born in June.
    VencimentosOptions o;
    o.kind = 5;
    o.n = 5;
    Tqr_vencimentos qr(listingSession(dir_.path()), d("10/06/2004"), Vencimentos::kindTitle(5, 5), o);
    QStringList incoherent;
    // The callback collects the codes reported as incoherent instead of showing a message box.
    qr.setIncoherent([&](const QString& cod) { incoherent << cod; });
    qr.select(db);
    const QString pdf = dir_.filePath(QStringLiteral("venc.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    // One message for each employee without a birth date, in the run.
    QCOMPARE(incoherent, (QStringList{"000004", "000005"}));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("001 - VIAÇÃO CENTRAL")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Controle de Vencimentos")));
    QVERIFY(text.contains(QStringLiteral("5 - ANIVERSARIANTES NO MES 5")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("CODIGO\\s+NOME\\s+FUNÇÃO\\s+NASCIMENTO"))));
    // Each row's columns must appear in heading order, with ANA before CARLOS because 000001 sorts
    // first.
    const int ana = text.indexOf(QRegularExpression(QStringLiteral("000001\\s+ANA MAIO\\s+ASSISTENTE ADM.\\s+17/05/1975")));
    const int carlos = text.indexOf(QRegularExpression(QStringLiteral("000003\\s+CARLOS MAIO\\s+MOTORISTA\\s+03/05/1980")));
    QVERIFY(ana > 0 && carlos > ana);
    for (const char* absent : {"BRUNO", "DORA", "EDU", "FABIO"})
        QVERIFY2(!text.contains(QString::fromLatin1(absent)), absent);
    QVERIFY(text.contains(QStringLiteral("Fim de Relatório")));
}

void TestVencimentos::form()
{
    // Only the sqlite backend is used here, since these checks concern the widgets rather than the
    // queries.
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, d("10/06/2004"));
    QVERIFY(f.ok());
    addJobTitle(f.db(), "001", "020", "MOTORISTA", 2);
    addCondition(f.db(), "01", "CONDICAO 01", 0);
    f.session = listingSession(dir_.path());
    OneCompany companies;
    // The form reads the company list from the context, so the host must be set before the form is
    // built.
    f.ctx().companies = &companies;
    Tfol_vencimentos form(f.ctx());
    QTemporaryDir out;
    // Captured reports only record their titles, so `titles` tells whether a run was started.
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QStringList& titles = capture->titles;
    form.show();
    QApplication::processEvents();
    auto item = [&form](int i) { return child<QPushButton>(&form, QStringLiteral("item%1").arg(i)); };
    auto* com = child<TDataEdit>(&form, "com");
    auto* com2 = child<TDataEdit>(&form, "com2");
    auto* dias = child<TTextEdit>(&form, "dias");
    auto* lblDias = child<QLabel>(&form, "lbl_dias");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    // Kind 1 is selected when the form opens.
    QVERIFY(item(1)->isChecked());
    // The company drop-down shows the whole name.
    auto* empresas = child<QComboBox>(&form, "todas_as_empresas");
    QVERIFY(empresas->currentText().endsWith(QStringLiteral("DO NORTE SA")));
    // The 16-pixel slack keeps room for the drop-down arrow, so the long name is not cut off.
    QVERIFY(empresas->width() > empresas->fontMetrics().horizontalAdvance(empresas->currentText()) + 16);
    // A picture of the form for a look by eye (RH_GRAB_DIR=folder).
    if (qEnvironmentVariableIsSet("RH_GRAB_DIR"))
        form.grab().save(qEnvironmentVariable("RH_GRAB_DIR") + QStringLiteral("/fol_vencimentos.png"));
    // Kind 1 shows both dates and hides the n field; the print type and the o5 option are not
    // offered.
    QVERIFY(com->isVisible() && com2->isVisible() && !dias->isVisible());
    QVERIFY(!child<QComboBox>(&form, "tipo_imp")->isEnabled());
    QVERIFY(!child<QRadioButton>(&form, "o5")->isVisible());

    // Kind 1 asks for both dates, with the focus on the missing one.
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("Indique a data inicial de referência"));
    // The prompt for the first missing date moves the focus to it.
    QVERIFY(com->hasFocus());
    typeText(com, QStringLiteral("01052004"));
    pressEnter(com);
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("Indique a data final de referência"));
    QVERIFY(com2->hasFocus());
    // Both date prompts refused the run, so no report was captured.
    QVERIFY(titles.isEmpty());

    // At most one button down; each kind shows its fields.
    item(4)->click();
    QVERIFY(!item(1)->isChecked() && item(4)->isChecked());
    // Kind 4 shows com and the day count; com2 is hidden.
    QVERIFY(com->isVisible() && !com2->isVisible() && dias->isVisible());
    QCOMPARE(lblDias->text(), QStringLiteral("Dias:"));
    item(5)->click();
    QVERIFY(!com->isVisible() && dias->isVisible());
    QCOMPARE(lblDias->text(), QStringLiteral("Mes:"));
    item(6)->click();
    QCOMPARE(lblDias->text(), QStringLiteral("Meses:"));
    // Raising the one that is down leaves none: the report is refused.
    item(6)->click();
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!item(i)->isChecked());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("Indique o tipo de vencimento"));
    QVERIFY(titles.isEmpty());

    item(2)->click();
    // Cleared so an empty prompter after the click proves the run raised no prompt.
    f.prompter.clear();
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QVERIFY(f.prompter.texts().isEmpty());
    // Kind 2 needs only com, still 01/05/2004 from the typing above, so the report runs.
    QCOMPARE(titles, QStringList{Tqr_vencimentos::title()});
    item(4)->click();
    focusOn(dias);
    typeText(dias, QStringLiteral("90"));
    // `options()` reads the current widgets: kind 4 with the typed 90 days and the date kept from
    // earlier.
    QCOMPARE(form.options().kind, 4);
    QCOMPARE(form.options().n, 90);
    QCOMPARE(form.options().com, d("01/05/2004"));
}

void TestVencimentos::cancel()
{
    // `button` names the form button to click; `phase` is the point at which the scripted run
    // cancels.
    QFETCH(QString, button);
    QFETCH(QString, phase);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, d("10/06/2004"));
    QVERIFY(f.ok());
    addJobTitle(f.db(), "001", "020", "MOTORISTA", 2);
    addCondition(f.db(), "01", "CONDICAO 01", 0);
    PayrollEmployee e;
    e.code = QStringLiteral("000001");
    e.name = QStringLiteral("ANA MAIO");
    e.job = QStringLiteral("020");
    e.condition = QStringLiteral("01");
    e.birth = d("17/05/1975");
    // One May birthday gives the kind 5 run a row to print, so cancelling happens during a real
    // run.
    addPayrollEmployee(f.db(), e);
    f.session = listingSession(dir_.path());
    OneCompany companies;
    f.ctx().companies = &companies;
    Tfol_vencimentos form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    form.show();
    QApplication::processEvents();
    // Birthdays of May.
    child<QPushButton>(&form, "item5")->click();
    auto* dias = child<TTextEdit>(&form, "dias");
    focusOn(dias);
    typeText(dias, QStringLiteral("5"));
    auto* b = child<QPushButton>(&form, button);
    // The helper clicks the button, cancels at the given phase and checks what was prompted and
    // captured.
    checkCancelledRun(f.prompter, *capture, [&] { QTest::mouseClick(b, Qt::LeftButton); }, phase);
}

QTEST_MAIN(TestVencimentos)
#include "test_vencimentos.moc"
