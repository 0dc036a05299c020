/*
 * Tests that saves and deletions of employee profile data notice what another clerk wrote after
 * the data was read. `ProfileRevision::readNow` takes snapshots (`ProfileAsRead`), and `changed`
 * compares two of them by part and date. The `CourseStore` update and remove calls take the row as
 * read and report `Written`, `Changed` or `Gone`. The form's clinical page puts a confirmation and
 * then a stale-record question through the scripted prompter. A second connection from
 * `openAnother` stands for the other clerk.
 */
#include "core/database.h"
#include "core/stale_record.h"
#include "employees/cad_funcionario.h"
#include "employees/courses/course_store.h"
#include "employees/employee_store.h"
#include "employees/profile_revision.h"
#include "employees/profile_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/typing.h"
#include "ui/text_edit.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace rh;
using namespace rh::test;

// A profile page saved over what another clerk saved after the form read
// the employee: the save finds it and the clerk decides.
class TestProfileConflicts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void revisionSeesOtherClerksSaves_data() { TestDatabase::addBackendRows(); }
    void revisionSeesOtherClerksSaves();
    void coursesOverRead_data() { TestDatabase::addBackendRows(); }
    void coursesOverRead();
    void clinicalPageAnswers_data();
    void clinicalPageAnswers();
    void clinicalPageDeletion();
};

namespace {

// Company and code of the one employee, Maria, plus the clinical day and a second day that starts
// with no rows.
const QString kEmp = QStringLiteral("001");
const QString kCod = QStringLiteral("001817");
const QDate kDay(2024, 2, 5);
const QDate kOtherDay(2024, 3, 1);

// Besides Maria, seeds job title 020 and condition 01. Her uniform sizes M, 42 and 37 are what the
// identification part later sees changed.
void addMaria(Database& db)
{
    addJobTitle(db, kEmp, QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    EmployeeRow e;
    e.code = kCod;
    e.name = QStringLiteral("MARIA APARECIDA");
    e.shirt = QStringLiteral("M");
    e.trousers = QStringLiteral("42");
    e.shoes = QStringLiteral("37");
    addEmployee(db, e);
}

// Rows for the two clerks differ only in height; the notes are kept as CRLF-ended bytes.
ClinicalRow clinical(const QDate& day, const QString& height)
{
    ClinicalRow r;
    r.date = day;
    r.height = height;
    r.notes = QByteArray("Sem queixas\r\n");
    return r;
}

// Maria with a clinical day kDay (height 1,65), recalled on the form's
// clinical page by a clerk who may do everything.
struct OpenClinicalPage {
    explicit OpenClinicalPage(FormFixture& f)
    {
        f.session.empresa = kEmp;
        // A run of 160 '1' characters grants every right.
        f.session.direitos = QString(160, u'1');
        addMaria(f.db());
        ProfileStore(f.db()).saveClinical(kEmp, kCod, clinical(kDay, QStringLiteral("1,65")));
        form = std::make_unique<TT_cad_funcionario>(f.ctx());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* fun = findWidget<TTextEdit>(form.get(), "fun");
        auto* paginas = findWidget<QTabWidget>(form.get(), "paginas");
        QVERIFY(fun && paginas);
        focusOn(fun);
        // Enter on "1817" recalls employee 001817, whose record then fills the form.
        typeText(fun, QStringLiteral("1817"));
        pressEnter(fun);
        paginas->setCurrentIndex(TT_cad_funcionario::DadosClinicos);
        // Set last on purpose: a failing `QVERIFY` returns from the constructor early, leaving
        // `ready` false for the test to check.
        ready = true;
    }
    std::unique_ptr<TT_cad_funcionario> form;
    bool ready = false;
};

// Another clerk, on his own connection, saves height 1,66 for that day.
void saveClinicalElsewhere(FormFixture& f)
{
    // A separate connection, so the write comes from outside the form's own session.
    auto other = f.database().openAnother();
    QVERIFY(other);
    ProfileStore(*other).saveClinical(kEmp, kCod, clinical(kDay, QStringLiteral("1,66")));
}

// Reads the snapshot inside a committed transaction. `followUpDay` picks which day's follow-up
// texts are read. A missing employee yields an empty `ProfileAsRead`.
ProfileAsRead readNow(Database& db, const QDate& followUpDay = {})
{
    Transaction t(db);
    const std::optional<ProfileAsRead> now = ProfileRevision(db, kEmp, kCod).readNow(followUpDay);
    t.commit();
    return now.value_or(ProfileAsRead{});
}

}  // namespace

void TestProfileConflicts::revisionSeesOtherClerksSaves()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addMaria(db);
    ProfileStore(db).saveClinical(kEmp, kCod, clinical(kDay, QStringLiteral("1,65")));
    FollowUpTexts texts;
    texts[0] = "Dor no ombro\r\n";
    ProfileStore(db).saveFollowUp(kEmp, kCod, kDay, texts);
    auto other = tdb->openAnother();
    QVERIFY(other);
    using Part = ProfileRevision::Part;

