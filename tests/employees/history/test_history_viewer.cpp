/*
 * Tests the employee history viewer form TT_con_hist and the HistoryStore behind it. addPeople
 * seeds two companies, three job titles, four employees, history rows, a photo and two roster
 * weeks. storeReadsEveryTable runs that seed against each backend listed by
 * TestDatabase::addBackendRows and queries the store directly. Every other slot uses the sqlite
 * FormFixture built in init, where the session starts on company 001, FakeCompanies handles
 * company switches and the form is shown and active. The tests drive the form by object name:
 * lookup types a code into "fun" and presses Enter, nav clicks a record tool button, and f reads a
 * line edit's text.
 */
#include "core/database.h"
#include "employees/history/con_hist.h"
#include "employees/history/history_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/employees/history/history_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/company_switch.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace rh;
using namespace rh::test;

namespace {

// Fills only company, code, name, job and admission; every other EmployeeRow field keeps its
// default. The admission default is a null date.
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

// Replaces the main window's company switcher with a fixed two-entry list in "code name" form.
// switchCompany only writes the code into the session, so a test can read session.empresa to see
// whether the form asked for a switch.
class FakeCompanies : public CompanySwitchHost {
public:
    explicit FakeCompanies(Session& s) : session(s) {}
    QStringList companyItems() const override
    {
        return {QStringLiteral("001 VIAÇÃO CENTRAL"), QStringLiteral("002 EXPRESSO NORTE")};
    }
    void switchCompany(const QString& code) override { session.empresa = code; }
    Session& session;
};

// Passed to FormFixture as the current date. It also dates the history rows: 000100's start two
// months earlier (10/01/2024) and 000400's start on this day.
const QDate kToday(2024, 3, 10);

// The drivers, conductors and others of the fixture.
void addPeople(Database& db)
{
    // The last argument of addJobTitle is the job group: 010 is group 1, 020 is group 2 and 030 is
    // group 3. The roster tests expect groups 2 and 3 to show roster data and group 1 to show
    // none.
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addCompany(db, QStringLiteral("002"), QStringLiteral("EXPRESSO NORTE"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("010"), QStringLiteral("FISCAL"), 1);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    // Only 000100 gets a full employee row, with admission 05/04/2010, plus a photo and history.
    // 000200 and 000300 only get attendance rows, so looking them up shows empty record pages.
    addEmployee(db, person(QStringLiteral("001"), QStringLiteral("000100"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("020"),
                           QDate(2010, 4, 5)));
    addAttendanceEmployee(db, QStringLiteral("001"), QStringLiteral("000100"), QStringLiteral("JOSE DA SILVA"),
                          QStringLiteral("ZEZINHO"), QStringLiteral("020"));
    addHistoryRows(db, QStringLiteral("001"), QStringLiteral("000100"), kToday.addMonths(-2));
    addPhoto(db, QStringLiteral("000100"), sampleJpeg());
    addAttendanceEmployee(db, QStringLiteral("001"), QStringLiteral("000200"), QStringLiteral("ANA COBRADORA"),
                          QStringLiteral("ANINHA"), QStringLiteral("030"));
    addAttendanceEmployee(db, QStringLiteral("001"), QStringLiteral("000300"), QStringLiteral("PAULO FISCAL"),
                          QStringLiteral("PAULAO"), QStringLiteral("010"));
    addAttendanceEmployee(db, QStringLiteral("002"), QStringLiteral("000400"), QStringLiteral("RUI NORTE"),
                          QStringLiteral("RUI"), QStringLiteral("020"));
    addHistoryRows(db, QStringLiteral("002"), QStringLiteral("000400"), kToday);
    // Two roster weeks: only the latest one counts.
    const QString roster = QStringLiteral("INSERT INTO ESCSEMAN (E_DAT, E_MOT, E_COB, E_LIN, E_CAR, E_TUR) VALUES (?, ?, ?, ?, ?, ?)");
    db.exec(roster, {QDate(2024, 3, 4), QStringLiteral("000100"), QStringLiteral("000200"), QStringLiteral("110"),
                     QStringLiteral("20123"), QStringLiteral("2")});
    db.exec(roster, {QDate(2024, 2, 26), QStringLiteral("000300"), QStringLiteral("000200"), QStringLiteral("999"),
                     QStringLiteral("1"), QStringLiteral("1")});
    // 000300 is listed as driver in the latest week with no conductor. Because his job group is 1,
    // the viewer is still expected to leave esc1 empty.
    db.exec(roster, {QDate(2024, 3, 4), QStringLiteral("000300"), QString(), QStringLiteral("500"),
                     QStringLiteral("30000"), QStringLiteral("3")});
    // Five accumulator titles for company 001. index 4 holds "ACUM 5" and index 5 is past the end,
    // which the store test checks.
    addAccumulatorTitles(db, QStringLiteral("001"), 5);
}

}  // namespace

class TestHistoryViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One data row per database backend, so the store queries run against each one.
    void storeReadsEveryTable_data() { TestDatabase::addBackendRows(); }
    void storeReadsEveryTable();
    void init();
    void cleanup();
    void lookupFillsEveryPage();
    void navigationStopsAtBothEnds();
    void employeeWithoutRowsShowsZeros();
    void rosterOnlyForDriversAndConductors_data();
    void rosterOnlyForDriversAndConductors();
    void otherCompanyAfterConfirmation();
    void unknownCodeAndClearing();
    void recordButtonsAndPageLetters_data();
    void recordButtonsAndPageLetters();

private:
    // The default arguments capture the calling test's file and line, not this helper's, and pass
    // them to child.
    template <typename W>
    W* w(const QString& name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form_.get(), name, file, line);
    }
    // Reads a QLineEdit's text by object name. The record pages show their values in line edits.
    QString f(const char* name) { return w<QLineEdit>(QLatin1String(name))->text(); }
    void lookup(const QString& code);
    void nav(const char* button);

    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<FakeCompanies> companies_;
    std::unique_ptr<TT_con_hist> form_;
};

