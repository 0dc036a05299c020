/*
 * Drives the indicator registration form, the indicator query dialog and the job-title look-up
 * through Qt Test, checking both what the widgets show and what reaches the database. Each test
 * builds a fresh FormFixture through openDb, and cleanup drops it, so no test sees another's rows.
 * Rows are seeded straight through IndicatorStore, CandidateStore or addJobTitle. Widgets are then
 * found by object name and driven by typed text, clicks and key presses. The fixture's prompter
 * scripts the answers to confirmation questions and records the messages the forms show, so tests
 * check which question was asked as well as its effect.
 */
#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/con_funcao.h"
#include "recruitment/indicators/cad_indicador.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/indicators/indicator_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/letter_tabs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace rh;
using namespace rh::test;

// The indicator registration, the indicator query and the job-title look-up.
class TestIndicatorForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Left empty because the database depends on each test's backend, so every test opens it
    // itself through openDb.
    void init();
    void cleanup();
    // Supplies the backend column fetched by indicatorListByLetter, so the listing runs once per
    // database backend.
    void indicatorListByLetter_data() { TestDatabase::addBackendRows(); }
    void indicatorListByLetter();
    void registerChangeAndDelete();
    void deletionRefusedWhileNamed();
    void queryHandsTheChosenName();
    void queryFromTheRegistration();
    void jobTitleLookup();
    void jobTitleLookupWithoutTitles();
    void lookupShowsAReadError();

private:
    // Must run before any use of f_, which stays null until this builds it and again after
    // cleanup.
    void openDb(const QString& backend = QStringLiteral("sqlite"));
    void addIndicator(const QString& nome, const QString& fun = QString(), const QString& par = QString());
    void typeInto(QWidget* form, const char* name, const QString& text);
    template <typename W>
    static W* w(QWidget* form, const char* name) { return findWidget<W>(form, name); }
    static QStringList column(QTableWidget* grid, int col);

    // Holds the running test's database, session, context and prompter. openDb builds it and
    // cleanup releases it.
    std::unique_ptr<FormFixture> f_;
};

void TestIndicatorForms::init()
{
}

void TestIndicatorForms::cleanup()
{
    // Released after every test, so the next test's openDb starts from a new fixture.
    f_.reset();
}

void TestIndicatorForms::openDb(const QString& backend)
{
    f_ = std::make_unique<FormFixture>(backend);
    QVERIFY(f_->ok());
    f_->session.usuario = QStringLiteral("ANA");
}

void TestIndicatorForms::addIndicator(const QString& nome, const QString& fun, const QString& par)
{
    // Writes through the store directly rather than through the form, so seeded rows need no
    // scripted confirmation.
    IndicatorStore(f_->db()).insert({nome, fun, par});
}

void TestIndicatorForms::typeInto(QWidget* form, const char* name, const QString& text)
{
    auto* e = w<QLineEdit>(form, name);
    // A missing widget fails with its object name as the message.
    QVERIFY2(e, name);
    // Lets pending show and activation events run first, so they do not overtake the focus request
    // below.
    QCoreApplication::processEvents();
    focusOn(e);
    // Focus arrives through the event loop, so this waits for it instead of checking only once.
    QTRY_VERIFY(e->hasFocus());
    typeText(e, text);
    // Leaving the field lets the form's handling of a left field run before the caller checks its
    // effects.
    leave(e);
}

QStringList TestIndicatorForms::column(QTableWidget* grid, int col)
{
    QStringList l;
    for (int r = 0; r < grid->rowCount(); ++r)
        l << grid->item(r, col)->text();
    return l;
}

