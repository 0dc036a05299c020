/*
 * Tests the employee history document. It covers the texts shown for stored codes, the wrapping of
 * occurrence details, which sections a request yields, the counts and orders the report store
 * reads, the printed PDF, and the Trec_historico form. addPeople builds one fixture: driver 000100
 * in companies 001 and 002 with history in both, conductor 000200 in 001, one course in 002, one
 * lawsuit in 001, and eleven accumulator titles for 001. request() fixes company 001 and today as
 * kToday, so every date window is relative to one known day.
 */
#include "core/database.h"
#include "employees/history/history_document.h"
#include "employees/history/history_report_store.h"
#include "employees/history/history_section_report.h"
#include "employees/history/history_texts.h"
#include "employees/history/rec_historico.h"
#include "report/report_runner.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/employees/history/history_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"
#include "tests/support/fixtures.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// Only the keys, the name, the job and the admission date are set; every other field keeps the
// EmployeeRow defaults, and the admission date is null unless given.
EmployeeRow person(const QString& company, const QString& code, const QString& name,
                   const QString& job = QStringLiteral("020"), const QDate& admission = {})
{
    EmployeeRow e;
    e.company = company;
    e.code = code;
    e.name = name;
    e.job = job;
    e.admission = admission;
    return e;
}

// The day that every request and the form fixture treat as today, so periods and the two-year
// occurrence window never depend on the clock.
const QDate kToday(2024, 3, 10);