// Runs without the form and on every backend, so a failure here points at HistoryStore's SQL
// rather than at the widgets.
void TestHistoryViewer::storeReadsEveryTable()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addPeople(db);
    HistoryStore store(db);
    const QList<Accident> a = store.accidents(QStringLiteral("001"), QStringLiteral("000100"));
    // Two accidents for 000100. Only the first has victims (2, totalling 400.00) and another party
    // (1, totalling 1,234.56). Money values format with a comma thousands separator and two
    // decimals.
    QCOMPARE(a.size(), 2);
    QCOMPARE(a.at(0).victimCount, 2);
    QCOMPARE(a.at(0).victimTotal.format(), QStringLiteral("400.00"));
    QCOMPARE(a.at(0).partyCount, 1);
    QCOMPARE(a.at(0).partyTotal.format(), QStringLiteral("1,234.56"));
    QCOMPARE(a.at(1).victimCount, 0);
    QCOMPARE(a.at(0).damage.value(1), QStringLiteral("FAROL"));
    QCOMPARE(store.damages(QStringLiteral("001"), QStringLiteral("000100")).size(), 1);
    QCOMPARE(store.promotions(QStringLiteral("001"), QStringLiteral("000100")).size(), 1);
    const QList<Occurrence> o = store.occurrences(QStringLiteral("001"), QStringLiteral("000100"));
    QCOMPARE(o.size(), 2);
    // The second occurrence in the list is the FALTA one, with 3 days; the viewer shows it after
    // the ATRASO warning.
    QCOMPARE(o.at(1).infractionText, QStringLiteral("FALTA"));
    QCOMPARE(o.at(1).days, QStringLiteral("3"));
    QCOMPARE(store.fines(QStringLiteral("001"), QStringLiteral("000100")).size(), 1);
    QCOMPARE(store.serviceRequests(QStringLiteral("001"), QStringLiteral("000100")).at(0).number, QStringLiteral("77"));
    QCOMPARE(store.doubleShifts(QStringLiteral("001"), QStringLiteral("000100")).size(), 3);
    QCOMPARE(store.attendance(QStringLiteral("001"), QStringLiteral("000100")).size(), 2);
    // Another company's rows of another employee stay out.
    QCOMPARE(store.accidents(QStringLiteral("001"), QStringLiteral("000400")).size(), 0);
    // accumulatorTitles returns something that can be empty. Company 003 has no titles, so the
    // store returns nothing rather than an empty list.
    QCOMPARE(store.accumulatorTitles(QStringLiteral("001"))->value(4), QStringLiteral("ACUM 5"));
    QCOMPARE(store.accumulatorTitles(QStringLiteral("001"))->value(5), QString());
    QVERIFY(!store.accumulatorTitles(QStringLiteral("003")));
    // Of the two roster weeks, the store picks 2024-03-04 as the latest.
    QCOMPARE(store.latestRosterDate(), QDate(2024, 3, 4));
    QCOMPARE(store.rosterEntry(QDate(2024, 3, 4), QStringLiteral("000200"), 3)->line, QStringLiteral("110"));
    QVERIFY(!store.rosterEntry(QDate(2024, 3, 4), QStringLiteral("000200"), 2));
}

