/*
 * Tests appointment scheduling in two layers. First AppointmentStore is queried directly on each
 * backend; then the TT_agendamento form is driven by typing into its date, time and number fields
 * and pressing Enter. Every form case starts from init's register of four candidates and two
 * appointments on kDay, with the session's company set to '002' to show that the schedule stays
 * company '001''s. Results are read back through the grid rows, the caption and enabled state of
 * the action button, the scripted prompter's recorded messages and direct row counts in
 * FOLAGENDA_CAND.
 */
#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/scheduling/agendamento.h"
#include "recruitment/scheduling/appointment_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/hora_edit.h"
#include "ui/int_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The one day all fixture appointments use; the form cases type it as 12032024.
const QDate kDay(2024, 3, 12);

// Inserts through CandidateStore and checks that the given number is kept, so the grid rows and
// keys below can name candidates by these fixed numbers.
void addCandidate(Database& db, int numero, const QString& nome, const QString& fun = QStringLiteral("005"))
{
    Candidate c = sampleCandidate(nome);
    c.numero = numero;
    c.fun = fun;
    QCOMPARE(CandidateStore(db).insert(c), numero);
}

// Candidates 1, 3 and 5 with job titles of company "001", 6 with a job
// title of another company only.
void addRegister(Database& db)
{
    addJobTitle(db, "001", "005", "MOTORISTA");
    addJobTitle(db, "001", "007", "COBRADOR");
    // Job title 009 exists only under company '002'. Candidate 6, who has it, is left out of the
    // day list, as store() checks with its 09:00 booking.
    addJobTitle(db, "002", "009", "FISCAL");
    addCandidate(db, 1, "MARIA DA SILVA");
    addCandidate(db, 3, "ANTONIO AMARAL", "007");
    addCandidate(db, 5, "MARCOS PAULO");
    addCandidate(db, 6, "ZULEIDE MARQUES", "009");
}

// Flattens appointments to "hora/numero" strings so a whole list compares in one QCOMPARE, e.g.
// {"09:00/1", "09:00/3"}. The order is the one dayList returned.
QStringList keys(const QList<Appointment>& list)
{
    QStringList k;
    for (const Appointment& a : list)
        k << a.hora + u'/' + QString::number(a.numero);
    return k;
}

}  // namespace

// Test and interview scheduling: the appointment store on both databases,
// and the scheduling form driven by the keyboard: the day list, the
// candidate lookup, the action button's captions, confirmations and reset.
class TestAgendamento : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void store_data() { TestDatabase::addBackendRows(); }
    void store();

    void init();
    void cleanup();
    void buttonStates();
    void bookAndCancel();
    void twoCandidatesAtTheSameTime();
    void doubleClickOnRow();
    void deletedCandidateLeavesTheList();
    void bookedMeanwhileElsewhere();
    void failedBookingSaysWhy();

private:
    // Finds a named child of the open form. The defaulted file and line are the caller's, passed
    // on to test::child.
    template <typename W>
    W* w(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form_.get(), name, file, line);
    }
    void type(const char* field, const QString& text);
    // The action button keeps the object name "Incluir" while its caption moves between &Gravar,
    // &Incluir and &Excluir, so tests read the caption to learn which action it will take.
    QString caption() { return w<QPushButton>("Incluir")->text(); }
    QStringList grid();

    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<TT_agendamento> form_;
};

