/*
 * Exercises the provision run against a test database: fixtures write tax tables, payroll
 * employees, vacations and leaves, then ProvisionStore's queries and ProvisionRun's whole pass are
 * checked. Most slots run once per backend row from TestDatabase::addBackendRows, and each builds
 * a fresh database, so no state passes between slots. A run takes the request built by request(),
 * writes the user's rows to FOLFERIAS_TEMP and, when a path is given, writes a listing file whose
 * exact bytes are compared. Further tests cover rollback when an insert fails, per-user rows
 * across two connections, and a generated demo database.
 */
#include "core/database.h"
#include "provision_fixtures.h"
#include "reports/provision/provision_run.h"
#include "schema/demo_data.h"
#include "tests/support/test_database.h"

#include <QtTest>

using namespace rh;
using namespace rh::provision;
using rh::test::TestDatabase;

namespace {

// Parses day/month/year text; a malformed string yields an invalid QDate instead of failing.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// Zero-pads to six digits the way registration codes are stored, e.g. code(7) gives "000007" and
// code(31) "000031".
QString code(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Every run built here uses reference 30/06/2025 and company 001. A listing file is written only
// when a path is given, because textKind follows it. The listing fields are the ones the expected
// header lines in listingBytes are built from.
RunRequest request(const QString& usuario, const QString& path = {})
{
    RunRequest r;
    r.options.reference = d("30/06/2025");
    r.empresa = QStringLiteral("001");
    r.usuario = usuario;
    r.order = Order::CcRegistro;
    r.textKind = !path.isEmpty();
    r.listing.path = path;
    r.listing.controlCodes = QByteArray("\x1b\x0f");
    r.listing.nomeEmpresa = QStringLiteral("EXPRESSO TESTE LTDA");
    r.listing.today = d("15/07/2025");
    r.listing.referenceText = QStringLiteral("30/06/2025");
    return r;
}

// Counts the FOLFERIAS_TEMP rows owned by one user; a run keyed by another user must leave this
// count unchanged.
int rowsOf(Database& db, const QString& usuario)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFERIAS_TEMP WHERE FT_USU = ?"), {usuario}).toInt();
}

// Returns an empty array when the file cannot be opened, so a listing that was never written fails
// the byte comparison instead of aborting.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// `count` monthly employees of company 001 admitted 30/06/2024 (12 avos on
// 30/06/2025), the first half in cost centre 1010000, the rest in 2020000.
void addStaff(Database& db, int count)
{
    // Integer halving decides the split: count 2 puts employee 1 in 1010000 and 2 in 2020000,
    // count 8 puts 1–4 in the first, and an odd count such as 7 puts only 1–3 there.
    for (int i = 1; i <= count; ++i) {
        rh::test::PayrollRow e;
        e.code = code(i);
        // Names are padded to two digits, e.g. "FUNCIONARIO 07", and the expected listing lines
        // pad these 14 characters with 16 blanks.
        e.name = QStringLiteral("FUNCIONARIO %1").arg(i, 2, 10, QLatin1Char('0'));
        e.costCentre = i <= count / 2 ? QStringLiteral("1010000") : QStringLiteral("2020000");
        e.admission = d("30/06/2024");
        rh::test::addPayrollEmployee(db, e);
    }
}

}  // namespace

// Each *_data slot adds one row per backend, so the matching test runs once per backend.
// largeAmountsWidenEveryLine has its own columns and uses sqlite only, and demoDatabase has no
// data rows.
class TestProvisionRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taxTableInForce_data() { TestDatabase::addBackendRows(); }
    void taxTableInForce();
    void selection_data() { TestDatabase::addBackendRows(); }
    void selection();
    void listingBytes_data() { TestDatabase::addBackendRows(); }
    void listingBytes();
    void largeAmountsWidenEveryLine_data();
    void largeAmountsWidenEveryLine();
    void withoutHeaderNoPageBreaks_data() { TestDatabase::addBackendRows(); }
    void withoutHeaderNoPageBreaks();
    void failedInsertionLeavesNoRows_data() { TestDatabase::addBackendRows(); }
    void failedInsertionLeavesNoRows();
    void usersKeepTheirOwnRows_data() { TestDatabase::addBackendRows(); }
    void usersKeepTheirOwnRows();
    void demoDatabase();
};

