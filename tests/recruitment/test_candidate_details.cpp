/*
 * Drives the candidate detail sub-forms through their widgets against a fresh SQLite database
 * holding candidate 15, and checks what each form writes through CandidateDetailStore. Each test
 * sets the session's operacao before preparing a form. With "I" the form stays open after each
 * inclusion. With "E" it shows one row disabled and the Incluir button reads "&Excluir". Fields
 * are filled by focusing, typing and leaving them, so each form's own field handling runs. The
 * last test reaches the company-reference form only through the registration form's grid and
 * buttons.
 */
#include "core/database.h"
#include "recruitment/candidates/cad_acompa.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/cad_exppro.h"
#include "recruitment/candidates/cad_refemp.h"
#include "recruitment/candidates/cad_refpes.h"
#include "recruitment/candidates/candidate_detail_lists.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace rh;
using namespace rh::test;

// The four detail forms: inclusion keeps the form open for the next row,
// deletion shows the row read-only and removes every row it identifies,
// one follow-up note per date; and the registration form's lists follow.
class TestCandidateDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test, so each test starts with a new database, the fixture date 10 March
    // 2024, job title 005 of company 001 and candidate 15.
    void init();
    // Drops the fixture after each test, so nothing written by one test is seen by the next.
    void cleanup();
    void threeFormerJobsInARow();
    void followUpNotes();
    void deletingAPersonalReference();
    void companyReferenceFromTheRegistrationForm();

private:
    // The defaults __builtin_FILE and __builtin_LINE are evaluated at each call site, so a failed
    // lookup in test::child is reported at the test line that asked for the widget.
    template <typename W>
    static W* w(QWidget* form, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form, name, file, line);
    }
    void typeInto(QWidget* form, const char* name, const QString& text);

    // Created in init and destroyed in cleanup, once per test.
    std::unique_ptr<FormFixture> f_;
};

void TestCandidateDetails::init()
{
    // The date given here is the forms' today, which is why an empty date field later shows
    // 10/03/2024.
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    f_->session.usuario = QStringLiteral("ANA");
    f_->session.acesso_candidato = QStringLiteral("1");
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("005"), QStringLiteral("MOTORISTA"));
    Candidate c = sampleCandidate(QStringLiteral("CARLOS"));
    // The number is set explicitly so every form below can be prepared for candidate 15.
    c.numero = 15;
    CandidateStore(f_->db()).insert(c);
}

void TestCandidateDetails::cleanup()
{
    f_.reset();
}

void TestCandidateDetails::typeInto(QWidget* form, const char* name, const QString& text)
{
    auto* e = w<QLineEdit>(form, name);
    QVERIFY2(e, name);
    // Focus changes still queued from the previous field settle first. QTRY_VERIFY then waits
    // until the edit really has focus, since typed keys go to the focused widget.
    QCoreApplication::processEvents();
    focusOn(e);
    QTRY_VERIFY(e->hasFocus());
    typeText(e, text);
    // Leaving the field runs what the form does on exit, such as completing a date, before the
    // caller's next step.
    leave(e);
}

