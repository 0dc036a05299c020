// Models and the listing run on a real database (SQLite, and PostgreSQL when
// RH_TEST_PG names a server): model round trip, the selection with its
// filters and conditions, the listing and summary files byte for byte.
#include "core/cp1252.h"
#include "core/database.h"
#include "core/session.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/listing_format.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "reports/configurable/qr_funcionario.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/clerks.h"
#include "tests/support/test_database.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <mutex>

using namespace rh;
using namespace rh::configurable;
using rh::test::TestDatabase;

namespace {

// Date of every run, printed as 30/06/2025 in the listing header. The FP_DDE dates of 10 and 20
// June fall in its month.
const QDate kToday(2025, 6, 30);

// One payroll row in literal form. The text columns are Latin-1 literals, while sangue and dde are
// a QVariant and a QDate so either can be null.
struct Emp {
    const char* emp;
    const char* cod;
    const char* nom;
    const char* fun;
    const char* con;
    const char* ccu;
    const char* cat;
    const char* sat;
    const char* c13;
    QVariant sangue;
    QDate dde;
};

// FP_SAT is bound as a double. An empty FP_C13 goes through textOrNull and the date through
// dateParam.
void addEmp(Database& db, const Emp& e)
{
    test::addPayrollRow(db, {{QStringLiteral("FP_EMP"), QString::fromLatin1(e.emp)},
                             {QStringLiteral("FP_COD"), QString::fromLatin1(e.cod)},
                             {QStringLiteral("FP_NOM"), QString::fromLatin1(e.nom)},
                             {QStringLiteral("FP_FUN"), QString::fromLatin1(e.fun)},
                             {QStringLiteral("FP_CON"), QString::fromLatin1(e.con)},
                             {QStringLiteral("FP_CCU"), QString::fromLatin1(e.ccu)},
                             {QStringLiteral("FP_CAT"), QString::fromLatin1(e.cat)},
                             {QStringLiteral("FP_SAT"), QString::fromLatin1(e.sat).toDouble()},
                             {QStringLiteral("FP_C13"), textOrNull(QString::fromLatin1(e.c13))},
                             {QStringLiteral("FP_SANGUE"), e.sangue},
                             {QStringLiteral("FP_DDE"), dateParam(e.dde)}});
}

// Only RF_GO1 passes through dateParam, while RF_AQ1 is bound as the QDate itself.
void addVacation(Database& db, const char* emp, const char* cod, QDate aq1, QDate go1, int days)
{
    db.exec(QStringLiteral("INSERT INTO FOLFERIA (RF_EMP, RF_FUN, RF_AQ1, RF_GO1, RF_DIA) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(emp), QString::fromLatin1(cod), aq1, dateParam(go1), days});
}

void addHours(Database& db, const char* emp, const char* cod, const char* start)
{
    db.exec(QStringLiteral("INSERT INTO FOLHORAR (H_EMP, H_COD, H_ENT) VALUES (?, ?, ?)"),
            {QString::fromLatin1(emp), QString::fromLatin1(cod), QString::fromLatin1(start)});
}

void fillFixture(Database& db)
{
    // The three conditions carry states 0, 1 and 2, the three count/sum pairs of the summaries.
    // ANA (01) lands in the first, BRUNO (02) in the second and EVA (03) in the third.
    test::addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    test::addCondition(db, QStringLiteral("02"), QStringLiteral("DEMITIDO"), 1);
    test::addCondition(db, QStringLiteral("03"), QStringLiteral("AFASTADO"), 2);
    // The code 020 under two companies: each employee still listed once.
    test::addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    test::addJobTitle(db, QStringLiteral("002"), QStringLiteral("020"), QStringLiteral("MOTORISTA II"));
    test::addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"));
    // TRÁFEGO is bound as a parameter, and LINHAS URBANAS is written inline.
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE) VALUES ('2010000', ?), ('2030000', 'LINHAS URBANAS')"),
            {QStringLiteral("TRÁFEGO")});
    // ANA has two vacation rows, blood type 6 and no date in FP_DDE.
    addEmp(db, {"001", "000001", "ANA", "020", "01", "2010000", "01", "1000.10", "01", 6, {}});
    // BRUNO has condition 02, an FP_DDE of 10 June, and no FP_C13 or blood type.
    addEmp(db, {"001", "000002", "BRUNO", "030", "02", "2030000", "01", "2000.00", "", {}, QDate(2025, 6, 10)});
    // CARLA's cost centre 9990000 has no FOLCCUST row. Her FP_SAT of 1500.25 is exactly the bound
    // of the FP_SAT>=1500.25 selection.
    addEmp(db, {"001", "000003", "CARLA", "020", "01", "9990000", "03", "1500.25", "01", 0, QDate(2025, 6, 20)});
    // DIEGO is in none of the expected listings of company 001.
    addEmp(db, {"001", "000004", "DIEGO", "020", "01", "2010000", "02", "900.00", "01", 1, {}});
    // EVA has condition 03, blood type 4 and job 030 COBRADOR, which the bracketed alternative in
    // selection_data matches.
    addEmp(db, {"001", "000005", "EVA", "030", "03", "2010000", "07", "0.05", "02", 4, {}});
    // FABIO belongs to company 002 and appears only when the selection consolidates.
    addEmp(db, {"002", "000006", "FABIO", "020", "01", "2010000", "01", "700.00", "01", 2, {}});
    // ANA's later vacation, 20 days taken on 01/07/2024, is the one the listing prints.
    addVacation(db, "001", "000001", QDate(2023, 1, 1), QDate(2023, 8, 1), 30);
    addVacation(db, "001", "000001", QDate(2024, 1, 1), QDate(2024, 7, 1), 20);
    // Company 001 gets code 01 only, and company 002 gets codes 01 and 02. EVA's 12:00 in the
    // listing comes from company 002.
    addHours(db, "001", "01", "05:00");
    addHours(db, "002", "01", "06:00");
    addHours(db, "002", "02", "12:00");
}

// Builds an attribute line by hand, always centre-aligned, so a case can choose its own caption
// and width.
QString line(const char* caption, const char* column, char type, int width, int decimals)
{
    return AttributeLine{QString::fromLatin1(caption), QString::fromLatin1(column), QLatin1Char(type), width, decimals,
                         QLatin1Char('C')}
        .text();
}

// REG, SANGUE, DIAS (vacation), GOZO (vacation), ENTRA (working hours), SALARIO.
QStringList sixAttributes()
{
    return {line("REG", "FP_COD", 'C', 6, 0),  line("SANGUE", "FP_SANGUE", 'I', 3, 0), line("DIAS", "RF_DIA", 'I', 2, 0),
            line("GOZO", "RF_GO1", 'D', 10, 0), line("ENTRA", "H_ENT", 'C', 5, 0),     line("SALARIO", "FP_SAT", 'N', 12, 2)};
}

QStringList fileLines(const QString& path)
{
    // Returns the lines of a file as decoded text. A file that cannot be opened, or is empty,
    // gives no lines. One not ending in CR LF gives a single marker line, so the comparison fails
    // visibly. The empty piece after the final CR LF is dropped.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty())
        return {};
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<no final CR LF>")};
    QStringList out = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    out.removeLast();
    return out;
}

}  // namespace

