/*
 * Checks the printed appointment schedule by rendering Tqr_agendamento to PDF and reading its text
 * back. It then drives the report form Tfol_agendamento and runs rh-cli to compare the CLI's
 * output with a report made directly. addSchedule seeds one shared scenario: two job titles, four
 * candidates, five appointments inserted out of time order, a remark written by SQL, and a deleted
 * candidate. render writes each PDF under dir_ with a counter in its name, so files from different
 * tests never overwrite each other. When writing fails, it returns a "<failed: …>" text instead of
 * the path.
 */
#include "core/database.h"
#include "recruitment/appointment_store.h"
#include "recruitment/candidate_store.h"
#include "recruitment/fol_agendamento.h"
#include "recruitment/qr_agendamento.h"
#include "report/report_runner.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"
#include "tests/support/report_capture.h"
#include "tests/support/requirements.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/hora_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The schedule day, which titles print as 12/03/2024.
const QDate kDay(2024, 3, 12);

void addCandidate(Database& db, int numero, const QString& nome, const QString& fun)
{
    Candidate c = sampleCandidate(nome);
    c.numero = numero;
    c.fun = fun;
    // insert must return the requested number, so the appointments below refer to the right
    // candidates.
    QCOMPARE(CandidateStore(db).insert(c), numero);
}

// Three appointments on the day (one with a remark), one of a deleted
// candidate, one on the next day.
void addSchedule(Database& db)
{
    // Candidates refer to the second code in fun. The name is what the FUNÇÃO column prints, so
    // 005 shows as MOTORISTA.
    addJobTitle(db, "001", "005", "MOTORISTA");
    addJobTitle(db, "001", "007", "COBRADOR");
    addCandidate(db, 1, "MARIA DA SILVA", "005");
    addCandidate(db, 3, "ANTONIO AMARAL", "007");
    addCandidate(db, 5, "MARCOS PAULO", "005");
    addCandidate(db, 7, "ZULEIDE MARQUES", "005");
    AppointmentStore store(db);
    // Inserted out of time order: 14:00 for 5, then 09:00 for 3, then 09:00 for 1. The report must
    // still print 1, then 3, then 5.
    store.insert(kDay, "14:00", 5);
    store.insert(kDay, "09:00", 3);
    store.insert(kDay, "09:00", 1);
    // Candidate 7's only appointment is at 10:00, so that time appearing in a day's report would
    // mean the deleted candidate was printed.
    store.insert(kDay, "10:00", 7);
    // Candidate 5 is also booked on the next day at 09:00, which the 12th's report must leave out.
    store.insert(kDay.addDays(1), "09:00", 5);
    // Written by SQL because insert takes no remark. It lands on candidate 1's appointment only.
    db.exec(QStringLiteral("UPDATE FOLAGENDA_CAND SET AC_OBS = 'TRAZER CARTEIRA DE TRABALHO' WHERE AC_NUM = 1"));
    // Removed after its appointment was stored, which leaves an appointment whose candidate is
    // gone.
    CandidateStore(db).remove(7);
}

Session reportSession()
{
    Session s;
    // The header must show this company's name without its code.
    s.empresa = QStringLiteral("002");
    s.nome_empresa = QStringLiteral("EXPRESSO NORTE S/A");
    s.usuario = QStringLiteral("ADMIN");
    return s;
}

}  // namespace

// The printed schedule: its PDF text for a day with and without
// appointments, the time filter, page breaks; the report form; and
// rh-cli writing the same report.
class TestQrAgendamento : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void day_data() { TestDatabase::addBackendRows(); }
    void day();
    void dayAndTime();
    void dayWithoutAppointments();
    void pagesRepeatTheHeader();
    void reportForm();
    void cancel_data() { addCancelRows(); }
    void cancel();
    void cliWritesTheSameReport();

private:
    QString render(Database& db, const QDate& dia, const QString& hora, const Session& s = reportSession());
    QTemporaryDir dir_;
    int files_ = 0;
};

void TestQrAgendamento::initTestCase()
{
    RH_REQUIRE(pdfTools());
}

QString TestQrAgendamento::render(Database& db, const QDate& dia, const QString& hora, const Session& s)
{
    const QString pdf = dir_.filePath(QStringLiteral("agenda%1.pdf").arg(++files_));
    // The emission date is fixed at 10/03/2024 so the "Emissão" line can be matched. The third
    // argument is the date text the title prints.
    Tqr_agendamento qr(s, QDate(2024, 3, 10), dia.toString(QStringLiteral("dd/MM/yyyy")));
    // An empty hora selects the whole day; a time keeps only the appointments at that time.
    qr.select(db, dia, hora);
    QString error;
    if (!report::ReportRunner::writePdf(qr, pdf, &error))
        return QStringLiteral("<failed: %1>").arg(error);
    return pdf;
}