// Two company 001 tables take effect on 01/01 and 01/05/2025, and the lookup returns the latest
// one dated on or before the asked date. So 30/06 and 01/05 itself give the 7.5 rate, 30/04 falls
// back to the January table's 8, and 31/12/2024 comes before both, so its rate and limit are zero.
// The 002 table dated 01/06/2025 would otherwise be the closest, so its 99 rate shows the company
// filter works.
void TestProvisionRun::taxTableInForce()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addTaxTable(db, QStringLiteral("001"), d("01/01/2025"));
    rh::test::addTaxTable(db, QStringLiteral("001"), d("01/05/2025"));
    // Only the May table changes, so the limits and deductions checked below still come from the
    // fixture's defaults.
    db.exec(QStringLiteral("UPDATE FOLTABEL SET T_INA1 = 7.5, T_LIS = 1234.56 WHERE T_DAT1 = ?"),
            {dateParam(d("01/05/2025"))});
    // Other companies' rows are never read.
    rh::test::addTaxTable(db, QStringLiteral("002"), d("01/06/2025"));
    db.exec(QStringLiteral("UPDATE FOLTABEL SET T_INA1 = 99 WHERE T_EMP = '002'"));
    ProvisionStore store(db);

    TaxTable t = store.taxTable(d("30/06/2025"));
    QCOMPARE(t.inssRate[0], Money::fromString(QStringLiteral("7.5")));
    QCOMPARE(t.exemptionLimit, Money::fromString(QStringLiteral("1234.56")));
    QCOMPARE(t.inssLimit[2], Money::fromInt(3000));
    QCOMPARE(t.irrfDeduction[1], Money::fromInt(250));
    QCOMPARE(t.dependantDeduction, Money::fromInt(100));
    t = store.taxTable(d("01/05/2025"));
    QCOMPARE(t.inssRate[0], Money::fromString(QStringLiteral("7.5")));
    t = store.taxTable(d("30/04/2025"));
    QCOMPARE(t.inssRate[0], Money::fromInt(8));
    t = store.taxTable(d("31/12/2024"));
    QCOMPARE(t.inssRate[0], Money());
    QCOMPARE(t.inssLimit[0], Money());
}

