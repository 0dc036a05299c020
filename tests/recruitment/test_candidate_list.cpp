/*
 * Checks the candidate list three ways over the same five candidates. First, the rows
 * CandidateListStore selects for each filter and order on every backend. Second, the exact bytes
 * and page breaks writeCandidateListing produces. Third, the PDF of the banded Tqr_candidatos
 * report. The last test drives the Tfol_candidato form with a ReportCapture installed, then runs
 * the command-line program and compares its text file with the one the form wrote. pageHeader
 * rebuilds a header byte by byte, so the listing tests compare whole files.
 */
#include "core/database.h"
#include "recruitment/candidate_list/candidate_list_store.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "recruitment/candidate_list/fol_candidato.h"
#include "recruitment/candidate_list/qr_candidatos.h"
#include "recruitment/candidates/candidate_store.h"
#include "report/report_runner.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/report_capture.h"
#include "tests/support/requirements.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace rh;
using namespace rh::test;

// Lets CandidateFilter be a QTest data column in selection_data and be read back with QFETCH.
Q_DECLARE_METATYPE(rh::CandidateFilter)

namespace {

// One candidate in plain C types; addPeople copies each field into its Candidate field, such as
// estadoCivil into car5 and identidade into doc7.
struct Person {
    int numero;
    const char* nome;
    const char* sit;
    const char* fun;
    const char* sexo;
    int estadoCivil;
    int instrucao;
    const char* indicador;
    const char* identidade;
};

// Five candidates; BRUNO applies for a job title that company "001" lacks.
const Person kPeople[] = {
    {1, "MARIA DA SILVA", "0", "005", "F", 0, 2, "VEREADOR SOUZA", "Z1"},
    {2, "ANTONIO AMARAL", "1", "007", "M", 1, 4, "", "B2"},
    {3, "MARCOS PAULO", "4", "005", "M", 1, 8, "VEREADOR SOUZA", "A3"},
    {4, "BRUNO LIMA", "0", "009", "M", 0, 0, "", "C4"},
    {5, "ZELIA NUNES", "3", "007", "F", 4, 6, "", "D5"},
};

void addPeople(Database& db)
{
    addJobTitle(db, "001", "005", "MOTORISTA");
    addJobTitle(db, "001", "007", "COBRADOR");
    addJobTitle(db, "002", "009", "MECANICO");
    for (const Person& p : kPeople) {
        Candidate c = sampleCandidate(QString::fromLatin1(p.nome));
        c.numero = p.numero;
        c.sit = QString::fromLatin1(p.sit);
        c.fun = QString::fromLatin1(p.fun);
        c.car1 = QString::fromLatin1(p.sexo);
        c.car5 = p.estadoCivil;
        c.car6 = p.instrucao;
        c.indi = QString::fromLatin1(p.indicador);
        c.doc7 = QString::fromLatin1(p.identidade);
        // insert must return the number given, so the expectations can use the Person numbers.
        QCOMPARE(CandidateStore(db).insert(c), p.numero);
    }
}

// Collects the first column of each streamed row in the query's order, so an expected list checks
// both the selection and the ordering.
QList<int> numbers(Database& db, const CandidateFilter& f, CandidateListOrder o)
{
    QList<int> out;
    QSqlQuery q = CandidateListStore(db).stream(f, o);
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The user ADMIN names the listing file RH_ADMIN.001 in formAndCli; codigo_condensado is the
// two-byte sequence each pageHeader starts with.
Session listSession()
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("EXPRESSO NORTE S/A");
    s.usuario = QStringLiteral("ADMIN");
    s.codigo_condensado = QByteArray("\x1b\x0f");
    s.codigo_normal = QByteArray("\x1b\x12");
    return s;
}

// The date printed in every header and used as the form fixture's today.
const QDate kToday(2024, 3, 10);

// The header of a page as the printer receives it, written out in full.
QByteArray pageHeader(int page)
{
    // Every right-hand item ends at column 131: 115 plus 16 characters on the first line, 121 plus
    // the 10-character date, 123 plus "Pag " and four digits, so page 2 prints as Pag 0002.
    QByteArray h("\x1b\x0f\r\n");
    h += QByteArray("EXPRESSO NORTE S/A").leftJustified(115, ' ') + "TALMERO SOFTWARE\r\n";
    h += QByteArray("RECURSOS HUMANOS").leftJustified(121, ' ') + "10/03/2024\r\n";
    h += QByteArray("CADASTRO DE CANDIDATOS").leftJustified(123, ' ') + "Pag " + QByteArray::number(page).rightJustified(4, '0') + "\r\n";
    h += "NOME                                     NASCIMENTO EST.CIVIL  GRAU INSTR FUNCAO               BAIRRO               TELEFONE\r\n";
    // 131 dashes; the same rule closes the listing.
    h += QByteArray(131, '-') + "\r\n";
    return h;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A marker instead of an empty array, so a missing file fails the comparison with a visible
    // value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

// The candidate list: its selection, the text listing's bytes and pages,
// the banded report, the form and rh-cli.
class TestCandidateList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selection_data();
    void selection();
    void listingPagesAndBytes_data();
    void listingPagesAndBytes();
    void listingOddValues();
    void bandedReport();
    void formAndCli();

private:
    QTemporaryDir dir_;
};

void TestCandidateList::selection_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<CandidateFilter>("filter");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected");
    // Most rows use register order, so their expected lists run by candidate number.
    const int reg = int(CandidateListOrder::Registro);
    for (const QString& b : TestDatabase::backends()) {
        auto row = [&](const char* name, const std::function<void(CandidateFilter&)>& set, int order,
                       QList<int> expected) {
            CandidateFilter f;
            set(f);
            // Every row sets porPrimeiroNome, so all expectations hold with it on.
            f.porPrimeiroNome = true;
            QTest::addRow("%s %s", qPrintable(b), name) << b << f << order << expected;
        };
        // BRUNO's job title exists only in company 002: never listed.
        row("all", [](CandidateFilter&) {}, reg, {1, 2, 3, 5});
        row("situation 0", [](CandidateFilter& f) { f.situacao = "0"; }, reg, {1});
        row("situation 4", [](CandidateFilter& f) { f.situacao = "4"; }, reg, {3});
        row("job title", [](CandidateFilter& f) { f.funcao = "007"; }, reg, {2, 5});
        row("job title of another company", [](CandidateFilter& f) { f.funcao = "009"; }, reg, {});
        // Given with spaces around it, the indicator still matches candidates 1 and 3.
        row("indicator", [](CandidateFilter& f) { f.indicador = " VEREADOR SOUZA "; }, reg, {1, 3});
        row("sex", [](CandidateFilter& f) { f.sexo = "F"; }, reg, {1, 5});
        row("marital status", [](CandidateFilter& f) { f.estadoCivil = 1; }, reg, {2, 3});
        row("schooling", [](CandidateFilter& f) { f.instrucao = 8; }, reg, {3});
        // nome is a starting point, not a prefix. "M" keeps candidates 1, 3 and 5, whose names
        // sort at or after it, and drops candidate 2, whose name starts with A.
        row("name from M", [](CandidateFilter& f) { f.nome = "M"; }, reg, {1, 3, 5});
        // "MARI" drops candidate 3, since MARC sorts before MARI, and keeps 1 and 5 in name order.
        row("name from MARI", [](CandidateFilter& f) { f.nome = "MARI"; }, int(CandidateListOrder::Nome), {1, 5});
        row("by name", [](CandidateFilter&) {}, int(CandidateListOrder::Nome), {2, 3, 1, 5});
        // Identity order follows doc7: A3, B2, D5, Z1; C4 belongs to candidate 4, who is never
        // listed.
        row("by identity", [](CandidateFilter&) {}, int(CandidateListOrder::Identidade), {3, 2, 5, 1});
        // Filters combine: only candidate 2 has situation 1, sex M and marital status 1.
        row("filters together", [](CandidateFilter& f) { f.situacao = "1"; f.sexo = "M"; f.estadoCivil = 1; }, reg, {2});
    }
}

