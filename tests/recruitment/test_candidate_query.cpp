/*
 * Tests the candidate query at two levels. The store level runs CandidateQueryStore against every
 * backend TestDatabase offers, using a fixed register, and compares candidate numbers in the order
 * they come back: each filter alone and combined, both name searches, the row's columns, and
 * paging among equal names. The form level builds TT_con_candidato on SQLite through a FormFixture
 * for company 001 and drives it with keys and clicks. The hand-over tests open the form modally
 * and act inside its event loop through zero-delay timers, then check what the registration and
 * scheduling forms received.
 */
#include "core/database.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/candidate_query_model.h"
#include "recruitment/candidates/candidate_query_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/con_candidato.h"
#include "recruitment/candidates/con_funcao.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/indicators/indicator_store.h"
#include "recruitment/scheduling/agendamento.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace rh;
using namespace rh::test;

// Registers CandidateFilter as a column type for filters_data.
Q_DECLARE_METATYPE(rh::CandidateFilter)

namespace {

// Builds the candidate from sampleCandidate. Sex goes in car1, marital state in car5 and schooling
// in car6, and the document is "RG" plus the number.
void addCandidate(Database& db, int numero, const QString& nome, const QString& sit, const QString& fun,
                  const QString& indi, const QString& sexo, int civil, int instrucao)
{
    Candidate c = sampleCandidate(nome);
    c.numero = numero;
    c.sit = sit;
    c.fun = fun;
    c.indi = indi;
    c.car1 = sexo;
    c.car5 = civil;
    c.car6 = instrucao;
    c.doc7 = QStringLiteral("RG%1").arg(numero);
    // A QCOMPARE in a helper returns only from the helper, but the mismatch is still recorded as a
    // failure of the running test.
    QCOMPARE(CandidateStore(db).insert(c), numero);
}

// Six listed candidates, one whose job title is not one of company "001"
// and one of another company.
void addRegister(Database& db)
{
    addJobTitle(db, "001", "005", "MOTORISTA");
    addJobTitle(db, "001", "007", "COBRADOR");
    addJobTitle(db, "002", "005", "MOTORISTA DA 002");
    addJobTitle(db, "002", "009", "FISCAL");
    addCandidate(db, 1, "MARIA DA SILVA", "1", "005", "VEREADOR SOUZA", "F", 1, 6);
    addCandidate(db, 2, "JOSE MARTINS", "0", "007", "", "M", 0, 8);
    addCandidate(db, 3, "ANTONIO AMARAL", "2", "005", "VEREADOR SOUZA", "M", 2, 6);
    addCandidate(db, 4, "PEDRO ALVES", "3", "007", "DEPUTADO LIMA", "M", 1, 3);
    addCandidate(db, 5, "MARCOS PAULO", "4", "005", "", "M", 4, 6);
    // Job title 009 exists only for company 002, so ZULEIDE is never listed.
    addCandidate(db, 6, "ZULEIDE MARQUES", "1", "009", "", "F", 0, 6);
    // BEATRIZ has no sex and -1 for marital state and schooling, so she appears only while those
    // filters are unset.
    addCandidate(db, 8, "BEATRIZ SOUZA", "0", "005", "", "", -1, -1);
    // Indicator records for the two non-empty indicators used above.
    IndicatorStore(db).insert({QStringLiteral("DEPUTADO LIMA"), QStringLiteral("DEPUTADO"), QStringLiteral("PXX")});
    IndicatorStore(db).insert({QStringLiteral("VEREADOR SOUZA"), QStringLiteral("VEREADOR"), QString()});
    // Inserted by plain SQL under company 002, so no listing for company 001 includes number 9.
    db.exec(QStringLiteral("INSERT INTO FOLCANDI (C_EMP, C_NOM, C_NUM, C_SIT, C_FUN, C_CAR1) "
                           "VALUES ('002', 'MARA LIMA', 9, '1', '005', 'F')"));
}

// Collects candidate numbers in the cursor's order, so the expectations check order as well as
// membership.
QList<int> numbers(Database& db, const CandidateFilter& f)
{
    QList<int> list;
    auto cursor = CandidateQueryStore(db).open(f);
    CandidateQueryRow r;
    while (cursor->next(r))
        list << r.numero;
    return list;
}

// Closes a modal dialog that a failed check left open, so a failure ends
// the test instead of waiting for a click that never comes.
struct CloseIfOpen {
    QDialog* dialog;
    // The reject is queued, so it runs after the failing lambda has returned; the modal loop then
    // ends and the outer call returns.
    ~CloseIfOpen()
    {
        if (dialog && dialog->isVisible())
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
};

}  // namespace

// The candidate query: its statement with each filter alone and combined
// and the two name searches; the form's opening, job-title check, empty
// result, keyboard order, and the hand-over to each of its three callers.
class TestCandidateQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filters_data();
    void filters();
    void rowColumns_data() { TestDatabase::addBackendRows(); }
    void rowColumns();
    void equalNamesAcrossPages_data() { TestDatabase::addBackendRows(); }
    void equalNamesAcrossPages();