// Cases backed by a database. The _data slots that call addBackendRows supply the backend that
// each case reads with QFETCH.
class TestConfigurableStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modelRoundTrip_data() { TestDatabase::addBackendRows(); }
    void modelRoundTrip();
    void clerksIncludingModels_data() { TestDatabase::addBackendRows(); }
    void clerksIncludingModels();
    void listingAndSummaryBytes_data() { TestDatabase::addBackendRows(); }
    void listingAndSummaryBytes();
    void selection_data();
    void selection();
    void lineSkip_data();
    void lineSkip();
    void fiftySixPerPage();
    void summaryOnlyAndHiddenSalaries();
    void tenThousandEmployeesKeepTheirFigures();
    void malformedConditionRunsNothing();
    void storedNumbersOutOfRange_data();
    void storedNumbersOutOfRange();

private:
    std::unique_ptr<TestDatabase> open(const QString& backend);
    ListingRequest request(const QStringList& attributes = sixAttributes()) const;
    Session session_;
    QTemporaryDir dir_;
};

std::unique_ptr<TestDatabase> TestConfigurableStore::open(const QString& backend)
{
    auto t = TestDatabase::create(backend);
    if (t)
        fillFixture(t->db());
    // The session is set again on each open, so every case sees the same company, user ABC and
    // printer codes. The codes 0x0F and 0x12 come back as the first line of condensed and normal
    // output.
    session_.nome_empresa = QStringLiteral("EMPRESA TESTE LTDA");
    session_.usuario = QStringLiteral("ABC");
    session_.empresa = QStringLiteral("001");
    // All cases write into the same temporary folder, so files of an earlier case stay there
    // unless removed.
    session_.pasta_relatorios = dir_.path();
    session_.codigo_condensado = QByteArray("\x0f");
    session_.codigo_normal = QByteArray("\x12");
    return t;
}