void TestHistoryViewer::init()
{
    // The form tests use sqlite with the full schema and kToday as the date the form sees.
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f_->ok());
    addPeople(f_->db());
    f_->session.empresa = QStringLiteral("001");
    f_->session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    companies_ = std::make_unique<FakeCompanies>(f_->session);
    // The switcher is set on the context before the form is built, so the form is created with it
    // already in place.
    f_->ctx().companies = companies_.get();
    form_ = std::make_unique<TT_con_hist>(f_->ctx());
    form_->show();
    // Waiting for activation lets the first test check that the code field already has focus.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Tears down in the reverse of creation order, so FakeCompanies, which keeps a reference to the
// fixture's session, is gone before the fixture.
void TestHistoryViewer::cleanup()
{
    form_.reset();
    companies_.reset();
    f_.reset();
}

// selectAll makes the typed code replace any earlier one. Enter is what starts the lookup.
void TestHistoryViewer::lookup(const QString& code)
{
    auto* fun = w<TTextEdit>(QStringLiteral("fun"));
    focusOn(fun);
    fun->selectAll();
    typeText(fun, code);
    pressEnter(fun);
}

void TestHistoryViewer::nav(const char* button)
{
    QTest::mouseClick(w<QToolButton>(QLatin1String(button)), Qt::LeftButton);
}