    void cleanup();
    void openingResetsButKeepsSituationAndToggle();
    void keyboardOrder();
    void formFilters();
    void nameSearchesOnMar();
    void emptyResultLeavesOkDisabled();
    void jobTitleCheck();
    void handsOverToRegistration();
    void handsOverToScheduling();
    void menuShowsRegistrationInViewMode();
    void lookupsKeepServingTheCaller();
    void viewWhileRowsAreStillBeingRead_data() { TestDatabase::addBackendRows(); }
    void viewWhileRowsAreStillBeingRead();

private:
    void setUp(const QString& backend);
    // The defaulted __builtin_FILE and __builtin_LINE take the caller's location, so a child that
    // is not found is reported at the test line that asked for it.
    template <typename W>
    W* w(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(query_.get(), name, file, line);
    }
    QStringList gridNames();
    void select();

    // f_ owns the database and session; query_ is built from f_'s context.
    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<TT_con_candidato> query_;
};

void TestCandidateQuery::filters_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<CandidateFilter>("filter");
    QTest::addColumn<QList<int>>("expected");
    // Starts from a default filter and applies whatever the lambda sets.
    auto f = [](auto set) {
        CandidateFilter x;
        set(x);
        return x;
    };
    // Each case is added once per backend, so each statement runs on each database.
    for (const QString& b : TestDatabase::backends()) {
        auto row = [&](const char* name, const CandidateFilter& filter, const QList<int>& expected) {
            QTest::addRow("%s %s", qPrintable(b), name) << b << filter << expected;
        };
        // Company "001" only, job title of "001" only, by name.
        row("no filter", {}, {3, 8, 2, 5, 1, 4});
        row("situation Candidato", f([](auto& x) { x.situacao = "0"; }), {8, 2});
        row("situation Apto", f([](auto& x) { x.situacao = "1"; }), {1});
        row("situation Admitido", f([](auto& x) { x.situacao = "4"; }), {5});
        row("job title", f([](auto& x) { x.funcao = "007"; }), {2, 4});
        // Surrounding spaces are trimmed before comparing; candidates 3 and 1 carry "VEREADOR
        // SOUZA".
        row("indicator trimmed", f([](auto& x) { x.indicador = "  VEREADOR SOUZA "; }), {3, 1});
        row("sex F", f([](auto& x) { x.sexo = "F"; }), {1});
        row("sex M", f([](auto& x) { x.sexo = "M"; }), {3, 2, 5, 4});
        // Marital state is matched by number, and only candidate 3 has 2.
        row("marital DESQUITADO", f([](auto& x) { x.estadoCivil = 2; }), {3});
        row("marital CASADO", f([](auto& x) { x.estadoCivil = 1; }), {1, 4});
        // The row name uses the combo's label number, which is one more than instrucao, as
        // formFilters shows with "9 - SUPERIOR COMPLETO" giving 8.
        row("schooling 7", f([](auto& x) { x.instrucao = 6; }), {3, 5, 1});
        // Matches anywhere in the name: AMARAL, MARTINS, MARCOS and MARIA all contain MAR.
        row("name contains MAR", f([](auto& x) { x.nome = "MAR"; }), {3, 2, 5, 1});
        // Here the trimmed text is a starting point in name order, not a prefix. PEDRO ALVES comes
        // after MAR and is listed, while ANTONIO and JOSE come before it and are not.
        row("name from MAR on", f([](auto& x) { x.nome = " MAR "; x.porPrimeiroNome = true; }), {5, 1, 4});
        // A name made only of spaces counts as no name filter.
        row("blank name", f([](auto& x) { x.nome = "   "; }), {3, 8, 2, 5, 1, 4});
        // % and _ are matched as plain characters: no listed name contains either, although "M_R"
        // read as a pattern would match MARIA.
        row("percent is a letter", f([](auto& x) { x.nome = "%"; }), {});
        row("underscore is a letter", f([](auto& x) { x.nome = "M_R"; }), {});
        // Filters are combined: the men with title 005 and schooling 6 are candidates 3 and 5.
        row("sex, job title, schooling", f([](auto& x) { x.sexo = "M"; x.funcao = "005"; x.instrucao = 6; }), {3, 5});
        row("name and situation", f([](auto& x) { x.nome = "MAR"; x.situacao = "2"; }), {3});
        row("all filters", f([](auto& x) {
                x.situacao = "1"; x.funcao = "005"; x.indicador = "VEREADOR SOUZA"; x.sexo = "F";
                x.estadoCivil = 1; x.instrucao = 6; x.nome = "MARIA"; x.porPrimeiroNome = true;
            }), {1});
        // Candidate 4 is in situation 3 but has title 007.
        row("nothing matches", f([](auto& x) { x.situacao = "3"; x.funcao = "005"; }), {});
    }
}