void addPeople(Database& db)
{
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addCompany(db, QStringLiteral("002"), QStringLiteral("EXPRESSO NORTE"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    // Job 020 belongs to group 2 and job 030 to group 3; these are the groups the tests pass as
    // jobGroup and the form reports.
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    // The driver has rows in two companies.
    for (const char* company : {"001", "002"}) {
        const QString c = QString::fromLatin1(company);
        addEmployee(db, person(c, QStringLiteral("000100"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("020")));
        addAttendanceEmployee(db, c, QStringLiteral("000100"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("ZEZINHO"),
                              QStringLiteral("020"));
    }
    // The driver's recent occurrence is two months back in 001 and one month back in 002, so the
    // latest across companies is the one in 002.
    addHistoryRows(db, QStringLiteral("001"), QStringLiteral("000100"), kToday.addMonths(-2));
    addHistoryRows(db, QStringLiteral("002"), QStringLiteral("000100"), kToday.addMonths(-1));
    addEmployee(db, person(QStringLiteral("001"), QStringLiteral("000200"), QStringLiteral("ANA COBRADORA"), QStringLiteral("030")));
    addAttendanceEmployee(db, QStringLiteral("001"), QStringLiteral("000200"), QStringLiteral("ANA COBRADORA"),
                          QStringLiteral("ANINHA"), QStringLiteral("030"));
    // The conductor gets the same kinds of rows, three months back. Accidents and fines vanish for
    // the conductor because of group 3, not because the data is missing.
    addHistoryRows(db, QStringLiteral("001"), QStringLiteral("000200"), kToday.addMonths(-3));
    // The only course movement is in company 002, which tests that courses ignore the company.
    db.exec(QStringLiteral("INSERT INTO FOLCURSOS (C_COD, C_DES, C_TIP, C_CHO) VALUES ('01', 'DIREÇÃO DEFENSIVA', 0, 16)"));
    db.exec(QStringLiteral("INSERT INTO FOLMOVCURSOS (M_EMP, M_FUN, M_SEQ, M_CUR, M_ENT, M_INS, M_DA1, M_DA2, M_CHO, M_CON, "
                           "M_DE1, M_DE2) VALUES ('002', '000100', 1, '01', 'SEST SENAT', 'CARLOS', ?, ?, 16, 2, "
                           "'APROVADO', 'COM LOUVOR')"),
            {QDate(2023, 6, 1), QDate(2023, 6, 2)});
    // The only lawsuit is in 001, and its P_AUDI date 2024-05-02 lies after kToday.
    db.exec(QStringLiteral("INSERT INTO FOLPROCE (P_EMP, P_TIPO, P_CODIGO, P_NUM, P_COMA, P_DEPO, P_SITU, P_VARA, P_AUDI, "
                           "P_DIST, P_HORA, P_AUTO, P_ADV1) VALUES ('001', 1, '000100', '0100123-45.2023', 'NITERÓI', 1500, "
                           "'A', '2ª VARA', ?, ?, '14:00', 'JOSE DA SILVA', 'DR. FULANO')"),
            {QDate(2024, 5, 2), QDate(2023, 9, 1)});
    // Eleven titles put "ACUM 11" at index 10 of the attendance titles.
    addAccumulatorTitles(db, QStringLiteral("001"), 11);
}

// Without the third argument the request is not consolidated. Checked boxes and periods keep
// HistoryRequest's defaults.
HistoryRequest request(const QString& code, int group, bool consolidate = false)
{
    HistoryRequest r;
    r.code = code;
    r.company = QStringLiteral("001");
    r.jobGroup = group;
    r.consolidate = consolidate;
    r.today = kToday;
    return r;
}

Session session()
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    return s;
}

}  // namespace

class TestHistoryDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts();
    void occurrenceWrapping_data();
    void occurrenceWrapping();
    // The data function only adds backend rows, so the test runs once for each database backend.
    void sectionsByGroupAndRows_data() { TestDatabase::addBackendRows(); }
    void sectionsByGroupAndRows();
    void consolidationAndOrders_data() { TestDatabase::addBackendRows(); }
    void consolidationAndOrders();
    void printedDocument();
    void form();
};

void TestHistoryDocument::texts()
{
    // The mappings include codes that give an empty string, such as tipoAcidente("Z"),
    // vitimas("S") and nota(0). fromName accepts both an accented mixed-case name and an
    // unaccented upper-case one, and rejects an unknown name.
    QCOMPARE(history::danos(QStringLiteral("S"), QStringLiteral("S")), QStringLiteral("Materiais e Pessoais"));
    QCOMPARE(history::danos(QStringLiteral("N"), QStringLiteral("S")), QStringLiteral("Pessoais"));
    QCOMPARE(history::danos(QStringLiteral("N"), QString()), QString());
    QCOMPARE(history::providenciaImpressa(2, QStringLiteral("3")), QStringLiteral("Suspensão por 3 dia(s)"));
    QCOMPARE(history::providenciaImpressa(3, {}), QStringLiteral("Nenhuma"));
    QCOMPARE(history::providencia(3), QString());
    QCOMPARE(history::tipoAcidente(QStringLiteral("K")), QStringLiteral("Outros"));
    QCOMPARE(history::tipoAcidente(QStringLiteral("Z")), QString());
    QCOMPARE(history::vitimas(QStringLiteral("S")), QString());
    QCOMPARE(history::vitimas(QStringLiteral("F")), QStringLiteral("Fatal"));
    QCOMPARE(history::servicoImpresso(2), QString());
    QCOMPARE(history::nota(0), QString());
    QCOMPARE(history::nota(4), QStringLiteral("D"));
    QCOMPARE(history::situacaoProcesso(QStringLiteral("E")), QStringLiteral("ENCERRADO"));
    HistorySection s;
    QVERIFY(history_sections::fromName(QStringLiteral("Frequências acumulada"), &s));
    QCOMPARE(s, HistorySection::Attendance);
    QVERIFY(history_sections::fromName(QStringLiteral("OCORRENCIAS"), &s));
    QCOMPARE(s, HistorySection::Occurrences);
    QVERIFY(!history_sections::fromName(QStringLiteral("ferias"), &s));
}

void TestHistoryDocument::occurrenceWrapping_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("description");
    QTest::addColumn<double>("band");
    // Each extra line adds 12: one line gives 14 and 33, two give 26 and 45, and six give 14 + 5 ×
    // 12 = 78 and 97. The band always stays 19 above the description.
    QTest::newRow("empty") << 0 << 1 << 14.0 << 33.0;
    QTest::newRow("short") << 5 << 1 << 14.0 << 33.0;
    QTest::newRow("two lines") << 20 << 2 << 26.0 << 45.0;
    QTest::newRow("capped at six") << 400 << 6 << 78.0 << 97.0;
}

