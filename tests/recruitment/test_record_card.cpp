/*
 * Checks the candidate record card from end to end. It covers the mapping of schooling codes to
 * blocks in card_marks, the items of the layout 2 front as filled for one candidate at a time, and
 * the page counts and text of the PDFs that buildRecordCard makes for both layouts. It also covers
 * the Tfol_ficha selection form with its prompts, cancelling a run from that form, and the rh-cli
 * "report ficha" command. Each database test creates its own SQLite test database and seeds it
 * with addCards, so candidates 1 to 3 and companies 001 to 004 are the fixtures all of them rely
 * on. Reports go through ReportRunner::writePdf into dir_ and are read back with pdfPages and
 * pdfText.
 */
#include "core/database.h"
#include "recruitment/candidate_photo_store.h"
#include "recruitment/candidate_store.h"
#include "recruitment/record_card/card_marks.h"
#include "recruitment/record_card/fol_ficha.h"
#include "recruitment/record_card/qr_ficha.h"
#include "recruitment/record_card/qr_ficha_sal1.h"
#include "recruitment/record_card/record_card.h"
#include "report/report_runner.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/cancelled_run.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/requirements.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// Inserts one CTBEMPR2 row. The CNPJ, street and district are the same for every company; only the
// code, name, short name, number and city vary.
void addCompanyRow(Database& db, const char* code, const char* name, const char* shortName, const char* number,
                   const char* city)
{
    // The five placeholders are bound in order: code, name, short name, number, city. The number
    // is text, so "0" and "KM 18" are stored exactly as given.
    db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO, E_CGC, E_FANTASIA, E_LOG, E_NUMERO, E_BAI, E_CID) "
                           "VALUES (?, ?, '12.345.678/0001-90', ?, 'RUA DOS OPERARIOS', ?, 'BARRETO', ?)"),
            {QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(shortName),
             QString::fromLatin1(number), QString::fromLatin1(city)});
}

// Job titles of groups 1 to 3, three companies and a fourth one, and
// candidates: two of the same name, one with six dependants and a photo.
void addCards(Database& db)
{
    // The last argument is the group that frontMarks uses to choose the job box: group 1 writes
    // the description in the third box, 2 is MOTORISTA and 3 is COBRADOR.
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("010"), QStringLiteral("AUX. ESCRITORIO"), 1);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"), 2);
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    // 001 has number "0", which layoutsAndPages expects to be left off the address. 003 has an
    // empty short name, so its caption falls back to the full name. 004 lies outside 001 to 003
    // and gets a box of its own.
    addCompanyRow(db, "001", "EXPRESSO PARAISO DO SUL LTDA", "PARAISO", "0", "NITEROI");
    addCompanyRow(db, "002", "VIACAO ESTRELA LTDA", "ESTRELA", "830", "SAO GONCALO");
    addCompanyRow(db, "003", "AUTO ONIBUS CAMPO VERDE", "", "2200", "RIO DE JANEIRO");
    addCompanyRow(db, "004", "RODOVIARIA LAGOA AZUL", "LAGOA AZUL", "KM 18", "MARICA");
    // civil and inst go into car5 and car6. frontMarks pairs civil 0 with box civil1, 5 with
    // civil5 and -1 with no box; it pairs inst 2 with grau1_3, 4 with grau1_2 and 7 with grau3_3.
    const struct { int n; const char* nome; const char* fun; int civil; int inst; } people[] = {
        {1, "JOAO DA COSTA", "010", 0, 2}, {2, "JOAO DA COSTA", "020", 5, 4}, {3, "PAULO REIS", "030", -1, 7},
    };
    for (const auto& p : people) {
        Candidate c = sampleCandidate(QString::fromLatin1(p.nome));
        c.numero = p.n;
        c.fun = QString::fromLatin1(p.fun);
        c.car5 = p.civil;
        c.car6 = p.inst;
        // Only candidate 3 gets dependants: slots 0 to 7 hold FILHO NUMERO 1 to 8, born 1 to 8
        // January 2010. Even indexes are M and odd ones F, so dependant 5 (i = 4) is M and
        // dependant 4 (i = 3) is F.
        if (p.n == 3)
            for (int i = 0; i < 8; ++i)
                c.dependentes[i] = {QStringLiteral("FILHO NUMERO %1").arg(i + 1), QDate(2010, 1, i + 1),
                                    i % 2 ? QStringLiteral("F") : QStringLiteral("M")};
        // The QCOMPARE requires insert to return the number set just above, so the candidate
        // numbers 1, 2 and 3 that the other tests query really exist.
        QCOMPARE(CandidateStore(db).insert(c), p.n);
    }
    // A 40×50 dark blue image is encoded as JPEG in memory and stored as candidate 3's photo.
    // frontMarks expects a non-null image in its "foto" item.
    QImage img(40, 50, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    CandidatePhotoStore(db).write(3, jpeg);
}

