/*
 * Tests the uniform measures summary, which counts employees by shirt, trouser and shoe size and
 * by sex, and prints the counts as a report. addWorkers seeds one company with seven employees,
 * and each test reads from that same seed. The pure column builder is checked on its own.
 * UniformStore::counts is then checked against the seed under category and group filters on every
 * backend. The Tfol_medidas form feeds its category and groups to the Tqr_medidas1 report, which
 * is checked both as a PDF and through the form's print button. The cancel tests check that
 * "Cancelar" is offered while the report is counting.
 */
#include "core/database.h"
#include "employees/uniforms/fol_medidas.h"
#include "employees/uniforms/qr_medidas1.h"
#include "employees/uniforms/uniform_store.h"
#include "employees/uniforms/uniform_summary.h"
#include "report/report_runner.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"
#include "tests/support/fixtures.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// One seeded employee: its job code, sex, the three sizes, the colour, the FP_CAT category and the
// condition. The condition defaults to the active "01".
struct Worker {
    const char* code;
    const char* job;      // 010 group 1, 020 group 2, 030 group 3
    int sex;
    const char* shirt;
    const char* trousers;
    const char* shoes;
    int colour;
    const char* category;
    const char* condition = "01";
};

// Seeds company 001 with the conditions, the job titles of groups 1 to 3 and seven workers.
// Workers 000006 (category 02) and 000007 (condition 07) are never counted in any expected result.
void addWorkers(Database& db)
{
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    addCondition(db, QStringLiteral("07"), QStringLiteral("DESLIGADO"), 1);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("010"), QStringLiteral("FISCAL"), 1);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    // The same job code kept by another company counts each employee once.
    addJobTitle(db, QStringLiteral("002"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    // With the "all" filters, only 000001 to 000005 count: shirt G male 1 (000005), M male 2
    // (000001 and 000002), P female 2 (000003 and 000004).
    const Worker workers[] = {
        {"000001", "020", 0, "M", "42", "40", 2, "01"},
        {"000002", "020", 0, "M", "42", "41", 2, "03"},
        {"000003", "020", 1, "P", "38", "36", 2, "07"},
        {"000004", "030", 1, "P", "38", "", 1, "01"},
        {"000005", "010", 0, "G", "44", "42", 0, "01"},
        {"000006", "020", 0, "GG", "46", "43", 2, "02"},        // category outside 01/03/07
        {"000007", "020", 0, "GG", "46", "43", 2, "01", "07"},  // dismissed
    };
    for (const Worker& w : workers) {
        EmployeeRow e;
        e.code = QString::fromLatin1(w.code);
        e.name = QStringLiteral("FUNCIONARIO ") + e.code;
        e.job = QString::fromLatin1(w.job);
        e.condition = QString::fromLatin1(w.condition);
        e.sex = w.sex;
        e.shirt = QString::fromLatin1(w.shirt);
        e.trousers = QString::fromLatin1(w.trousers);
        e.shoes = QString::fromLatin1(w.shoes);
        e.colour = w.colour;
        addEmployee(db, e);
        // The category is set by a separate UPDATE after the employee is inserted.
        db.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_CAT = ? WHERE FP_COD = ?"), {QString::fromLatin1(w.category), e.code});
    }
}

}  // namespace

// Only reportAndForm and cancel build a form; the other two call the store and the column builder
// directly.
class TestUniforms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsPerSizeAndSex();
    void countsWithFilters_data();
    void countsWithFilters();
    void reportAndForm();
    void cancel_data();
    void cancel();
};