void TestProvisionRun::selection()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    using rh::test::PayrollRow;
    // Each employee starts as a default row admitted 01/03/2020 and is then altered by `change`
    // before insertion, so each case states only the field under test.
    auto add = [&db](const char* c, const char* name, const char* cc, auto&& change) {
        PayrollRow e;
        e.code = QString::fromLatin1(c);
        e.name = QString::fromLatin1(name);
        e.costCentre = QString::fromLatin1(cc);
        e.admission = d("01/03/2020");
        change(e);
        rh::test::addPayrollEmployee(db, e);
    };
    auto same = [](PayrollRow&) {};
    add("000010", "CARLOS", "2020000", same);
    add("000011", "ANA", "2020000", [](PayrollRow& e) { e.admission = d("01/01/2019"); });
    add("000012", "BRUNO", "1010000", [](PayrollRow& e) { e.basis = 0; e.salary = QStringLiteral("14.37"); });
    // Cases 000013 to 000017 are all expected to be left out: condition 07, category 02, company
    // 002, admission after the reference date, and job 099.
    add("000013", "DESLIGADO", "1010000", [](PayrollRow& e) { e.condition = QStringLiteral("07"); });
    add("000014", "CATEGORIA 02", "1010000", [](PayrollRow& e) { e.category = QStringLiteral("02"); });
    add("000015", "OUTRA EMPRESA", "1010000", [](PayrollRow& e) { e.company = QStringLiteral("002"); });
    add("000016", "FUTURO", "1010000", [](PayrollRow& e) { e.admission = d("01/07/2025"); });
    add("000017", "SEM FUNCAO", "1010000", [](PayrollRow& e) { e.job = QStringLiteral("099"); });
    add("000018", "COBRADOR", "3030000", [](PayrollRow& e) { e.job = QStringLiteral("030"); e.basis = 0; });
    // Category 07 is kept, unlike category 02 above.
    add("000019", "CATEGORIA 07", "9990000", [](PayrollRow& e) { e.category = QStringLiteral("07"); });
    // Vacation rows by registration code in any company; the last taken by
    // the reference date in acquisition order gives the base date.
    rh::test::addVacation(db, QStringLiteral("001"), QStringLiteral("000010"), d("01/03/2020"), d("28/02/2021"),
                          d("01/06/2021"));
    // Worked: the 2022–2023 period was taken on 01/07/2025, after the reference. The latest period
    // taken by then is therefore 2021–2022, which comes from company 002, and it gives CARLOS a
    // base of 28/02/2022.
    rh::test::addVacation(db, QStringLiteral("002"), QStringLiteral("000010"), d("01/03/2021"), d("28/02/2022"),
                          d("01/06/2022"));
    rh::test::addVacation(db, QStringLiteral("001"), QStringLiteral("000010"), d("01/03/2022"), d("28/02/2023"),
                          d("01/07/2025"));
    // ANA keeps only her two company 001 leaves up to the reference: the 01/07/2025 leave falls
    // after it, and the 01/05/2025 leave belongs to company 002.
    rh::test::addLeave(db, QStringLiteral("001"), QStringLiteral("000011"), d("10/02/2025"), QStringLiteral("A"));
    rh::test::addLeave(db, QStringLiteral("001"), QStringLiteral("000011"), d("12/04/2025"), QStringLiteral("R"));
    rh::test::addLeave(db, QStringLiteral("001"), QStringLiteral("000011"), d("01/07/2025"), QStringLiteral("A"));
    rh::test::addLeave(db, QStringLiteral("002"), QStringLiteral("000011"), d("01/05/2025"), QStringLiteral("A"));

    ProvisionStore store(db);
    // The order is cost centre, then name: BRUNO in 1010000, then ANA before CARLOS in 2020000,
    // then 3030000 and 9990000. The last argument true brings the leaves; the later calls pass
    // false and get none.
    Selection s = store.select(QStringLiteral("001"), {}, {}, Order::CcNome, d("30/06/2025"), true);
    QStringList codes;
    for (const EmployeeInput& e : s.employees)
        codes << e.code;
    QCOMPARE(codes, QStringList({"000012", "000011", "000010", "000018", "000019"}));
    const EmployeeInput& bruno = s.employees.at(0);
    QCOMPARE(bruno.jobTitle, QStringLiteral("MOTORISTA"));
    // BRUNO's basis 0 and salary 14.37 come back unchanged, and 220 is the monthly hours of his
    // cost centre.
    QCOMPARE(bruno.payBasis, 0);
    QCOMPARE(bruno.salary, Money::fromString(QStringLiteral("14.37")));
    QCOMPARE(bruno.costCentreHours, Money::fromInt(220));
    QCOMPARE(bruno.admission, d("01/03/2020"));
    // He has no vacation rows, so the base date stays invalid instead of taking his admission
    // date.
    QVERIFY(!bruno.lastVacationEnd.isValid());
    const EmployeeInput& ana = s.employees.at(1);
    QCOMPARE(ana.leaves.size(), 2);
    QCOMPARE(ana.leaves.at(0).date, d("10/02/2025"));
    QCOMPARE(ana.leaves.at(1).type, QChar(u'R'));
    QCOMPARE(s.employees.at(2).lastVacationEnd, d("28/02/2022"));
    // A title kept only under another company still names the job.
    QCOMPARE(s.employees.at(3).jobTitle, QStringLiteral("COBRADOR"));
    QCOMPARE(s.employees.at(3).costCentreHours, Money());

    // The range 2000000–3030000 includes both ends: 3030000 keeps COBRADOR, while 1010000 and
    // 9990000 fall outside. CcRegistro puts 000010 before 000011 within 2020000.
    s = store.select(QStringLiteral("001"), QStringLiteral("2000000"), QStringLiteral("3030000"), Order::CcRegistro,
                     d("30/06/2025"), false);
    codes.clear();
    for (const EmployeeInput& e : s.employees)
        codes << e.code;
    QCOMPARE(codes, QStringList({"000010", "000011", "000018"}));
    QVERIFY(s.employees.at(1).leaves.isEmpty());
    // Ordering by admission within the cost centre puts ANA (2019) ahead of CARLOS (2020), just
    // after BRUNO.
    s = store.select(QStringLiteral("001"), {}, {}, Order::CcAdmissao, d("30/06/2025"), false);
    QCOMPARE(s.employees.at(1).code, QStringLiteral("000011"));
}