ListingRequest TestConfigurableStore::request(const QStringList& attributes) const
{
    ListingRequest r;
    // Model number 9 reappears in error messages as modelo 9.
    r.model = 9;
    r.cabec = QStringLiteral("LISTA TESTE");
    r.attributeLines = attributes;
    r.selection.company = QStringLiteral("001");
    r.selection.filters = QStringList(12, QString());
    r.textKind = true;
    r.showSalaries = true;
    return r;
}

void TestConfigurableStore::modelRoundTrip()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    Database& db = t->db();
    ModelStore store(db);
    // An empty store offers 1.
    QCOMPARE(store.nextNumber(), 1);
    ReportModel m;
    m.number = 1;
    // A name of more than 60 characters with quotes in it, of which loading gives back the first
    // 60.
    m.name = QStringLiteral("Relação com 'aspas'") + QString(50, QLatin1Char('x'));
    m.outputKind = 3;
    m.lineSkip = 2;
    m.summaryKind = 2;
    m.order = 4;
    m.consolidate = true;
    m.fields = {{QStringLiteral("FP_NOM"), QStringLiteral("Nome editado"), QStringLiteral("C"), 40, 0, QStringLiteral("E")},
                {QStringLiteral("FP_SAT"), QStringLiteral("SALÁRIO"), QStringLiteral("N"), 12, 2, QStringLiteral("D")}};
    m.shown = {QStringLiteral("SE"), QStringLiteral("Nome                 =  'D'AVILA'"), QStringLiteral("E"),
               QStringLiteral("Habilitação          <  '31/07/2025'")};
    m.hidden = {QStringLiteral("WHERE"), QStringLiteral("FP_NOM='D'AVILA'"), QStringLiteral("AND"),
                QStringLiteral("FP_D23<'31/07/2025'")};
    store.insert(m);
    // Quotes are stored as double quotes.
    QCOMPARE(db.scalar(QStringLiteral("SELECT CR_TX2 FROM FOLRELAT_CRITERIOS WHERE CR_NUM = 1 AND CR_SEQ = 2")).toString(),
             QStringLiteral("FP_NOM=\"D\"AVILA\""));
    // A column the catalogue no longer has is skipped on recall.
    db.exec(QStringLiteral("INSERT INTO FOLRELAT_CAMPOS (CA_NUM, CA_SEQ, CA_CAM, CA_DES, CA_TIP, CA_TAM, CA_DEC, CA_ALI) "
                           "VALUES (1, 3, 'FP_OLD', 'ANTIGO', 'C', 5, 0, 'E')"));
    const auto back = store.load(1);
    QVERIFY(back);
    QCOMPARE(back->name, m.name.left(60));
    QCOMPARE(back->outputKind, 3);
    QCOMPARE(back->lineSkip, 2);
    QCOMPARE(back->summaryKind, 2);
    QCOMPARE(back->order, 4);
    QVERIFY(back->consolidate);
    QCOMPARE(back->fields.size(), 2);
    QCOMPARE(back->fields.at(0).caption, QStringLiteral("Nome editado"));
    QCOMPARE(back->fields.at(1).decimals, 2);
    // The shown and hidden lists come back exactly, with their single quotes restored.
    QCOMPARE(back->shown, m.shown);
    QCOMPARE(back->hidden, m.hidden);
    // With model 1 stored, the next offer is 2.
    QCOMPARE(store.nextNumber(), 2);

    m.fields.removeLast();
    m.shown.clear();
    m.hidden.clear();
    store.replace(m);
    QCOMPARE(store.load(1)->fields.size(), 1);   // the unknown row went with the change
    QCOMPARE(store.load(1)->shown.size(), 0);
    QCOMPARE(store.list().size(), 1);
    // List items start with the number in three digits and " - ".
    QCOMPARE(store.list().at(0).item().left(6), QStringLiteral("001 - "));
    // remove also deletes the model's field rows, leaving FOLRELAT_CAMPOS empty.
    store.remove(1);
    QVERIFY(!store.load(1));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FOLRELAT_CAMPOS")).toInt(), 0);
}