void TestHistoryViewer::lookupFillsEveryPage()
{
    QVERIFY(w<TTextEdit>(QStringLiteral("fun"))->hasFocus());
    // Only "100" is typed. The test expects it to find employee 000100 with no prompt shown.
    lookup(QStringLiteral("100"));
    QCOMPARE(f_->prompter.texts(), QStringList());
    QCOMPARE(w<QLabel>(QStringLiteral("fun1"))->text(), QStringLiteral("JOSE DA SILVA"));
    QCOMPARE(w<QLabel>(QStringLiteral("fun2"))->text(), QStringLiteral("MOTORISTA"));
    QCOMPARE(w<QLabel>(QStringLiteral("adm"))->text(), QStringLiteral("05/04/2010"));
    QCOMPARE(w<QLabel>(QStringLiteral("ape"))->text(), QStringLiteral("ZEZINHO"));
    QCOMPARE(w<QLabel>(QStringLiteral("esc1"))->text(), QStringLiteral("110"));
    QCOMPARE(w<QLabel>(QStringLiteral("esc3"))->text(), QStringLiteral("2"));
    // 000100 has a photo row, so the photo label carries a pixmap and the status label stays
    // empty.
    QVERIFY(!w<QLabel>(QStringLiteral("foto"))->pixmap().isNull());
    QVERIFY(w<QLabel>(QStringLiteral("status"))->text().isEmpty());

    // Accidents: the first, closed, with its victims and other parties.
    QCOMPARE(f("ac_qtd"), QStringLiteral("2"));
    QCOMPARE(f("ac_pos"), QStringLiteral("1"));
    QCOMPARE(f("ac_dat"), QStringLiteral("10/02/2023"));
    QCOMPARE(f("ac_sit"), QStringLiteral("ENCERRADO"));
    QCOMPARE(f("ac_av2"), QStringLiteral("FAROL"));
    QCOMPARE(f("ac_pes_qtd"), QStringLiteral("2"));
    QCOMPARE(f("ac_pes_vlr"), QStringLiteral("400.00"));
    QCOMPARE(f("ac_mat_qtd"), QStringLiteral("1"));
    QCOMPARE(f("ac_mat_vlr"), QStringLiteral("1,234.56"));
    // Damages: the description in two halves of 50 characters.
    QCOMPARE(f("av_des1").size(), 50);
    QCOMPARE(f("av_des2"), QStringLiteral("NITEROI"));
    QCOMPARE(f("av_vlr"), QStringLiteral("350.00"));
    QCOMPARE(f("pr_pr1"), QStringLiteral("PROMOVIDO A MOTORISTA"));
    // Occurrences by date: the older written warning first.
    QCOMPARE(f("oc_qtd"), QStringLiteral("2"));
    QCOMPARE(f("oc_pun"), QStringLiteral("Advertência por Escrito"));
    QCOMPARE(f("oc_infd"), QStringLiteral("ATRASO"));
    // Moving the occurrences cursor to the second record brings up the suspension with its 3 days.
    nav("oc_proximo");
    QCOMPARE(f("oc_pun"), QStringLiteral("Suspensão"));
    QCOMPARE(f("oc_pra"), QStringLiteral("3"));
    QCOMPARE(f("oc_de2"), QStringLiteral("SEM AVISO"));
    QCOMPARE(f("mu_vlr"), QStringLiteral("130.16"));
    // The fine has no payment, so its payment field stays blank rather than showing a date.
    QCOMPARE(f("mu_pgt"), QString());
    QCOMPARE(f("so_tip"), QStringLiteral("Socorro"));
    QCOMPARE(f("so_eve"), QStringLiteral("Improcedente"));

    // Attendance: a company with five titles shows two dates and five columns.
    auto* freq = w<QTableWidget>(QStringLiteral("grade_frequencia"));
    // Two attendance dates. The seven visible columns are the five accumulator titles plus two
    // others, so "ACUM 5" is header 6. Columns for titles the company lacks stay hidden.
    QCOMPARE(freq->rowCount(), 2);
    int visible = 0;
    for (int c = 0; c < freq->columnCount(); ++c)
        visible += freq->isColumnHidden(c) ? 0 : 1;
    QCOMPARE(visible, 7);
    QCOMPARE(freq->horizontalHeaderItem(6)->text(), QStringLiteral("ACUM 5"));
    QCOMPARE(freq->item(0, 4)->text(), QStringLiteral("1.5"));
    auto* dobra = w<QTableWidget>(QStringLiteral("grade_dobra"));
    QCOMPARE(dobra->rowCount(), 3);
    QCOMPARE(dobra->item(0, 2)->text(), QStringLiteral("DOBRA"));
    QCOMPARE(dobra->item(2, 2)->text(), QStringLiteral("ESPECIAL"));
}

void TestHistoryViewer::navigationStopsAtBothEnds()
{
    lookup(QStringLiteral("000100"));
    // Going back from the first record changes nothing. The later checks confirm the cursor never
    // goes below position 1 or above the count.
    nav("ac_anterior");
    nav("ac_primeiro");
    QCOMPARE(f("ac_pos"), QStringLiteral("1"));
    QCOMPARE(f("ac_sit"), QStringLiteral("ENCERRADO"));
    nav("ac_ultimo");
    QCOMPARE(f("ac_pos"), QStringLiteral("2"));
    QCOMPARE(f("ac_sit"), QStringLiteral("ABERTO"));
    // The second accident has no victims, so the count shows 0 and the total shows 0.00 rather
    // than blanks.
    QCOMPARE(f("ac_pes_qtd"), QStringLiteral("0"));
    QCOMPARE(f("ac_pes_vlr"), QStringLiteral("0.00"));
    nav("ac_proximo");
    nav("ac_ultimo");
    QCOMPARE(f("ac_pos"), QStringLiteral("2"));
    nav("ac_anterior");
    QCOMPARE(f("ac_pos"), QStringLiteral("1"));
    // The cursor index is zero-based, while ac_pos shows it plus one.
    QCOMPARE(form_->cursor(TT_con_hist::Acidentes).index(), 0);
}