void TestCandidateQuery::filters()
{
    QFETCH(QString, backend);
    QFETCH(CandidateFilter, filter);
    QFETCH(QList<int>, expected);
    // Each row gets a new database.
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addRegister(tdb->db());
    QCOMPARE(numbers(tdb->db(), filter), expected);
}

void TestCandidateQuery::rowColumns()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addRegister(tdb->db());
    CandidateFilter f;
    f.nome = QStringLiteral("MARIA");
    auto cursor = CandidateQueryStore(tdb->db()).open(f);
    CandidateQueryRow r;
    QVERIFY(cursor->next(r));
    QCOMPARE(r.numero, 1);
    // documento comes from doc7, which addCandidate set to "RG1".
    QCOMPARE(r.documento, QStringLiteral("RG1"));
    QCOMPARE(r.nome, QStringLiteral("MARIA DA SILVA"));
    // The column shows the description of company 001's title 005, not "MOTORISTA DA 002".
    QCOMPARE(r.funcao, QStringLiteral("MOTORISTA"));
    QCOMPARE(r.indicacao, QStringLiteral("VEREADOR SOUZA"));
    QCOMPARE(r.nascimento, QDate(1980, 5, 17));
    // After the only match, next returns false and the cursor reports its end.
    QVERIFY(!cursor->next(r));
    QVERIFY(cursor->atEnd());
}

void TestCandidateQuery::equalNamesAcrossPages()
{
    // More candidates of one name than a page: the grid's pages go on by
    // number among them, each candidate once, in the whole statement's order.
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addRegister(tdb->db());
    {
        // The bulk insert runs in one transaction, committed at the end.
        Transaction t(tdb->db());
        // 300 down to 101 is 200 candidates, all in situation 1: numbers divisible by 3 are named
        // ANA, the rest MARIA DA SILVA.
        for (int n = 300; n > 100; --n)
            addCandidate(tdb->db(), n, n % 3 ? QStringLiteral("MARIA DA SILVA") : QStringLiteral("ANA"), "1", "005", "",
                         "F", 1, 6);
        t.commit();
    }
    CandidateFilter f;
    f.situacao = QStringLiteral("1");
    const GridStatement s = CandidateQueryStore(tdb->db()).statement(f);
    QList<int> whole;
    // Runs the grid's statement in one pass; column 0 is the candidate number.
    tdb->db().forEach(s.sql(), s.params, [&](const DbCursor& c) { whole << c.value(0).toInt(); });
    // The 200 new candidates plus number 1 from the register; ZULEIDE is also in situation 1, but
    // her job title excludes her.
    QCOMPARE(whole.size(), 201);
    // The cursor reads page by page and must give the same numbers in the same order, with no
    // repeats or gaps where pages meet.
    QCOMPARE(numbers(tdb->db(), f), whole);
}