void TestConfigurableStore::clerksIncludingModels()
{
    QFETCH(QString, backend);
    // A fresh database without the fixture, since only models are written.
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    // As the form does: the number is offered, the clerk names the model,
    // then it is written; meanwhile the others include theirs.
    std::mutex mutex;
    // numbers is shared by the clerk threads, hence the mutex around each append.
    QList<int> numbers;
    const QStringList failures = runClerks(*tdb, 6, [&](int clerk, Database& db) {
        ModelStore store(db);
        for (int round = 0; round < 3; ++round) {
            ReportModel m;
            // Another clerk may take the offered number before insert. What is recorded is the
            // number insert returns.
            m.number = store.nextNumber();
            m.name = QStringLiteral("CLERK %1 ROUND %2").arg(clerk).arg(round);
            m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")}};
            const int n = store.insert(m);
            std::lock_guard lock(mutex);
            numbers << n;
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    // Six clerks times three rounds: once sorted, the numbers must be exactly 1 to 18, with no
    // duplicate and no gap.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers.size(), 18);
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(numbers.at(i), i + 1);
    QCOMPARE(ModelStore(tdb->db()).list().size(), 18);
}

void TestConfigurableStore::listingAndSummaryBytes()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    EmployeeListing run(t->db(), session_, kToday);
    QList<int> pages;
    // The callback gets each page number as it is written: page 1 for the listing, page 2 for the
    // summary after it.
    run.setPageCallback([&](int p) { pages << p; });
    const ListingResult r = run.run(request());
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.summary);
    QCOMPARE(pages, (QList<int>{1, 2}));
    QCOMPARE(QFileInfo(r.listingPath).fileName(), QStringLiteral("FOL_ABC.166"));

    // Each ruler field is its printed width plus one: REG 7, SANGUE 7, DIAS 5, GOZO 11, ENTRA 6
    // and SALARIO 12 + 3 + 1 = 16, which makes 52. The dashed rule is one shorter.
    const QString regua = QStringLiteral("REG    SANGUE DIAS GOZO       ENTRA SALARIO         ");
    QCOMPARE(regua.size(), 52);
    QStringList expected{
        QStringLiteral("\x0f"),
        QStringLiteral("EMPRESA TESTE LTDA                          TALMERO SOFTWARE"),
        QStringLiteral("FOLHA DE PAGAMENTO                       30/06/2025"),
        QStringLiteral("LISTA TESTE") + QString(49, QLatin1Char(' ')) + QStringLiteral(" Pag 0001"),
        regua,
        QString(51, QLatin1Char('-')),
        // Blood type 6 is "B+"; the latest vacation; hours of the own company.
        QStringLiteral("000001 B+       20 01/07/2024 05:00        1,000.10 "),
        // No vacation, no working hours, no blood type.
        QStringLiteral("000002           0                         2,000.00 "),
        QStringLiteral("000003 A+        0            05:00        1,500.25 "),
        // Working hours of another company when the own has none.
        QStringLiteral("000005 O+        0            12:00            0.05 "),
        QString(51, QLatin1Char('-')),
        QStringLiteral("\f"),
        QStringLiteral("\x0f")};
    // The summary starts on page 2, with the header that listing::summaryHeader builds.
    expected << listing::summaryHeader(session_.nome_empresa, kToday, 2, 1);
    // TRÁFEGO has ANA active and EVA on leave, so 1,000.10 + 0.05 = 1,000.15. LINHAS URBANAS holds
    // only the dismissed BRUNO.
    expected << QStringLiteral("| 2010000 TRÁFEGO              |     1 |     1,000.10 |       |              |     1 |"
                               "         0.05 |     2 |     1,000.15 |")
             << QStringLiteral("| 2030000 LINHAS URBANAS       |       |              |     1 |     2,000.00 |       |"
                               "              |     1 |     2,000.00 |")
             << listing::separator()
             << QStringLiteral("| TOTAL                        |     1 |     1,000.10 |     1 |     2,000.00 |     1 |"
                               "         0.05 |     3 |     3,000.15 |")
             << listing::separator() << QStringLiteral("\f");
    // The files are compared after cp1252 decoding, so every pad and every CR LF counts.
    QCOMPARE(fileLines(r.listingPath), expected);
    // Carla's cost centre is not in FOLCCUST: counted, never printed nor totalled.
    QCOMPARE(fileLines(r.figuresPath),
             (QStringList{QStringLiteral("2010000 TRÁFEGO                  1     1,000.10     0         0.00     1         "
                                         "0.05     2     1,000.15"),
                          QStringLiteral("2030000 LINHAS URBANAS           0         0.00     1     2,000.00     0         "
                                         "0.00     1     2,000.00"),
                          QStringLiteral("TOTAL                            1     1,000.10     1     2,000.00     1         "
                                         "0.05     3     3,000.15")}));
}

void TestConfigurableStore::selection_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("expression");
    QTest::addColumn<bool>("inhibit");
    QTest::addColumn<bool>("consolidate");
    QTest::addColumn<QStringList>("codes");
    // Every row is repeated for each backend, and its name is prefixed with that backend.
    for (const QString& b : TestDatabase::backends()) {
        const QByteArray p = b.toLatin1() + ": ";
        QStringList none(12, QString());
        // Filters 6 and 7 bound the name from B to C. The upper bound is completed with Z, so
        // CARLA still falls inside.
        QStringList names = none;
        names[6] = QStringLiteral("B");
        names[7] = QStringLiteral("C");
        // Filters 2 and 4 bound the cost centre from 2010000 to 2019999, which keeps ANA and EVA.
        QStringList ccu = none;
        ccu[2] = QStringLiteral("2010000");
        ccu[4] = QStringLiteral("2019999");
        QTest::newRow(QByteArray(p + "all of the company").constData()) << b << 1 << none << QStringList{} << false << false
                                                << QStringList{"000001", "000002", "000003", "000005"};
        QTest::newRow(QByteArray(p + "inhibit dismissed in the month").constData()) << b << 1 << none << QStringList{} << true << false
                                                            << QStringList{"000001", "000002", "000005"};
        QTest::newRow(QByteArray(p + "consolidated by name").constData()) << b << 4 << none << QStringList{} << false << true
                                                  << QStringList{"000001", "000002", "000003", "000005", "000006"};
        QTest::newRow(QByteArray(p + "name range completed with Z").constData()) << b << 4 << names << QStringList{} << false << false
                                                         << QStringList{"000002", "000003"};
        QTest::newRow(QByteArray(p + "cost centre range").constData()) << b << 2 << ccu << QStringList{} << false << false
                                               << QStringList{"000001", "000005"};
        // Only ANA has a vacation of at least 10 days taken from 2024 on.
        QTest::newRow(QByteArray(p + "vacation condition").constData()) << b << 1 << none << QStringList{"WHERE", "RF_DIA>=10", "AND", "RF_GO1>='01/01/2024'"} << false << false
                                                << QStringList{"000001"};
        QTest::newRow(QByteArray(p + "working-hours condition").constData()) << b << 1 << none << QStringList{"WHERE", "H_ENT='12:00'"} << false
                                                     << false << QStringList{"000005"};
        // BRUNO and CARLA earn at least 1500.25, and EVA matches the bracketed pair of blood type
        // 4 and COBRADOR.
        QTest::newRow(QByteArray(p + "date and alternatives").constData())
            << b << 1 << none << QStringList{"WHERE", "FP_SAT>=1500.25", "OR", "(FP_SANGUE=4", "AND", "F_DE='COBRADOR')"}
            << false << false << QStringList{"000002", "000003", "000005"};
        // Everything between the outer quotes is one bound value, which matches no name, so
        // nothing is listed.
        QTest::newRow(QByteArray(p + "quote in a bound value").constData()) << b << 1 << none << QStringList{"WHERE", "FP_NOM='A' OR 'x'='x'"}
                                                    << false << false << QStringList{};
    }
}

