/*
 * Tests the course store on each database backend and three course forms (the catalogue
 * TT_cad_cursos, the per-employee form TT_dig_cursos1 and the session form TT_dig_cursos2) by
 * driving their widgets. Before every test, init builds a fresh sqlite FormFixture: two catalogue
 * courses, three employees, and courses at sequences 1, 2 and 5 for employee 000100. cleanup
 * throws that fixture away, so tests never see each other's writes. storeRules works on its own
 * database for each backend row. The fixture's scripted prompter records every message a form
 * shows and supplies the yes/no answers, so tests check its texts to see which check fired.
 */
#include "core/database.h"
#include "core/stale_record.h"
#include "employees/courses/cad_cursos.h"
#include "employees/courses/course_store.h"
#include "employees/courses/dig_cursos1.h"
#include "employees/courses/dig_cursos2.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/tab_ring.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace rh;
using namespace rh::test;

namespace {

// Sets only company, code, name, job and admission on the row. The default job "020" matches the
// job title init adds for company 001, and admission defaults to a null date.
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

// The fixed current date handed to the FormFixture in init.
const QDate kToday(2024, 3, 10);

// Writes the catalogue row with plain SQL rather than through CourseStore; type defaults to 0 and
// workload to 8 hours.
void addCourse(Database& db, const QString& code, const QString& description, int type = 0, int hours = 8)
{
    db.exec(QStringLiteral("INSERT INTO FOLCURSOS (C_COD, C_DES, C_TIP, C_CHO) VALUES (?, ?, ?, ?)"),
            {code, description, type, hours});
}

// Goes through CourseStore::insertTaken, so a repeated sequence throws DuplicateKey as storeRules
// expects. Both dates are 2023-05-<seq>, so seq must be a valid day of May. Seq 5, for example,
// gives 2023-05-05, which the recall tests read back from "da1".
void addTaken(Database& db, const QString& company, const QString& code, int seq, const QString& course)
{
    CourseTaken t;
    t.company = company;
    t.employee = code;
    t.sequence = seq;
    t.course = course;
    t.first = QDate(2023, 5, seq);
    t.last = QDate(2023, 5, seq);
    t.hours = 8;
    t.grade = 1;
    CourseStore(db).insertTaken(t);
}

}  // namespace

// The course store on both databases and the three course forms driven
// through their widgets.
class TestCourses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adds one row per backend from TestDatabase::addBackendRows, so storeRules runs once per
    // database with that row's "backend" value.
    void storeRules_data() { TestDatabase::addBackendRows(); }
    void storeRules();
    // Qt Test calls init before and cleanup after every test function, and for each data row of
    // storeRules too.
    void init();
    void cleanup();
    void catalogueChecksAndSorts();
    void layout1ProposesTheNextSequence();
    void layout1RecallsChecksAndRefusesDuplicates();
    void layout1ReloadsTheCatalogue();
    void layout2ParticipantsGridAndSave();
    void layout2ReopensAndDeletesOnlyItsCompany();
    void layout1TabAndEnterWalkTheWholeForm();
    void gridsLeaveOnTabAndChooseOnEnter();

private:
    // Finds a child by type and object name. File and line default to the caller's position, so a
    // failed lookup reports the test line that asked for the widget.
    template <typename W, typename F>
    W* w(F* form, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form, name, file, line);
    }
    // Focuses the field, replaces its text, and presses Enter, which is what makes the forms run
    // their checks on leaving a field.
    void type(QWidget* field, const QString& text);
    // Returns the first column of the first row as an int, so it serves both for COUNT(*) and for
    // reading a single stored value such as C_CHO or M_SEQ.
    int rows(const QString& sql, const QVariantList& params = {}) { return f_->db().scalar(sql, params).toInt(); }

    // Created in init and reset in cleanup, so each form test starts from the same data.
    std::unique_ptr<FormFixture> f_;
};

