// The history as the clerk reaches it: F9 or "Al&terações" on the
// registration forms opens the record's changes newest first, Enter lists a
// change's fields, Tab leaves the grid; rh-cli lists a period as text or PDF
// with the forms' rights; "Cancelar" in the window's report.
#include "changes/change_history_access.h"
#include "changes/change_rights.h"
#include "changes/con_alteracoes.h"
#include "core/database.h"
#include "employees/cad_funcionario.h"
#include "employees/profile_store.h"
#include "recruitment/cad_candidato.h"
#include "recruitment/candidate_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"
#include "tests/support/typing.h"
#include "ui/int_edit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rh;
using namespace rh::test;

namespace {

// What the history window showed while it was open.
struct Seen {
    // Set once the timer finds the history dialog as the active modal widget; if it stays false,
    // F9 opened nothing.
    bool opened = false;
    bool active = false;
    QStringList kinds;        // column TIPO, top to bottom
    QStringList users;
    // Read after waiting up to about two seconds for the grid to receive the focus.
    bool gridHadFocus = false;
    QStringList fieldsAfterEnter;   // CAMPO column after Enter
    bool fieldsHadFocus = false;
    // True when Tab moved the focus off the grid instead of between its cells.
    bool tabLeftTheGrid = false;
};

// Reads column c of every row, with empty text for a missing item, so positions line up with the
// grid's rows.
QStringList column(QTableWidget* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return out;
}

// Looks at the history window once it is open, walks it by keyboard and
// closes it by "&Sair".
void inspectHistory(Seen* seen)
{
    // The zero-delay timer fires once events are processed again, which happens inside the modal
    // dialog's loop started by F9; the test's key click returns only after this lambda closes the
    // dialog.
    QTimer::singleShot(0, [seen] {
        auto* dialog = qobject_cast<TT_con_alteracoes*>(QApplication::activeModalWidget());
        // Without a modal history dialog every field stays false, and the test's check on opened
        // fails.
        if (!dialog)
            return;
        seen->opened = true;
        seen->active = QTest::qWaitForWindowActive(dialog);
        auto* grade = child<QTableWidget>(dialog, "grade");
        auto* campos = child<QTableWidget>(dialog, "campos");
        // Column 8 holds the kind of change and column 2 its user.
        seen->kinds = column(grade, 8);
        seen->users = column(grade, 2);
        // The window takes the focus as the platform activates it.
        for (int i = 0; i < 100 && !grade->hasFocus(); ++i)
            QTest::qWait(20);
        seen->gridHadFocus = grade->hasFocus();
        QTest::keyClick(grade, Qt::Key_Return);
        seen->fieldsAfterEnter = column(campos, 0);
        seen->fieldsHadFocus = campos->hasFocus();
        // Enter moved the focus to the field list, so it is put back on the grid before Tab is
        // tried.
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Tab);
        seen->tabLeftTheGrid = !grade->hasFocus();
        child<QPushButton>(dialog, "sair")->click();
    });
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, so missing output fails the content checks that
    // follow.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestChangeHistoryForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void candidateHistoryByKeyboard();
    void profileHistoryFollowsThePagesRights();
    void cliListsThePeriod();
    void reportCancelled_data();
    void reportCancelled();
};