void TestCandidateDetails::threeFormerJobsInARow()
{
    f_->session.operacao = QStringLiteral("I");
    TT_cad_exppro form(f_->ctx());
    // listChanged must fire once per row written and not on closing; the loop and the final check
    // count it.
    QSignalSpy changed(&form, &DetailSubForm::listChanged);
    form.prepare(15, QStringLiteral("CARLOS"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(form.windowTitle(), QStringLiteral("Experiência Profissional"));
    QCOMPARE(w<QLineEdit>(&form, "numero")->text(), QStringLiteral("15"));
    QCOMPARE(w<QLabel>(&form, "des_can")->text(), QStringLiteral("CARLOS"));
    QCOMPARE(w<QPushButton>(&form, "Incluir")->text(), QStringLiteral("&Incluir"));
    QTRY_VERIFY(w<QLineEdit>(&form, "nom")->hasFocus());
    for (int i = 1; i <= 3; ++i) {
        typeInto(&form, "nom", QStringLiteral("VIAÇÃO %1").arg(i));
        if (i == 1) {
            // 010210 is read as day, month and two-digit year: 1 February 2010, as checked after
            // the loop.
            typeInto(&form, "adm", QStringLiteral("010210"));
            typeInto(&form, "dem", QStringLiteral("15"));   // day alone: this month and year
        }
        typeInto(&form, "fun", QStringLiteral("MOTORISTA"));
        focusOn(w<QLineEdit>(&form, "sin"));
        pressEnter(w<QLineEdit>(&form, "sin"));   // the last field leads to the button
        QTRY_VERIFY(w<QPushButton>(&form, "Incluir")->hasFocus());
        pressEnter(w<QPushButton>(&form, "Incluir"));
        QVERIFY(form.isVisible());
        // A cleared name while the form is still visible shows it reset for the next row.
        QCOMPARE(w<QLineEdit>(&form, "nom")->text(), QString());
        QCOMPARE(changed.size(), i);
    }
    // Index 0 is the first row typed, the only one given dates.
    const auto jobs = CandidateDetailStore(f_->db()).experiences(15);
    QCOMPARE(jobs.size(), 3);
    QCOMPARE(jobs.at(0).adm, QDate(2010, 2, 1));
    QCOMPARE(jobs.at(0).dem, QDate(2024, 3, 15));
    QVERIFY(jobs.at(1).adm.isNull());
    QVERIFY(jobs.at(1).dem.isNull());
    // Checks the column itself, so an empty date is stored as NULL rather than as a value that
    // merely reads back as a null QDate.
    QVERIFY(f_->db().scalar(QStringLiteral("SELECT E_ADM FROM FOLEXPPR WHERE E_EMP = 'VIAÇÃO 2'")).isNull());
    // Voltar closes without writing, so the signal count stays at three.
    w<QPushButton>(&form, "Voltar")->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(changed.size(), 3);
}

void TestCandidateDetails::followUpNotes()
{
    f_->session.operacao = QStringLiteral("I");
    TT_cad_acompa form(f_->ctx());
    form.prepare(15, QStringLiteral("CARLOS"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Left empty, the date is today's.
    QTRY_VERIFY(w<QLineEdit>(&form, "dat")->hasFocus());
    pressEnter(w<QLineEdit>(&form, "dat"));
    QCOMPARE(w<QLineEdit>(&form, "dat")->text(), QStringLiteral("10/03/2024"));
    typeInto(&form, "des", QStringLiteral("Entrevista marcada"));
    w<QPushButton>(&form, "Incluir")->click();
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLACOMP")), 1);
    // The same date again is refused, nothing written, the fields kept.
    typeInto(&form, "dat", QStringLiteral("10032024"));
    typeInto(&form, "des", QStringLiteral("Outra nota"));
    w<QPushButton>(&form, "Incluir")->click();
    // The refusal goes through the fixture's prompter, whose last text is checked instead of a
    // dialog.
    QCOMPARE(f_->prompter.last(), QStringLiteral("Já existe acompanhamento com esta data"));
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLACOMP")), 1);
    QCOMPARE(w<QLineEdit>(&form, "des")->text(), QStringLiteral("Outra nota"));
    // A click that finds the date empty still takes today's date.
    f_->clock.set(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
    w<TDataEdit>(&form, "dat")->clear();
    // Clicked without Enter in the date field. des still holds the text of the refused attempt, so
    // that text is what gets saved.
    w<QPushButton>(&form, "Incluir")->click();
    const auto notes = CandidateDetailStore(f_->db()).followUps(15);
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes.at(1).dat, QDate(2024, 3, 11));
    QCOMPARE(notes.at(1).des, QStringLiteral("Outra nota"));

    // Deleting shows the row read-only and removes that date only.
    f_->session.operacao = QStringLiteral("E");
    form.hide();
    // notes.at(0) is the 10 March note; only it must go, and the 11 March note must stay.
    form.prepare(15, QStringLiteral("CARLOS"), notes.at(0));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(w<QPushButton>(&form, "Incluir")->text(), QStringLiteral("&Excluir"));
    QCOMPARE(w<QLineEdit>(&form, "dat")->text(), QStringLiteral("10/03/2024"));
    // The whole detail group is disabled, so the row cannot be edited, and focus goes straight to
    // the button.
    QVERIFY(!w<QGroupBox>(&form, "det")->isEnabled());
    QTRY_COMPARE(form.focusWidget(), w<QWidget>(&form, "Incluir"));
    w<QPushButton>(&form, "Incluir")->click();
    // Unlike an inclusion, a deletion closes the form.
    QVERIFY(!form.isVisible());
    QCOMPARE(CandidateDetailStore(f_->db()).followUps(15).size(), 1);
}

void TestCandidateDetails::deletingAPersonalReference()
{
    CandidateDetailStore store(f_->db());
    // Two JOANA rows and one unnamed row for candidate 15, plus a JOANA row for candidate 16, show
    // that deletion matches rows by candidate and name.
    store.insert(15, PersonalReference{QStringLiteral("JOANA"), QStringLiteral("RUA 1"), QStringLiteral("FISCAL"), QString()});
    store.insert(15, PersonalReference{QStringLiteral("JOANA"), QStringLiteral("RUA 2"), QString(), QString()});
    store.insert(15, PersonalReference{QString(), QString(), QString(), QString()});   // no name: allowed
    store.insert(16, PersonalReference{QStringLiteral("JOANA"), QString(), QString(), QString()});
    f_->session.operacao = QStringLiteral("E");
    TT_cad_refpes form(f_->ctx());
    // at(1) is the second JOANA row, the one on RUA 2; deleting it must still remove the first
    // JOANA too.
    form.prepare(15, QStringLiteral("CARLOS"), store.personalReferences(15).at(1));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(w<QLineEdit>(&form, "log")->text(), QStringLiteral("RUA 2"));
    // In deletion mode the fields are disabled, so the identifying name cannot change before the
    // click.
    QVERIFY(!w<QLineEdit>(&form, "nom")->isEnabled());
    // "&Voltar" leaves the row alone.
    w<QPushButton>(&form, "Voltar")->click();
    QCOMPARE(store.personalReferences(15).size(), 3);
    // Shown again without a new prepare, so the RUA 2 row is still the one loaded.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // In this mode the button named Incluir performs the deletion.
    w<QPushButton>(&form, "Incluir")->click();
    // Both references named JOANA go; the other candidate keeps his.
    QCOMPARE(store.personalReferences(15).size(), 1);
    QCOMPARE(store.personalReferences(16).size(), 1);
}

void TestCandidateDetails::companyReferenceFromTheRegistrationForm()
{
    TCad_candidato form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Typing number 15 and leaving the field loads the candidate, as the name field then shows.
    typeInto(&form, "numero", QStringLiteral("15"));
    QCOMPARE(w<QLineEdit>(&form, "nom")->text(), QStringLiteral("CARLOS"));
    auto* grid = w<QTableWidget>(&form, "grade_refemp");
    QCOMPARE(grid->rowCount(), 0);
    // "Excluir" without a row opens nothing.
    w<QPushButton>(&form, "re_e")->click();
    // refemp staying hidden shows that the click without a selected row opened nothing.
    QVERIFY(!form.details().refemp().isVisible());

    // The sub-form runs modal, so the click on re_i returns only when it closes. A zero-delay
    // timer queued first fires inside that modal loop and drives the sub-form from there.
    QTimer::singleShot(0, &form, [&] {
        auto* sub = qobject_cast<TT_cad_refemp*>(QApplication::activeModalWidget());
        QVERIFY(sub);
        QCOMPARE(w<QLabel>(sub, "des_can")->text(), QStringLiteral("CARLOS"));
        for (const char* nome : {"PAULO", "RITA"}) {
            // setText rather than typing: this step checks the grid, not the field handling.
            w<QLineEdit>(sub, "nom")->setText(QString::fromLatin1(nome));
            w<QLineEdit>(sub, "fun")->setText(QStringLiteral("FISCAL"));
            w<QPushButton>(sub, "Incluir")->click();
        }
        QCOMPARE(grid->rowCount(), 2);   // visible at once
        w<QPushButton>(sub, "Voltar")->click();
    });
    // Returns once Voltar in the timer has closed the sub-form.
    w<QPushButton>(&form, "re_i")->click();
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("I"));
    // Rows appear in the order added, so RITA, added second, is row 1.
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("RITA"));

    // Enter on a row, as a double-click, opens it for deletion.
    grid->setCurrentCell(0, 0);
    // Queued before the key press for the same reason as above, since Return on a row also opens
    // the sub-form modally.
    QTimer::singleShot(0, &form, [&] {
        auto* sub = qobject_cast<TT_cad_refemp*>(QApplication::activeModalWidget());
        QVERIFY(sub);
        QCOMPARE(w<QLineEdit>(sub, "nom")->text(), QStringLiteral("PAULO"));
        // In deletion mode this click removes PAULO and closes the sub-form, letting keyClick
        // return.
        w<QPushButton>(sub, "Incluir")->click();
    });
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("E"));
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("RITA"));
    // The grid and the stored rows agree: only RITA is left for candidate 15.
    QCOMPARE(CandidateDetailStore(f_->db()).companyReferences(15).size(), 1);
}

QTEST_MAIN(TestCandidateDetails)
#include "test_candidate_details.moc"