void TestCourses::storeRules()
{
    QFETCH(QString, backend);
    // Creating the database can fail for a backend; QVERIFY stops this row then.
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addCourse(db, QStringLiteral("01"), QStringLiteral("DIREÇÃO DEFENSIVA"));
    CourseStore store(db);
    // A code that exists: a message in the system's words, nothing written.
    try {
        // Code "01" was added just above. The store must refuse it with its own message, and the
        // next check confirms the first description was kept.
        store.insertCourse({QStringLiteral("01"), QStringLiteral("OUTRO"), 1, 4});
        QFAIL("duplicate course accepted");
    } catch (const DuplicateKey& d) {
        QCOMPARE(d.message, CourseStore::duplicateCourseText());
    }
    QCOMPARE(store.course(QStringLiteral("01"))->description, QStringLiteral("DIREÇÃO DEFENSIVA"));
    // An employee with no courses starts at 1. After sequences 1, 2 and 5 the answer is 6: one
    // past the highest, not the gap at 3.
    QCOMPARE(store.nextSequence(QStringLiteral("001"), QStringLiteral("000100")), 1);
    for (int seq : {1, 2, 5})
        addTaken(db, QStringLiteral("001"), QStringLiteral("000100"), seq, QStringLiteral("01"));
    QCOMPARE(store.nextSequence(QStringLiteral("001"), QStringLiteral("000100")), 6);
    try {
        addTaken(db, QStringLiteral("001"), QStringLiteral("000100"), 2, QStringLiteral("01"));
        QFAIL("duplicate sequence accepted");
    } catch (const DuplicateKey& d) {
        QCOMPARE(d.message, CourseStore::duplicateSequenceText());
    }
    QCOMPARE(store.coursesOf(QStringLiteral("001"), QStringLiteral("000100")).size(), 3);
    // Dates left empty stay empty.
    CourseTaken t;
    t.company = QStringLiteral("001");
    t.employee = QStringLiteral("000200");
    t.sequence = 1;
    t.course = QStringLiteral("01");
    store.insertTaken(t);
    QVERIFY(store.taken(QStringLiteral("001"), QStringLiteral("000200"), 1)->first.isNull());
    // A session: each participant under his own company and next sequence.
    t.first = QDate(2024, 2, 1);
    t.last = QDate(2024, 2, 2);
    // Participants do not take t.sequence (1, already used by 000100). Each gets the next sequence
    // of his own company and code: 000100 gets 6, and 000900 in company 002 gets 1.
    store.insertSession(t, {{QStringLiteral("001"), QStringLiteral("000100")}, {QStringLiteral("002"), QStringLiteral("000900")}});
    QCOMPARE(store.taken(QStringLiteral("001"), QStringLiteral("000100"), 6)->first, QDate(2024, 2, 1));
    QVERIFY(store.taken(QStringLiteral("002"), QStringLiteral("000900"), 1));
    // Removal is scoped by company: company 001's row of the session goes, while company 002's row
    // of the same course and dates stays.
    store.removeSession(QStringLiteral("001"), QStringLiteral("01"), QDate(2024, 2, 1), QDate(2024, 2, 2));
    QVERIFY(!store.taken(QStringLiteral("001"), QStringLiteral("000100"), 6));
    QVERIFY(store.taken(QStringLiteral("002"), QStringLiteral("000900"), 1));
}