void TestConfigurableStore::selection()
{
    QFETCH(QString, backend);
    QFETCH(int, order);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, expression);
    QFETCH(bool, inhibit);
    QFETCH(bool, consolidate);
    QFETCH(QStringList, codes);
    auto t = open(backend);
    ListingRequest r = request({line("REG", "FP_COD", 'C', 6, 0)});
    r.selection.order = order;
    r.selection.filters = filters;
    r.selection.consolidate = consolidate;
    r.expression = expression;
    r.inhibitDismissed = inhibit;
    // With text kind off and output kind 2, the file holds one line per selected employee and
    // nothing else. Each line is trimmed to its code before comparing.
    r.textKind = false;
    r.outputKind = 2;
    const ListingResult res = EmployeeListing(t->db(), session_, kToday).run(r);
    QVERIFY2(res.ok, qPrintable(res.error));
    QStringList got;
    for (const QString& l : fileLines(res.listingPath))
        got << l.trimmed();
    QCOMPARE(got, codes);
}

void TestConfigurableStore::lineSkip_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<QStringList>("afterEach");
    // Each employee line is followed by skip - 1 extra lines, the last of them a rule as wide as
    // the REG field. So 2 adds the rule, 3 adds two blank lines and the rule, and 0 behaves as 1.
    const QString rule = QString(6, QLatin1Char('-'));
    QTest::newRow("1") << 1 << QStringList{};
    QTest::newRow("0 counts as 1") << 0 << QStringList{};
    QTest::newRow("2") << 2 << QStringList{rule};
    QTest::newRow("3") << 3 << QStringList{" ", " ", rule};
}