// --- the form -------------------------------------------------------------

void TestCandidateQuery::cleanup()
{
    // The form goes first, because it was built from the fixture's context and uses its database.
    query_.reset();
    f_.reset();
}

void TestCandidateQuery::setUp(const QString& backend)
{
    // Full schema on the given backend; ok() must hold before the database is used.
    f_ = std::make_unique<FormFixture>(backend, TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    addRegister(f_->db());
    // The session's company, candidate access and user are set before the form is built from the
    // context.
    f_->session.empresa = QStringLiteral("001");
    f_->session.usuario = QStringLiteral("ANA");
    f_->session.acesso_candidato = QStringLiteral("1");
    query_ = std::make_unique<TT_con_candidato>(f_->ctx());
}

QStringList TestCandidateQuery::gridNames()
{
    QStringList names;
    for (int r = 0; r < query_->model().rowCount(); ++r)
        names << query_->model().row(r).nome;
    return names;
}

void TestCandidateQuery::select()
{
    QTest::mouseClick(w<QPushButton>("Selecionar"), Qt::LeftButton);
    // Lets work queued by the click run before the caller looks at the grid.
    QApplication::processEvents();
}

void TestCandidateQuery::openingResetsButKeepsSituationAndToggle()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    QVERIFY(w<TTextEdit>("nom")->hasFocus());
    typeText(w<TTextEdit>("nom"), QStringLiteral("maria"));
    // Typed text is shown in upper case.
    QCOMPARE(w<TTextEdit>("nom")->text(), QStringLiteral("MARIA"));
    w<TTextEdit>("fun1")->setText(QStringLiteral("5"));
    w<TTextEdit>("indic")->setText(QStringLiteral("VEREADOR SOUZA"));
    w<QComboBox>("sexo")->setCurrentIndex(1);
    w<QComboBox>("esci")->setCurrentIndex(0);
    w<QComboBox>("inst")->setCurrentIndex(3);
    w<QPushButton>("busca1")->click();
    w<QRadioButton>("sit3")->setChecked(true);
    select();
    // Closing empties the grid at once.
    query_->close();
    QCOMPARE(query_->model().rowCount(), 0);

    query_->show();
    QApplication::processEvents();
    QVERIFY(w<TTextEdit>("nom")->hasFocus());
    // Every text field that held a filter is empty again, including the job-title description.
    for (const char* name : {"nom", "fun1", "des_fun", "indic"})
        QVERIFY2(w<QLineEdit>(name)->text().isEmpty(), name);
    QCOMPARE(w<QComboBox>("sexo")->currentText(), QStringLiteral("<todos>"));
    QCOMPARE(w<QComboBox>("esci")->currentText(), QStringLiteral("<todos>"));
    QCOMPARE(w<QComboBox>("inst")->currentText(), QStringLiteral("<todas>"));
    QCOMPARE(query_->model().rowCount(), 0);
    QVERIFY(!w<QPushButton>("Ok")->isEnabled());
    // The search toggle and the situation chosen before closing survive reopening, while every
    // other filter is reset.
    QVERIFY(w<QPushButton>("busca1")->isChecked());
    QVERIFY(!w<QPushButton>("busca2")->isChecked());
    QVERIFY(w<QRadioButton>("sit3")->isChecked());
}

void TestCandidateQuery::keyboardOrder()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    QStringList order;
    // Records seven stops, pressing Enter once at each.
    for (int i = 0; i < 7; ++i) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        order << f->objectName();
        pressEnter(f);
    }
    // Enter moves field by field in the order of the layout (the situation
    // group is one stop; the arrows choose within it), then Enter on
    // "&Selecionar" runs the query.
    QCOMPARE(order, QStringList({"nom", "fun1", "indic", "sexo", "esci", "inst", "sit1"}));
    QVERIFY(w<QPushButton>("Selecionar")->hasFocus());
    pressEnter(w<QPushButton>("Selecionar"));
    // Six rows: the unfiltered listing of company 001.
    QCOMPARE(query_->model().rowCount(), 6);
    QVERIFY(w<QTableView>("grade")->hasFocus());
    // The grid takes the focus with its first row current.
    QCOMPARE(w<QTableView>("grade")->currentIndex().row(), 0);
}