void TestCourses::init()
{
    // Uses the sqlite backend with every schema table and the fixed date, so form tests run
    // against one known database.
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f_->ok());
    Database& db = f_->db();
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    // Course 01 is type 0 with 16 hours and course 02 is type 1 with 8 hours; the forms list them
    // in this code order.
    addCourse(db, QStringLiteral("01"), QStringLiteral("DIREÇÃO DEFENSIVA"), 0, 16);
    addCourse(db, QStringLiteral("02"), QStringLiteral("ATENDIMENTO AO CLIENTE"), 1, 8);
    addEmployee(db, person(QStringLiteral("001"), QStringLiteral("000100"), QStringLiteral("JOSE DA SILVA")));
    addEmployee(db, person(QStringLiteral("001"), QStringLiteral("000200"), QStringLiteral("ANA SOUZA")));
    // 000900 belongs to company 002 and is used where a form must accept or keep apart another
    // company's employee.
    addEmployee(db, person(QStringLiteral("002"), QStringLiteral("000900"), QStringLiteral("RUI NORTE")));
    for (int seq : {1, 2, 5})
        addTaken(db, QStringLiteral("001"), QStringLiteral("000100"), seq, QStringLiteral("01"));
    // The session company decides whose records the forms work on. The long company name is what
    // layout1ProposesTheNextSequence checks the drop-down width against.
    f_->session.empresa = QStringLiteral("001");
    f_->session.nome_empresa = QStringLiteral("VIAÇÃO TRANSPORTES COLETIVOS DO NORTE SA");   // 40 characters
}

void TestCourses::cleanup()
{
    f_.reset();
}

void TestCourses::type(QWidget* field, const QString& text)
{
    focusOn(field);
    // Selecting first only for QLineEdit widgets makes the typed text replace what was there
    // instead of being appended.
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    typeText(field, text);
    pressEnter(field);
}

void TestCourses::catalogueChecksAndSorts()
{
    TT_cad_cursos form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The grid starts with the two courses from init.
    auto* grade = w<QTableWidget>(&form, "grade");
    QCOMPARE(grade->rowCount(), 2);
    QCOMPARE(grade->item(0, 2)->text(), QStringLiteral("Interno"));
    // Clicking the title of column 1 sorts by description, so "ATENDIMENTO AO CLIENTE" moves ahead
    // of "DIREÇÃO DEFENSIVA".
    form.gradeTitleClick(1);
    QCOMPARE(grade->item(0, 1)->text(), QStringLiteral("ATENDIMENTO AO CLIENTE"));
    // The code is padded to two digits on Enter: "3" becomes "03". As no course has it, only
    // Incluir is enabled.
    type(w<TTextEdit>(&form, "cod"), QStringLiteral("3"));
    QCOMPARE(w<TTextEdit>(&form, "cod")->text(), QStringLiteral("03"));
    QVERIFY(w<QPushButton>(&form, "Incluir")->isEnabled());
    QVERIFY(!w<QPushButton>(&form, "Alterar")->isEnabled());
    type(w<QLineEdit>(&form, "des"), QStringLiteral("PRIMEIROS SOCORROS"));
    // No type, then no workload: the focus goes there, no message.
    form.IncluirClick();
    QVERIFY(w<QComboBox>(&form, "tip")->hasFocus());
    w<QComboBox>(&form, "tip")->setCurrentIndex(1);
    form.IncluirClick();
    QVERIFY(w<TIntEdit>(&form, "cho")->hasFocus());
    type(w<TIntEdit>(&form, "cho"), QStringLiteral("12"));
    form.IncluirClick();
    // A complete new course is written without any confirmation or message, and appears as a third
    // grid row.
    QCOMPARE(f_->prompter.texts(), QStringList());
    QCOMPARE(grade->rowCount(), 3);
    QCOMPARE(rows(QStringLiteral("SELECT C_CHO FROM FOLCURSOS WHERE C_COD = '03'")), 12);
    // Double-click recalls; deleting asks nothing.
    form.gradeDblClick(0);
    QCOMPARE(w<QLineEdit>(&form, "des")->text(), QStringLiteral("DIREÇÃO DEFENSIVA"));
    QVERIFY(w<QPushButton>(&form, "Excluir")->isEnabled());
    // Changed by another clerk since it was recalled: asked first, and
    // "Não" shows it as stored now, deleting nothing.
    f_->db().exec(QStringLiteral("UPDATE FOLCURSOS SET C_CHO = 40 WHERE C_DES = ?"), {QStringLiteral("DIREÇÃO DEFENSIVA")});
    f_->prompter.answer(false, staleDeletionQuestion());
    form.ExcluirClick();
    QCOMPARE(w<TIntEdit>(&form, "cho")->value(), 40);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLCURSOS")), 3);
    // The form now holds the row as stored, so the second delete goes ahead without a question and
    // the grid drops back to two rows.
    f_->prompter.clear();
    form.ExcluirClick();
    QCOMPARE(f_->prompter.texts(), QStringList());
    QCOMPARE(grade->rowCount(), 2);
}