    const ProfileAsRead read = readNow(db, kDay);
    QCOMPARE(read.clinical.size(), 1);
    QCOMPARE(read.shirt, QStringLiteral("M"));
    // Two reads with nothing written in between must compare equal for every part on both days.
    ProfileAsRead now = readNow(db, kDay);
    for (Part p : {Part::Identification, Part::Clinical, Part::Anamnesis, Part::FollowUp})
        for (const QDate& d : {kDay, kOtherDay})
            QVERIFY(!ProfileRevision::changed(p, d, read, now));   // as stored: no false alarm

    // The other clerk saves the clinical row of the day, a new anamnesis on
    // another day, the day's follow-up texts and the uniform.
    ProfileStore theirs(*other);
    theirs.saveClinical(kEmp, kCod, clinical(kDay, QStringLiteral("1,66")));
    AnamnesisRow anamnesis;
    anamnesis.date = kOtherDay;
    anamnesis.loct = QStringLiteral("GARAGEM");
    theirs.saveAnamnesis(kEmp, kCod, anamnesis);
    texts[0] = "Dor no ombro, melhorando\r\n";
    theirs.saveFollowUp(kEmp, kCod, kDay, texts);
    now = readNow(db, kDay);
    QVERIFY(ProfileRevision::changed(Part::Clinical, kDay, read, now));
    // Only the kDay clinical row was rewritten, so kOtherDay shows no change.
    QVERIFY(!ProfileRevision::changed(Part::Clinical, kOtherDay, read, now));
    QVERIFY(ProfileRevision::changed(Part::Anamnesis, kOtherDay, read, now));   // a row where the form saw none
    QVERIFY(!ProfileRevision::changed(Part::Anamnesis, kDay, read, now));
    QVERIFY(ProfileRevision::changed(Part::FollowUp, kDay, read, now));
    // The uniform has not been touched yet, so identification is unchanged.
    QVERIFY(!ProfileRevision::changed(Part::Identification, {}, read, now));

    // Shirt M becomes G; the identification part must now report a change.
    EmployeeStore(*other).updateUniform(kEmp, kCod, Uniform{QStringLiteral("G"), 42, 37, 0});
    now = readNow(db, kDay);
    QVERIFY(ProfileRevision::changed(Part::Identification, {}, read, now));

    // A follow-up date the form listed but whose texts it did not read is
    // replaced knowingly; one it never saw must still be free.
    ProfileAsRead listedOnly = read;
    // Clearing `followUpShown` stands for a date that was listed but whose texts were not read.
    listedOnly.followUpShown.reset();
    QVERIFY(!ProfileRevision::changed(Part::FollowUp, kDay, listedOnly, now));
    theirs.saveFollowUp(kEmp, kCod, kOtherDay, texts);
    // A follow-up on kOtherDay, which the read never saw, counts as changed.
    QVERIFY(ProfileRevision::changed(Part::FollowUp, kOtherDay, read, readNow(db, kOtherDay)));