void TestCandidateQuery::formFilters()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    // On a new form, empty strings and -1 mean that no filter is set.
    CandidateFilter f = query_->filter();
    QCOMPARE(f.situacao, QString());
    QCOMPARE(f.sexo, QString());
    QCOMPARE(f.estadoCivil, -1);
    QCOMPARE(f.instrucao, -1);
    QVERIFY(!f.porPrimeiroNome);

    w<QComboBox>("sexo")->setCurrentText(QStringLiteral("FEMININO"));
    w<QComboBox>("esci")->setCurrentText(QStringLiteral("DESQUITADO"));
    // Label number 9 becomes instrucao 8.
    w<QComboBox>("inst")->setCurrentText(QStringLiteral("9 - SUPERIOR COMPLETO"));
    w<QRadioButton>("sit4")->setChecked(true);
    w<QPushButton>("busca1")->click();
    // The indicator is trimmed when it is read into the filter.
    w<TTextEdit>("indic")->setText(QStringLiteral(" DEPUTADO LIMA "));
    f = query_->filter();
    QCOMPARE(f.sexo, QStringLiteral("F"));
    QCOMPARE(f.estadoCivil, 2);
    QCOMPARE(f.instrucao, 8);
    QCOMPARE(f.situacao, QStringLiteral("4"));
    QCOMPARE(f.indicador, QStringLiteral("DEPUTADO LIMA"));
    QVERIFY(f.porPrimeiroNome);

    w<QComboBox>("sexo")->setCurrentText(QStringLiteral("MASCULINO"));
    // Index 0 is the first real entry and maps to 0; the placeholder shown after opening maps to
    // -1.
    w<QComboBox>("esci")->setCurrentIndex(0);
    w<QComboBox>("inst")->setCurrentIndex(0);
    w<QRadioButton>("sit0")->setChecked(true);
    // The two search buttons exclude each other: checking busca2 unchecks busca1.
    w<QPushButton>("busca2")->click();
    f = query_->filter();
    QCOMPARE(f.sexo, QStringLiteral("M"));
    QCOMPARE(f.estadoCivil, 0);
    QCOMPARE(f.instrucao, 0);
    QCOMPARE(f.situacao, QStringLiteral("0"));
    QVERIFY(!f.porPrimeiroNome);
    QVERIFY(!w<QPushButton>("busca1")->isChecked());
}

void TestCandidateQuery::nameSearchesOnMar()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    typeText(w<TTextEdit>("nom"), QStringLiteral("MAR"));
    QVERIFY(w<QPushButton>("busca2")->isChecked());   // "Consulta por Sobrenome" is down at first
    select();
    // Contains-search: every listed name holding MAR, in name order.
    QCOMPARE(gridNames(), QStringList({"ANTONIO AMARAL", "JOSE MARTINS", "MARCOS PAULO", "MARIA DA SILVA"}));
    // F3 switches to the first-name search.
    QTest::keyClick(query_.get(), Qt::Key_F3);   // "Consulta por 1º Nome"
    QVERIFY(w<QPushButton>("busca1")->isChecked());
    select();
    // Starting-point search: names from MAR onward in order, so PEDRO ALVES is included.
    QCOMPARE(gridNames(), QStringList({"MARCOS PAULO", "MARIA DA SILVA", "PEDRO ALVES"}));
    QVERIFY(w<QPushButton>("Ok")->isEnabled());
}

void TestCandidateQuery::emptyResultLeavesOkDisabled()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    // With no filters the six listed candidates fill the grid and Ok is enabled.
    select();
    QCOMPARE(query_->model().rowCount(), 6);
    QVERIFY(w<QPushButton>("Ok")->isEnabled());
    typeText(w<TTextEdit>("nom"), QStringLiteral("XYZ"));
    select();
    QCOMPARE(query_->model().rowCount(), 0);
    QVERIFY(!w<QPushButton>("Ok")->isEnabled());
    // With no rows, OkClick closes nothing, hands nothing over and shows no message.
    query_->OkClick();   // nothing to hand over
    QVERIFY(query_->isVisible());
    QVERIFY(f_->prompter.texts().isEmpty());
}