void TestQrAgendamento::day()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addSchedule(tdb->db());
    const QString pdf = render(tdb->db(), kDay, QString());
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);

    // The header: the company name alone, the system lines, the title with the date.
    QVERIFY2(lineOf(text, "^\\s*EXPRESSO NORTE S/A\\s+Talmero Software\\s*$") >= 0, qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("002 - ")));
    QVERIFY(lineOf(text, "Recursos Humanos\\s+Emissão:\\s+10/03/2024") >= 0);
    QVERIFY(lineOf(text, "Agendamento para Teste/Entrevista em 12/03/2024\\s+Página:\\s+1$") >= 0);
    // lineOf gives a line index, or a negative value when nothing matches. The ordering check
    // below compares these indices.
    const int titles = lineOf(text, "HORA\\s+NUMERO\\s+CANDIDATO\\s+FUNÇÃO\\s+STATUS\\s+OBSERVAÇÃO");
    QVERIFY(titles > 0);

    // One line per appointment, by time and number; then the summary.
    const int a = lineOf(text, "^\\s*09:00\\s+1\\s+MARIA DA SILVA\\s+MOTORISTA\\s+A\\s+TRAZER CARTEIRA DE TRABALHO\\s*$");
    const int b = lineOf(text, "^\\s*09:00\\s+3\\s+ANTONIO AMARAL\\s+COBRADOR\\s+A\\s*$");
    const int c = lineOf(text, "^\\s*14:00\\s+5\\s+MARCOS PAULO\\s+MOTORISTA\\s+A\\s*$");
    const int fim = lineOf(text, "^\\s+Fim de Relatório\\s*$");
    // Both 09:00 appointments print before 14:00, and at the shared time number 1 comes before
    // number 3.
    QVERIFY2(titles < a && a < b && b < c && c < fim, qPrintable(text));
    // The deleted candidate's appointment and the next day are not printed.
    QVERIFY(!text.contains(QStringLiteral("ZULEIDE")));
    QVERIFY(!text.contains(QStringLiteral("10:00")));
    // MARCOS PAULO is also booked on the next day, so a single occurrence shows that only the 12th
    // was printed.
    QCOMPARE(text.count(QStringLiteral("MARCOS PAULO")), 1);
}

void TestQrAgendamento::dayAndTime()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addSchedule(tdb->db());
    // With 09:00 only candidates 1 and 3 remain. MARCOS PAULO at 14:00 drops out, yet the closing
    // summary still prints.
    const QString text = pdfText(render(tdb->db(), kDay, QStringLiteral("09:00")));
    QVERIFY(lineOf(text, "Agendamento para Teste/Entrevista em 12/03/2024") >= 0);
    QVERIFY(text.contains(QStringLiteral("MARIA DA SILVA")));
    QVERIFY(text.contains(QStringLiteral("ANTONIO AMARAL")));
    QVERIFY(!text.contains(QStringLiteral("MARCOS PAULO")));
    QVERIFY(text.contains(QStringLiteral("Fim de Relatório")));
}

void TestQrAgendamento::dayWithoutAppointments()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addSchedule(tdb->db());
    // The 15th has no appointments in the schedule, yet it still gets one page with the full
    // header and summary.
    const QString pdf = render(tdb->db(), QDate(2024, 3, 15), QString());
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY(lineOf(text, "Agendamento para Teste/Entrevista em 15/03/2024\\s+Página:\\s+1$") >= 0);
    const int titles = lineOf(text, "HORA\\s+NUMERO\\s+CANDIDATO\\s+FUNÇÃO\\s+STATUS\\s+OBSERVAÇÃO");
    const int fim = lineOf(text, "^\\s+Fim de Relatório\\s*$");
    QVERIFY2(titles > 0 && fim > titles, qPrintable(text));
    // Nothing between the column titles and the summary.
    const QStringList lines = text.split(u'\n');
    for (int i = titles + 1; i < fim; ++i)
        QVERIFY2(lines.at(i).trimmed().isEmpty(), qPrintable(lines.at(i)));
}