void TestHistoryViewer::employeeWithoutRowsShowsZeros()
{
    // Leaving the accident cursor on the last record checks that the next lookup resets it.
    lookup(QStringLiteral("000100"));
    nav("ac_ultimo");
    lookup(QStringLiteral("000300"));
    QCOMPARE(w<QLabel>(QStringLiteral("fun1"))->text(), QStringLiteral("PAULO FISCAL"));
    QCOMPARE(f("ac_sit"), QString());
    QCOMPARE(f("ac_dat"), QString());
    QCOMPARE(f("ac_pes_qtd"), QStringLiteral("0"));
    QCOMPARE(f("ac_mat_qtd"), QStringLiteral("0"));
    // These six record pages all show position 0 of 0 when the employee has no rows.
    for (const char* p : {"ac", "av", "pr", "oc", "mu", "so"}) {
        const QByteArray pos = QByteArray(p) + "_pos";
        const QByteArray qtd = QByteArray(p) + "_qtd";
        QCOMPARE(f(pos.constData()), QStringLiteral("0"));
        QCOMPARE(f(qtd.constData()), QStringLiteral("0"));
    }
    QCOMPARE(f("oc_pun"), QString());
    QCOMPARE(w<QTableWidget>(QStringLiteral("grade_dobra"))->rowCount(), 0);
    // Without a photo row the frame shows the reserved space.
    QVERIFY(w<QLabel>(QStringLiteral("foto"))->pixmap().isNull());
    // With no photo, the label shows the text returned by textoFoto() in place of an image.
    QCOMPARE(w<QLabel>(QStringLiteral("foto"))->text(), TT_con_hist::textoFoto());
    // Next on an empty page leaves the position at 0.
    nav("ac_proximo");
    QCOMPARE(f("ac_pos"), QStringLiteral("0"));
}

void TestHistoryViewer::rosterOnlyForDriversAndConductors_data()
{
    // Each row pairs an employee code with the roster line esc1 is expected to show.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("driver (2)") << "000100" << "110";
    QTest::newRow("conductor (3)") << "000200" << "110";
    // Job group 1 is listed as a driver in the roster, yet not shown.
    QTest::newRow("inspector (1)") << "000300" << "";
}

void TestHistoryViewer::rosterOnlyForDriversAndConductors()
{
    QFETCH(QString, code);
    QFETCH(QString, line);
    lookup(code);
    QCOMPARE(w<QLabel>(QStringLiteral("esc1"))->text(), line);
}

// Employee 000400 belongs to company 002 while the session is on 001, so the lookup must ask
// before switching.
void TestHistoryViewer::otherCompanyAfterConfirmation()
{
    // Declining leaves the session on 001 and clears the typed code.
    f_->prompter.answer(false);
    lookup(QStringLiteral("000400"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Funcionário pertence a empresa 002 Confirme !"));
    QCOMPARE(w<TTextEdit>(QStringLiteral("fun"))->text(), QString());
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("001"));
    f_->prompter.clear();
    // Accepting (the prompt text is passed along) switches the session and the company box to 002
    // and loads 000400's history.
    f_->prompter.answer(true, QStringLiteral("Funcionário pertence a empresa 002 Confirme !"));
    lookup(QStringLiteral("000400"));
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("002"));
    QCOMPARE(w<QComboBox>(QStringLiteral("todas_as_empresas"))->currentText().left(3), QStringLiteral("002"));
    QCOMPARE(f("ac_qtd"), QStringLiteral("2"));
    QCOMPARE(f("oc_qtd"), QStringLiteral("2"));
}