void TestProvisionRun::listingBytes()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    // Sixty employees put 30 in each cost centre and force a page break before the second cost
    // centre ends.
    addStaff(db, 60);
    // Employee 20 has 40 avos (no amounts); employee 25 is not due anything yet.
    db.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_D11 = ? WHERE FP_COD = '000020'"), {dateParam(d("28/02/2022"))});
    db.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_D11 = ? WHERE FP_COD = '000025'"), {dateParam(d("15/06/2025"))});
    // 1600.00 taxable pays 9 % of INSS (144.00) and 15 % of 1456.00 less
    // 150.00 of IRRF (68.40); employee 31 earns 3000.00 a month: 4000.00
    // taxable pays 330.00 of INSS (capped) and no IRRF (above the last limit).
    db.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_SAT = 3000 WHERE FP_COD = '000031'"));
    // The tax amounts worked out above come from this fixture table, in force since 01/01/2025.
    rh::test::addTaxTable(db, QStringLiteral("001"), d("01/01/2025"));

    const QString path = tdb->baseDir() + QStringLiteral("/FOL_ANA.333");
    RunRequest r = request(QStringLiteral("ANA"), path);
    r.listing.ccTotals = true;
    QList<int> pages;
    ProvisionRun run(db);
    // The callback receives each page number as that page starts, so two pages give {1, 2}.
    run.setPageCallback([&pages](int p) { pages << p; });
    const RunOutcome out = run.run(r);
    QVERIFY2(out.ok, qPrintable(out.error));
    // All 60 are selected, 59 are listed because employee 25 is skipped, and 58 are stored.
    QCOMPARE(out.employees, 60);
    QCOMPARE(out.listed, 59);
    QCOMPARE(out.stored, 58);
    QCOMPARE(pages, QList<int>({1, 2}));

    // Each header line pads to 130 columns: 19 name characters + 95 blanks + 16 on the first line,
    // 18 + 102 + 10 on the second, and 60 + 62 + the 8-character "Pag 0001" on the third.
    const QString blanks130(130, u' ');
    auto header = [&](int page) {
        return QStringList{
            QStringLiteral("EXPRESSO TESTE LTDA") + blanks130.left(95) + QStringLiteral("TALMERO SOFTWARE"),
            QStringLiteral("FOLHA DE PAGAMENTO") + blanks130.left(102) + QStringLiteral("15/07/2025"),
            QStringLiteral("PROVISAO DE FERIAS EM: 30/06/2025 (Vencidas e Proporcionais)") + blanks130.left(62)
                + QStringLiteral("Pag 000") + QString::number(page),
            QStringLiteral("CODIGO NOME                           FUNCAO      ADMISSAO AVOS VALOR BRUT 1/3 FERIAS      "
                           "ABONO        INSS       IRRF    LIQUIDO"),
            QString(130, u'-')};
    };
    // The usual employee at 1,200.00 gets a third of 400.00, no allowance, INSS 144.00 and IRRF
    // 68.40, so net is 1,200.00 + 400.00 − 144.00 − 68.40 = 1,387.60. The line is 64 + 66 = 130
    // wide.
    const QString plain = QStringLiteral("  1,200.00     400.00       0.00      144.00      68.40   1,387.60");
    // The file opens with the control codes on a line of their own, and every line ends in CR LF.
    QByteArray expected = "\x1b\x0f\r\n";
    auto add = [&expected](const QString& line) { expected += line.toLatin1() + "\r\n"; };
    for (const QString& l : header(1))
        add(l);
    for (int i = 1; i <= 60; ++i) {
        // The first cost centre's total comes before employee 31, followed by a line holding one
        // blank. Its 28 employees are 1–30 less 20, which has no amounts, and 25, which is not
        // listed: 28 × 1,200.00 = 33,600.00 and 28 × 144.00 = 4,032.00.
        if (i == 31) {
            add(QStringLiteral("       TOTAL DO CENTRO DE CUSTO 1010000                         ")
                + QStringLiteral(" 33,600.00  11,200.00       0.00    4,032.00   1,915.20  38,852.80"));
            add(QStringLiteral(" "));
        }
        // Page 2 starts before employee 53 with a form feed, the control codes again and a full
        // header carrying "Pag 0002"; the total and blank line above stay on page 1.
        if (i == 53) {
            expected += "\f\r\n\x1b\x0f\r\n";
            for (const QString& l : header(2))
                add(l);
        }
        if (i == 25)
            continue;
        const QString start = code(i) + QStringLiteral(" FUNCIONARIO %1").arg(i, 2, 10, QLatin1Char('0'))
                              + QString(16, u' ') + QStringLiteral(" MOTORISTA  ");
        // Employee 20's 40 avos print with nothing after them. Employee 31's 3,000.00 gross plus a
        // third of 1,000.00 makes 4,000.00 taxable; INSS is capped at 330.00, there is no IRRF,
        // and net is 3,670.00.
        if (i == 20)
            add(start + QStringLiteral("28/02/2022  40 "));
        else if (i == 31)
            add(start + QStringLiteral("30/06/2024  12 ")
                + QStringLiteral("  3,000.00   1,000.00       0.00      330.00       0.00   3,670.00"));
        else
            add(start + QStringLiteral("30/06/2024  12 ") + plain);
    }
    // Second cost centre: 29 × 1,200.00 + 3,000.00 = 37,800.00 and 29 × 144.00 + 330.00 =
    // 4,506.00. The grand total adds both centres, 33,600.00 + 37,800.00 = 71,400.00.
    add(QStringLiteral("       TOTAL DO CENTRO DE CUSTO 2020000                         ")
        + QStringLiteral(" 37,800.00  12,600.00       0.00    4,506.00   1,983.60  43,910.40"));
    add(QStringLiteral(" "));
    add(QStringLiteral("      TOTAL DOS CENTRO DE CUSTO                                 ")
        + QStringLiteral(" 71,400.00  23,800.00       0.00    8,538.00   3,898.80  82,763.20"));
    // The closing rule follows the grand total, and the file ends with one more form feed.
    add(QString(130, u'-'));
    expected += "\f\r\n";
    const QByteArray actual = readFile(path);
    // On a mismatch the lines are compared one by one, so the failure names the first line that
    // differs; the size check then catches extra or missing lines.
    if (actual != expected) {
        const QList<QByteArray> a = actual.split('\n'), e = expected.split('\n');
        for (qsizetype i = 0; i < qMin(a.size(), e.size()); ++i)
            QCOMPARE(a.at(i), e.at(i));
        QCOMPARE(a.size(), e.size());
    }
    QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 58);
    // Employee 31 is stored with his own cost centre, 12 avos, admission and capped INSS;
    // trimRight drops any trailing blanks the CHAR column adds.
    const auto row = db.first(QStringLiteral("SELECT * FROM FOLFERIAS_TEMP WHERE FT_COD = '000031'"));
    QVERIFY(row);
    QCOMPARE(trimRight(row->value(QStringLiteral("FT_CCU")).toString()), QStringLiteral("2020000"));
    QCOMPARE(row->value(QStringLiteral("FT_AVO")).toInt(), 12);
    QCOMPARE(dateValue(row->value(QStringLiteral("FT_ADM"))), d("30/06/2024"));
    QCOMPARE(Money::fromVariant(row->value(QStringLiteral("FT_FER"))), Money::fromInt(1000));
    QCOMPARE(Money::fromVariant(row->value(QStringLiteral("FT_INS"))), Money::fromInt(330));
}