// Only the company code follows the argument; the name stays VIACAO ESTRELA LTDA for any code
// passed. Layout 1 still prints the name of 001 when given "001", so that text comes from
// CTBEMPR2.
Session cardSession(const char* empresa = "002")
{
    Session s;
    s.empresa = QString::fromLatin1(empresa);
    s.nome_empresa = QStringLiteral("VIACAO ESTRELA LTDA");
    s.usuario = QStringLiteral("ADMIN");
    return s;
}

// Returns the PDF path on success, or "<failed: " plus the error. Callers detect failure by a
// leading '<', which a path inside dir_ does not start with.
QString render(report::ReportDocument& doc, const QString& pdf)
{
    QString error;
    if (!report::ReportRunner::writePdf(doc, pdf, &error))
        return QStringLiteral("<failed: %1>").arg(error);
    return pdf;
}

}  // namespace

// The record card: its marks, both layouts as pages, the selection form
// and rh-cli.
class TestRecordCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marks_data();
    void marks();
    void frontMarks();
    void layoutsAndPages();
    void form();
    void cancel_data();
    void cancel();
    void cli();

private:
    // Holds every PDF these slots write. Fixed names such as "f.pdf" are overwritten on each pass.
    QTemporaryDir dir_;
};

void TestRecordCard::marks_data()
{
    // Each row gives a schooling code, the block expected from card_marks::escolaridade, and
    // whether that block counts as complete.
    QTest::addColumn<int>("schooling");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("complete");
    QTest::addRow("none") << -1 << -1 << false;
    QTest::addRow("0 illiterate") << 0 << -1 << false;
    // Codes 1 to 4 fall in block 0, 5 and 6 in block 1, and 7 and 8 in block 2. Only 4, 6 and 8
    // are complete. -1, 0 and 9 give block -1.
    QTest::addRow("1") << 1 << 0 << false;
    QTest::addRow("2 fourth grade complete") << 2 << 0 << false;
    QTest::addRow("3") << 3 << 0 << false;
    QTest::addRow("4") << 4 << 0 << true;
    QTest::addRow("5") << 5 << 1 << false;
    QTest::addRow("6") << 6 << 1 << true;
    QTest::addRow("7") << 7 << 2 << false;
    QTest::addRow("8") << 8 << 2 << true;
    QTest::addRow("9 out of the list") << 9 << -1 << false;
}

void TestRecordCard::marks()
{
    QFETCH(int, schooling);
    QFETCH(int, block);
    QFETCH(bool, complete);
    const card_marks::Escolaridade e = card_marks::escolaridade(schooling);
    QCOMPARE(e.bloco, block);
    // completo is checked only when a block exists, so its value is unconstrained for codes
    // outside every block.
    if (block >= 0)
        QCOMPARE(e.completo, complete);
}