void TestConfigurableStore::lineSkip()
{
    QFETCH(int, skip);
    QFETCH(QStringList, afterEach);
    auto t = open(QStringLiteral("sqlite"));
    ListingRequest r = request({line("REG", "FP_COD", 'C', 6, 0)});
    r.lineSkip = skip;
    r.outputKind = 2;
    const ListingResult res = EmployeeListing(t->db(), session_, kToday).run(r);
    QVERIFY(res.ok);
    const QStringList lines = fileLines(res.listingPath);
    QStringList expected;
    for (const char* code : {"000001", "000002", "000003", "000005"})
        expected << QString::fromLatin1(code) + QLatin1Char(' ') << afterEach;
    // Six header lines come first, then each code padded with its separator space and followed by
    // its extra lines. Two closing lines end the file.
    QCOMPARE(lines.mid(6, expected.size()), expected);
    QCOMPARE(lines.size(), 6 + expected.size() + 2);
}

void TestConfigurableStore::fiftySixPerPage()
{
    auto t = open(QStringLiteral("sqlite"));
    Database& db = t->db();
    // Sixty employees of company 003, codes 000010 to 000069, written in one transaction.
    Transaction tr(db);
    for (int i = 10; i < 10 + 60; ++i) {
        const QByteArray cod = QByteArray::number(i).rightJustified(6, '0');
        addEmp(db, {"003", cod.constData(), "X", "020", "01", "2010000", "01", "1", "", {}, {}});
    }
    tr.commit();
    // A 142-character ruler: one attribute whose caption pads it.
    ListingRequest r = request({line("REG", "FP_COD", 'C', 141, 0)});
    r.selection.company = QStringLiteral("003");
    r.outputKind = 2;
    const ListingResult res = EmployeeListing(db, session_, kToday).run(r);
    QVERIFY(res.ok);
    const QStringList lines = fileLines(res.listingPath);
    QCOMPARE(lines.at(4).size(), 142);
    QCOMPARE(lines.at(1).size(), 141);
    QVERIFY(lines.at(1).endsWith(QStringLiteral("TALMERO SOFTWARE")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral("30/06/2025")));
    QCOMPARE(lines.at(2).size(), 141);
    QCOMPARE(lines.at(3).size(), 141);
    // Header (6 lines), 56 employees, a form feed, the header of page 2.
    QCOMPARE(lines.at(6 + 55).trimmed(), QStringLiteral("000065"));
    // The 56th employee, at index 6 + 55, is 000065. The form feed follows at once, and page 2
    // repeats the six header lines, with its title at 6 + 56 + 4 and 000066 right after.
    QCOMPARE(lines.at(6 + 56), QStringLiteral("\f"));
    QVERIFY(lines.at(6 + 56 + 4).endsWith(QStringLiteral("Pag 0002")));
    QCOMPARE(lines.at(6 + 56 + 7).trimmed(), QStringLiteral("000066"));
}