void TestCandidateList::selection()
{
    QFETCH(QString, backend);
    QFETCH(CandidateFilter, filter);
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addPeople(tdb->db());
    QCOMPARE(numbers(tdb->db(), filter, CandidateListOrder(order)), expected);
}

void TestCandidateList::listingPagesAndBytes_data()
{
    // 28 data lines fill page 1 exactly, while 29 put one line on page 2, covering both sides of
    // the break.
    QTest::addColumn<int>("count");
    QTest::addRow("28 fill one page") << 28;
    QTest::addRow("29 start page 2") << 29;
}

void TestCandidateList::listingPagesAndBytes()
{
    QFETCH(int, count);
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "005", "MOTORISTA");
    // Indexed by candidate number 1 to 29; slot 0 stays unused.
    QByteArray lines[30];
    for (int n = 1; n <= count; ++n) {
        Candidate c = sampleCandidate(QStringLiteral("CANDIDATO %1").arg(n, 2, 10, QLatin1Char('0')));
        c.numero = n;
        c.car5 = 4;   // VIÚVO: one byte in Windows-1252
        c.car6 = 3;
        QCOMPARE(CandidateStore(db).insert(c), n);
        // Fixed width: the name padded to 40, the birth date with a space each side, the marital
        // status and schooling texts, the job title and district padded to 21, then the phone and
        // CRLF.
        lines[n] = QByteArray("CANDIDATO " + QByteArray::number(n).rightJustified(2, '0')).leftJustified(40, ' ')
            + " 17/05/1980 " + "VI\xDAVO      " + "1\xBA GRAU IN " + QByteArray("MOTORISTA").leftJustified(21, ' ')
            + QByteArray("CENTRO").leftJustified(21, ' ') + "2622-0000      \r\n";
    }
    // Receives each page number as the listing starts that page.
    QList<int> pages;
    const QString path = dir_.filePath(QStringLiteral("RH_%1.001").arg(count));
    QString error;
    QVERIFY2(writeCandidateListing(CandidateListStore(db).stream({}, CandidateListOrder::Registro),
                                   QStringLiteral("EXPRESSO NORTE S/A"), kToday, QByteArray("\x1b\x0f"), path,
                                   [&](int p) { pages << p; }, &error),
             qPrintable(error));

    QByteArray expected = pageHeader(1);
    for (int n = 1; n <= qMin(count, 28); ++n)
        expected += lines[n];
    // Page 2 begins with a form-feed line, then a full header with Pag 0002.
    if (count == 29)
        expected += "\x0c\r\n" + pageHeader(2) + lines[29];
    // Every listing ends with the rule and a final form feed, whatever the count.
    expected += QByteArray(131, '-') + "\r\n\x0c\r\n";
    const QByteArray got = readFile(path);
    QCOMPARE(got, expected);
    QCOMPARE(pages, count == 29 ? QList<int>({1, 2}) : QList<int>({1}));
}