void TestCourses::layout1ProposesTheNextSequence()
{
    TT_dig_cursos1 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Focus starts on the employee code field, and "cur" lists both catalogue courses.
    QVERIFY(w<TTextEdit>(&form, "fun")->hasFocus());
    QCOMPARE(w<QComboBox>(&form, "cur")->count(), 2);
    // The company drop-down shows a whole 40-character name.
    auto* empresas = w<QComboBox>(&form, "todas_as_empresas");
    QVERIFY(empresas->currentText().endsWith(QStringLiteral("DO NORTE SA")));
    // The drop-down must be wider than its text plus 16 pixels, while the whole form stays within
    // 1024 pixels.
    QVERIFY(empresas->width() > empresas->fontMetrics().horizontalAdvance(empresas->currentText()) + 16);
    QVERIFY(form.width() <= 1024);
    // "100" resolves to employee 000100, whose three courses from init fill the history grid.
    type(w<TTextEdit>(&form, "fun"), QStringLiteral("100"));
    QCOMPARE(w<QLabel>(&form, "nom")->text(), QStringLiteral("JOSE DA SILVA"));
    QCOMPARE(w<QTableWidget>(&form, "grade")->rowCount(), 3);
    auto* seq = w<TIntEdit>(&form, "seq");
    // Entering 0 asks for a proposed sequence: 6, one past the highest existing, 5.
    type(seq, QStringLiteral("0"));
    QCOMPARE(seq->value(), 6);
    QVERIFY(w<QPushButton>(&form, "Incluir")->isEnabled());
    // The checks in order, each with its message.
    f_->prompter.clear();
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique o curso realizado"));
    w<QComboBox>(&form, "cur")->setCurrentIndex(1);
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a data de início do curso"));
    type(w<TDataEdit>(&form, "da1"), QStringLiteral("04032024"));
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a data de término do curso"));
    type(w<TDataEdit>(&form, "da2"), QStringLiteral("05032024"));
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a carga horária do curso"));
    type(w<TIntEdit>(&form, "ch2"), QStringLiteral("8"));
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique o conceito do funcionário"));
    // The grade's combo index is stored as is: index 2 is read back as M_CON 2.
    w<QComboBox>(&form, "con")->setCurrentIndex(2);
    f_->prompter.answer(true);
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Inclusão ?"));
    QCOMPARE(rows(QStringLiteral("SELECT M_CON FROM FOLMOVCURSOS WHERE M_FUN = '000100' AND M_SEQ = 6")), 2);
    // After a confirmed inclusion the employee field is emptied, ready for the next entry.
    QCOMPARE(w<TTextEdit>(&form, "fun")->text(), QString());
    // An employee without courses starts at 1.
    type(w<TTextEdit>(&form, "fun"), QStringLiteral("200"));
    type(seq, QStringLiteral("0"));
    QCOMPARE(seq->value(), 1);
}