    // The employee gone from the payroll: nothing to compare with.
    other->exec(QStringLiteral("DELETE FROM FOLFUNCI WHERE FP_EMP = ? AND FP_COD = ?"), {kEmp, kCod});
    Transaction t(db);
    // Once the employee is deleted, `readNow` returns no snapshot.
    QVERIFY(!ProfileRevision(db, kEmp, kCod).readNow());
}

// The course catalogue and the courses taken are written back the same way.
void TestProfileConflicts::coursesOverRead()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addMaria(db);
    db.exec(QStringLiteral("INSERT INTO FOLCURSOS (C_COD, C_DES, C_TIP, C_CHO) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("01"), QStringLiteral("DIREÇÃO DEFENSIVA"), 0, 8});
    auto other = tdb->openAnother();
    QVERIFY(other);
    CourseStore mine(db), theirs(*other);

    const Course read = *mine.course(QStringLiteral("01"));
    Course byMe = read;
    byMe.hours = 12;
    Course byThem = read;
    byThem.description = QStringLiteral("DIREÇÃO SEGURA");
    // They write first against the same read, so their update goes through.
    QCOMPARE(theirs.updateCourse(byThem, read), SaveOutcome::Written);
    Course now;
    // Mine is refused because the stored row no longer matches `read`. `now` receives the stored
    // row, and the table keeps their description.
    QCOMPARE(mine.updateCourse(byMe, read, &now), SaveOutcome::Changed);
    QCOMPARE(now, byThem);
    QCOMPARE(*mine.course(QStringLiteral("01")), byThem);
    // Retrying with the fresh row as the one read overwrites their change knowingly.
    QCOMPARE(mine.updateCourse(byMe, now), SaveOutcome::Written);   // overwrite
    QCOMPARE(*mine.course(QStringLiteral("01")), byMe);
    // A removal based on the stale read is refused too, and reports what is stored now.
    QCOMPARE(theirs.removeCourse(read, &now), SaveOutcome::Changed);
    QCOMPARE(now, byMe);

    CourseTaken t;
    t.company = kEmp;
    t.employee = kCod;
    t.sequence = 1;
    t.course = QStringLiteral("01");
    t.first = t.last = QDate(2023, 5, 2);
    t.hours = 8;
    t.grade = 1;
    mine.insertTaken(t);
    const CourseTaken readTaken = *mine.taken(kEmp, kCod, 1);
    CourseTaken school = readTaken;
    school.school = QStringLiteral("SEST SENAT");
    CourseTaken remark = readTaken;
    remark.remark1 = QStringLiteral("BOM APROVEITAMENTO");
    QCOMPARE(theirs.updateTaken(school, readTaken), SaveOutcome::Written);
    CourseTaken nowTaken;
    // The stored row has their school, so my remark is refused and `nowTaken` holds their row.
    QCOMPARE(mine.updateTaken(remark, readTaken, &nowTaken), SaveOutcome::Changed);
    QVERIFY(nowTaken.sameRow(school));
    QVERIFY(mine.taken(kEmp, kCod, 1)->sameRow(school));
    // Deletions too remove only what was read.
    QCOMPARE(mine.removeTaken(readTaken, &nowTaken), SaveOutcome::Changed);
    QVERIFY(mine.taken(kEmp, kCod, 1));
    // A removal matching the stored row is written. After that, both remove and update report
    // `Gone`.
    QCOMPARE(mine.removeTaken(nowTaken), SaveOutcome::Written);
    QCOMPARE(mine.removeTaken(nowTaken), SaveOutcome::Gone);
    QCOMPARE(mine.updateTaken(remark, nowTaken), SaveOutcome::Gone);
    QVERIFY(!mine.taken(kEmp, kCod, 1));
}

void TestProfileConflicts::clinicalPageAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Sim overwrites") << QStringLiteral("yes");
    QTest::newRow("Não shows the stored row") << QStringLiteral("no");
    QTest::newRow("Cancelar keeps the screen") << QStringLiteral("cancel");
}