void TestQrAgendamento::pagesRepeatTheHeader()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "005", "MOTORISTA");
    for (int n = 1; n <= 80; ++n) {
        addCandidate(db, n, QStringLiteral("CANDIDATO %1").arg(n, 3, 10, QLatin1Char('0')), "005");
        // n / 10 spreads the times: 1 to 9 at 08:00, 10 to 19 at 09:00, and so on up to 80 at
        // 16:00. Names are zero-padded, from CANDIDATO 001 to CANDIDATO 080.
        AppointmentStore(db).insert(kDay, QStringLiteral("%1:00").arg(8 + n / 10, 2, 10, QLatin1Char('0')), n);
    }
    const QString pdf = render(db, kDay, QString());
    const int pages = pdfPages(pdf);
    QVERIFY(pages >= 2);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(pdf, p);
        // Every page repeats the title with its own page number and the column titles. Only the
        // last page carries the summary.
        QVERIFY(lineOf(text, QStringLiteral("Agendamento para Teste/Entrevista em 12/03/2024\\s+Página:\\s+%1$").arg(p)) >= 0);
        QVERIFY(lineOf(text, "HORA\\s+NUMERO\\s+CANDIDATO") >= 0);
        QCOMPARE(text.contains(QStringLiteral("Fim de Relatório")), p == pages);
    }
    const QString all = pdfText(pdf);
    // The column title "CANDIDATO" has no digits after it, so this counts candidate lines only:
    // exactly 80, none lost or doubled across page breaks.
    QCOMPARE(all.count(QRegularExpression(QStringLiteral("CANDIDATO \\d\\d\\d"))), 80);
}

void TestQrAgendamento::reportForm()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    addSchedule(f.db());
    f.session = reportSession();
    Tfol_agendamento form(f.ctx());
    // The capture records each run and its PDF under dir_. runs holds one flag per run: true for a
    // preview, false for a direct print, as the checks below show.
    const auto capture = ReportCapture::install(f.ctx(), dir_.path());
    const QList<bool>& runs = capture->runs;
    form.show();
    QApplication::processEvents();
    auto* dat = child<TDataEdit>(&form, "dat");
    auto* hor = child<THoraEdit>(&form, "hor");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    auto* imprimir = child<QPushButton>(&form, "Imprimir");
    QVERIFY(dat->hasFocus());
    QVERIFY(!visualizar->isEnabled() && !imprimir->isEnabled());
    // The print-type controls are shown, fixed on the graphic report.
    auto* tipo = child<QComboBox>(&form, "tipo_imp");
    QVERIFY(tipo && tipo->isVisible() && !tipo->isEnabled());
    QCOMPARE(tipo->currentText(), QStringLiteral("Impressão Gráfica"));

    typeText(dat, QStringLiteral("1203"));   // the year is completed
    pressEnter(dat);
    // After Enter, "1203" has become a full date and both buttons are on.
    QCOMPARE(dat->text(), QStringLiteral("12/03/2024"));
    QVERIFY(visualizar->isEnabled() && imprimir->isEnabled());
    QVERIFY(hor->hasFocus());
    typeText(hor, QStringLiteral("0900"));
    pressEnter(hor);
    QVERIFY(visualizar->hasFocus());
    // Enter on Visualizar runs a preview, which records true.
    pressEnter(visualizar);
    QCOMPARE(runs, QList<bool>{true});
    // `pagi` followed the pages as they were laid out.
    QCOMPARE(child<QLineEdit>(&form, "pagi")->text(), QString::number(pdfPages(capture->pdfs.last())));
    QString text = pdfText(capture->pdfs.last());
    QVERIFY(lineOf(text, "Agendamento para Teste/Entrevista em 12/03/2024") >= 0);
    QVERIFY(text.contains(QStringLiteral("ANTONIO AMARAL")));
    QVERIFY(!text.contains(QStringLiteral("MARCOS PAULO")));

    // Without a time, the whole day; "&Imprimir" prints without preview.
    focusOn(hor);
    // Backspace over the selection empties the time, which widens the report back to the whole
    // day.
    hor->selectAll();
    QTest::keyClick(hor, Qt::Key_Backspace);
    QTest::mouseClick(imprimir, Qt::LeftButton);
    // Imprimir appends false, and the whole day now includes MARCOS PAULO at 14:00.
    QCOMPARE(runs, QList<bool>({true, false}));
    QVERIFY(pdfText(capture->pdfs.last()).contains(QStringLiteral("MARCOS PAULO")));

    // An hour out of the day is said, and nothing is printed.
    focusOn(hor);
    // 25 is past the last hour, 23.
    typeText(hor, QStringLiteral("2500"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // runs is unchanged, because the bad time stops the run before any report is made.
    QCOMPARE(runs, QList<bool>({true, false}));
    QCOMPARE(f.prompter.texts(),
             QStringList{QStringLiteral("Hora inválida: as horas vão de 00 a 23 e os minutos de 00 a 59.")});
    // The focus goes back once the click's own focus change has finished.
    QTRY_VERIFY(hor->hasFocus());
    // The rejected time is cleared rather than kept.
    QVERIFY(hor->isEmptyTime());
    // Cleared so that the last check sees only messages from emptying the date.
    f.prompter.clear();

    // Emptying the date disables both buttons again.
    focusOn(dat);
    dat->selectAll();
    QTest::keyClick(dat, Qt::Key_Backspace);
    pressEnter(dat);
    QVERIFY(!visualizar->isEnabled() && !imprimir->isEnabled());
    // An empty date gives no message, only disabled buttons.
    QVERIFY(f.prompter.texts().isEmpty());
}

void TestQrAgendamento::cancel()
{
    // button names which of the form's buttons starts the run. phase goes unchanged to
    // checkCancelledRun.
    QFETCH(QString, button);
    QFETCH(QString, phase);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f.ok());
    addSchedule(f.db());
    f.session = reportSession();
    Tfol_agendamento form(f.ctx());
    const auto capture = ReportCapture::install(f.ctx(), dir_.path());
    form.show();
    QApplication::processEvents();
    auto* dat = child<TDataEdit>(&form, "dat");
    // A full date enables both buttons before the run that is to be cancelled.
    typeText(dat, QStringLiteral("12032024"));
    pressEnter(dat);
    auto* b = child<QPushButton>(&form, button);
    QVERIFY(b->isEnabled());
    checkCancelledRun(f.prompter, *capture, [&] { QTest::mouseClick(b, Qt::LeftButton); }, phase);
}