// Without birth date, with codes out of the lists, with long texts, and
// an empty selection.
void TestCandidateList::listingOddValues()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    addJobTitle(db, "001", "005", "MOTORISTA DE ONIBUS URBANO");
    // Marital status and schooling codes outside the known lists; the third row's 5 and 0 print as
    // text and push its line past 132 characters.
    const struct { int car5; int car6; } odd[] = {{7, -1}, {-1, 12}, {5, 0}};
    for (int i = 0; i < 3; ++i) {
        Candidate c = sampleCandidate(QStringLiteral("PESSOA %1").arg(i + 1));
        c.numero = i + 1;
        // A null birth date must print as ten blanks.
        c.car2 = QDate();
        c.car5 = odd[i].car5;
        c.car6 = odd[i].car6;
        c.end2 = QStringLiteral("JARDIM CATARINA NOVO");
        QCOMPARE(CandidateStore(db).insert(c), i + 1);
    }
    const QString path = dir_.filePath(QStringLiteral("odd.001"));
    QString error;
    QVERIFY(writeCandidateListing(CandidateListStore(db).stream({}, CandidateListOrder::Registro),
                                  QStringLiteral("EXPRESSO NORTE S/A"), kToday, QByteArray("\x1b\x0f"), path, {}, &error));
    // Splitting on newline puts the first data line at index 6. The control-code line, three title
    // lines, the column headings and the rule come first.
    const QList<QByteArray> got = readFile(path).split('\n');
    const QByteArray name1 = QByteArray("PESSOA 1").leftJustified(40, ' ');
    const QByteArray tail = "MOTORISTA DE ONIBUS URBANO JARDIM CATARINA NOVO 2622-0000      \r";
    // Marital status 7 adds nothing, schooling -1 gives 11 blanks; the
    // 26-letter job title pushes the rest to the right.
    QCOMPARE(got.at(6), name1 + " " + QByteArray(10, ' ') + " " + QByteArray(11, ' ') + tail);
    QCOMPARE(got.at(7), QByteArray("PESSOA 2").leftJustified(40, ' ') + " " + QByteArray(10, ' ') + " "
                            + QByteArray(11, ' ') + tail);
    // A line longer than 132 characters is cut.
    const QByteArray third = QByteArray("PESSOA 3").leftJustified(40, ' ') + " " + QByteArray(10, ' ') + " "
        + "OUTROS     ANALFABETO " + tail.left(tail.size() - 1);
    // The cut keeps 132 characters and still writes the line end.
    QCOMPARE(got.at(8), third.left(132) + "\r");

    // Nothing selected: the header, the closing rule and the form feed.
    CandidateFilter noJobTitle;
    // No candidate has job title 999, so the stream is empty.
    noJobTitle.funcao = QStringLiteral("999");
    QVERIFY(writeCandidateListing(CandidateListStore(db).stream(noJobTitle, CandidateListOrder::Registro),
                                  QStringLiteral("EXPRESSO NORTE S/A"), kToday, QByteArray("\x1b\x0f"), path, {}, &error));
    QCOMPARE(readFile(path), pageHeader(1) + QByteArray(131, '-') + "\r\n\x0c\r\n");
}