void TestIndicatorForms::indicatorListByLetter()
{
    QFETCH(QString, backend);
    openDb(backend);
    // Inserted out of name order, so the listings below prove that they sort.
    for (const char* n : {"ZECA", "ANTONIO", "MARIO", "LUIZ", "MANOEL"})
        addIndicator(QString::fromLatin1(n));
    IndicatorStore store(f_->db());
    auto names = [](const QList<Indicator>& l) {
        QStringList n;
        for (const Indicator& i : l)
            n << i.nom;
        return n;
    };
    // A list from "A" covers every name. A list from "M" starts at MANOEL and runs on to ZECA, so
    // a letter marks where the list begins, not the only letter kept.
    QCOMPARE(names(store.listFrom(QStringLiteral("A"))),
             (QStringList{"ANTONIO", "LUIZ", "MANOEL", "MARIO", "ZECA"}));
    QCOMPARE(names(store.listFrom(QStringLiteral("M"))), (QStringList{"MANOEL", "MARIO", "ZECA"}));

    TT_con_indicador query(f_->ctx());
    query.show();
    QVERIFY(QTest::qWaitForWindowExposed(&query));
    auto* grid = w<QTableWidget>(&query, "grade");
    // Before any tab is chosen, the grid shows all five indicators.
    QCOMPARE(grid->rowCount(), 5);
    auto* tabs = w<TLetterTabs>(&query, "abas");
    QCOMPARE(tabs->count(), 26);
    // Tabs follow the alphabet from index 0, so 12 is "M" and 25 is "Z". The grid then lists from
    // that letter on, as listFrom does.
    tabs->setCurrentIndex(12);   // "M"
    QCOMPARE(column(grid, 0), (QStringList{"MANOEL", "MARIO", "ZECA"}));
    tabs->setCurrentIndex(25);   // "Z"
    QCOMPARE(column(grid, 0), QStringList{"ZECA"});
}