// Layout 2 front, item by item, for one candidate at a time.
void TestRecordCard::frontMarks()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addCards(db);
    RecordCardStore store(db);
    // The company list is read once and passed to each front, which chooses the company boxes
    // against the current company code given beside it.
    const QList<CardCompany> companies = store.companies();
    struct Expect { int numero; const char* job; int civil; const char* grau; };
    // Group 1 marks the third box with the description, group 2
    // "MOTORISTA", group 3 "COBRADOR"; "OUTROS" its own box, none nothing.
    const Expect expect[] = {{1, "outra_funcao", 1, "grau1_3"}, {2, "motorista", 5, "grau1_2"}, {3, "cobrador", 0, "grau3_3"}};
    for (const Expect& x : expect) {
        // A new front for each candidate, with current company 002, so no mark from the previous
        // candidate can remain.
        Tqr_ficha_sal1 front(companies, QStringLiteral("002"));
        front.setCandidates(store.byNumber(x.numero));
        // The items are inspected only after rendering succeeds.
        QVERIFY(!render(front, dir_.filePath(QStringLiteral("f.pdf"))).startsWith(u'<'));
        // Exactly one of the three job boxes is checked: the one named in x.job.
        for (const char* job : {"cobrador", "motorista", "outra_funcao"})
            QCOMPARE(front.item(QLatin1String(job)).checked(), qstrcmp(job, x.job) == 0);
        // Only candidate 1, whose job is in group 1, has the description written out beside the
        // box.
        QCOMPARE(front.item("f_de").text(), x.numero == 1 ? QStringLiteral("AUX. ESCRITORIO") : QString());
        // Of the boxes civil1 to civil5, only x.civil is checked. Candidate 3 expects 0, so none
        // is.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(front.item(QStringLiteral("civil%1").arg(i)).checked(), i == x.civil);
        // Scans grau1_1 to grau3_6 and requires exactly one checked box, the expected one.
        int marked = 0;
        for (int g = 1; g <= 3; ++g)
            for (int k = 1; k <= 6; ++k)
                if (front.item(QStringLiteral("grau%1_%2").arg(g).arg(k)).checked()) {
                    ++marked;
                    QCOMPARE(QStringLiteral("grau%1_%2").arg(g).arg(k), QString::fromLatin1(x.grau));
                }
        QCOMPARE(marked, 1);
        // left(5) of "grau1_3" is "grau1". The group box of the marked degree must be checked as
        // well.
        QVERIFY(front.item(QString::fromLatin1(x.grau).left(5)).checked());
        // The current company 002 is marked; 001 is captioned with its short name.
        QVERIFY(front.item("empresa2").checked() && !front.item("empresa1").checked());
        // 001 is captioned with its short name PARAISO; 003 has no short name, so its full name
        // appears.
        QCOMPARE(front.item("empresa1_r").text(), QStringLiteral("PARAISO"));
        QCOMPARE(front.item("empresa3_r").text(), QStringLiteral("AUTO ONIBUS CAMPO VERDE"));
        // While the current company is one of 001 to 003, no empresa4 item exists in the detail
        // band at all.
        QVERIFY(!front.band(report::BandType::Detail)->find(QStringLiteral("empresa4")));
        // These boxes are expected for every candidate here, all of whom are built with
        // sampleCandidate.
        QVERIFY(front.item("brasileiro").checked());
        QVERIFY(front.item("masculino").checked() && !front.item("feminino").checked());
        QVERIFY(front.item("exf_sim").checked());
    }
    // Six dependants: the first five, each with its sex.
    Tqr_ficha_sal1 front(companies, QStringLiteral("004"));
    // Candidate 3 with company 004: the dependants, the extra company box and the photo are
    // checked together.
    front.setCandidates(store.byNumber(3));
    const QString pdf = render(front, dir_.filePath(QStringLiteral("dep.pdf")));
    // Slot 5 holds FILHO NUMERO 5, marked M; slot 4 is F and not M, matching the parity set in
    // addCards.
    QCOMPARE(front.item("dep_nom5").text(), QStringLiteral("FILHO NUMERO 5"));
    QVERIFY(front.item("dep_masc5").checked() && front.item("dep_fem4").checked() && !front.item("dep_masc4").checked());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("FILHO NUMERO 5")));
    // Eight dependants are stored, yet the PDF text stops at the fifth.
    QVERIFY(!text.contains(QStringLiteral("FILHO NUMERO 6")));
    // A company outside 001-003 gets a box of its own, marked.
    QVERIFY(front.item("empresa4").checked());
    QCOMPARE(front.item("empresa4_r").text(), QStringLiteral("LAGOA AZUL"));
    QVERIFY(!front.item("empresa1").checked() && !front.item("empresa2").checked());
    QVERIFY(!front.item("foto").image().isNull());
}