void TestCandidateList::bandedReport()
{
    // Page count and text below come from pdfPages and pdfText, which need the PDF tools.
    RH_REQUIRE(pdfTools());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    addPeople(tdb->db());
    // Candidate 5 loses the birth date and gets marital status 9, outside the list, for the
    // blank-field check.
    tdb->db().exec(QStringLiteral("UPDATE FOLCANDI SET C_CAR2 = NULL, C_CAR5 = 9 WHERE C_NUM = 5"));
    Tqr_candidatos qr(listSession(), kToday);
    // Name order; the position checks below rely on it.
    qr.select(tdb->db(), {}, CandidateListOrder::Nome);
    const QString pdf = dir_.filePath(QStringLiteral("lista.pdf"));
    QString error;
    QVERIFY2(report::ReportRunner::writePdf(qr, pdf, &error), qPrintable(error));
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    // \s+ lets the columns be separated by any whitespace in the extracted text.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("EXPRESSO NORTE S/A\\s+Talmero Software"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Cadastro de Candidatos\\s+Página:\\s+1"))));
    QVERIFY(text.contains(QRegularExpression(
        QStringLiteral("NOME\\s+NASCIMENTO\\s+EST.CIVIL\\s+INSTRUÇÃO\\s+FUNÇÃO\\s+BAIRRO\\s+TELEFONE"))));
    const QString maria = QStringLiteral("MARIA DA SILVA\\s+17/05/1980\\s+SOLTEIRO\\s+4ª SÉR COM\\s+MOTORISTA\\s+CENTRO\\s+2622-0000");
    QVERIFY2(text.contains(QRegularExpression(maria)), qPrintable(text));
    // No birth date and a marital status out of the list print blank.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("ZELIA NUNES\\s+2º GRAU CO\\s+COBRADOR"))));
    const qsizetype a = text.indexOf(QStringLiteral("ANTONIO")), m = text.indexOf(QStringLiteral("MARCOS")),
                    z = text.indexOf(QStringLiteral("ZELIA")), f = text.indexOf(QStringLiteral("Fim de Relatório"));
    // a > 0 also rules out a missing name, for which indexOf returns -1; the end-of-report text
    // must come after all three names.
    QVERIFY(a > 0 && a < m && m < z && z < f);
    QVERIFY(!text.contains(QStringLiteral("BRUNO")));
}