void TestQrAgendamento::cliWritesTheSameReport()
{
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addSchedule(db);
    // Writes the settings the CLI logs in with. An empty path means it could not.
    const QString ini = prepareCliLogin(db, tdb->baseDir(), tdb->settings());
    QVERIFY(!ini.isEmpty());

    const QString pdf = dir_.filePath(QStringLiteral("cli.pdf"));
    // The password reaches the CLI through its environment, not its arguments.
    const QStringList env{QStringLiteral("RH_PASSWORD=admin")};
    const QStringList common{"--config", ini, "--company", "1", "--user", "admin", "report", "agendamento"};
    // The time is given as 9:00. The full-text comparison below shows it selects the same rows as
    // 09:00.
    const QString out = runProgram(cli, common + QStringList{"--date", "12/03/2024", "--time", "9:00", "--pdf", pdf}, env);
    // runProgram's output starts with "<failed" when the run did not succeed.
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));

    // The same report as the form makes, for the logged-in company.
    Session session = reportSession();
    // The expected report must carry the same company as the CLI's login, so reportSession's
    // company is replaced.
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    // The emission date is today's, because the CLI's text must match this report's in full,
    // header included.
    Tqr_agendamento qr(session, QDate::currentDate(), QStringLiteral("12/03/2024"));
    qr.select(db, kDay, QStringLiteral("09:00"));
    const QString expected = dir_.filePath(QStringLiteral("expected.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, expected, &error), qPrintable(error));
    const QString cliText = pdfText(pdf);
    QVERIFY(cliText.contains(QStringLiteral("ANTONIO AMARAL")));
    QCOMPARE(cliText, pdfText(expected));

    // A date that is no date, or a bad time, is refused before logging in.
    for (const QStringList& bad : {QStringList{"--date", "31/02/2024", "--pdf", pdf},
                                   QStringList{"--date", "12/03/2024", "--time", "24:00", "--pdf", pdf}}) {
        const QString refused = runProgram(cli, common + bad, env);
        QVERIFY2(refused.startsWith(QStringLiteral("<failed")), qPrintable(refused));
    }
    // The CLI names the bad date in its output.
    QVERIFY(runProgram(cli, common + QStringList{"--date", "31/02/2024", "--pdf", pdf}, env)
                .contains(QStringLiteral("Data informada, incoerente...")));
}

QTEST_MAIN(TestQrAgendamento)
#include "test_qr_agendamento.moc"
