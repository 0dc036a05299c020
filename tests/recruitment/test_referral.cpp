/*
 * Checks the medical referral letters. It covers which employees or candidates referral::select
 * picks for each ReferralKind, the age text from referral::idade, the letters Tqr_encaminha lays
 * out two to a page, and the Tfol_encaminha form with its look-ups, required fields and stored
 * remarks. It also covers cancelling a run and the rh-cli "report encaminhamento" command, whose
 * PDF text must equal the in-process report's. addPeople seeds the fixture every test uses: five
 * payroll rows over companies 001 and 002, one of them dismissed, two candidates and two
 * physicians. Company 001 is the current company throughout. selection runs on every backend row;
 * the other tests run on SQLite.
 */
#include "core/database.h"
#include "recruitment/candidate_store.h"
#include "recruitment/referral/fol_encaminha.h"
#include "recruitment/referral/qr_encaminha.h"
#include "recruitment/referral/referral.h"
#include "report/report_runner.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/requirements.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The fixed date given to the report and the form, so the ages and the form's date do not depend
// on when the tests run.
const QDate kToday(2025, 3, 10);

// Every employee gets job 005 and the same CTPS number and series. The parameters come in the
// order admission, exam, birth, but they fill FP_D11, FP_D21 and FP_D13 respectively.
void addEmployee(Database& db, const char* empresa, const char* codigo, const char* nome, const char* condicao,
                 const QDate& admissao, const QDate& exame, const QDate& nascimento)
{
    addPayrollRow(db, {{QStringLiteral("FP_EMP"), QString::fromLatin1(empresa)},
                       {QStringLiteral("FP_COD"), QString::fromLatin1(codigo)},
                       {QStringLiteral("FP_NOM"), QString::fromLatin1(nome)},
                       {QStringLiteral("FP_CON"), QString::fromLatin1(condicao)},
                       {QStringLiteral("FP_FUN"), QStringLiteral("005")},
                       {QStringLiteral("FP_NCT"), QStringLiteral("7654321")},
                       {QStringLiteral("FP_SCT"), QStringLiteral("00123")},
                       {QStringLiteral("FP_D11"), dateParam(admissao)},
                       {QStringLiteral("FP_D13"), dateParam(nascimento)},
                       {QStringLiteral("FP_D21"), dateParam(exame)}});
}

// Employees of companies 001 and 002 (the job title code 005 exists in
// both), one dismissed; two candidates.
void addPeople(Database& db)
{
    // 01 ATIVO and 02 DEMITIDO. CARLOS DIAS is 02, which keeps him out of the periodic and
    // admissional lists even though his dates fit.
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    addCondition(db, QStringLiteral("02"), QStringLiteral("DEMITIDO"), 1);
    // Job 005 has a different title in each company, so ANA's MOTORISTA shows the title is looked
    // up within her own company.
    addJobTitle(db, "001", "005", "MOTORISTA");
    addJobTitle(db, "002", "005", "MOTORISTA II");
    // Admissions on 3, 28 and 10 February and 1 March in 001, plus 5 February in 002; exams in
    // April for ANA, CARLOS and EDU. DORA has no birth date, for the empty-age case.
    addEmployee(db, "001", "000025", "ANA PEREIRA", "01", {2025, 2, 3}, {2025, 4, 1}, {1990, 12, 31});
    addEmployee(db, "001", "000010", "BRUNO ALVES", "01", {2025, 2, 28}, {2025, 5, 15}, {1985, 1, 1});
    addEmployee(db, "001", "000030", "CARLOS DIAS", "02", {2025, 2, 10}, {2025, 4, 2}, {1970, 6, 6});
    addEmployee(db, "001", "000040", "DORA LIMA", "01", {2025, 3, 1}, {2025, 6, 1}, QDate());
    addEmployee(db, "002", "000050", "EDU COSTA", "01", {2025, 2, 5}, {2025, 4, 3}, {1980, 1, 1});
    // Only candidates 7 and 9 exist; 8 stays missing for the not-found checks.
    for (int n : {7, 9}) {
        Candidate c = sampleCandidate(n == 7 ? QStringLiteral("FABIO NUNES") : QStringLiteral("GIL ROCHA"));
        c.numero = n;
        QCOMPARE(CandidateStore(db).insert(c), n);
    }
    // Physician 000001 has every address field. 000002 has only a name, so its letter has no CEP
    // or e-mail line.
    db.exec(QStringLiteral("INSERT INTO FOLMEDIC (M_COD, M_NOM, M_CRM, M_END, M_BAI, M_CID, M_CEP, M_EST, M_TEL, M_EMA) "
                           "VALUES ('000001', 'HELENA BITENCOURT', '52.71234-5', 'RUA DA CONCEICAO, 105', 'CENTRO', "
                           "'NITEROI', '24.020-085', 'RJ', '(21) 2620-4411', 'helena@exemplo.com.br')"));
    db.exec(QStringLiteral("INSERT INTO FOLMEDIC (M_COD, M_NOM) VALUES ('000002', 'RICARDO TAVARES')"));
}