// The form: filters typed, both print kinds, filters kept between
// openings; rh-cli writes the same listing bytes.
void TestCandidateList::formAndCli()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::All, kToday);
    QVERIFY(f.ok());
    Database& db = f.db();
    addPeople(db);
    f.session = listSession();
    // Report output goes to dir_ so the listing file can be read back.
    f.session.pasta_relatorios = dir_.path();
    Tfol_candidato form(f.ctx());
    // Collects the report runs the form starts: runs and titles for the banded report, listings
    // and listingRuns for text files.
    const auto capture = ReportCapture::install(f.ctx(), dir_.path());
    const QStringList& listings = capture->listings;
    form.show();
    QApplication::processEvents();
    auto* fun1 = child<TTextEdit>(&form, "fun1");
    QVERIFY(fun1->hasFocus());
    QCOMPARE(child<QComboBox>(&form, "sexo")->currentText(), QStringLiteral("<todos>"));
    QCOMPARE(child<QComboBox>(&form, "inst")->currentText(), QStringLiteral("<todas>"));
    QVERIFY(child<QRadioButton>(&form, "o3")->isChecked());
    // One digit and Enter: the field pads it to the code 005, and the form's filter takes the
    // padded value.
    typeText(fun1, QStringLiteral("5"));
    pressEnter(fun1);
    QCOMPARE(fun1->text(), QStringLiteral("005"));
    QCOMPARE(form.filter().funcao, QStringLiteral("005"));

    QTest::mouseClick(child<QPushButton>(&form, "Visualizar"), Qt::LeftButton);
    // Visualizar runs the banded report once and writes no text listing.
    QCOMPARE(capture->runs, QList<bool>{true});
    QCOMPARE(capture->titles, QStringList{Tqr_candidatos::title()});
    QVERIFY(listings.isEmpty());

    // The second print kind with order o2 gives a text listing in name order, as the comparison
    // with --order nome below confirms.
    child<QComboBox>(&form, "tipo_imp")->setCurrentIndex(1);
    child<QRadioButton>(&form, "o2")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&form, "Imprimir"), Qt::LeftButton);
    QCOMPARE(listings, QStringList{QDir(dir_.path()).filePath(QStringLiteral("RH_ADMIN.001"))});
    QCOMPARE(capture->listingRuns, QList<bool>{false});
    const QByteArray fromForm = readFile(listings.first());
    QVERIFY(fromForm.startsWith(pageHeader(1)));
    // Job title 005 keeps candidates 1 and 3; name order puts MARCOS before MARIA, and candidate
    // 2, with job title 007, is absent.
    QVERIFY(fromForm.indexOf("MARCOS PAULO") > 0 && fromForm.indexOf("MARCOS PAULO") < fromForm.indexOf("MARIA DA SILVA"));
    QVERIFY(!fromForm.contains("ANTONIO"));
    QVERIFY(f.prompter.texts().isEmpty());
    // Two progress phases in order: layout, then the listing.
    QCOMPARE(f.prompter.progressLabels, (QStringList{report::OutputPhase::layOut(), report::OutputPhase::listing()}));

    // "Cancelar" on the first page of another listing: the file written
    // before stays as it was, nothing is shown or printed, no message.
    child<QRadioButton>(&form, "o1")->setChecked(true);
    // Cancels as soon as the listing phase starts.
    f.prompter.cancelAt(report::OutputPhase::listing());
    QTest::mouseClick(child<QPushButton>(&form, "Imprimir"), Qt::LeftButton);
    QCOMPARE(f.prompter.cancels, 1);
    QCOMPARE(listings.size(), 1);
    // Byte for byte as before, so the cancelled run did not overwrite the earlier file.
    QCOMPARE(readFile(listings.first()), fromForm);
    // No temporary file of the cancelled run is left beside it.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*RH_ADMIN*")}, QDir::Files | QDir::Hidden),
             QStringList{"RH_ADMIN.001"});
    QVERIFY(f.prompter.texts().isEmpty());

    // Closed and opened again, it keeps the filters.
    form.hide();
    // The same instance is shown again; the filters set before survive hide and show.
    form.show();
    QApplication::processEvents();
    QCOMPARE(fun1->text(), QStringLiteral("005"));
    QVERIFY(child<QRadioButton>(&form, "o1")->isChecked());   // as chosen for the cancelled run

    // Placed after the form checks, so those run even where the command-line program is absent.
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    // Builds a login for the command-line program from the same database and settings; an empty
    // path means it could not.
    const QString ini = prepareCliLogin(db, f.database().baseDir(), f.database().settings(), QStringLiteral("EXPRESSO NORTE S/A"));
    QVERIFY(!ini.isEmpty());
    const QString text = dir_.filePath(QStringLiteral("cli.txt"));
    // Same filters as the form's text run: --funcao 5 is padded like the field, and --order nome
    // matches o2.
    const QString out = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report", "candidatos",
                                         "--order", "nome", "--funcao", "5", "--text", text},
                                   {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY2(!out.startsWith(QStringLiteral("<failed")), qPrintable(out));
    // The same bytes but the date of the day the command ran.
    QByteArray cliBytes = readFile(text);
    // The program prints the day it ran, so that date becomes 10/03/2024 before comparing; every
    // other byte must match the form's file.
    cliBytes.replace(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), "10/03/2024");
    QCOMPARE(cliBytes, fromForm);
    // Situation 7 must make the program report a failure.
    const QString refused = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report",
                                             "candidatos", "--situacao", "7", "--text", text},
                                       {QStringLiteral("RH_PASSWORD=admin")});
    QVERIFY(refused.startsWith(QStringLiteral("<failed")));
    // The job-title field takes three digits; so does --funcao.
    for (const char* funcao : {"0005", "5A"}) {
        const QString wrong = runProgram(cli, {"--config", ini, "--company", "1", "--user", "admin", "report",
                                               "candidatos", "--funcao", funcao, "--text", text},
                                         {QStringLiteral("RH_PASSWORD=admin")});
        // Both a four-digit and a non-numeric code must fail with the job-title message.
        QVERIFY2(wrong.startsWith(QStringLiteral("<failed")) && wrong.contains(QStringLiteral("Código de função inválido")),
                 qPrintable(wrong));
    }
}

QTEST_MAIN(TestCandidateList)
#include "test_candidate_list.moc"