void TestProvisionRun::largeAmountsWidenEveryLine_data()
{
    QTest::addColumn<bool>("decimo");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("first");
    // With employee 1 at 24,000,000.00, the vacation line grows from 130 to 138 columns: gross +3,
    // the third +2, net +3. INSS and IRRF show 0.00 in both rows.
    const QString start = QStringLiteral("000001 FUNCIONARIO 01                 MOTORISTA  30/06/2024 ");
    // Gross, one third and net above 10 million: 13, 12 and 13 characters.
    QTest::newRow("ferias") << false << 138
                            << start + QStringLiteral(" 12 24,000,000.00 8,000,000.00       0.00        0.00       0.00 "
                                                      "32,000,000.00");
    // The 13th salary for 6 avos is half the salary, 12,000,000.00; only gross and net widen, by 3
    // each, so the line is 136 wide.
    QTest::newRow("13o") << true << 136
                         << start + QStringLiteral("  6 12,000,000.00") + QString(5, u' ') + QStringLiteral("      0.00")
                                + QString(5, u' ') + QStringLiteral("      0.00") + QString(16, u' ')
                                + QStringLiteral("12,000,000.00");
}

void TestProvisionRun::largeAmountsWidenEveryLine()
{
    QFETCH(bool, decimo);
    QFETCH(int, width);
    QFETCH(QString, first);
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    addStaff(db, 2);
    // Employee 2 keeps the fixture salary, which adds 1,200.00 of gross, or 600.00 of 13th, to the
    // grand total below.
    db.exec(QStringLiteral("UPDATE FOLFUNCI SET FP_SAT = 24000000 WHERE FP_COD = '000001'"));
    const QString path = tdb->baseDir() + QStringLiteral("/FOL_ANA.333");
    RunRequest r = request(QStringLiteral("ANA"), path);
    r.listing.ccTotals = true;
    r.options.kind = decimo ? Kind::Decimo : Kind::Ferias;
    const RunOutcome out = ProvisionRun(db).run(r);
    QVERIFY2(out.ok, qPrintable(out.error));

    // Splitting on CR LF leaves the control codes, the form feed and a trailing empty string as
    // entries of their own, and the loop skips them. Index 4 is the titles line and index 6 the
    // first employee.
    const QStringList lines = QString::fromLatin1(readFile(path)).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.size() > 10, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.at(6), first);
    // Every line but the control codes, the blank after a total and the
    // form feed is as wide, the closing rule included.
    int figureLines = 0;
    const QString titles = lines.at(4);
    for (const QString& l : lines) {
        if (l.isEmpty() || l == u"\x1b\x0f" || l == u" " || l == u"\f")
            continue;
        QCOMPARE(l.size(), width);
        // Only employee lines, which start with a digit, and total lines carry figures; header and
        // rule lines only have their width checked.
        if (!l.at(0).isDigit() && !l.contains(QStringLiteral("TOTAL")))
            continue;
        // Each figure ends under the end of its title.
        ++figureLines;
        for (const char* title : {"AVOS", "VALOR BRUT", "INSS", "IRRF", "LIQUIDO"}) {
            const qsizetype end = titles.indexOf(QString::fromLatin1(title)) + qsizetype(qstrlen(title));
            // Totals print no avos, so that column is not checked on them.
            if (qstrcmp(title, "AVOS") == 0 && l.contains(QStringLiteral("TOTAL")))
                continue;
            // The figure's last digit must sit under the title's last column, with a blank or the
            // line end after it. That holds only if the titles line widened along with the
            // figures.
            QVERIFY2(l.at(end - 1).isDigit() && (end == l.size() || l.at(end) == u' '), qPrintable(l));
        }
    }
    QCOMPARE(figureLines, 5);   // two employees, two cost centres, the grand total
    const qsizetype grandAt = lines.indexOf(QRegularExpression(QStringLiteral("      TOTAL DOS .*")));
    QVERIFY(grandAt > 0);
    const QString grand = lines.at(grandAt);
    // The grand gross starts at column 64 and is 13 wide: 24,000,000.00 + 1,200.00 =
    // 24,001,200.00, or 12,000,000.00 + 600.00 = 12,000,600.00 for the 13th.
    QCOMPARE(grand.mid(64, 13), decimo ? QStringLiteral("12,000,600.00") : QStringLiteral("24,001,200.00"));
}