void TestConfigurableStore::summaryOnlyAndHiddenSalaries()
{
    auto t = open(QStringLiteral("sqlite"));
    ListingRequest r = request();
    // Output kind 3 writes only the summary, and summary kind 2 groups by job title. Hidden
    // salaries leave the sum cells blank, and without condensing the file opens with the normal
    // code 0x12.
    r.outputKind = 3;
    r.summaryKind = 2;
    r.showSalaries = false;
    r.condensed = false;
    QList<int> pages;
    EmployeeListing run(t->db(), session_, kToday);
    run.setPageCallback([&](int p) { pages << p; });
    const ListingResult res = run.run(r);
    QVERIFY(res.ok);
    // Only the summary page is reported.
    QCOMPARE(pages, QList<int>{1});
    const QStringList lines = fileLines(res.listingPath);
    QCOMPARE(lines.at(0), QStringLiteral("\x12"));
    QVERIFY(lines.at(4).endsWith(QStringLiteral("Pag 0001 |")));
    // Job titles: 020 under two companies prints twice and is totalled twice.
    QCOMPARE(lines.mid(10, 3),
             (QStringList{QStringLiteral("| 020 MOTORISTA                |     2 |              |       |              |       |"
                                         "              |     2 |              |"),
                          QStringLiteral("| 020 MOTORISTA II             |     2 |              |       |              |       |"
                                         "              |     2 |              |"),
                          QStringLiteral("| 030 COBRADOR                 |       |              |     1 |              |     1 |"
                                         "              |     2 |              |")}));
    // Active 2 + 2 = 4 from the repeated 020 rows, 1 dismissed and 1 on leave make 6. With
    // salaries hidden, each sum shows 0.00.
    QCOMPARE(lines.at(14), QStringLiteral("| TOTAL                        |     4 |         0.00 |     1 |         0.00 |     1 |"
                                          "         0.00 |     6 |         0.00 |"));
    QCOMPARE(lines.last(), QStringLiteral("\f"));
}

void TestConfigurableStore::tenThousandEmployeesKeepTheirFigures()
{
    auto t = open(QStringLiteral("sqlite"));
    Database& db = t->db();
    Transaction tr(db);
    // Ten thousand employees at 1000.00 in one cost centre give 10,000 and 10,000,000.00, wider
    // than the 5 and 12 characters of the layout.
    for (int i = 0; i < 10000; ++i) {
        const QByteArray cod = QByteArray::number(100000 + i);
        addEmp(db, {"004", cod.constData(), "X", "020", "01", "2030000", "01", "1000.00", "", {}, {}});
    }
    tr.commit();
    ListingRequest r = request();
    r.selection.company = QStringLiteral("004");
    r.outputKind = 3;
    const ListingResult res = EmployeeListing(db, session_, kToday).run(r);
    QVERIFY2(res.ok, qPrintable(res.error));

    // The figures file: count and sum whole, read whole by the summary report.
    const QStringList figures = fileLines(res.figuresPath);
    // One line for the cost centre and one for the total, of equal width since both use the
    // widened fields.
    QCOMPARE(figures.size(), 2);
    QCOMPARE(figures.at(0).size(), figures.at(1).size());
    const QStringList expected{QStringLiteral("10,000"), QStringLiteral("10,000,000.00"), QString(), QString(),
                               QString(), QString(), QStringLiteral("10,000"), QStringLiteral("10,000,000.00")};
    QCOMPARE(Tqr_resumo_func::fields(figures.at(0)),
             QStringList({QStringLiteral("2030000"), QStringLiteral("LINHAS URBANAS")}) + expected);
    // The total line's figures equal those of the single cost centre.
    QCOMPARE(Tqr_resumo_func::fields(figures.at(1)).mid(2), expected);

    // The text summary: one width for the whole frame.
    const QStringList lines = fileLines(res.listingPath);
    // Index 10 is the first body line, after the printer code and nine header lines.
    QCOMPARE(lines.at(10), QStringLiteral("| 2030000 LINHAS URBANAS       | 10,000 | 10,000,000.00 |       |              |"
                                          "       |              | 10,000 | 10,000,000.00 |"));
    // Every line except the opening printer code and the closing form feed shares this width.
    for (const QString& l : lines.mid(1, lines.size() - 2))
        QCOMPARE(l.size(), lines.at(10).size());
}