// Keeps the names in the order select returns them, so the comparisons check the order too.
QStringList names(const QList<ReferralPerson>& people)
{
    QStringList out;
    for (const ReferralPerson& p : people)
        out << p.nome;
    return out;
}

// The company name is 51 characters long; its first 40 end in "TRANSPORTES COLE", which is all the
// letters print.
Session referralSession()
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("EXPRESSO PARAISO DO SUL TRANSPORTES COLETIVOS LTDA");
    s.usuario = QStringLiteral("ADMIN");
    return s;
}

}  // namespace

// The medical referral: who gets a letter for each kind, the age rule,
// the letters themselves, the form's checks and remarks, and rh-cli.
class TestReferral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row for each database backend, so the selection rules are checked on each of them.
    void selection_data() { TestDatabase::addBackendRows(); }
    void selection();
    void age_data();
    void age();
    void letters();
    void form();
    void cancel_data() { addCancelRows(); }
    void cancel();
    void cliWritesTheSameLetters();

private:
    QTemporaryDir dir_;
};

void TestReferral::selection()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    addPeople(db);
    const QString e1 = QStringLiteral("001");
    // Builds a request of the given kind and returns the names select finds for company 001.
    auto pick = [&](ReferralKind kind, QDate de, QDate ate, QStringList numeros, bool candidatos = false) {
        ReferralRequest r;
        r.kind = kind;
        r.de = de;
        r.ate = ate;
        r.numeros = numeros;
        r.candidatos = candidatos;
        return names(referral::select(db, e1, r));
    };
    // Admitted in February, active, of the current company, by code; both
    // ends of the period count.
    QCOMPARE(pick(ReferralKind::Admissional, {2025, 2, 3}, {2025, 2, 28}, {}),
             QStringList({"BRUNO ALVES", "ANA PEREIRA"}));
    // January has no admissions. For February, CARLOS (dismissed), DORA (1 March) and EDU (company
    // 002) were left out, and BRUNO, code 000010, came before ANA, code 000025.
    QCOMPARE(pick(ReferralKind::Admissional, {2025, 1, 1}, {2025, 1, 31}, {}), QStringList());
    // By exam date in April: CARLOS is dismissed and EDU belongs to 002, which leaves ANA alone.
    QCOMPARE(pick(ReferralKind::Periodico, {2025, 4, 1}, {2025, 4, 30}, {}), QStringList({"ANA PEREIRA"}));
    // Four codes, two of them of active employees of the company.
    QCOMPARE(pick(ReferralKind::Demissional, {}, {}, {"000040", "000050", "000025", "000099"}),
             QStringList({"ANA PEREIRA", "DORA LIMA"}));
    // In the Demissional query above, 000050 belongs to 002 and 000099 does not exist. Only ANA
    // and DORA are returned, in code order, whatever the order they were given in.
    QCOMPARE(pick(ReferralKind::Avulsos, {}, {}, {"000025"}), QStringList({"ANA PEREIRA"}));
    // With candidatos set, the codes are candidate numbers: 000008 is dropped, and 7 comes before
    // 9 even though 9 was given first.
    QCOMPARE(pick(ReferralKind::Avulsos, {}, {}, {"000009", "000007", "000008"}, true),
             QStringList({"FABIO NUNES", "GIL ROCHA"}));

    ReferralRequest retorno;
    retorno.kind = ReferralKind::Retorno;
    // "25" without leading zeros still finds employee 000025.
    retorno.numeros = QStringList{"25"};
    const QList<ReferralPerson> ana = referral::select(db, e1, retorno);
    QCOMPARE(ana.size(), 1);
    QCOMPARE(ana.first().matricula, QStringLiteral("000025"));
    QCOMPARE(ana.first().funcao, QStringLiteral("MOTORISTA"));
    QCOMPARE(ana.first().ctps, QStringLiteral("7654321"));
    QCOMPARE(ana.first().serie, QStringLiteral("00123"));
    QCOMPARE(ana.first().nascimento, QDate(1990, 12, 31));

    // The number checks: the dismissed employee is found, the other
    // company's is not; a candidate by number.
    ReferralStore store(db);
    QCOMPARE(store.employeeName(e1, "000030").value_or(QString()), QStringLiteral("CARLOS DIAS"));
    QVERIFY(!store.employeeName(e1, "000050"));
    QCOMPARE(store.candidateName(9).value_or(QString()), QStringLiteral("GIL ROCHA"));
    QVERIFY(!store.candidateName(8));
}