void TestCandidateQuery::jobTitleCheck()
{
    setUp(QStringLiteral("sqlite"));
    query_->show();
    QApplication::processEvents();
    auto* fun1 = w<TTextEdit>("fun1");
    focusOn(fun1);
    typeText(fun1, QStringLiteral("5"));
    pressEnter(fun1);
    // The code is padded to three digits, the description is filled in, and Enter moves on to the
    // indicator.
    QCOMPARE(fun1->text(), QStringLiteral("005"));
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QStringLiteral("MOTORISTA"));
    QVERIFY(w<TTextEdit>("indic")->hasFocus());

    // A code of another company only is not a job title of the register.
    focusOn(fun1);
    fun1->selectAll();
    typeText(fun1, QStringLiteral("9"));
    pressEnter(fun1);
    // 009 exists only under company 002, so it is refused with one warning. Both fields are
    // cleared, and focus comes back to the field once events are processed.
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Função não encontrada")});
    QCOMPARE(f_->prompter.entries.last().kind, QStringLiteral("warning"));
    QCOMPARE(fun1->text(), QString());
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QString());
    QApplication::processEvents();
    QVERIFY(fun1->hasFocus());

    // "&Selecionar" by its shortcut, with a refused code still being typed,
    // runs no query.
    typeText(fun1, QStringLiteral("99"));
    // The refused "99" raises a second warning, and the grid stays empty.
    query_->SelecionarClick();
    QCOMPARE(f_->prompter.texts().size(), 2);
    QCOMPARE(query_->model().rowCount(), 0);
}

void TestCandidateQuery::handsOverToRegistration()
{
    setUp(QStringLiteral("sqlite"));
    TCad_candidato reg(f_->ctx());
    reg.show();
    QApplication::processEvents();
    bool done = false;
    // A zero-delay timer fires inside openFor's modal loop, so everything in it acts on the open
    // query.
    QTimer::singleShot(0, this, [&] {
        CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
        QCOMPARE(QApplication::activeModalWidget(), query_.get());
        typeText(w<TTextEdit>("nom"), QStringLiteral("MAR"));
        select();
        // With MAR and the default contains-search the rows are ANTONIO, JOSE, MARCOS, MARIA, so
        // row 3 is candidate 1.
        w<QTableView>("grade")->setCurrentIndex(query_->model().index(3, 0));   // MARIA DA SILVA
        QTest::mouseClick(w<QPushButton>("Ok"), Qt::LeftButton);
        done = true;
    });
    f_->session.operacao = QStringLiteral("A");
    // Ok ends the modal run with Accepted.
    QCOMPARE(query_->openFor(reg), int(QDialog::Accepted));
    QVERIFY(done);
    QApplication::processEvents();
    QVERIFY(!query_->isVisible());
    // After the hand-over the query is hidden with an empty grid, and the registration form shows
    // candidate 1 with Alterar enabled and focus on the name.
    QCOMPARE(query_->model().rowCount(), 0);
    QCOMPARE(child<TIntEdit>(&reg, "numero")->value(), 1);
    QCOMPARE(child<QLineEdit>(&reg, "cedula")->text(), QStringLiteral("RG1"));
    QCOMPARE(child<QLineEdit>(&reg, "nom")->text(), QStringLiteral("MARIA DA SILVA"));
    QVERIFY(child<QPushButton>(&reg, "Alterar")->isEnabled());
    QCOMPARE(reg.focusWidget(), child<QLineEdit>(&reg, "nom"));
}