void TestCourses::layout1RecallsChecksAndRefusesDuplicates()
{
    TT_dig_cursos1 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    type(w<TTextEdit>(&form, "fun"), QStringLiteral("100"));
    auto* seq = w<TIntEdit>(&form, "seq");
    // Sequence 4 is a gap between 2 and 5, so recalling it shows "Curso não encontrado !" and
    // resets the sequence to 0.
    type(seq, QStringLiteral("4"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Curso não encontrado !"));
    QCOMPARE(seq->value(), 0);
    // Double-click on the history row of sequence 5.
    form.gradeDblClick(2);
    QCOMPARE(seq->value(), 5);
    QCOMPARE(w<TDataEdit>(&form, "da1")->date(), QDate(2023, 5, 5));
    QCOMPARE(w<QComboBox>(&form, "cur")->currentText().left(2), QStringLiteral("01"));
    QVERIFY(w<QPushButton>(&form, "Alterar")->isEnabled());
    // Only the institution text changes, and Alterar writes it into the recalled row of sequence
    // 5.
    w<QLineEdit>(&form, "ent")->setText(QStringLiteral("SEST SENAT"));
    form.AlterarClick();
    QCOMPARE(f_->db().scalar(QStringLiteral("SELECT M_ENT FROM FOLMOVCURSOS WHERE M_FUN = '000100' AND M_SEQ = 5")).toString(),
             QStringLiteral("SEST SENAT"));
    // A sequence taken meanwhile: a clear message, nothing written.
    type(w<TTextEdit>(&form, "fun"), QStringLiteral("100"));
    type(seq, QStringLiteral("0"));
    // While the form holds proposed sequence 6, a row with sequence 6 is written directly, so the
    // confirmed inclusion must fail.
    addTaken(f_->db(), QStringLiteral("001"), QStringLiteral("000100"), 6, QStringLiteral("02"));
    w<QComboBox>(&form, "cur")->setCurrentIndex(0);
    type(w<TDataEdit>(&form, "da1"), QStringLiteral("01022024"));
    type(w<TDataEdit>(&form, "da2"), QStringLiteral("01022024"));
    type(w<TIntEdit>(&form, "ch2"), QStringLiteral("4"));
    w<QComboBox>(&form, "con")->setCurrentIndex(0);
    f_->prompter.clear();
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    form.IncluirClick();
    QCOMPARE(f_->prompter.last(), CourseStore::duplicateSequenceText());
    // Still four rows (1, 2, 5 and the one added behind the form's back): the failed inclusion
    // wrote nothing.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_FUN = '000100'")), 4);
    // Deleting asks first.
    form.gradeDblClick(0);
    // A "no" to the deletion question leaves the row; the "yes" that follows removes exactly one.
    f_->prompter.answer(false);
    form.ExcluirClick();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_FUN = '000100'")), 4);
    f_->prompter.answer(true);
    form.ExcluirClick();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Exclusão ?"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_FUN = '000100'")), 3);
}

void TestCourses::layout1ReloadsTheCatalogue()
{
    TT_dig_cursos1 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(w<QComboBox>(&form, "cur")->count(), 2);
    // The catalogue opens modally: add a course there and close it.
    QTimer::singleShot(0, this, [this] {
        auto* cat = qobject_cast<TT_cad_cursos*>(QApplication::activeModalWidget());
        QVERIFY(cat);
        CourseStore(f_->db()).insertCourse({QStringLiteral("07"), QStringLiteral("LIBRAS"), 1, 20});
        cat->reject();
    });
    QTest::mouseClick(w<QToolButton>(&form, "novo_curso"), Qt::LeftButton);
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("A"));
    // After the dialog closes, the form has reloaded the course list from the database: 07 is
    // added as the third item.
    QCOMPARE(w<QComboBox>(&form, "cur")->count(), 3);
    QCOMPARE(w<QComboBox>(&form, "cur")->itemText(2), QStringLiteral("07 LIBRAS"));
}