void TestReferral::age_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    // Each expected value is the difference of the years alone. 2025 − 1990 gives 35 whether or
    // not the birthday has passed, and a birth date that is not set gives the empty string.
    QTest::addRow("born on the last day of the year") << QDate(1990, 12, 31) << QDate(2025, 1, 2) << "35 anos";
    QTest::addRow("birthday still to come") << QDate(1990, 6, 30) << QDate(2025, 6, 29) << "35 anos";
    QTest::addRow("born this year") << QDate(2025, 1, 1) << QDate(2025, 3, 1) << "0 anos";
    QTest::addRow("no birth date") << QDate() << QDate(2025, 3, 1) << "";
}

void TestReferral::age()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    QCOMPARE(referral::idade(birth, today), expected);
}

void TestReferral::letters()
{
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addPeople(db);
    ReferralRequest r;
    r.kind = ReferralKind::Demissional;
    r.consulta = QStringLiteral("12/03/2025");
    // The codes are given out of order; the letters come back sorted by code.
    r.numeros = QStringList{"000040", "000010", "000025"};
    // find is dereferenced directly, because addPeople always inserts physician 000001.
    r.medico = *PhysicianStore(db).find(QStringLiteral("000001"));
    r.obs1 = QStringLiteral("Trazer documento com foto.");
    r.obs2 = QStringLiteral("É obrigatório comparecer na data marcada.");
    // The report takes the session, the date and the request. select reads the data from db, and
    // letterCount is read only after it.
    Tqr_encaminha qr(referralSession(), kToday, r);
    qr.select(db);
    QCOMPARE(qr.letterCount(), 3);
    const QString pdf = dir_.filePath(QStringLiteral("cartas.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    // Two letters to a page.
    QCOMPARE(pdfPages(pdf), 2);
    // Three letters fill two pages: the first page carries the heading twice.
    const QString p1 = pdfText(pdf, 1);
    QCOMPARE(p1.count(QStringLiteral("ENCAMINHAMENTO DE FUNCIONÁRIO")), 2);
    QVERIFY2(p1.contains(QStringLiteral("Dr(a): HELENA BITENCOURT")), qPrintable(p1));
    QVERIFY(p1.contains(QStringLiteral("RUA DA CONCEICAO, 105 - CENTRO - NITEROI")));
    QVERIFY(p1.contains(QStringLiteral("CEP 24.020-085 - RJ - (21) 2620-4411")));
    QVERIFY(p1.contains(QStringLiteral("E-mail: helena@exemplo.com.br")));
    // The company name (40 characters in the session) with its caption.
    QVERIFY(p1.contains(QStringLiteral("Empresa: EXPRESSO PARAISO DO SUL TRANSPORTES COLE")));
    // The 41st character is the T of COLETIVOS, so "COLET" must not appear at all.
    QVERIFY(!p1.contains(QStringLiteral("COLET")));
    QVERIFY(p1.contains(QStringLiteral("Consulta marcada para o dia 12/03/2025, por ordem de chegada")));
    // The X sits in the Demissional box of both letters on the page, and never in the Admissional
    // box.
    QCOMPARE(p1.count(QRegularExpression(QStringLiteral("\\(\\s*X\\s*\\)\\s*Demissional"))), 2);
    QVERIFY(!p1.contains(QRegularExpression(QStringLiteral("X\\s*\\)\\s*Admissional"))));
    // By code: BRUNO (10), ANA (25), then DORA (40) on page 2.
    QVERIFY(p1.indexOf(QStringLiteral("BRUNO ALVES")) < p1.indexOf(QStringLiteral("ANA PEREIRA")));
    // Labels and values are matched with \s+ because the spacing in extracted PDF text varies.
    QVERIFY(p1.contains(QRegularExpression(QStringLiteral("Empregado:\\s+ANA PEREIRA\\s+Matricula:\\s+000025"))));
    // ANA's 35 anos is 2025 − 1990, the year of kToday less her birth year.
    QVERIFY(p1.contains(QRegularExpression(QStringLiteral("Função:\\s+MOTORISTA\\s+Idade:\\s+35 anos"))));
    QVERIFY(p1.contains(QRegularExpression(QStringLiteral("CTPS Nº:\\s+7654321\\s+Série:\\s+00123"))));
    // The second remark line is printed in each letter.
    QCOMPARE(p1.count(QStringLiteral("É obrigatório comparecer na data marcada.")), 2);
    const QString p2 = pdfText(pdf, 2);
    QVERIFY(p2.contains(QRegularExpression(QStringLiteral("Empregado:\\s+DORA LIMA"))));
    // No birth date: no age.
    QVERIFY(p2.contains(QRegularExpression(QStringLiteral("Idade:\\s*\\n"))));

    // "Avulsos" for candidates: no box marked, the candidate's number.
    ReferralRequest c = r;
    c.kind = ReferralKind::Avulsos;
    c.candidatos = true;
    c.numeros = QStringList{"000007"};
    c.medico = *PhysicianStore(db).find(QStringLiteral("000002"));
    Tqr_encaminha qc(referralSession(), kToday, c);
    qc.select(db);
    QVERIFY(report::ReportRunner::writePdf(qc, pdf, &error));
    const QString t = pdfText(pdf);
    QVERIFY(!t.contains(QRegularExpression(QStringLiteral("\\(\\s*X"))));
    // The candidate number prints as 7, without the zeros of "000007".
    QVERIFY2(t.contains(QRegularExpression(QStringLiteral("Empregado:\\s+FABIO NUNES\\s+Matricula:\\s+7\\s"))), qPrintable(t));
    // Physician 000002 has no CEP or e-mail, so those lines are left out.
    QVERIFY(!t.contains(QStringLiteral("CEP")));
    QVERIFY(!t.contains(QStringLiteral("E-mail")));

    // A period without anybody: no letters.
    ReferralRequest none = r;
    none.kind = ReferralKind::Admissional;
    none.de = QDate(2020, 1, 1);
    none.ate = QDate(2020, 1, 31);
    Tqr_encaminha qn(referralSession(), kToday, none);
    qn.select(db);
    QCOMPARE(qn.letterCount(), 0);
    // With no letters a PDF is still written, but it holds no heading.
    QVERIFY(report::ReportRunner::writePdf(qn, pdf, &error));
    QVERIFY(!pdfText(pdf).contains(QStringLiteral("ENCAMINHAMENTO")));
}

void TestReferral::form()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    Database& db = f.db();
    addPeople(db);
    setGeneralParams(db, QStringLiteral("1"), QString(), QString(), QString());
    // Remarks stored for company 001, which the form loads into obs1 and obs2 when it is shown.
    db.exec(QStringLiteral("UPDATE FOLPARCA SET P_OBS1 = 'Horário: 13:00 as 16:00', P_OBS2 = 'Comparecer' WHERE P_EMP = '001'"));
    f.session = referralSession();
    Tfol_encaminha form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    QList<int> letters;
    // Records the letter count of each document the form produces, so each run can be checked by
    // the number of letters it made.
    capture->inspect = [&](report::ReportDocument& doc) { letters << static_cast<Tqr_encaminha&>(doc).letterCount(); };
    form.show();
    QApplication::processEvents();
    auto* consulta = child<TDataEdit>(&form, "consulta");
    auto* med = child<TTextEdit>(&form, "med");
    auto* obs1 = child<QLineEdit>(&form, "obs1");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    QVERIFY(consulta->hasFocus());
    QCOMPARE(obs1->text(), QStringLiteral("Horário: 13:00 as 16:00"));
    // Visualizar stays disabled until a physician is chosen.
    QVERIFY(!visualizar->isEnabled());

    // The physician: zeros, then the look-up; an unknown code is refused.
    focusOn(med);
    typeText(med, QStringLiteral("9"));
    pressEnter(med);
    // "9" is looked up as 000009, which does not exist: the message appears, the field is cleared
    // and the button stays disabled.
    QCOMPARE(f.prompter.texts(), QStringList{"Médico do Trabalho não encontrado."});
    QVERIFY(med->text().isEmpty());
    QVERIFY(!visualizar->isEnabled());
    focusOn(med);
    typeText(med, QStringLiteral("1"));
    pressEnter(med);
    // "1" is padded to 000001, the physician's name is filled in and the button is enabled.
    QCOMPARE(med->text(), QStringLiteral("000001"));
    QCOMPARE(child<QLineEdit>(&form, "des_med")->text(), QStringLiteral("HELENA BITENCOURT"));
    QVERIFY(visualizar->isEnabled());

    // "Admissional" needs the period.
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // Admissional is the kind on opening, and it refuses to run without the admission period.
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Informe o período de admissão"));
    QVERIFY(letters.isEmpty());
    child<TDataEdit>(&form, "adm1")->setDate({2025, 2, 1});
    child<TDataEdit>(&form, "adm2")->setDate({2025, 2, 28});
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // February admissions give two letters, ANA and BRUNO.
    QCOMPARE(letters, QList<int>{2});

    // "Demissional": a number gets its zeros before the look-up; an
    // employee of another company is not found.
    child<QRadioButton>(&form, "o3")->click();
    // o3 shows page 2 of the stack and clears the admission dates that were set before.
    QCOMPARE(child<QStackedWidget>(&form, "paginas")->currentIndex(), 2);
    QVERIFY(child<TDataEdit>(&form, "adm1")->isEmptyDate());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Informe pelo menos um funcionário"));
    auto* dem1 = child<TTextEdit>(&form, "dem1");
    auto* dem2 = child<TTextEdit>(&form, "dem2");
    focusOn(dem1);
    typeText(dem1, QStringLiteral("25"));
    pressEnter(dem1);
    QCOMPARE(dem1->text(), QStringLiteral("000025"));
    QCOMPARE(child<QLineEdit>(&form, "nom_dem1")->text(), QStringLiteral("ANA PEREIRA"));
    // 000050 exists only in company 002: it is refused, and both the code and its name field are
    // cleared.
    typeText(dem2, QStringLiteral("50"));
    pressEnter(dem2);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Funcionário não encontrado !"));
    QVERIFY(dem2->text().isEmpty());
    QVERIFY(child<QLineEdit>(&form, "nom_dem2")->text().isEmpty());

    // The remarks typed are stored and come back next time.
    obs1->setText(QStringLiteral("Jejum de 8 horas"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // Only ANA is left in the list, so this run makes one letter. After the run the edited first
    // remark is stored and the second keeps its preset value.
    QCOMPARE(letters, QList<int>({2, 1}));
    QCOMPARE(ReferralStore(db).remarks(), QStringList({"Jejum de 8 horas", "Comparecer"}));

    // "Avulsos" with "Candidato": candidate numbers.
    child<QRadioButton>(&form, "o6")->click();
    auto* avu1 = child<TTextEdit>(&form, "avu1");
    focusOn(avu1);
    // 8 has no candidate, so the field is cleared.
    typeText(avu1, QStringLiteral("8"));
    pressEnter(avu1);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Candidato não encontrado !"));
    QVERIFY(avu1->text().isEmpty());
    focusOn(avu1);
    typeText(avu1, QStringLiteral("7"));
    pressEnter(avu1);
    QCOMPARE(child<QLineEdit>(&form, "nom_avu1")->text(), QStringLiteral("FABIO NUNES"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(letters, QList<int>({2, 1, 1}));

    // Hiding, clearing and showing the form again must reload the first remark from the stored
    // value.
    form.hide();
    obs1->clear();
    form.show();
    QApplication::processEvents();
    QCOMPARE(obs1->text(), QStringLiteral("Jejum de 8 horas"));
}

void TestReferral::cancel()
{
    QFETCH(QString, button);
    QFETCH(QString, phase);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    addPeople(f.db());
    setGeneralParams(f.db(), QStringLiteral("1"), QString(), QString(), QString());
    f.session = referralSession();
    Tfol_encaminha form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    form.show();
    QApplication::processEvents();
    auto* med = child<TTextEdit>(&form, "med");
    focusOn(med);
    // Choosing physician 1 enables the buttons; Admissional is the kind on opening.
    typeText(med, QStringLiteral("1"));
    pressEnter(med);
    // Admissions of February: two letters.
    child<TDataEdit>(&form, "adm1")->setDate({2025, 2, 1});
    child<TDataEdit>(&form, "adm2")->setDate({2025, 2, 28});
    auto* b = child<QPushButton>(&form, button);
    // Guards the cancel check: a disabled button would never start a run.
    QVERIFY(b->isEnabled());
    checkCancelledRun(f.prompter, *capture, [&] { QTest::mouseClick(b, Qt::LeftButton); }, phase);
}

void TestReferral::cliWritesTheSameLetters()
{
    RH_REQUIRE(rhCli());
    RH_REQUIRE(pdfTools());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addPeople(db);
    const QString ini = prepareCliLogin(db, tdb->baseDir(), tdb->settings(), referralSession().nome_empresa.str());
    // This UPDATE has no WHERE clause, so every FOLPARCA row gets these remarks. The reference
    // request below uses the same two lines.
    db.exec(QStringLiteral("UPDATE FOLPARCA SET P_OBS1 = 'Linha um', P_OBS2 = 'Linha dois'"));
    const QString pdf = dir_.filePath(QStringLiteral("cli.pdf"));
    const QStringList env{QStringLiteral("RH_PASSWORD=admin")};
    const QStringList common{"--config", ini, "--company", "1", "--user", "admin", "report", "encaminhamento"};
    // --medico "1" is padded to 000001, as in the form. The period covers the February admissions.
    const QString out = runProgram(cli, common + QStringList{"--kind", "admissional", "--consulta", "12/03/2025",
                                                             "--medico", "1", "--from", "01/02/2025", "--to",
                                                             "28/02/2025", "--pdf", pdf},
                                   env);
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));

    ReferralRequest r;
    r.kind = ReferralKind::Admissional;
    r.consulta = QStringLiteral("12/03/2025");
    r.de = QDate(2025, 2, 1);
    r.ate = QDate(2025, 2, 28);
    r.medico = *PhysicianStore(db).find(QStringLiteral("000001"));
    r.obs1 = QStringLiteral("Linha um");
    r.obs2 = QStringLiteral("Linha dois");
    // The reference uses the current date rather than kToday.
    Tqr_encaminha qr(referralSession(), QDate::currentDate(), r);
    qr.select(db);
    const QString expected = dir_.filePath(QStringLiteral("expected.pdf"));
    QString error;
    QVERIFY(report::ReportRunner::writePdf(qr, expected, &error));
    const QString cliText = pdfText(pdf);
    QVERIFY(cliText.contains(QStringLiteral("ANA PEREIRA")));
    // Beyond sharing the known name ANA PEREIRA, the whole extracted text must be identical.
    QCOMPARE(cliText, pdfText(expected));

    // An unknown employee number is refused as the form refuses it.
    const QString refused = runProgram(cli, common + QStringList{"--kind", "demissional", "--consulta", "12/03/2025",
                                                                 "--medico", "1", "--numbers", "25,50", "--pdf", pdf},
                                       env);
    // Number 50 belongs to company 002, so the whole run fails with the form's message, even
    // though 25 is valid.
    QVERIFY(refused.startsWith(QStringLiteral("<failed")));
    QVERIFY(refused.contains(QStringLiteral("Funcionário não encontrado !")));
}

QTEST_MAIN(TestReferral)
#include "test_referral.moc"