void TestRecordCard::layoutsAndPages()
{
    // Skipped when the PDF tools are not available, because pdfPages and pdfText need them.
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addCards(db);
    CardSelection byName;
    byName.porNome = true;
    byName.nome = QStringLiteral("JOAO DA COSTA");
    // Two candidates of the same name: two fronts and one back.
    auto two = buildRecordCard(db, cardSession(), byName, CardLayout::Layout2);
    const QString pdf2 = render(*two, dir_.filePath(QStringLiteral("two.pdf")));
    QCOMPARE(pdfPages(pdf2), 3);
    QVERIFY(pdfText(pdf2, 1).contains(QStringLiteral("1. DADOS PESSOAIS")));
    QVERIFY(pdfText(pdf2, 2).contains(QStringLiteral("1. DADOS PESSOAIS")));
    const QString back = pdfText(pdf2, 3);
    QVERIFY2(back.contains(QStringLiteral("5. INDIQUE OS 3 ÚLTIMOS EMPREGOS DE CARTEIRA ASSINADA:")), qPrintable(back));
    // The back carries the city of session company 002 followed by a comma, and no candidate name.
    QVERIFY(back.contains(QStringLiteral("SAO GONCALO, ")));   // the city of the current company
    QVERIFY(!back.contains(QStringLiteral("JOAO")));

    // Layout 1: one landscape page a candidate; company 001 has number 0.
    CardSelection one;
    one.numero = 1;
    Session s = cardSession("001");
    // Layout 1 with session company 001, whose number "0" must not follow the street.
    auto card = buildRecordCard(db, s, one, CardLayout::Layout1);
    const QString pdf1 = render(*card, dir_.filePath(QStringLiteral("one.pdf")));
    QCOMPARE(pdfPages(pdf1), 1);
    const QString t = pdfText(pdf1);
    QVERIFY2(t.contains(QStringLiteral("FICHA DE CANDIDATO")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("EXPRESSO PARAISO DO SUL LTDA")));
    QVERIFY(t.contains(QRegularExpression(QStringLiteral("RUA DOS OPERARIOS\\s"))));
    QVERIFY(!t.contains(QStringLiteral("RUA DOS OPERARIOS 0")));
    // Candidate 1 has inst 2 and civil 0, which layout 1 prints as "4ª SÉRIE COMPLETA" and
    // "SOLTEIRO".
    QVERIFY(t.contains(QStringLiteral("4ª SÉRIE COMPLETA")));
    QVERIFY(t.contains(QStringLiteral("SOLTEIRO")));
    // The RG and phone values come from sampleCandidate. The phones are matched with \s+ because
    // the spacing in extracted text varies.
    QVERIFY(t.contains(QStringLiteral("MG1234567 - SSP")));
    QVERIFY(t.contains(QRegularExpression(QStringLiteral("2622-0000\\s+2622-1111\\s+99999-0000"))));
    QVERIFY(t.contains(QStringLiteral("AUX. ESCRITORIO")));
    s.empresa = QStringLiteral("002");
    // The same selection under company 002 appends that company's number 830, so the address
    // follows the session company.
    const QString t2 = pdfText(render(*buildRecordCard(db, s, one, CardLayout::Layout1), dir_.filePath("one2.pdf")));
    QVERIFY(t2.contains(QStringLiteral("RUA DOS OPERARIOS 830")));
    // A number without candidate: a card without data.
    one.numero = 99;
    // buildRecordCard itself does not refuse a missing number: it makes one page with headings and
    // no data. The form and the CLI refuse it instead.
    const QString none = render(*buildRecordCard(db, s, one, CardLayout::Layout2), dir_.filePath(QStringLiteral("none.pdf")));
    QCOMPARE(pdfPages(none), 1);
    QVERIFY(pdfText(none).contains(QStringLiteral("1. DADOS PESSOAIS")));
    QVERIFY(!pdfText(none).contains(QStringLiteral("JOAO")));
}