void TestHistoryDocument::occurrenceWrapping()
{
    QFETCH(int, words);
    QFETCH(int, lines);
    QFETCH(double, description);
    QFETCH(double, band);
    QStringList five;
    // Each of the five lines holds words / 5 copies of one word, padded with two spaces on each
    // side. For example, words 20 puts four words on each line, while words 0 leaves five strings
    // of spaces that still come out as one line.
    for (int l = 0; l < 5; ++l) {
        QStringList w;
        for (int i = 0; i < words / 5; ++i)
            w << QStringLiteral("PALAVRA");
        five << QStringLiteral("  ") + w.join(u' ') + QStringLiteral("  ");
    }
    const HistorySectionReport::Wrapped w = HistorySectionReport::wrapDetails(five);
    QCOMPARE(w.lines, lines);
    QCOMPARE(w.descriptionHeight, description);
    QCOMPARE(w.bandHeight, band);
    // The newlines in the wrapped text, plus one, must agree with the reported line count.
    QCOMPARE(int(w.text.count(u'\n')) + 1, lines);
}

void TestHistoryDocument::sectionsByGroupAndRows()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addPeople(tdb->db());
    const Session s = session();
    // A driver of company 001 without consolidation: no courses (they are
    // in 002, yet courses ignore the company), lawsuits of company 001.
    HistoryDocument driver(tdb->db(), s, request(QStringLiteral("000100"), 2));
    // The list also fixes the order in which the sections appear.
    QCOMPARE(driver.sections(),
             (QList<HistorySection>{HistorySection::Courses, HistorySection::Accidents, HistorySection::Damages,
                                    HistorySection::Occurrences, HistorySection::Fines, HistorySection::Lawsuits,
                                    HistorySection::Attendance, HistorySection::DoubleShifts}));
    // A conductor: never accidents nor fines, even checked.
    HistoryDocument conductor(tdb->db(), s, request(QStringLiteral("000200"), 3));
    // Courses and Lawsuits drop out too, since no course or lawsuit row exists for 000200.
    QCOMPARE(conductor.sections(),
             (QList<HistorySection>{HistorySection::Damages, HistorySection::Occurrences, HistorySection::Attendance,
                                    HistorySection::DoubleShifts}));
    // A cleared box, and a period without rows, drop their sections.
    HistoryRequest r = request(QStringLiteral("000200"), 3);
    // checked and periods are indexed by the section's enum value.
    r.checked[size_t(HistorySection::Damages)] = false;
    // A period starting 2025-01-01 with no end lies after every double-shift row, all dated
    // January 2024, so the section is dropped.
    r.periods[size_t(HistorySection::DoubleShifts)] = Period{QDate(2025, 1, 1), QDate()};
    QCOMPARE(HistoryDocument(tdb->db(), s, r).sections(),
             (QList<HistorySection>{HistorySection::Occurrences, HistorySection::Attendance}));
    // Occurrences: inclusion counts every year, printing keeps two years.
    HistoryReportStore store(tdb->db());
    // Both occurrence rows of 000200 in 001 count. The one three years back is not returned by
    // rows(), so only 1 row prints.
    QCOMPARE(store.count(HistorySection::Occurrences, request(QStringLiteral("000200"), 3)), 2);
    QSqlQuery q = store.rows(HistorySection::Occurrences, request(QStringLiteral("000200"), 3));
    int printed = 0;
    while (q.next())
        ++printed;
    QCOMPARE(printed, 1);
}