void TestIndicatorForms::registerChangeAndDelete()
{
    openDb();
    TCad_indicador form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(w<QLineEdit>(&form, "Ecodi")->hasFocus());
    // Typed with spaces and lower case, including an accented letter: "  ver. joão  " must come
    // back trimmed and upper-cased as "VER. JOÃO".
    typeInto(&form, "Ecodi", QStringLiteral("  ver. joão  "));
    QCOMPARE(w<QLineEdit>(&form, "Ecodi")->text(), QStringLiteral("VER. JOÃO"));
    // A new code allows only inclusion; Alterar stays off until a stored record is recalled.
    QVERIFY(w<QPushButton>(&form, "Incluir")->isEnabled());
    QVERIFY(!w<QPushButton>(&form, "Alterar")->isEnabled());
    typeInto(&form, "Edesc", QStringLiteral("Vereador"));
    typeInto(&form, "parti", QStringLiteral("PXYZ"));
    QTRY_VERIFY(w<QPushButton>(&form, "Incluir")->hasFocus());
    // Scripts a yes for the inclusion question. The check after the click shows that this exact
    // question was asked.
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>(&form, "Incluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Inclusão ?"));
    // A confirmed inclusion empties the code field.
    QCOMPARE(w<QLineEdit>(&form, "Ecodi")->text(), QString());
    auto stored = IndicatorStore(f_->db()).find(QStringLiteral("VER. JOÃO"));
    QVERIFY(stored);
    QCOMPARE(stored->fun, QStringLiteral("Vereador"));
    QCOMPARE(stored->par, QStringLiteral("PXYZ"));

    // Recalled, altered without a question.
    f_->prompter.clear();
    // Lower-case typing still finds the stored upper-case code. It fills the other fields and
    // swaps inclusion for deletion on the buttons.
    typeInto(&form, "Ecodi", QStringLiteral("ver. joão"));
    QCOMPARE(w<QLineEdit>(&form, "Edesc")->text(), QStringLiteral("Vereador"));
    QVERIFY(!w<QPushButton>(&form, "Incluir")->isEnabled());
    QVERIFY(w<QPushButton>(&form, "Excluir")->isEnabled());
    // Set directly rather than typed: Alterar takes the field as it stands.
    w<QLineEdit>(&form, "parti")->setText(QStringLiteral("ABC"));
    w<QPushButton>(&form, "Alterar")->click();
    // No entry means Alterar asked nothing.
    QVERIFY(f_->prompter.entries.isEmpty());
    QCOMPARE(IndicatorStore(f_->db()).find(QStringLiteral("VER. JOÃO"))->par, QStringLiteral("ABC"));

    // A cancelled inclusion still clears the form.
    typeInto(&form, "Ecodi", QStringLiteral("OUTRO"));
    // A no answer leaves the database untouched, yet the form is still emptied.
    f_->prompter.answer(false, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>(&form, "Incluir")->click();
    QCOMPARE(w<QLineEdit>(&form, "Ecodi")->text(), QString());
    QVERIFY(!IndicatorStore(f_->db()).find(QStringLiteral("OUTRO")));

    typeInto(&form, "Ecodi", QStringLiteral("VER. JOÃO"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Exclusão ?"));
    w<QPushButton>(&form, "Excluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Exclusão ?"));
    QVERIFY(!IndicatorStore(f_->db()).find(QStringLiteral("VER. JOÃO")));
    QVERIFY(!w<QPushButton>(&form, "Excluir")->isEnabled());
}

void TestIndicatorForms::deletionRefusedWhileNamed()
{
    openDb();
    addIndicator(QStringLiteral("DEP. SOUZA"), QStringLiteral("Deputado"));
    Candidate c = sampleCandidate();
    c.numero = 1;
    c.indi = QStringLiteral("DEP. SOUZA");
    // Candidate number 1 names this indicator in indi, which is what blocks the first deletion
    // below.
    CandidateStore(f_->db()).insert(c);

    TCad_indicador form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    typeInto(&form, "Ecodi", QStringLiteral("DEP. SOUZA"));
    // No answer is scripted. A linked candidate makes the form refuse before asking, so the
    // prompter holds only the refusal.
    w<QPushButton>(&form, "Excluir")->click();
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Existe(m) Candidato(s) associado(s) a este Indicador")});
    QCOMPARE(w<QLineEdit>(&form, "Ecodi")->text(), QStringLiteral("DEP. SOUZA"));   // left unchanged
    QVERIFY(IndicatorStore(f_->db()).find(QStringLiteral("DEP. SOUZA")));

    // The candidate's indicator changes: the deletion goes through.
    const Candidate asRead = c;
    c.indi.clear();
    QVERIFY(CandidateStore(f_->db()).update(c, asRead).written());
    f_->prompter.clear();
    // Once no candidate names the indicator, the usual confirmation is asked and the row goes.
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Exclusão ?"));
    w<QPushButton>(&form, "Excluir")->click();
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Você Confirma a Exclusão ?")});
    QVERIFY(!IndicatorStore(f_->db()).find(QStringLiteral("DEP. SOUZA")));
}

void TestIndicatorForms::queryHandsTheChosenName()
{
    openDb();
    TT_con_indicador empty(f_->ctx());
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    // With no indicators, the grid is empty and Ok is off.
    QVERIFY(!w<QPushButton>(&empty, "Ok")->isEnabled());
    empty.close();

    addIndicator(QStringLiteral("ALFA"));
    addIndicator(QStringLiteral("BETA"), QStringLiteral("Prefeito"), QStringLiteral("PQ"));
    f_->session.operacao = QStringLiteral("Z");
    TT_con_indicador query(f_->ctx());
    // exec() blocks in the dialog's own event loop, so a zero-delay timer queued beforehand drives
    // the grid once that loop runs.
    QTimer::singleShot(0, &query, [&] {
        auto* grid = w<QTableWidget>(&query, "grade");
        // Rows are sorted by name, so row 1 is BETA, and column 1 holds its function.
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Prefeito"));
        grid->setCurrentCell(1, 0);
        QTest::keyClick(grid, Qt::Key_Return);   // Enter takes the row, as a double-click does
    });
    QCOMPARE(query.exec(), int(QDialog::Accepted));
    QVERIFY(query.chosen());
    QCOMPARE(query.chosen()->nom, QStringLiteral("BETA"));
    QCOMPARE(w<QTableWidget>(&query, "grade")->rowCount(), 0);   // the list is closed

    // The same dialog runs again: Retorna rejects it and clears the earlier choice.
    QTimer::singleShot(0, &query, [&] { w<QPushButton>(&query, "Retorna")->click(); });
    QCOMPARE(query.exec(), int(QDialog::Rejected));
    QVERIFY(!query.chosen());
}

void TestIndicatorForms::queryFromTheRegistration()
{
    openDb();
    addIndicator(QStringLiteral("GAMA"), QStringLiteral("Vereador"), QStringLiteral("XY"));
    TCad_indicador form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Queued before the click, because the click opens the query modally and returns only when it
    // closes. The timer then presses Ok on whatever dialog is modal at that moment.
    QTimer::singleShot(0, &form, [] {
        auto* query = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(query);
        w<QPushButton>(query, "Ok")->click();
    });
    w<QPushButton>(&form, "consulta")->click();
    // Taking a name from the query sets the session operation to "A" and loads the record, so it
    // is ready to be changed.
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("A"));
    QCOMPARE(w<QLineEdit>(&form, "Ecodi")->text(), QStringLiteral("GAMA"));
    QCOMPARE(w<QLineEdit>(&form, "Edesc")->text(), QStringLiteral("Vereador"));
    QVERIFY(w<QPushButton>(&form, "Alterar")->isEnabled());
    // Focus lands on Edesc, past the filled code. The check waits because focus moves through the
    // event loop.
    QTRY_COMPARE(form.focusWidget(), w<QWidget>(&form, "Edesc"));
}