void TestRecordCard::form()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2025, 3, 10));
    QVERIFY(f.ok());
    addCards(f.db());
    f.session = cardSession();
    Tfol_ficha form(f.ctx());
    QTemporaryDir out;
    // ReportCapture catches the documents the form would show. titles lists their titles, so an
    // empty list means no document was made.
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    const QStringList& docs = capture->titles;
    form.show();
    QApplication::processEvents();
    auto* num = child<TIntEdit>(&form, "num");
    auto* nom = child<TTextEdit>(&form, "nom");
    auto* visualizar = child<QPushButton>(&form, "Visualizar");
    // The form opens in number mode: num has focus and is enabled, nom is disabled, and layout 2
    // is the default.
    QVERIFY(num->hasFocus() && num->isEnabled() && !nom->isEnabled());
    QCOMPARE(child<QComboBox>(&form, "lay")->currentText(), QStringLiteral("Layout 2 (frente e verso)"));
    // Clicking with no number only prompts for one.
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.texts(), QStringList{"Indique o Numero de Identificação do Candidato"});
    // A number no candidate has: said, and no blank card.
    focusOn(num);
    typeText(num, QStringLiteral("99"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    // 99 has no candidate: a message and no document.
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Candidato não encontrado !"));
    QVERIFY(docs.isEmpty());
    // QTRY_VERIFY polls, because focus may return to num only after pending events are processed.
    QTRY_VERIFY(num->hasFocus());
    child<QRadioButton>(&form, "o2")->click();
    // o2 switches to name mode, swapping which of the two fields is enabled.
    QVERIFY(!num->isEnabled() && nom->isEnabled());
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Indique o nome do Candidato"));
    focusOn(nom);
    // "joao da cost" is not found, so the form does not match by prefix.
    typeText(nom, QStringLiteral("joao da cost"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Candidato não encontrado !"));
    QVERIFY(docs.isEmpty());
    focusOn(nom);
    nom->clear();
    // The lower-case full name finds the upper-case candidates, and one document titled "Ficha de
    // Candidato" results.
    typeText(nom, QStringLiteral("joao da costa"));
    QTest::mouseClick(visualizar, Qt::LeftButton);
    QCOMPARE(docs, QStringList{"Ficha de Candidato"});
    QVERIFY2(capture->lastError.isEmpty(), qPrintable(capture->lastError));
    // Four prompts in all: the success adds none.
    QCOMPARE(f.prompter.texts().size(), 4);
}

void TestRecordCard::cancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("layout");
    // Four rows, one for each layout (0 and 1) with each button. Preview cancels in the layOut
    // phase and print in the printing phase.
    for (int layout : {0, 1})
        for (bool visualizar : {true, false})
            QTest::addRow("layout %d, %s", layout + 1, visualizar ? "preview" : "print")
                << (visualizar ? QStringLiteral("Visualizar") : QStringLiteral("Imprimir"))
                << (visualizar ? report::OutputPhase::layOut() : report::OutputPhase::printing()) << layout;
}

void TestRecordCard::cancel()
{
    QFETCH(QString, button);
    QFETCH(QString, phase);
    QFETCH(int, layout);
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2025, 3, 10));
    QVERIFY(f.ok());
    addCards(f.db());
    f.session = cardSession();
    Tfol_ficha form(f.ctx());
    QTemporaryDir out;
    const auto capture = ReportCapture::install(f.ctx(), out.path());
    form.show();
    QApplication::processEvents();
    // The combo index comes from the row: 0 is layout 1 and 1 is layout 2.
    child<QComboBox>(&form, "lay")->setCurrentIndex(layout);
    // Two candidates of one name: two fronts (and one back on layout 2).
    child<QRadioButton>(&form, "o2")->click();
    auto* nom = child<TTextEdit>(&form, "nom");
    auto* b = child<QPushButton>(&form, button);
    checkCancelledRun(f.prompter, *capture, [&] {
        // Layout 1 empties the selection after each run.
        nom->setText(QStringLiteral("JOAO DA COSTA"));
        QTest::mouseClick(b, Qt::LeftButton);
    }, phase);
}

void TestRecordCard::cli()
{
    // rh-cli runs as a separate program and its PDF is read back, so both the CLI and the PDF
    // tools are required.
    RH_REQUIRE(rhCli());
    RH_REQUIRE(pdfTools());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addCards(db);
    // Company 001 is removed from the addCards rows before prepareCliLogin prepares the login for
    // that company's name.
    db.exec(QStringLiteral("DELETE FROM CTBEMPR2 WHERE E_CO = '001'"));
    const QString ini = prepareCliLogin(db, tdb->baseDir(), tdb->settings(), QStringLiteral("EXPRESSO PARAISO DO SUL LTDA"));
    const QString pdf = dir_.filePath(QStringLiteral("cli.pdf"));
    // The password is passed through RH_PASSWORD in the environment. The name is given in lower
    // case, as in the form.
    const QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "ficha",
                                         "--nome", "joao da costa", "--pdf", pdf},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    // runProgram's result starts with "<failed" when the run fails.
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    // A number without candidate writes no card.
    const QString none = dir_.filePath(QStringLiteral("none-cli.pdf"));
    const QString refused = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "ficha",
                                             "--numero", "99", "--pdf", none},
                                       {QStringLiteral("RH_PASSWORD=admin")});
    // A number with no candidate is refused with the form's message and no PDF file is created.
    QVERIFY2(refused.contains(QStringLiteral("Candidato não encontrado !")), qPrintable(refused));
    QVERIFY(!QFile::exists(none));
    CardSelection byName;
    byName.porNome = true;
    byName.nome = QStringLiteral("JOAO DA COSTA");
    // The same selection built in-process with company 001 and layout 2 is the reference. The CLI
    // was given no layout, yet its three pages must read exactly the same.
    auto doc = buildRecordCard(db, cardSession("001"), byName, CardLayout::Layout2);
    const QString expected = render(*doc, dir_.filePath(QStringLiteral("expected.pdf")));
    QCOMPARE(pdfPages(pdf), 3);
    QCOMPARE(pdfText(pdf), pdfText(expected));
}

// QTEST_MAIN supplies main, creates the application object and runs every private slot in order.
QTEST_MAIN(TestRecordCard)
#include "test_record_card.moc"