// Books five appointments, then writes one for a candidate that does not exist. dayList returns
// only rows joined to a candidate whose job title belongs to company '001', ordered by time and
// then by number; the optional time narrows the list to that hour.
void TestAgendamento::store()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addRegister(db);
    AppointmentStore store(db);
    store.insert(kDay, "14:00", 5);
    store.insert(kDay, "09:00", 3);
    store.insert(kDay, "09:00", 1);   // two candidates at the same time
    store.insert(kDay, "09:00", 6);   // job title not of company "001"
    store.insert(kDay.addDays(1), "09:00", 3);
    // Written without the store because no candidate 77 exists. The empty 10:00 list below shows
    // that such a row is never listed.
    addAppointment(db, 77, kDay, "10:00");   // no such candidate

    QCOMPARE(keys(store.dayList(kDay)), QStringList({"09:00/1", "09:00/3", "14:00/5"}));
    QCOMPARE(keys(store.dayList(kDay, "09:00")), QStringList({"09:00/1", "09:00/3"}));
    QCOMPARE(keys(store.dayList(kDay, "10:00")), QStringList());
    const Appointment first = store.dayList(kDay).first();
    QCOMPARE(first.nome, QStringLiteral("MARIA DA SILVA"));
    QCOMPARE(first.funcao, QStringLiteral("MOTORISTA"));
    QCOMPARE(first.status, QStringLiteral("A"));
    QCOMPARE(first.observacao, QString());
    // Reads the row raw to see what insert stored besides the key: company '001' and status 'A'.
    // trimRight drops any trailing blanks the backend returns for these columns.
    const QSqlRecord row = *db.first(QStringLiteral("SELECT AC_EMP, AC_STA, AC_OBS FROM FOLAGENDA_CAND WHERE AC_NUM = 1"));
    QCOMPARE(trimRight(row.value(0).toString()), QStringLiteral("001"));
    QCOMPARE(trimRight(row.value(1).toString()), QStringLiteral("A"));

    QVERIFY(store.exists(kDay, "09:00", 3));
    QVERIFY(!store.exists(kDay, "14:00", 3));
    QVERIFY(!store.exists(kDay.addDays(2), "09:00", 3));

    // A second booking of the same key leaves the first as it is.
    db.exec(QStringLiteral("UPDATE FOLAGENDA_CAND SET AC_OBS = 'TRAZER CTPS' WHERE AC_NUM = 3"));
    // insert returns false for an existing day, time and number. The note set just before is still
    // there and the total stays at 6 (five bookings plus the raw row), so the row was neither
    // replaced nor duplicated.
    QVERIFY(!store.insert(kDay, "09:00", 3));
    QCOMPARE(countRows(db, "FOLAGENDA_CAND"), 6);
    // Entry 1 of the 09:00 list is candidate 3, because 1 sorts before 3 at the same time.
    QCOMPARE(store.dayList(kDay, "09:00").at(1).observacao, QStringLiteral("TRAZER CTPS"));

    store.remove(kDay, "09:00", 3);
    QVERIFY(!store.exists(kDay, "09:00", 3));
    QVERIFY(store.exists(kDay.addDays(1), "09:00", 3));
    QCOMPARE(keys(store.dayList(kDay)), QStringList({"09:00/1", "14:00/5"}));

    // A deleted candidate keeps his rows but leaves the list.
    CandidateStore(db).remove(5);
    // The candidate's appointment row survives his removal (count 1), yet dayList drops it because
    // no candidate row joins to it any more.
    QCOMPARE(countRows(db, "FOLAGENDA_CAND", "AC_NUM = ?", 5), 1);
    QCOMPARE(keys(store.dayList(kDay)), QStringList({"09:00/1"}));
}

// --- the form -------------------------------------------------------------

void TestAgendamento::init()
{
    // store() builds its own database for each backend, so the form fixture is skipped for it.
    if (QByteArray(QTest::currentTestFunction()) == "store")
        return;
    // The form cases run on SQLite only, with the fixture's date set to 2024-03-10, two days
    // before kDay.
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    addRegister(f_->db());
    // Candidate 3 at 09:00 and candidate 5 at 14:00 on kDay: the two rows every day list below
    // starts from.
    AppointmentStore(f_->db()).insert(kDay, "09:00", 3);
    AppointmentStore(f_->db()).insert(kDay, "14:00", 5);
    f_->session.empresa = QStringLiteral("002");   // the schedule is company "001"'s whatever the login
    form_ = std::make_unique<TT_agendamento>(f_->ctx());
    form_->show();
    // Lets the form settle its first focus, which buttonStates expects on the date field.
    QApplication::processEvents();
}