void TestChangeHistoryForms::candidateHistoryByKeyboard()
{
    // Each test builds its own SQLite database with the full schema and the fixture's fixed date.
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    f.session.usuario = QStringLiteral("ANA");
    f.session.empresa = QStringLiteral("001");
    // A string of 160 ones sets every right of the session.
    f.session.direitos = QString(160, u'1');
    f.session.acesso_candidato = QStringLiteral("1");
    addJobTitle(f.db(), QStringLiteral("001"), QStringLiteral("005"), QStringLiteral("MOTORISTA"));
    Candidate c = sampleCandidate(QStringLiteral("JOSE DA SILVA"));
    c.numero = 3;
    CandidateStore(f.db()).insert(c);
    Candidate d = c;
    d.nom = QStringLiteral("JOSÉ DA SILVA");
    // The alteration is saved under a second user at a set time, so the window must show two
    // authors, newest first.
    f.session.usuario = QStringLiteral("RUI");
    f.clock.set(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    QVERIFY(CandidateStore(f.db()).update(d, c).written());

    TCad_candidato form(f.ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* button = child<QPushButton>(&form, "alteracoes");
    QCOMPARE(button->text(), QStringLiteral("Al&terações"));
    QVERIFY(button->isVisible());
    // Nothing on the form yet.
    QTest::keyClick(&form, Qt::Key_F9);
    // F9 before any record is recalled prompts the no-record message instead of opening the
    // window.
    QCOMPARE(f.prompter.last(), ChangeHistoryAccess::noRecordMessage());

    auto* numero = child<TIntEdit>(&form, "numero");
    QTRY_VERIFY(numero->hasFocus());
    numero->clear();
    typeText(numero, QStringLiteral("3"));
    pressEnter(numero);
    QTRY_COMPARE(child<QLineEdit>(&form, "nom")->text(), QStringLiteral("JOSÉ DA SILVA"));

    // The one prompt is the earlier no-record message; recalling the candidate prompted nothing
    // more.
    QCOMPARE(f.prompter.entries.size(), 1);   // the recall said nothing
    Seen seen;
    inspectHistory(&seen);
    // The key goes to whichever widget holds the focus, as a clerk's F9 would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QVERIFY(seen.opened);
    // Newest first: the alteration above the inclusion.
    QCOMPARE(seen.kinds, (QStringList{QStringLiteral("Alteração"), QStringLiteral("Inclusão")}));
    QCOMPARE(seen.users, (QStringList{QStringLiteral("RUI"), QStringLiteral("ANA")}));
    QVERIFY(seen.active);
    QVERIFY(seen.gridHadFocus);
    // Enter on the alteration lists only the one field it changed.
    QCOMPARE(seen.fieldsAfterEnter, QStringList{QStringLiteral("C_NOM")});
    QVERIFY(seen.fieldsHadFocus);
    QVERIFY(seen.tabLeftTheGrid);
    // The history only reads: nothing was written by looking.
    QCOMPARE(countRows(f.db(), QStringLiteral("RHALTERACAO")), 2);
}

void TestChangeHistoryForms::profileHistoryFollowsThePagesRights()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    f.session.usuario = QStringLiteral("ANA");
    f.session.empresa = QStringLiteral("001");
    f.session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    addCompany(f.db(), QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addJobTitle(f.db(), QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    addCondition(f.db(), QStringLiteral("01"), QStringLiteral("ATIVO"));
    addEmployee(f.db(), EmployeeRow{.code = QStringLiteral("001817"), .name = QStringLiteral("MARIA")});
    ProfileStore profile(f.db());
    profile.saveIdentification(QStringLiteral("001"), QStringLiteral("001817"),
                               Identification{QStringLiteral("GARAGEM"), 0, 0}, Uniform{QStringLiteral("M"), 40, 38, 0});
    ClinicalRow clinical;
    clinical.date = QDate(2024, 3, 1);
    clinical.bloodPressure = QStringLiteral("120/80");
    profile.saveClinical(QStringLiteral("001"), QStringLiteral("001817"), clinical);
    // The anamnesis page only: the clinical changes are not shown.
    f.session.direitos = QStringLiteral("0001") + QString(156, u'0');

    // The rights were set after the data was saved, and only one position is on; the history must
    // show the identification's inclusion while leaving out the clinical record's.
    TT_cad_funcionario form(f.ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(child<QPushButton>(&form, "alteracoes"));
    auto* fun = child<QLineEdit>(&form, "fun");
    // The code field is focused explicitly before typing, and the test waits until it holds the
    // focus.
    focusOn(fun);
    QTRY_VERIFY(fun->hasFocus());
    typeText(fun, QStringLiteral("1817"));
    pressEnter(fun);
    QTRY_COMPARE(child<QLabel>(&form, "des_fun")->text(), QStringLiteral("MARIA"));

    Seen seen;
    inspectHistory(&seen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QVERIFY(seen.opened);
    QCOMPARE(seen.kinds, QStringList{QStringLiteral("Inclusão")});
    // T0_LOC is a field of the identification save, which confirms which change the window listed.
    QCOMPARE(seen.fieldsAfterEnter.first(), QStringLiteral("T0_LOC"));
}

void TestChangeHistoryForms::cliListsThePeriod()
{
    RH_REQUIRE(rhCli());
    RH_REQUIRE(pdfTools());
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    QTemporaryDir dir;
    // Writes a settings file that lets the command-line program log into the fixture's database;
    // an empty path means it could not be written.
    const QString ini = prepareCliLogin(f.db(), f.database().baseDir(), f.database().settings());
    QVERIFY(!ini.isEmpty());
    // A user with all 160 rights off, used in the last runs to check what the listing hides.
    addUser(f.db(), QStringLiteral("SEMDIR"), QStringLiteral("SEM DIREITOS"), QStringLiteral("000000000X"), QStringLiteral("S"), 0,
            QString(160, u'0'));
    f.session.usuario = QStringLiteral("ANA");
    f.session.empresa = QStringLiteral("001");
    Candidate c = sampleCandidate(QStringLiteral("JOSE DA SILVA"));
    c.numero = 3;
    CandidateStore(f.db()).insert(c);
    // The alteration falls on the next day, so a one-day period can hold it without the inclusion.
    f.clock.set(QDateTime(QDate(2024, 3, 11), QTime(9, 30)));
    Candidate d = c;
    d.nom = QStringLiteral("JOSÉ DA SILVA");
    QVERIFY(CandidateStore(f.db()).update(d, c).written());

    const QString cli = rhCliPath();
    const QString text = dir.filePath(QStringLiteral("alteracoes.txt"));
    // The password reaches the program through the environment, not the argument list.
    QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "alteracoes", "--from",
                                   "11/03/2024", "--to", "11/03/2024", "--text", text},
                             {QStringLiteral("RH_PASSWORD=admin")});
    // The output starting with "<failed" means the run failed; printing it on failure shows why.
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    // The text file is read as Latin-1, since the listing writes single-byte letters.
    const QString listing = QString::fromLatin1(readFile(text));   // one line, Latin letters
    QVERIFY2(listing.contains(QStringLiteral("11/03/2024 09:30:00 ANA        001 rh     FOLCANDI")), qPrintable(listing));
    QVERIFY(listing.contains(QStringLiteral("C_NOM: JOSE DA SILVA -> JOS\u00C9 DA SILVA")));
    QVERIFY(!listing.contains(QStringLiteral("Inclus")));   // the 10th is outside the period
    QVERIFY(listing.contains(QStringLiteral("Alterações listadas: 1")));
    // The text listing ends its lines with CR LF.
    QVERIFY(readFile(text).contains("\r\n"));

    // The PDF of both days, filtered by user and table.
    const QString pdf = dir.filePath(QStringLiteral("alteracoes.pdf"));
    // The first --user is the login; the second, after the subcommand, filters the listing by
    // author and is given in lower case.
    out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "alteracoes", "--from", "10/03/2024",
                           "--to", "11/03/2024", "--user", "ana", "--table", "FOLCANDI", "--pdf", pdf},
                     {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    const QString page = pdfText(pdf);
    QVERIFY2(page.contains(QStringLiteral("Histórico de Alterações")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Inclusão")));
    QVERIFY(page.contains(QStringLiteral("Alteração")));

    // A user who may not open the candidates sees none of their changes.
    out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "semdir", "alteracoes", "--from", "10/03/2024",
                           "--to", "11/03/2024", "--text", text},
                     {QStringLiteral("RH_PASSWORD=X")});
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    // With no rights the candidate table is left out entirely, and the count line reports zero.
    QVERIFY(!readFile(text).contains("FOLCANDI"));
    QVERIFY(readFile(text).contains("listadas: 0"));

    // One output, a period in order.
    out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "alteracoes", "--from", "11/03/2024",
                           "--to", "10/03/2024", "--text", text},
                     {QStringLiteral("RH_PASSWORD=admin")});
    // A period whose start is after its end must make the run fail.
    QVERIFY(out.startsWith(QStringLiteral("<failed")));
}

void TestChangeHistoryForms::reportCancelled_data()
{
    // Each row names the button to click and the output phase at which the run is cancelled.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("phase");
    QTest::newRow("preview, laying out") << QStringLiteral("visualizar") << report::OutputPhase::layOut();
    QTest::newRow("print, printing") << QStringLiteral("imprimir") << report::OutputPhase::printing();
}

void TestChangeHistoryForms::reportCancelled()
{
    QFETCH(QString, button);
    QFETCH(QString, phase);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    f.session.usuario = QStringLiteral("ANA");
    f.session.empresa = QStringLiteral("001");
    f.session.direitos = QString(160, u'1');
    addJobTitle(f.db(), QStringLiteral("001"), QStringLiteral("005"), QStringLiteral("MOTORISTA"));
    Candidate c = sampleCandidate(QStringLiteral("JOSE DA SILVA"));
    c.numero = 3;
    CandidateStore(f.db()).insert(c);
    Candidate d = c;
    d.nom = QStringLiteral("JOSÉ DA SILVA");
    QVERIFY(CandidateStore(f.db()).update(d, c).written());

    // The history window is built directly for candidate 3's changes, without going through a
    // form.
    TT_con_alteracoes history(f.ctx(), candidateChanges(3));
    QCOMPARE(history.entries().size(), 2);
    QTemporaryDir out;
    // The capture is installed before the window is shown, so any report output goes to the
    // temporary directory.
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    history.show();
    QApplication::processEvents();
    auto* b = child<QPushButton>(&history, button);
    // The click runs inside checkCancelledRun, which is given the prompter, the capture and the
    // phase named by the row.
    checkCancelledRun(f.prompter, *capture, [&] { b->click(); }, phase);
}

QTEST_MAIN(TestChangeHistoryForms)
#include "test_change_history_forms.moc"