void TestUniforms::columnsPerSizeAndSex()
{
    // Each entry is a size, a sex and a count. The empty size and the blank " " size end up as one
    // empty size, with 1 male and 2 female.
    const MeasureColumns m = buildMeasureColumns({{QStringLiteral("G"), 0, 3}, {QStringLiteral("M"), 0, 2},
                                                  {QStringLiteral("M"), 1, 4}, {QStringLiteral("P"), 1, 1},
                                                  {QString(), 0, 1}, {QStringLiteral(" "), 1, 2}});
    // Each size takes two lines, itself and a blank one: G, M, P and the empty size make 8
    // entries.
    QCOMPARE(m.sizes, (QStringList{"G", "", "M", "", "P", "", "", ""}));
    // The male counts line up with those size lines: G 3, M 2, P blank because no male wears P,
    // and 1 for the empty size.
    QCOMPARE(m.male, (QStringList{"3", "", "2", "", "", "", "1", ""}));
    // A size worn only by women leaves its MASC line blank.
    QCOMPARE(m.female, (QStringList{"", "", "4", "", "1", "", "2", ""}));
    // 3+2+1 males and 4+1+2 females; the empty size counts toward both totals.
    QCOMPARE(m.totalMale, 6);
    QCOMPARE(m.totalFemale, 7);
    // A zero total prints as empty text rather than "0".
    QCOMPARE(totalText(0), QString());
    QCOMPARE(totalText(7), QStringLiteral("7"));
}

void TestUniforms::countsWithFilters_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QString>("shirts");   // size:sex:count …
    // The same five filter cases run on every backend. Expected shirts are written as
    // "size:sex:count", separated by spaces and in size order.
    for (const QString& b : TestDatabase::backends()) {
        QTest::newRow(qPrintable(b + QStringLiteral(" all"))) << b << 5 << QList<int>{} << "G:0:1 M:0:2 P:1:2";
        // Going by the rows, category 2 keeps colour 2 and group 2 keeps job 020: 000001, 000002
        // and 000003.
        QTest::newRow(qPrintable(b + QStringLiteral(" drivers yellow")))
            << b << 2 << QList<int>{2} << "M:0:2 P:1:1";
        // Ticking every group from 0 to 4 gives the same counts as passing no groups.
        QTest::newRow(qPrintable(b + QStringLiteral(" all groups checked"))) << b << 5 << QList<int>{0, 1, 2, 3, 4}
                                                                             << "G:0:1 M:0:2 P:1:2";
        QTest::newRow(qPrintable(b + QStringLiteral(" white conductors"))) << b << 1 << QList<int>{3} << "P:1:1";
        // No seeded worker matches category 4, so the expected text is empty.
        QTest::newRow(qPrintable(b + QStringLiteral(" grey"))) << b << 4 << QList<int>{} << "";
    }
}

void TestUniforms::countsWithFilters()
{
    QFETCH(QString, backend);
    QFETCH(int, category);
    QFETCH(QList<int>, groups);
    QFETCH(QString, shirts);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addWorkers(tdb->db());
    QStringList got;
    for (const SizeCount& c : UniformStore(tdb->db()).counts(QStringLiteral("001"), UniformStore::Measure::Shirt, category, groups))
        got << QStringLiteral("%1:%2:%3").arg(c.size).arg(c.sex).arg(c.count);
    // If the other company's 020 job title were joined in, M would count 4. Expecting 2 shows that
    // each employee is counted once.
    QCOMPARE(got.join(u' '), shirts);
    // An empty shoe size is counted under an empty size.
    if (category == 5 && groups.isEmpty()) {
        // Worker 000004 (female, empty shoe size) is the single empty-size female shoe.
        const QList<SizeCount> shoes = UniformStore(tdb->db()).counts(QStringLiteral("001"), UniformStore::Measure::Shoes, 5, {});
        QVERIFY(std::any_of(shoes.begin(), shoes.end(),
                            [](const SizeCount& c) { return c.size.isEmpty() && c.sex == 1 && c.count == 1; }));
    }
}