void TestCourses::layout2ParticipantsGridAndSave()
{
    Database& db = f_->db();
    // Adds 61 employees, 000500 to 000560, so the participants exceed the grid's initial 60 rows.
    for (int i = 0; i < 61; ++i)
        addEmployee(db, person(QStringLiteral("001"), QStringLiteral("%1").arg(500 + i, 6, 10, QLatin1Char('0')),
                               QStringLiteral("ALUNO %1").arg(i)));
    TT_dig_cursos2 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* alunos = w<QTableWidget>(&form, "alunos");
    QCOMPARE(alunos->rowCount(), 60);
    auto* fun = w<TTextEdit>(&form, "fun");
    // The session form accepts an employee of company 002, as the first grid row's company shows.
    type(fun, QStringLiteral("900"));   // another company's employee
    type(fun, QStringLiteral("100"));
    // Adding 000100 twice is refused with a message; the grid keeps one row for him.
    type(fun, QStringLiteral("100"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Funcionário já incluido nesse curso."));
    QCOMPARE(alunos->item(0, 0)->text(), QStringLiteral("002"));
    QCOMPARE(alunos->item(1, 2)->text(), QStringLiteral("JOSE DA SILVA"));
    // Removing the first participant closes the gap.
    f_->prompter.answer(true);
    form.alunosDblClick(0);
    QCOMPARE(alunos->item(0, 1)->text(), QStringLiteral("000100"));
    QVERIFY(!alunos->item(1, 1) || alunos->item(1, 1)->text().isEmpty());
    type(fun, QStringLiteral("900"));
    // Filling the field and calling funExit directly adds each employee as typing and Enter would.
    // The total is 000100, 000900 and 61 more, 63 participants, so the grid grows past its 60
    // rows.
    for (int i = 0; i < 61; ++i)
        child<TTextEdit>(&form, "fun")->setText(QStringLiteral("%1").arg(500 + i, 6, 10, QLatin1Char('0'))),
            form.funExit();
    QCOMPARE(alunos->rowCount(), 63);
    QCOMPARE(form.participantes().size(), 63);
    // Saving: each participant under his own company with his next sequence.
    w<QComboBox>(&form, "cur")->setCurrentIndex(1);
    type(w<TDataEdit>(&form, "da1"), QStringLiteral("04032024"));
    type(w<TDataEdit>(&form, "da2"), QStringLiteral("05032024"));
    QVERIFY(w<QPushButton>(&form, "Incluir")->isEnabled());
    f_->prompter.clear();
    form.IncluirClick();
    // Course and both dates are set but no workload yet, so saving stops at that check.
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a carga horária do curso"));
    type(w<TIntEdit>(&form, "ch2"), QStringLiteral("8"));
    f_->prompter.answer(true);
    form.IncluirClick();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_CUR = '02' AND M_DA1 = ?"), {QDate(2024, 3, 4)}), 63);
    // Each participant gets his own next sequence: 000100, with 1, 2 and 5 stored, gets 6.
    QCOMPARE(rows(QStringLiteral("SELECT M_SEQ FROM FOLMOVCURSOS WHERE M_FUN = '000100' AND M_DA1 = ?"), {QDate(2024, 3, 4)}), 6);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_EMP = '002' AND M_FUN = '000900' AND M_SEQ = 1")), 1);
    // A saved session clears the participants grid.
    QVERIFY(alunos->item(0, 0) == nullptr || alunos->item(0, 0)->text().isEmpty());
}

void TestCourses::layout2ReopensAndDeletesOnlyItsCompany()
{
    // Stores a course-02 session for 000200 of company 001 and for 000900 of company 002. The
    // code's pick of company and sequence lets each keep his own.
    CourseStore(f_->db()).insertSession(
        [] {
            CourseTaken t;
            t.course = QStringLiteral("02");
            t.school = QStringLiteral("SENAC");
            t.first = QDate(2024, 2, 1);
            t.last = QDate(2024, 2, 2);
            t.hours = 8;
            t.grade = 3;
            return t;
        }(),
        {{QStringLiteral("001"), QStringLiteral("000200")}, {QStringLiteral("002"), QStringLiteral("000900")}});
    TT_dig_cursos2 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Course 01 has no session on these dates, so the form offers an inclusion.
    w<QComboBox>(&form, "cur")->setCurrentIndex(0);   // "01 …": no session
    type(w<TDataEdit>(&form, "da1"), QStringLiteral("01022024"));
    type(w<TDataEdit>(&form, "da2"), QStringLiteral("02022024"));
    QVERIFY(w<QPushButton>(&form, "Incluir")->isEnabled());
    w<QComboBox>(&form, "cur")->setCurrentIndex(1);
    // With course 02 and the same dates the stored session is loaded, but only its company 001
    // participant (ANA SOUZA) is listed.
    form.consultaTurma();
    QVERIFY(w<QPushButton>(&form, "Excluir")->isEnabled());
    QCOMPARE(w<QLineEdit>(&form, "ent")->text(), QStringLiteral("SENAC"));
    QCOMPARE(form.participantes().size(), 1);
    QCOMPARE(w<QTableWidget>(&form, "alunos")->item(0, 2)->text(), QStringLiteral("ANA SOUZA"));
    f_->prompter.answer(true);
    // Deleting removes company 001's row only; company 002's participant of the same session
    // stays.
    form.ExcluirClick();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_CUR = '02'")), 1);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FOLMOVCURSOS WHERE M_CUR = '02' AND M_EMP = '002'")), 1);
}