// Limpar returns to the accident page, empties labels, counts and grids, and puts focus back on
// the code field.
void TestHistoryViewer::unknownCodeAndClearing()
{
    lookup(QStringLiteral("000100"));
    w<QTabWidget>(QStringLiteral("tabela"))->setCurrentIndex(TT_con_hist::Multas);
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Limpar")), Qt::LeftButton);
    QCOMPARE(w<QTabWidget>(QStringLiteral("tabela"))->currentIndex(), int(TT_con_hist::Acidentes));
    QCOMPARE(w<QLabel>(QStringLiteral("fun1"))->text(), QString());
    QCOMPARE(f("ac_qtd"), QStringLiteral("0"));
    QCOMPARE(f("ac_loc"), QString());
    QCOMPARE(w<QTableWidget>(QStringLiteral("grade_frequencia"))->rowCount(), 0);
    QVERIFY(w<TTextEdit>(QStringLiteral("fun"))->hasFocus());
    // An unknown code shows one not-found message and clears the field.
    lookup(QStringLiteral("999999"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Funcionário não encontrado")});
    QCOMPARE(w<TTextEdit>(QStringLiteral("fun"))->text(), QString());
}

void TestHistoryViewer::recordButtonsAndPageLetters_data()
{
    // For each page: the Alt+letter key, the tab index it must select, and the object name that
    // must receive focus.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::newRow("Acidentes") << int(Qt::Key_A) << 0 << QStringLiteral("ac_primeiro");
    QTest::newRow("Avarias") << int(Qt::Key_V) << 1 << QStringLiteral("av_primeiro");
    QTest::newRow("Promoções") << int(Qt::Key_P) << 2 << QStringLiteral("pr_primeiro");
    QTest::newRow("Ocorrências") << int(Qt::Key_O) << 3 << QStringLiteral("oc_primeiro");
    QTest::newRow("Multas") << int(Qt::Key_M) << 4 << QStringLiteral("mu_primeiro");
    QTest::newRow("Solicitação") << int(Qt::Key_S) << 5 << QStringLiteral("so_primeiro");
    QTest::newRow("Frequência") << int(Qt::Key_F) << 6 << QStringLiteral("grade_frequencia");
    QTest::newRow("Dobra/Folga") << int(Qt::Key_D) << 7 << QStringLiteral("grade_dobra");
}

void TestHistoryViewer::recordButtonsAndPageLetters()
{
    // Alt+letter shows a page and enters it; Enter on a record button moves
    // the record and leaves the focus on the button.
    QFETCH(int, key);
    QFETCH(int, page);
    QFETCH(QString, first);
    lookup(QStringLiteral("100"));
    auto* pages = w<QTabWidget>(QStringLiteral("tabela"));
    // Starting on a different page makes the Alt+key press itself change the page.
    pages->setCurrentIndex(page == 0 ? 1 : 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), page);
    // QTRY_COMPARE retries because the focus can move after the key event has returned.
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>(first));
    // Only the occurrences page, which has two records for 000100, also checks the record buttons.
    if (page != 3)
        return;
    // Next, first, last and previous visit positions 2, 1, 2 and 1. Pressing Enter on a button
    // must leave the focus on it.
    for (const auto& [button, position] : {std::pair{"oc_proximo", "2"}, std::pair{"oc_primeiro", "1"},
                                          std::pair{"oc_ultimo", "2"}, std::pair{"oc_anterior", "1"}}) {
        auto* b = w<QToolButton>(QLatin1String(button));
        focusOn(b);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(f("oc_pos"), QLatin1String(position));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
    }
    // The walk ends on the first occurrence, the older written warning.
    QCOMPARE(f("oc_pun"), QStringLiteral("Advertência por Escrito"));
}

QTEST_MAIN(TestHistoryViewer)
#include "test_history_viewer.moc"