void TestAgendamento::cleanup()
{
    form_.reset();
    f_.reset();
}

// Types into the field (replacing its text) and presses Enter.
void TestAgendamento::type(const char* field, const QString& text)
{
    QLineEdit* e = w<QLineEdit>(field);
    focusOn(e);
    // selectAll makes the typed text replace the old one. An empty string becomes a single
    // Backspace over the selection, which empties the field.
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Backspace);
    else
        typeText(e, text);
    pressEnter(e);
    QApplication::processEvents();
}

// Each row is its cells joined by '|', with a missing item read as empty: time, number, name, job
// title and status, as in "09:00|3|ANTONIO AMARAL|COBRADOR|A".
QStringList TestAgendamento::grid()
{
    QStringList rows;
    auto* g = w<QTableWidget>("grade");
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->columnCount(); ++c)
            cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}

void TestAgendamento::buttonStates()
{
    QVERIFY(w<TDataEdit>("dat")->hasFocus());
    QCOMPARE(caption(), QStringLiteral("&Gravar"));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());

    // A date alone lists the whole day; the button stays disabled.
    type("dat", "12032024");
    // Entering the date moves the focus to the time and lists the whole day at once.
    QVERIFY(w<THoraEdit>("hor")->hasFocus());
    QCOMPARE(grid(), QStringList({"09:00|3|ANTONIO AMARAL|COBRADOR|A", "14:00|5|MARCOS PAULO|MOTORISTA|A"}));
    pressEnter(w<THoraEdit>("hor"));
    type("num", "3");
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("ANTONIO AMARAL"));
    // A known candidate alone is not enough: without a time the button keeps &Gravar and stays
    // disabled.
    QCOMPARE(caption(), QStringLiteral("&Gravar"));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());

    // The time of his appointment: "&Excluir"; another time: "&Incluir".
    type("hor", "0900");
    // Candidate 3 is booked at 09:00, so the grid narrows to that hour and the button will remove
    // the booking.
    QCOMPARE(grid(), QStringList({"09:00|3|ANTONIO AMARAL|COBRADOR|A"}));
    QCOMPARE(caption(), QStringLiteral("&Excluir"));
    QVERIFY(w<QPushButton>("Incluir")->isEnabled());
    type("hor", "10");   // digit places left blank count as 0
    QCOMPARE(w<THoraEdit>("hor")->text(), QStringLiteral("10:00"));
    QCOMPARE(grid(), QStringList());
    QCOMPARE(caption(), QStringLiteral("&Incluir"));
    type("num", "3");
    QCOMPARE(caption(), QStringLiteral("&Incluir"));
    // A free time plus a known candidate gives &Incluir, and the focus jumps to the button, ready
    // for Enter.
    QVERIFY(w<QPushButton>("Incluir")->hasFocus());

    // A refused time empties the field with a beep; nothing to book then.
    const int beeps = f_->prompter.beeps;
    type("hor", "2500");
    // 2500 is refused: one beep more on the prompter's counter, the field is emptied and keeps the
    // focus.
    QCOMPARE(f_->prompter.beeps, beeps + 1);
    QVERIFY(w<THoraEdit>("hor")->isEmptyTime());
    QVERIFY(w<THoraEdit>("hor")->hasFocus());
    pressEnter(w<THoraEdit>("hor"));
    QCOMPARE(caption(), QStringLiteral("&Gravar"));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());

    // No number, or a number not in the register.
    type("hor", "0900");
    type("num", "0");
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    type("num", "77");
    // 77 is not in the register: a single message, the focus stays on num and the button stays
    // disabled.
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Candidato não encontrado !")});
    QVERIFY(w<TIntEdit>("num")->hasFocus());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    QCOMPARE(caption(), QStringLiteral("&Gravar"));

    // The number must be mended before the clerk can leave it.
    focusOn(w<TDataEdit>("dat"));
    QVERIFY(w<TIntEdit>("num")->hasFocus());
    // The attempt to leave brought the focus back to num and produced a second message.
    QCOMPARE(f_->prompter.texts().size(), 2);
    // Typing 0 clears the number so that the following steps can leave the field.
    type("num", "0");

    // Emptying the date closes the list.
    type("dat", "");
    QVERIFY(!form_->dayListOpen());
    QCOMPARE(grid(), QStringList());
}