void TestHistoryDocument::consolidationAndOrders()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addPeople(tdb->db());
    HistoryReportStore store(tdb->db());
    const HistoryRequest one = request(QStringLiteral("000100"), 2);
    const HistoryRequest both = request(QStringLiteral("000100"), 2, true);
    // The lambda takes the query by value and steps through it to the end.
    auto count = [](QSqlQuery q) {
        int n = 0;
        while (q.next())
            ++n;
        return n;
    };
    // The card has one row per company: 1 without consolidation and 2 with it.
    QCOMPARE(count(store.card(one)), 1);
    QCOMPARE(count(store.card(both)), 2);
    QCOMPARE(store.count(HistorySection::Accidents, one), 2);
    // Each company holds two accidents for the driver, so consolidation doubles the 2 to 4.
    QCOMPARE(store.count(HistorySection::Accidents, both), 4);
    // Even consolidated, the lawsuit count stays 1, because only 001 has a lawsuit.
    QCOMPARE(store.count(HistorySection::Lawsuits, both), 1);
    // Consolidated, the accidents come by employee and date across companies.
    QSqlQuery q = store.rows(HistorySection::Accidents, both);
    QStringList order;
    while (q.next())
        order << dateValue(q.value(QStringLiteral("A_DAT"))).toString(QStringLiteral("MM"));
    // Every company has a February and an August accident. Ordering by employee and then date
    // therefore puts both Februaries before both Augusts.
    QCOMPARE(order, (QStringList{"02", "02", "08", "08"}));
    // Not consolidated: company, employee, date.
    QSqlQuery n = store.rows(HistorySection::Accidents, one);
    QVERIFY(n.next());
    // Without consolidation the first row comes from 001, the request's company.
    QCOMPARE(n.value(QStringLiteral("A_EMP")).toString().trimmed(), QStringLiteral("001"));
    // Occurrences: the latest first.
    QSqlQuery o = store.rows(HistorySection::Occurrences, both);
    QVERIFY(o.next());
    // The first occurrence is 002's, one month back, ahead of 001's two months back.
    QCOMPARE(dateValue(o.value(QStringLiteral("I_DAT"))), kToday.addMonths(-1));
    // Index 10 is the eleventh title. Company 009 has no FOLPARAM row, and its index 0 reads as an
    // empty string.
    QCOMPARE(store.attendanceTitles(QStringLiteral("001")).value(10), QStringLiteral("ACUM 11"));
    QCOMPARE(store.attendanceTitles(QStringLiteral("009")).value(0), QString());
}