void TestUniforms::reportAndForm()
{
    // pdfText is used below to read back the written PDF, hence this requirement.
    RH_REQUIRE(pdfTools());
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    addWorkers(f.db());
    f.session.empresa = QStringLiteral("001");
    f.session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    Tfol_medidas form(f.ctx());
    // A new form starts with category 5, the value that builds a report without a category line,
    // and with all five groups ticked.
    QCOMPARE(form.categoria(), 5);
    QCOMPARE(form.grupos(), (QList<int>{0, 1, 2, 3, 4}));
    // Leaving only grupo2 ticked and choosing row 2 of "cor" gives the same filter as the "drivers
    // yellow" row of countsWithFilters.
    child<QCheckBox>(&form, "grupo0")->setChecked(false);
    child<QCheckBox>(&form, "grupo1")->setChecked(false);
    child<QCheckBox>(&form, "grupo3")->setChecked(false);
    child<QCheckBox>(&form, "grupo4")->setChecked(false);
    child<QListWidget>(&form, "cor")->setCurrentRow(2);
    QCOMPARE(form.grupos(), QList<int>{2});
    // The colour list takes the chosen colour in its style sheet.
    QVERIFY(child<QListWidget>(&form, "cor")->styleSheet().contains(QColor(Qt::yellow).name()));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("medidas.pdf"));
    Tqr_medidas1 qr(f.session, f.clock.today(), form.categoria());
    // The report counts through the same groups the form shows, so only job 020 with colour 2
    // counts: 000001, 000002 and 000003.
    qr.select(f.db(), QStringLiteral("001"), form.grupos());
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("CATEGORIA \\(cor\\): +Amarelo"))));
    QCOMPARE(qr.item(QStringLiteral("categoria")).text(), QStringLiteral("CATEGORIA (cor):  Amarelo"));
    QCOMPARE(qr.item(QStringLiteral("categoria")).fill(), QColor(Qt::yellow));
    QVERIFY(text.contains(QStringLiteral("Resumo de Medidas de Uniformes")));
    QVERIFY(text.contains(QStringLiteral("TOTAIS")));
    // Sizes are joined with newlines, and each size's blank line prints as " ": shirts M and P.
    QCOMPARE(qr.item(QStringLiteral("camisa_tamanho")).text(), QStringLiteral("M\n \nP\n "));
    // M has two men and P none, so P's male line is blank.
    QCOMPARE(qr.item(QStringLiteral("camisa_masc")).text(), QStringLiteral("2\n \n \n "));
    // Both female totals are 1 because 000003 is the only woman left after filtering, and her shoe
    // size is 36.
    QCOMPARE(qr.item(QStringLiteral("total_camisa_fem")).text(), QStringLiteral("1"));
    QCOMPARE(qr.item(QStringLiteral("total_sapato_fem")).text(), QStringLiteral("1"));
    // Trouser sizes 38 (000003) and 42 (000001 and 000002), in ascending order.
    QCOMPARE(qr.item(QStringLiteral("calca_tamanho")).text(), QStringLiteral("38\n \n42\n "));
    // The form's "&Imprimir": the same report, printed at once.
    const auto capture = ReportCapture::install(f.ctx(), dir.path());
    child<QPushButton>(&form, QStringLiteral("Imprimir"))->click();
    QCOMPARE(capture->runs, QList<bool>{false});
    // The button runs the report under its own title, and the captured PDF shows the same yellow
    // category line.
    QCOMPARE(capture->titles, QStringList{Tqr_medidas1::title()});
    QVERIFY(pdfText(capture->pdfs.last()).contains(QRegularExpression(QStringLiteral("CATEGORIA \\(cor\\): +Amarelo"))));
    // All categories: no category line.
    Tqr_medidas1 all(f.session, f.clock.today(), 5);
    // Built with category 5, the page header has no "categoria" item at all.
    QVERIFY(!all.band(report::BandType::PageHeader)->find(QStringLiteral("categoria")));
}

void TestUniforms::cancel_data()
{
    // addCancelRows sets up the columns, and the rows below add the counting phase for both
    // buttons.
    addCancelRows();
    // The counts of 100,000 employees take a while: "Cancelar" there too.
    QTest::newRow("preview, counting") << QStringLiteral("Visualizar") << Tqr_medidas1::countingPhase();
    QTest::newRow("print, counting") << QStringLiteral("Imprimir") << Tqr_medidas1::countingPhase();
}

void TestUniforms::cancel()
{
    QFETCH(QString, button);
    QFETCH(QString, phase);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    addWorkers(f.db());
    f.session.empresa = QStringLiteral("001");
    f.session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    Tfol_medidas form(f.ctx());
    QTemporaryDir dir;
    // The capture is installed before the click so the cancelled run is recorded and not printed.
    const auto capture = ReportCapture::install(f.ctx(), dir.path());
    auto* b = child<QPushButton>(&form, button);
    // The click runs inside checkCancelledRun, which is given the phase in which "Cancelar" must
    // be offered.
    checkCancelledRun(f.prompter, *capture, [&] { b->click(); }, phase);
}

QTEST_MAIN(TestUniforms)
#include "test_uniforms.moc"