void TestProvisionRun::withoutHeaderNoPageBreaks()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    addStaff(db, 70);
    const QString path = tdb->baseDir() + QStringLiteral("/FOL_ANA.333");
    RunRequest r = request(QStringLiteral("ANA"), path);
    // With no header the file has no control-codes line and no page breaks, even though 70
    // employees are more than fit on page 1 in listingBytes.
    r.listing.header = false;
    r.listing.grandTotal = false;
    // The 13th for 6 avos on the fixture salary is 1,200.00 × 6 / 12 = 600.00, shown as both gross
    // and net.
    r.options.kind = Kind::Decimo;
    const RunOutcome out = ProvisionRun(db).run(r);
    QVERIFY2(out.ok, qPrintable(out.error));
    // Splitting on LF keeps the CR at the end of each line.
    const QList<QByteArray> lines = readFile(path).split('\n');
    QCOMPARE(lines.size(), 72);   // 70 employees, the form feed, nothing after the last line end
    // 13th salary: gross, five blanks, INSS, five blanks, IRRF, sixteen blanks, net.
    QCOMPARE(lines.at(0), QByteArray("000001 FUNCIONARIO 01                 MOTORISTA  30/06/2024   6 ")
                              + "    600.00" + QByteArray(5, ' ') + "      0.00" + QByteArray(5, ' ') + "      0.00"
                              + QByteArray(16, ' ') + "    600.00\r");
    // The single form feed is the last line, and count('\f') confirms there is none anywhere else.
    QCOMPARE(lines.at(70), QByteArray("\f\r"));
    QCOMPARE(readFile(path).count('\f'), 1);
}