void TestProfileConflicts::clinicalPageAnswers()
{
    QFETCH(QString, answer);
    FormFixture f;
    QVERIFY(f.ok());
    OpenClinicalPage o(f);
    QVERIFY(o.ready);
    RH_FIND(alterar, QPushButton, o.form.get(), "Alterar");
    RH_FIND(gravar, QPushButton, o.form.get(), "Gravar");
    RH_FIND(altura, QLineEdit, o.form.get(), "dc_alt");
    QVERIFY(alterar->isEnabled());
    // "Alterar" puts the page in edit mode with the stored height 1,65.
    alterar->click();
    QCOMPARE(altura->text(), QStringLiteral("1,65"));
    altura->setText(QStringLiteral("1,70"));

    // Meanwhile another clerk saves the same day.
    saveClinicalElsewhere(f);

    const QString confirmation = QStringLiteral("Você confirma os NOVOS Dados Clínicos ,\r\nEm: 05/02/2024 ?");
    f.prompter.answer(true, confirmation);
    // The confirmation is answered yes. The stale-record question then gets this row's answer.
    f.prompter.reply(answer, staleRecordQuestion());
    gravar->click();
    QCOMPARE(f.prompter.texts(), (QStringList{confirmation, staleRecordQuestion()}));
    const QString stored = f.db().scalar(QStringLiteral("SELECT T1_ALT FROM FUNC_TABELA1 WHERE T1_EMP = ? AND T1_COD = ?"),
                                         {kEmp, kCod}).toString().trimmed();
    // Yes writes 1,70 over 1,66. No writes nothing and shows the stored row. Cancel writes nothing
    // and keeps the edit open.
    if (answer == u"yes") {
        QCOMPARE(stored, QStringLiteral("1,70"));
        QVERIFY(!gravar->isEnabled());   // saved: the employee is shown again
        QCOMPARE(altura->text(), QStringLiteral("1,70"));
    } else if (answer == u"no") {
        QCOMPARE(stored, QStringLiteral("1,66"));
        QCOMPARE(altura->text(), QStringLiteral("1,66"));   // what the other clerk saved
        QVERIFY(!gravar->isEnabled());
    } else {
        QCOMPARE(stored, QStringLiteral("1,66"));
        QCOMPARE(altura->text(), QStringLiteral("1,70"));   // still being edited
        QVERIFY(gravar->isEnabled());
    }
}

// Deleting a day another clerk changed since the form read it asks first.
void TestProfileConflicts::clinicalPageDeletion()
{
    FormFixture f;
    QVERIFY(f.ok());
    OpenClinicalPage o(f);
    QVERIFY(o.ready);
    RH_FIND(excluir, QPushButton, o.form.get(), "Excluir");
    RH_FIND(altura, QLineEdit, o.form.get(), "dc_alt");
    QVERIFY(excluir->isEnabled());
    saveClinicalElsewhere(f);

    const QString confirmation = QStringLiteral("Você confirma a EXCLUSÃO dos Dados Clínicos ,\r\nEm: 05/02/2024 ?");
    const auto rows = [&f] {
        return f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1 WHERE T1_EMP = ? AND T1_COD = ?"), {kEmp, kCod}).toInt();
    };
    f.prompter.answer(true, confirmation);
    // Refusing the stale-deletion question keeps the row and reloads what the other clerk saved.
    f.prompter.answer(false, staleDeletionQuestion());
    excluir->click();
    QCOMPARE(f.prompter.texts(), (QStringList{confirmation, staleDeletionQuestion()}));
    QCOMPARE(rows(), 1);
    QCOMPARE(altura->text(), QStringLiteral("1,66"));   // what the other clerk saved
    // Seen now: deleted without a further question.
    f.prompter.answer(true, confirmation);
    // The form has now read 1,66, so only the confirmation is asked, making three prompts in all,
    // and the row is deleted.
    excluir->click();
    QCOMPARE(f.prompter.entries.size(), 3);
    QCOMPARE(rows(), 0);
}

QTEST_MAIN(TestProfileConflicts)
#include "test_profile_conflicts.moc"