void TestCandidateQuery::handsOverToScheduling()
{
    setUp(QStringLiteral("sqlite"));
    // The scheduling form is given the query, which then reports Scheduling as its caller.
    TT_agendamento ag(f_->ctx(), nullptr, query_.get());
    ag.show();
    QApplication::processEvents();
    bool done = false;
    QTimer::singleShot(0, this, [&] {
        CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
        QCOMPARE(QApplication::activeModalWidget(), query_.get());
        QCOMPARE(query_->caller(), TT_con_candidato::Caller::Scheduling);
        select();
        auto* grade = w<QTableView>("grade");
        // Row 1 of the unfiltered list is BEATRIZ SOUZA, candidate 8.
        const QRect cell = grade->visualRect(query_->model().index(1, 2));   // BEATRIZ SOUZA
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, cell.center());
        // The double-click hands the row over without pressing Ok.
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, cell.center());
        done = true;
    });
    child<QPushButton>(&ag, "consulta_candidato")->click();
    QVERIFY(done);
    // After the hand-over the session's operacao reads "B".
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("B"));
    QVERIFY(!query_->isVisible());
    QCOMPARE(query_->model().rowCount(), 0);
    QCOMPARE(child<TIntEdit>(&ag, "num")->value(), 8);
    QCOMPARE(child<QLineEdit>(&ag, "nom")->text(), QStringLiteral("BEATRIZ SOUZA"));
    // No date and time yet: nothing to book.
    QVERIFY(!child<QPushButton>(&ag, "Incluir")->isEnabled());
}

void TestCandidateQuery::menuShowsRegistrationInViewMode()
{
    setUp(QStringLiteral("sqlite"));
    TCad_candidato reg(f_->ctx());
    // created counts calls to the factory given to openFromMenu.
    int created = 0;
    bool viewed = false, closed = false;
    QTimer::singleShot(0, this, [&] {
        CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
        select();
        w<QTableView>("grade")->setCurrentIndex(query_->model().index(2, 0));   // JOSE MARTINS
        // Queued before the Ok click, so it fires inside the registration form's own modal loop.
        QTimer::singleShot(0, this, [&] {
            CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
            QCOMPARE(QApplication::activeModalWidget(), &reg);
            QVERIFY(reg.inViewMode());
            QCOMPARE(child<TIntEdit>(&reg, "numero")->value(), 2);
            QCOMPARE(child<QLineEdit>(&reg, "nom")->text(), QStringLiteral("JOSE MARTINS"));
            QVERIFY(child<QLineEdit>(&reg, "nom")->isReadOnly());
            QVERIFY(!child<QPushButton>(&reg, "Incluir")->isEnabled());
            QVERIFY(!child<QPushButton>(&reg, "Alterar")->isEnabled());
            viewed = true;
            QTest::mouseClick(child<QPushButton>(&reg, "Sair"), Qt::LeftButton);
        });
        // Ok returns only after the registration form has closed.
        QTest::mouseClick(w<QPushButton>("Ok"), Qt::LeftButton);
        // The query waited for the registration form and kept its results.
        QVERIFY(viewed);
        QVERIFY(query_->isVisible());
        QCOMPARE(query_->model().rowCount(), 6);
        QVERIFY(w<QPushButton>("Ok")->isEnabled());
        QTest::mouseClick(w<QPushButton>("Retorna"), Qt::LeftButton);
        closed = true;
    });
    f_->session.operacao = QStringLiteral("Z");
    // The factory returns the same form each time; in this run Ok calls it once.
    query_->openFromMenu([&]() -> TCad_candidato& {
        ++created;
        return reg;
    });
    QVERIFY(closed);
    QCOMPARE(created, 1);
    // Once the query has closed, the registration form is out of view mode and cleared to number
    // 0.
    QVERIFY(!reg.inViewMode());
    QCOMPARE(child<TIntEdit>(&reg, "numero")->value(), 0);
    QCOMPARE(query_->model().rowCount(), 0);
}