void TestProvisionRun::failedInsertionLeavesNoRows()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    addStaff(db, 60);
    // No path is given, so these runs only write rows; ANA and BIA get 60 each.
    QVERIFY(ProvisionRun(db).run(request(QStringLiteral("ANA"))).ok);
    QVERIFY(ProvisionRun(db).run(request(QStringLiteral("BIA"))).ok);
    QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 60);

    // A row the table refuses, after more than one statement's worth of rows.
    db.execDdl(QStringLiteral("DROP TABLE FOLFERIAS_TEMP"));
    db.execDdl(QStringLiteral("CREATE TABLE FOLFERIAS_TEMP (FT_USU VARCHAR(10) NOT NULL, FT_COD CHAR(6) NOT NULL, "
                              "FT_CCU CHAR(7), FT_NOM VARCHAR(40) CHECK (FT_NOM <> 'FUNCIONARIO 57'), FT_FUN VARCHAR(20), "
                              "FT_ADM DATE, FT_AVO NUMBER(3,0), FT_VLR NUMBER(14,4), FT_FER NUMBER(14,4), "
                              "FT_ABO NUMBER(14,4), FT_INS NUMBER(14,4), FT_IRR NUMBER(14,4))"));
    // A row of another user, which the failed run must leave in place.
    db.exec(QStringLiteral("INSERT INTO FOLFERIAS_TEMP (FT_USU, FT_COD) VALUES ('BIA', '000001')"));
    const RunOutcome out = ProvisionRun(db).run(request(QStringLiteral("ANA")));
    QVERIFY(!out.ok);
    // The run rolls back as a whole: no transaction stays open, ANA has no rows, and BIA's single
    // row survives.
    QCOMPARE(out.error, QStringLiteral("Não foi possível gravar a provisão; nenhuma linha foi gravada."));
    QVERIFY(!db.inTransaction());
    QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 0);
    QCOMPARE(rowsOf(db, QStringLiteral("BIA")), 1);
}

void TestProvisionRun::usersKeepTheirOwnRows()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    rh::test::addProvisionCodes(db);
    // Eight employees put 000001–000004 in 1010000, so BIA's run bounded by ccTo 1010000 stores 4.
    addStaff(db, 8);
    QVERIFY(ProvisionRun(db).run(request(QStringLiteral("ANA"))).ok);
    QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 8);

    // Only PostgreSQL gets a second connection here; the other backends run the two users one
    // after the other.
    if (backend == u"postgresql") {
        // Two clerks at once: ANA's rows are still being written when BIA
        // runs the whole provision on another connection.
        std::unique_ptr<Database> other = tdb->openAnother();
        QVERIFY(other);
        ProvisionStore ana(db);
        const Selection sel = ana.select(QStringLiteral("001"), {}, {}, Order::CcNome, d("30/06/2025"), false);
        // The transaction keeps ANA's delete and her three new rows uncommitted while BIA's whole
        // run completes on the other connection.
        Transaction t(db);
        ana.clearRows(QStringLiteral("ANA"));
        QList<TempRow> rows;
        for (const EmployeeInput& e : sel.employees.mid(0, 3))
            rows << TempRow{&e, 1, {}};
        ana.insertRows(QStringLiteral("ANA"), rows);
        RunRequest r = request(QStringLiteral("BIA"));
        r.ccTo = QStringLiteral("1010000");
        const RunOutcome out = ProvisionRun(*other).run(r);
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(rowsOf(*other, QStringLiteral("BIA")), 4);
        QCOMPARE(rowsOf(*other, QStringLiteral("ANA")), 8);   // ANA's last run, until she commits
        t.commit();
        // After the commit, the other connection sees ANA's three new rows in place of her eight.
        QCOMPARE(rowsOf(*other, QStringLiteral("ANA")), 3);
        QCOMPARE(rowsOf(db, QStringLiteral("BIA")), 4);
    } else {
        RunRequest r = request(QStringLiteral("BIA"));
        r.ccTo = QStringLiteral("1010000");
        QVERIFY(ProvisionRun(db).run(r).ok);
        QCOMPARE(rowsOf(db, QStringLiteral("BIA")), 4);
        QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 8);
    }
    // A new run by ANA replaces her rows again, and BIA's four stay.
    QVERIFY(ProvisionRun(db).run(request(QStringLiteral("ANA"))).ok);
    QCOMPARE(rowsOf(db, QStringLiteral("ANA")), 8);
    QCOMPARE(rowsOf(db, QStringLiteral("BIA")), 4);
}