void TestCourses::layout1TabAndEnterWalkTheWholeForm()
{
    // One ring in layout order through every field and button of the page
    // shown, both ways; Enter walks it too, the tab strip included.
    TT_dig_cursos1 form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* fun = w<TTextEdit>(&form, "fun");
    type(fun, QStringLiteral("100"));
    type(w<TIntEdit>(&form, "seq"), QStringLiteral("1"));
    QVERIFY(w<QPushButton>(&form, "Alterar")->isEnabled());
    focusOn(fun);
    const QStringList curso = {QStringLiteral("todas_as_empresas"), QStringLiteral("cur"), QStringLiteral("novo_curso"),
                               QStringLiteral("seq"), QStringLiteral("paginas"), QStringLiteral("ent"),
                               QStringLiteral("ins"), QStringLiteral("da1"), QStringLiteral("da2"),
                               QStringLiteral("ch2"), QStringLiteral("con"), QStringLiteral("des1"),
                               QStringLiteral("des2"), QStringLiteral("Excluir"), QStringLiteral("Alterar"),
                               QStringLiteral("Limpar"), QStringLiteral("alteracoes"), QStringLiteral("Sair"),
                               QStringLiteral("fun")};
    // Walking forward from "fun" must visit every stop in this order and arrive back at "fun".
    QCOMPARE(tabRing(fun), curso);
    // No tab stop of the form lies outside the ring.
    for (const QString& stop : tabStops(&form))
        QVERIFY2(curso.contains(stop), qPrintable(stop));
    // Back from the code: leaving it closes the recalled course, so
    // "&Excluir" and "&Alterar" are disabled on the way.
    QStringList back(curso.crbegin() + 1, curso.crend());
    back.removeAll(QStringLiteral("Excluir"));
    back.removeAll(QStringLiteral("Alterar"));
    back << QStringLiteral("fun");
    QCOMPARE(tabRing(fun, true), back);

    // Enter moves on in the same order, from the tab strip into the page.
    QStringList entered;
    // Presses Enter until a push button has focus, at most 20 times; the expected walk reaches
    // "Excluir" after 14 presses, passing through the "paginas" tab strip.
    for (int i = 0; i < 20 && !qobject_cast<QPushButton*>(QApplication::focusWidget()); ++i) {
        pressEnter(QApplication::focusWidget());
        entered << stopName(QApplication::focusWidget());
    }
    QCOMPARE(entered, curso.mid(0, curso.indexOf(QStringLiteral("Excluir")) + 1));

    // The history page: its grid stands where the page's fields stood.
    w<QTabWidget>(&form, "paginas")->setCurrentIndex(TT_dig_cursos1::PaginaHistorico);
    focusOn(fun);
    QStringList historico = curso;
    // Drops "ent" through "des2" and puts "grade" before "Excluir", giving …, "seq", "paginas",
    // "grade", "Excluir", ….
    historico.erase(historico.begin() + historico.indexOf(QStringLiteral("ent")),
                    historico.begin() + historico.indexOf(QStringLiteral("des2")) + 1);
    historico.insert(historico.indexOf(QStringLiteral("Excluir")), QStringLiteral("grade"));
    QCOMPARE(tabRing(fun), historico);
}