void TestHistoryDocument::printedDocument()
{
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addPeople(tdb->db());
    const Session s = session();
    HistoryDocument doc(tdb->db(), s, request(QStringLiteral("000100"), 2, true));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("historico.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(doc.composite(), pdf, &error), qPrintable(error));
    const QString text = pdfText(pdf);
    // When RH_KEEP_PDF is set, the PDF is copied to that path for inspection by hand.
    if (qEnvironmentVariableIsSet("RH_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("RH_KEEP_PDF"));
    // Each expected string is checked on its own, and a failure names the missing string.
    for (const char* expected : {"Histórico de Funcionário", "JOSE DA SILVA", "ZEZINHO", "CURSOS REALIZADOS",
                                 "APROVADO COM LOUVOR", "ACIDENTES DE TRÂNSITO E/OU OCORRÊNCIAS", "Materiais e Pessoais",
                                 "Colisão", "350.00", "AVARIAS", "REPARO INTERNO", "OCORRÊNCIAS DISCIPLINARES",
                                 "Suspensão por 3 dia(s)", "FALTOU AO SERVICO SEM AVISO", "MULTAS DE TRÂNSITO",
                                 "VELOCIDADE ACIMA DA MAXIMA", "PROCESSOS TRABALHISTAS", "EM ABERTO", "DR. FULANO",
                                 "FREQUÊNCIA ACUMULADA", "ACUM 11", "DOBRAS E FOLGAS", "Folga"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Accident cost: 100.50 + 200.00 + 0 + 49.50.
    QVERIFY(text.contains(QStringLiteral("350.00")));
    // The older written warning is outside the two default years.
    QVERIFY(!text.contains(QStringLiteral("ATRASO NA SAIDA")));
    // The first accumulator prints its value like the others; zeros stay blank.
    QVERIFY(text.contains(QStringLiteral("01/01/2024")));
    // 1.5 is the M_A03 value of the January attendance period.
    QVERIFY(text.contains(QStringLiteral("1.5")));

    // Titles wider than their column shrink whole and stay apart.
    tdb->db().exec(QStringLiteral("UPDATE FOLPARAM SET P_ACU01 = 'H.EXTRA 100%', P_ACU02 = 'AD.NOTURNO', P_ACU03 = 'DSR', "
                                  "P_ACU04 = 'PERDIA', P_ACU05 = 'ATESTADOS' WHERE P_EMP = '001'"));
    // A new document is built after the update, so the renamed titles are read again.
    HistoryDocument titled(tdb->db(), s, request(QStringLiteral("000100"), 2, true));
    QVERIFY2(report::ReportRunner::writePdf(titled.composite(), pdf, &error), qPrintable(error));
    const QString titles = pdfText(pdf);
    // \s+ requires whitespace between each pair of neighbouring titles. ACUM 6 comes next because
    // only the first five titles were renamed.
    QVERIFY2(QRegularExpression(QStringLiteral("H\\.EXTRA 100%\\s+AD\\.NOTURNO\\s+DSR\\s+PERDIA\\s+ATESTADOS\\s+ACUM 6"))
                 .match(titles)
                 .hasMatch(),
             qPrintable(titles));
}

void TestHistoryDocument::form()
{
    // The fixture is given kToday, which is the date an empty end field takes below.
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    addPeople(f.db());
    f.session = session();
    Trec_historico form(f.ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* fun = child<TTextEdit>(&form, "fun");
    QVERIFY(fun->hasFocus());
    QVERIFY(!child<QPushButton>(&form, "Visualizar")->isEnabled());
    // The request later carries 000200, so the typed 200 loads that employee.
    typeText(fun, QStringLiteral("200"));
    pressEnter(fun);
    QCOMPARE(child<QLabel>(&form, "des_fun1")->text(), QStringLiteral("ANA COBRADORA"));
    QCOMPARE(child<QLabel>(&form, "des_fun2")->text(), QStringLiteral("COBRADOR"));
    // The group comes from job 030 of the loaded employee.
    QCOMPARE(form.grupo_funcionario(), 3);
    QVERIFY(child<QPushButton>(&form, "Visualizar")->isEnabled());
    // A cleared box disables its period; an entered empty period takes today.
    form.caixa(HistorySection::Damages)->setFocus();
    // Space on the focused box clears it, and that disables its start date.
    QTest::keyClick(form.caixa(HistorySection::Damages), Qt::Key_Space);
    QVERIFY(!form.inicio(HistorySection::Damages)->isEnabled());
    QVERIFY(form.inicio(HistorySection::Courses)->isEnabled());
    focusOn(form.fim(HistorySection::Courses));
    // Enter on the empty end date fills in kToday, while the start date stays null.
    pressEnter(form.fim(HistorySection::Courses));
    QCOMPARE(form.fim(HistorySection::Courses)->date(), kToday);
    const HistoryRequest r = form.pedido();
    QCOMPARE(r.code, QStringLiteral("000200"));
    QVERIFY(!r.isChecked(HistorySection::Damages));
    QCOMPARE(r.period(HistorySection::Courses).to, kToday);
    QVERIFY(r.period(HistorySection::Courses).from.isNull());
    // "&Visualizar": the document of the employee, through the report output.
    QTemporaryDir out;
    // The capture records each report run, its title and its PDF path under the temporary
    // directory.
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    QTest::mouseClick(child<QPushButton>(&form, QStringLiteral("Visualizar")), Qt::LeftButton);
    QCOMPARE(capture->runs, QList<bool>{true});
    QCOMPARE(capture->titles, QStringList{HistoryDocument::title()});
    QVERIFY(pdfText(capture->pdfs.last()).contains(QStringLiteral("ANA COBRADORA")));
    // One progress window from the sections read to the pages laid out.
    QCOMPARE(f.prompter.progressTitles, QStringList{HistoryDocument::title()});
    // The window shows the reading phase first and the layout phase after it.
    QCOMPARE(f.prompter.progressLabels, (QStringList{HistoryDocument::readingPhase(), report::OutputPhase::layOut()}));
    // "Cancelar" while the sections are read: no document; while the pages
    // are laid out: no PDF. No message either way.
    f.prompter.cancelAt(HistoryDocument::readingPhase());
    QTest::mouseClick(child<QPushButton>(&form, QStringLiteral("Visualizar")), Qt::LeftButton);
    QCOMPARE(capture->runs.size(), 1);
    // A cancel during layout still records the run, but no PDF file is left behind and no error is
    // set.
    f.prompter.cancelAt(report::OutputPhase::layOut());
    QTest::mouseClick(child<QPushButton>(&form, QStringLiteral("Visualizar")), Qt::LeftButton);
    QCOMPARE(capture->runs.size(), 2);
    QVERIFY(capture->lastError.isEmpty());
    QVERIFY(!QFile::exists(capture->pdfs.last()));
    // Both cancels reached the prompter, and neither produced a message text.
    QCOMPARE(f.prompter.cancels, 2);
    QVERIFY(f.prompter.texts().isEmpty());
    // Clearing the code and leaving the field disables Imprimir.
    typeText(fun, QString());
    fun->clear();
    fun->exitField();
    QVERIFY(!child<QPushButton>(&form, "Imprimir")->isEnabled());
}

QTEST_MAIN(TestHistoryDocument)
#include "test_history_document.moc"