void TestProvisionRun::demoDatabase()
{
    // The demo database gives a provision with everything in it: taxes,
    // allowances where the company pays them, zeros for the hourly staff of
    // a cost centre without monthly hours, leaves deducted.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    demo::DemoOptions options;
    options.candidates = 0;
    const demo::DemoResult made = demo::createDemoDatabase(file, options);
    QVERIFY2(made.ok, qPrintable(made.error));
    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = file;
    auto db = Database::open(settings, dir.path());
    QVERIFY(db);
    const QDate reference = demo::referenceDate();

    ProvisionStore store(*db);
    const TaxTable t = store.taxTable(reference);
    // The demo's current table has a fifth INSS limit, while the 2020 table has only three, so its
    // fourth limit is zero; no table is in force at the end of 2018.
    QCOMPARE(t.inssLimit[4], Money::fromString(QStringLiteral("8157.41")));
    QCOMPARE(t.irrfRate[4], Money::fromString(QStringLiteral("27.5")));
    const TaxTable old = store.taxTable(QDate(2020, 6, 30));
    QCOMPARE(old.inssLimit[2], Money::fromString(QStringLiteral("5839.45")));
    QCOMPARE(old.inssLimit[3], Money());
    QVERIFY(store.taxTable(QDate(2018, 12, 31)).inssRate[0].isZero());
    // The allowance parameter is "S" for company 001 and empty for 002, and the last run below
    // takes its allowance option from it.
    QCOMPARE(store.allowanceParameter(QStringLiteral("001")), QStringLiteral("S"));
    QCOMPARE(store.allowanceParameter(QStringLiteral("002")), QString());

    RunRequest r = request(QStringLiteral("ADMIN"));
    r.options.reference = reference;
    r.options.allowance = true;
    RunOutcome out = ProvisionRun(*db).run(r);
    QVERIFY2(out.ok, qPrintable(out.error));
    QVERIFY(out.stored > 50);
    // Counts ADMIN's rows that match an extra SQL condition. It is reused after the company 002
    // run, which replaces ADMIN's rows.
    auto count = [&db](const char* where) {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFERIAS_TEMP WHERE FT_USU = 'ADMIN' AND ")
                          + QString::fromLatin1(where))
            .toInt();
    };
    QVERIFY(count("FT_INS > 0") > 0);
    QVERIFY(count("FT_IRR > 0") > 0);
    QVERIFY(count("FT_ABO > 0") > 0);
    // Zero gross values occur in cost centre 2020000 and nowhere else.
    QVERIFY(count("FT_VLR = 0 AND FT_CCU = '2020000'") > 0);
    QCOMPARE(count("FT_VLR = 0 AND FT_CCU <> '2020000'"), 0);
    QVERIFY(count("FT_AVO > 12") > 0);

    // Leave events shorten someone's avos.
    RunRequest without = r;
    // The same request with leave deduction turned off, stored under another user so both sets of
    // rows can be joined by employee code.
    without.options.deductLeaves = false;
    without.usuario = QStringLiteral("SEMAFAST");
    QVERIFY(ProvisionRun(*db).run(without).ok);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFERIAS_TEMP a JOIN FOLFERIAS_TEMP b "
                                      "ON b.FT_COD = a.FT_COD AND b.FT_USU = 'SEMAFAST' "
                                      "WHERE a.FT_USU = 'ADMIN' AND a.FT_AVO < b.FT_AVO"))
                .toInt()
            > 0);

    // Company 002 pays no allowance.
    r.empresa = QStringLiteral("002");
    // With an empty parameter, the allowance is switched off for company 002.
    r.options.allowance = !store.allowanceParameter(r.empresa).isEmpty();
    QVERIFY(ProvisionRun(*db).run(r).ok);
    QCOMPARE(count("FT_ABO <> 0"), 0);
}

QTEST_MAIN(TestProvisionRun)
#include "test_provision_run.moc"