void TestIndicatorForms::jobTitleLookup()
{
    openDb();
    // Names go in out of order, and one title sits under "002" rather than "001".
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("010"), QStringLiteral("MOTORISTA"));
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("COBRADOR"));
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("AUXILIAR"));
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("040"), QStringLiteral("BILHETEIRO"));
    addJobTitle(f_->db(), QStringLiteral("002"), QStringLiteral("050"), QStringLiteral("DESPACHANTE"));
    TT_con_funcao lookup(f_->ctx());
    lookup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lookup));
    QCOMPARE(lookup.windowTitle(), QStringLiteral("Consulta de Cargos e Funções"));
    auto* grid = w<QTableWidget>(&lookup, "grade");
    // Only the four "001" titles are listed, sorted by their names in column 1.
    QCOMPARE(column(grid, 1), (QStringList{"AUXILIAR", "BILHETEIRO", "COBRADOR", "MOTORISTA"}));
    // Index 2 is "C", so the list runs from COBRADOR (code 020) to MOTORISTA (code 010).
    w<TLetterTabs>(&lookup, "abas")->setCurrentIndex(2);   // "C"
    QCOMPARE(column(grid, 0), (QStringList{"020", "010"}));
    QVERIFY(w<QPushButton>(&lookup, "Ok")->isEnabled());
    // Row 1 is MOTORISTA, so Ok hands back code 010 and hides the look-up.
    grid->setCurrentCell(1, 1);
    w<QPushButton>(&lookup, "Ok")->click();
    QVERIFY(lookup.chosen());
    QCOMPARE(lookup.chosen()->codigo, QStringLiteral("010"));
    QVERIFY(!lookup.isVisible());
}

void TestIndicatorForms::jobTitleLookupWithoutTitles()
{
    openDb();
    addJobTitle(f_->db(), QStringLiteral("002"), QStringLiteral("050"), QStringLiteral("DESPACHANTE"));
    TT_con_funcao lookup(f_->ctx());
    lookup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lookup));
    // The only title is under "002", which this look-up leaves out, so the grid is empty.
    QCOMPARE(w<QTableWidget>(&lookup, "grade")->rowCount(), 0);
    QVERIFY(!w<QPushButton>(&lookup, "Ok")->isEnabled());
    // Enter on the empty grid takes nothing either.
    QTest::keyClick(w<QTableWidget>(&lookup, "grade"), Qt::Key_Return);
    QVERIFY(!lookup.chosen());
}

void TestIndicatorForms::lookupShowsAReadError()
{
    // A table the look-up cannot read: the error is shown, the grid stays
    // empty and "&Ok" takes nothing.
    openDb();
    // Dropping the indicator table makes the query's load fail as the dialog opens.
    f_->db().execRaw(QStringLiteral("DROP TABLE FOLINDIC"));
    TT_con_indicador query(f_->ctx());
    query.show();
    QVERIFY(QTest::qWaitForWindowExposed(&query));
    QCOMPARE(f_->prompter.entries.size(), 1);
    QCOMPARE(f_->prompter.entries.first().kind, QStringLiteral("error"));
    QCOMPARE(w<QTableWidget>(&query, "grade")->rowCount(), 0);
    QVERIFY(!w<QPushButton>(&query, "Ok")->isEnabled());
    // Clicking a disabled button does nothing, so the dialog neither chooses a name nor closes.
    w<QPushButton>(&query, "Ok")->click();
    QVERIFY(!query.chosen());
    QVERIFY(query.isVisible());
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because this
// Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestIndicatorForms)
#include "test_indicator_forms.moc"