void TestConfigurableStore::malformedConditionRunsNothing()
{
    auto t = open(QStringLiteral("sqlite"));
    // The listing from an earlier case is removed first, so the existence check below only sees
    // this run.
    QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("FOL_ABC.166")));
    ListingRequest r = request();
    r.expression = {QStringLiteral("WHERE"), QStringLiteral("FP_COD='1'; DROP TABLE FOLFUNCI")};
    const ListingResult res = EmployeeListing(t->db(), session_, kToday).run(r);
    QVERIFY(!res.ok);
    QVERIFY2(res.error.contains(QStringLiteral("modelo 9")) && res.error.contains(QStringLiteral("linha 2")),
             qPrintable(res.error));
    QVERIFY(!QFile::exists(res.listingPath));
}

void TestConfigurableStore::storedNumbersOutOfRange_data()
{
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("fault");
    // Each row writes an out-of-range value straight into a stored column, with the text that load
    // must report. The ranges are -999 to 999 for line skip, -9 to 9 for order and summary, 0 to
    // 999 for width and 0 to 9 for decimals, and a non-numeric 'x' counts as out of range. CA_SEQ
    // picks the field: 1 for REG, 2 for SANGUE.
    QTest::newRow("line skip") << QStringLiteral("UPDATE FOLRELAT_ADICIONAIS SET AD_SAL = 2000000000")
                               << QStringLiteral("\"Salto de Linhas\" (AD_SAL) o valor 2000000000, fora da faixa de -999 a 999");
    QTest::newRow("order") << QStringLiteral("UPDATE FOLRELAT_ADICIONAIS SET AD_ORD = 12")
                           << QStringLiteral("\"Ordem\" (AD_ORD) o valor 12, fora da faixa de -9 a 9");
    QTest::newRow("summary as text") << QStringLiteral("UPDATE FOLRELAT_ADICIONAIS SET AD_RES = 'x'")
                                     << QStringLiteral("\"Resumo\" (AD_RES) o valor x, fora da faixa de -9 a 9");
    QTest::newRow("width") << QStringLiteral("UPDATE FOLRELAT_CAMPOS SET CA_TAM = 5000000000 WHERE CA_SEQ = 2")
                           << QStringLiteral("\"Tamanho de SANGUE\" (CA_TAM) o valor 5000000000, fora da faixa de 0 a 999");
    QTest::newRow("decimals") << QStringLiteral("UPDATE FOLRELAT_CAMPOS SET CA_DEC = -1 WHERE CA_SEQ = 1")
                              << QStringLiteral("\"Decimais de REG\" (CA_DEC) o valor -1, fora da faixa de 0 a 9");
}

void TestConfigurableStore::storedNumbersOutOfRange()
{
    QFETCH(QString, update);
    QFETCH(QString, fault);
    auto t = open(QStringLiteral("sqlite"));
    ReportModel m;
    m.number = 4;
    m.name = QStringLiteral("FAIXAS");
    m.lineSkip = 999;   // the largest the column holds: taken
    // Only REG and SANGUE are stored, as fields 1 and 2. Their captions are trimmed because
    // attribute lines pad them.
    for (const QString& l : sixAttributes().mid(0, 2)) {
        const AttributeLine a = AttributeLine::parse(l);
        m.fields << ModelField{a.column, a.caption.trimmed(), QString(a.type), a.width, a.decimals, QString(a.align)};
    }
    ModelStore(t->db()).insert(m);
    const auto fitting = ModelStore(t->db()).load(4);
    // Values at the edge of their range load without a fault.
    QVERIFY(fitting && fitting->rangeFault.isEmpty());
    QCOMPARE(fitting->lineSkip, 999);

    t->db().exec(update);
    // Both output files are removed first, so the checks below cannot see the files of an earlier
    // case.
    QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("FOL_ABC.166")));
    QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("FOL_ABC.266")));
    const auto loaded = ModelStore(t->db()).load(4);
    QVERIFY(loaded);
    // load still returns the model, with the fault as a full message.
    QCOMPARE(loaded->rangeFault, QStringLiteral("O modelo 4 guarda em ") + fault + QStringLiteral("; nada foi emitido."));
    // rh-cli's run of the model stops before any file is written.
    const ListingResult res = EmployeeListing(t->db(), session_, kToday).run(requestFromModel(*loaded, QStringLiteral("001")));
    QVERIFY(!res.ok);
    // The run reports exactly the message from load.
    QCOMPARE(res.error, loaded->rangeFault);
    QVERIFY(!QFile::exists(res.listingPath));
    QVERIFY(!QFile::exists(res.figuresPath));
}

// Runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestConfigurableStore)
#include "test_configurable_store.moc"