void TestCourses::gridsLeaveOnTabAndChooseOnEnter()
{
    // In every grid: Tab and Shift+Tab leave it (nor does Ctrl+Tab walk the
    // cells), the arrows move inside it, Enter does what a double-click does.
    auto leavesOnTab = [](QTableWidget* grid) {
        focusOn(grid);
        const int row = grid->currentRow();
        const int column = grid->currentColumn();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        const QString left = stopName(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(grid->hasFocus(), qPrintable(grid->objectName() + u' ' + left + u' ' + stopName(QApplication::focusWidget())));
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!grid->hasFocus());
        focusOn(grid);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), column);
    };
    {
        TT_cad_cursos form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* grade = w<QTableWidget>(&form, "grade");
        grade->setCurrentCell(0, 0);
        leavesOnTab(grade);
        // One step down reaches course 02, and Return recalls it as a double-click would, enabling
        // Excluir.
        QTest::keyClick(grade, Qt::Key_Down);
        QCOMPARE(grade->currentRow(), 1);
        QTest::keyClick(grade, Qt::Key_Return);
        QCOMPARE(w<TTextEdit>(&form, "cod")->text(), QStringLiteral("02"));
        QVERIFY(w<QPushButton>(&form, "Excluir")->isEnabled());
    }
    {
        TT_dig_cursos1 form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        type(w<TTextEdit>(&form, "fun"), QStringLiteral("100"));
        auto* pages = w<QTabWidget>(&form, "paginas");
        pages->setCurrentIndex(TT_dig_cursos1::PaginaHistorico);
        auto* grade = w<QTableWidget>(&form, "grade");
        grade->setCurrentCell(0, 0);
        leavesOnTab(grade);
        // Two steps down from row 0 reach sequence 5. Keypad Enter recalls it and switches back to
        // the course page with its start date.
        QTest::keyClick(grade, Qt::Key_Down);
        QTest::keyClick(grade, Qt::Key_Down);
        QTest::keyClick(grade, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w<TIntEdit>(&form, "seq")->value(), 5);
        QCOMPARE(pages->currentIndex(), int(TT_dig_cursos1::PaginaCurso));
        QCOMPARE(w<TDataEdit>(&form, "da1")->date(), QDate(2023, 5, 5));
        QVERIFY(w<QPushButton>(&form, "Alterar")->isEnabled());
    }
    {
        TT_dig_cursos2 form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* fun = w<TTextEdit>(&form, "fun");
        // Adds 000100 and then 000200 as the two participants.
        type(fun, QStringLiteral("100"));
        type(fun, QStringLiteral("200"));
        auto* alunos = w<QTableWidget>(&form, "alunos");
        alunos->setCurrentCell(0, 1);
        leavesOnTab(alunos);
        // Ctrl+Tab must not move to another cell; the column stays 1.
        QTest::keyClick(alunos, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(alunos->currentColumn(), 1);
        QTest::keyClick(alunos, Qt::Key_Down);
        // Enter on a participant asks before removing him, as a double-click.
        f_->prompter.answer(true, QStringLiteral("Você Confirma a Exclusão ?"));
        QTest::keyClick(alunos, Qt::Key_Return);
        QCOMPARE(form.participantes().size(), 1);
        QCOMPARE(alunos->item(0, 2)->text(), QStringLiteral("JOSE DA SILVA"));
        // After the removal focus returns to the employee field, ready for the next participant.
        QVERIFY(fun->hasFocus());
    }
}

// Creates the application and runs each private slot as a test. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCourses)
#include "test_courses.moc"