void TestCandidateQuery::lookupsKeepServingTheCaller()
{
    setUp(QStringLiteral("sqlite"));
    TCad_candidato reg(f_->ctx());
    reg.show();
    QApplication::processEvents();
    bool done = false;
    QTimer::singleShot(0, this, [&] {
        CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
        // Queued before the click, so it fires inside the job-title lookup's modal loop.
        QTimer::singleShot(0, this, [&] {
            CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
            auto* lookup = qobject_cast<TT_con_funcao*>(QApplication::activeModalWidget());
            QVERIFY(lookup);
            // While this lookup is open operacao reads "B"; the indicator lookup below sets "C".
            QCOMPARE(f_->session.operacao.str(), QStringLiteral("B"));
            auto* grade = child<QTableWidget>(lookup, "grade");
            // The lookup lists by description, so COBRADOR (007) comes before MOTORISTA.
            grade->setCurrentCell(0, 0);   // by description: COBRADOR first
            QTest::mouseClick(child<QPushButton>(lookup, "Ok"), Qt::LeftButton);
        });
        w<QPushButton>("consulta_funcao")->click();
        QCOMPARE(w<TTextEdit>("fun1")->text(), QStringLiteral("007"));
        QCOMPARE(w<QLineEdit>("des_fun")->text(), QStringLiteral("COBRADOR"));

        QTimer::singleShot(0, this, [&] {
            CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
            auto* lookup = qobject_cast<TT_con_indicador*>(QApplication::activeModalWidget());
            QVERIFY(lookup);
            QCOMPARE(f_->session.operacao.str(), QStringLiteral("C"));
            child<QTableWidget>(lookup, "grade")->setCurrentCell(0, 0);   // DEPUTADO LIMA
            QTest::mouseClick(child<QPushButton>(lookup, "Ok"), Qt::LeftButton);
        });
        w<QPushButton>("consulta_indicador")->click();
        QCOMPARE(w<TTextEdit>("indic")->text(), QStringLiteral("DEPUTADO LIMA"));

        select();
        // Title 007 together with indicator DEPUTADO LIMA leaves only candidate 4.
        QCOMPARE(gridNames(), QStringList{QStringLiteral("PEDRO ALVES")});
        // Even after both lookups changed operacao, Ok still hands the row to the form given to
        // openFor.
        QTest::mouseClick(w<QPushButton>("Ok"), Qt::LeftButton);
        done = true;
    });
    f_->session.operacao = QStringLiteral("A");
    query_->openFor(reg);
    QVERIFY(done);
    QCOMPARE(child<TIntEdit>(&reg, "numero")->value(), 4);
    QCOMPARE(child<QLineEdit>(&reg, "nom")->text(), QStringLiteral("PEDRO ALVES"));
}

void TestCandidateQuery::viewWhileRowsAreStillBeingRead()
{
    QFETCH(QString, backend);
    setUp(backend);
    // More candidates than one batch of the grid.
    for (int n = 100; n < 300; ++n) {
        Candidate c = sampleCandidate(QStringLiteral("CANDIDATO %1").arg(n));
        c.numero = n;
        c.fun = QStringLiteral("007");
        CandidateStore(f_->db()).insert(c);
    }
    TCad_candidato reg(f_->ctx());
    bool done = false;
    QTimer::singleShot(0, this, [&] {
        CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
        select();
        // select reads fewer than all 206 rows, and more remain to fetch.
        QVERIFY(query_->model().rowCount() < 206);
        QVERIFY(query_->model().canFetchMore());
        // Names sort ANTONIO, BEATRIZ, then CANDIDATO 100, 101, 102, so row 4 is CANDIDATO 102.
        w<QTableView>("grade")->setCurrentIndex(query_->model().index(4, 0));   // CANDIDATO 102
        QTimer::singleShot(0, this, [&] {
            CloseIfOpen closer{qobject_cast<QDialog*>(QApplication::activeModalWidget())};
            QCOMPARE(child<QLineEdit>(&reg, "nom")->text(), QStringLiteral("CANDIDATO 102"));
            reg.close();
        });
        // OkClick opens the registration form modally while the grid is still partly read; the
        // inner timer closes that form.
        query_->OkClick();
        // Scrolling on reads the rest of the rows after the recall ran.
        while (query_->model().canFetchMore())
            query_->model().fetchMore();
        // With all 206 rows read, the last one in name order is PEDRO ALVES.
        QCOMPARE(query_->model().rowCount(), 206);
        QCOMPARE(query_->model().row(205).nome, QStringLiteral("PEDRO ALVES"));
        query_->RetornaClick();
        done = true;
    });
    query_->openFromMenu([&]() -> TCad_candidato& { return reg; });
    QVERIFY(done);
    // No message was shown at any point.
    QVERIFY(f_->prompter.texts().isEmpty());
}

QTEST_MAIN(TestCandidateQuery)
#include "test_candidate_query.moc"