// A confirmed inclusion writes the row, lists it under 11:00, resets the candidate fields to 0 and
// empty, and puts the focus back on num for the next booking.
void TestAgendamento::bookAndCancel()
{
    type("dat", "12032024");
    type("hor", "1100");
    type("num", "1");
    QCOMPARE(caption(), QStringLiteral("&Incluir"));
    QVERIFY(w<QPushButton>("Incluir")->hasFocus());
    // The prompter answers yes to the next question; its recorded texts then show that exactly one
    // question was asked.
    f_->prompter.answer(true);
    pressEnter(w<QPushButton>("Incluir"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Você Confirma a Inclusão ?")});
    QVERIFY(AppointmentStore(f_->db()).exists(kDay, "11:00", 1));
    QCOMPARE(grid(), QStringList({"11:00|1|MARIA DA SILVA|MOTORISTA|A"}));
    QCOMPARE(w<TIntEdit>("num")->value(), 0);
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QCOMPARE(caption(), QStringLiteral("&Gravar"));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    QVERIFY(w<TIntEdit>("num")->hasFocus());

    // Cancelling changes nothing but still resets the candidate.
    type("num", "1");
    QCOMPARE(caption(), QStringLiteral("&Excluir"));
    // Clears the recorded texts so the comparison below sees only the deletion question.
    f_->prompter.clear();
    f_->prompter.answer(false);
    pressEnter(w<QPushButton>("Incluir"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Você Confirma a Exclusão ?")});
    QVERIFY(AppointmentStore(f_->db()).exists(kDay, "11:00", 1));
    QCOMPARE(w<TIntEdit>("num")->value(), 0);
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());

    type("num", "1");
    // Here the yes answer is paired with the question text it expects.
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Exclusão ?"));
    pressEnter(w<QPushButton>("Incluir"));
    QVERIFY(!AppointmentStore(f_->db()).exists(kDay, "11:00", 1));
    QCOMPARE(grid(), QStringList());
    // Back to the two rows init made.
    QCOMPARE(countRows(f_->db(), "FOLAGENDA_CAND"), 2);
}

// A time may hold several candidates, and one candidate may be booked at several times of one day.
// Each inclusion is its own row, so candidate 1 ends with 2 rows.
void TestAgendamento::twoCandidatesAtTheSameTime()
{
    type("dat", "12032024");
    type("hor", "0900");
    type("num", "1");
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    pressEnter(w<QPushButton>("Incluir"));
    QCOMPARE(grid(), QStringList({"09:00|1|MARIA DA SILVA|MOTORISTA|A", "09:00|3|ANTONIO AMARAL|COBRADOR|A"}));
    // The same candidate at another time of the same day.
    type("hor", "1400");
    type("num", "1");
    QCOMPARE(caption(), QStringLiteral("&Incluir"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    pressEnter(w<QPushButton>("Incluir"));
    QCOMPARE(grid(), QStringList({"14:00|1|MARIA DA SILVA|MOTORISTA|A", "14:00|5|MARCOS PAULO|MOTORISTA|A"}));
    // Candidate 1 now has 2 rows: 09:00 and 14:00 on kDay.
    QCOMPARE(countRows(f_->db(), "FOLAGENDA_CAND", "AC_NUM = ?", 1), 2);
}

void TestAgendamento::doubleClickOnRow()
{
    auto* g = w<QTableWidget>("grade");
    // Clicks and then double-clicks the name column of the given row. processEvents lets the form
    // handle the double click before the checks.
    auto doubleClick = [g](int row) {
        const QRect cell = g->visualItemRect(g->item(row, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    };
    type("dat", "12032024");
    // Row 1 of the whole day is candidate 5 at 14:00. Its number and name are copied into the
    // fields, but with no time typed the button stays disabled.
    doubleClick(1);
    QCOMPARE(w<TIntEdit>("num")->value(), 5);
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("MARCOS PAULO"));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());   // no time typed

    type("hor", "1400");
    // With 14:00 typed the grid holds only that hour, so row 0 is candidate 5, whose booking the
    // button now offers to remove.
    doubleClick(0);
    QCOMPARE(w<TIntEdit>("num")->value(), 5);
    QCOMPARE(caption(), QStringLiteral("&Excluir"));
    QVERIFY(w<QPushButton>("Incluir")->hasFocus());
}

// The appointment row of removed candidate 5 is still stored (2 rows), yet it no longer shows in
// the day list.
void TestAgendamento::deletedCandidateLeavesTheList()
{
    CandidateStore(f_->db()).remove(5);
    type("dat", "12032024");
    QCOMPARE(grid(), QStringList({"09:00|3|ANTONIO AMARAL|COBRADOR|A"}));
    QCOMPARE(countRows(f_->db(), "FOLAGENDA_CAND"), 2);
}

void TestAgendamento::bookedMeanwhileElsewhere()
{
    type("dat", "12032024");
    type("hor", "0800");
    type("num", "5");
    QCOMPARE(caption(), QStringLiteral("&Incluir"));
    // Another workstation books the same appointment meanwhile: the row is
    // there once, as the clerk wanted it.
    AppointmentStore(f_->db()).insert(kDay, "08:00", 5);
    // The row was inserted after the form chose &Incluir. The confirmed inclusion must neither
    // fail nor duplicate it: one 08:00 row, the question asked once, and the row listed.
    f_->prompter.answer(true);
    pressEnter(w<QPushButton>("Incluir"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Você Confirma a Inclusão ?")});
    QCOMPARE(countRows(f_->db(), "FOLAGENDA_CAND", "AC_HOR = ?", QStringLiteral("08:00")), 1);
    QCOMPARE(grid(), QStringList({"08:00|5|MARCOS PAULO|MOTORISTA|A"}));
}

// A trigger makes every insert into FOLAGENDA_CAND abort with its own text. The form must report
// the refusal in its own words, keep no row and no open transaction, and reset the candidate.
void TestAgendamento::failedBookingSaysWhy()
{
    type("dat", "12032024");
    type("hor", "0800");
    type("num", "5");
    f_->db().exec(QStringLiteral("CREATE TRIGGER sem_espaco BEFORE INSERT ON FOLAGENDA_CAND "
                                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    pressEnter(w<QPushButton>("Incluir"));
    // Two entries: the confirmation question first, then the error.
    QCOMPARE(f_->prompter.entries.size(), 2);
    QCOMPARE(f_->prompter.entries.at(1).kind, QStringLiteral("error"));
    // The database's refusal in the system's words; the trigger's own text
    // goes to the message log, not to the clerk.
    QVERIFY2(f_->prompter.entries.at(1).text.contains(QStringLiteral("O banco de dados recusou o comando")) &&
                 !f_->prompter.entries.at(1).text.contains(QStringLiteral("disco cheio")),
             qPrintable(f_->prompter.last()));
    QCOMPARE(countRows(f_->db(), "FOLAGENDA_CAND"), 2);
    // The failed insert leaves no transaction open on the connection, so later writes are not held
    // inside it.
    QVERIFY(!f_->db().inTransaction());
    // The candidate fields are reset and the list still shows the day.
    QCOMPARE(w<TIntEdit>("num")->value(), 0);
    QCOMPARE(caption(), QStringLiteral("&Gravar"));
    // The list stays narrowed to 08:00, which has no rows, so the grid is empty although the list
    // is open.
    QCOMPARE(grid(), QStringList());
}

QTEST_MAIN(TestAgendamento)
#include "test_agendamento.moc"
