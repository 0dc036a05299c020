/*
 * Tests the provision arithmetic with no database. vacationAvos counts whole months from the month
 * after a base date and hands back the counting window. leaveDays and deductLeaves take months
 * spent on leave off that count, and applyKinds keeps the overdue or proportional part. compute
 * turns pay per basis and the INSS and IRRF brackets into a Result, and ProvisionLines formats it
 * into fixed-width lines. Table-driven slots pair a _data function of named rows with a slot that
 * fetches each row and compares.
 */
#include "reports/provision/provision_calc.h"
#include "reports/provision/provision_lines.h"

#include <QtTest>

using namespace rh;
using namespace rh::provision;

// These declarations let Money and event lists be used as QTest data columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(rh::Money)
Q_DECLARE_METATYPE(QList<rh::provision::LeaveEvent>)

namespace QTest {
template <>
char* toString(const rh::Money& m)
{
    // QTest frees the returned string with delete[], so it is copied with qstrdup. Failing Money
    // comparisons then print both values.
    return qstrdup(m.toString().toLatin1().constData());
}
}  // namespace QTest

namespace {

QDate d(const char* text)
{
    // Text that does not match dd/MM/yyyy gives an invalid QDate, which would make a row fail
    // rather than crash.
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

Money m(const char* text)
{
    return Money::fromString(QString::fromLatin1(text));
}

// The 2025 tables of the demo database.
TaxTable table2025()
{
    TaxTable t;
    // The INSS ceiling is the fourth limit, 8157.41. The fifth slot is empty in every bracket
    // list.
    t.inssLimit = {m("1518.00"), m("2793.88"), m("4190.83"), m("8157.41"), Money()};
    t.inssRate = {m("7.50"), m("9.00"), m("12.00"), m("14.00"), Money()};
    // The last IRRF limit is set far above any test salary, so bracket 4 takes every higher base.
    t.irrfLimit = {m("2826.65"), m("3751.05"), m("4664.68"), m("9999999.99"), Money()};
    t.irrfRate = {m("7.50"), m("15.00"), m("22.50"), m("27.50"), Money()};
    t.irrfDeduction = {m("182.16"), m("394.16"), m("675.49"), m("908.73"), Money()};
    t.dependantDeduction = m("189.59");
    t.exemptionLimit = m("2428.80");
    return t;
}

// Builds a fixed monthly employee. The code, name and job title feed the detail-line expectations
// further down.
EmployeeInput monthly(const char* salary, const char* admission)
{
    EmployeeInput e;
    e.code = QStringLiteral("001817");
    e.name = QStringLiteral("JOSE DA SILVA");
    e.costCentre = QStringLiteral("1010000");
    e.jobTitle = QStringLiteral("MOTORISTA");
    e.admission = d(admission);
    e.payBasis = Monthly;
    e.salary = m(salary);
    return e;
}

}  // namespace

class TestProvisionCalc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void avos_data();
    void avos();
    void kinds_data();
    void kinds();
    void decimo_data();
    void decimo();
    void leaves_data();
    void leaves();
    void elevenLeavePeriodsAllCount();
    void awayTheWholeTimeIsSkipped();
    void pay_data();
    void pay();
    void inssBrackets_data();
    void inssBrackets();
    void irrfBrackets_data();
    void irrfBrackets();
    void fullComputation_data();
    void fullComputation();
    void fortyAvosListsNoAmounts();
    void missingTaxTableGivesZeros();
    void hourlyWithoutHoursGivesZeros();
    void detailLines();
};

void TestProvisionCalc::avos_data()
{
    // The window starts one month after base. Each later step adds one month to the previous step,
    // not to base, so a day clamped at month end stays clamped. The count is the number of steps
    // on or before the reference, and windowEnd is the first step after it. For example, base
    // 15/01 with reference 15/07 counts 15/02 to 15/07, which is 6, and ends at 15/08.
    QTest::addColumn<QDate>("base");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<int>("avos");
    QTest::addColumn<QDate>("windowEnd");
    QTest::newRow("sixth month not complete") << d("15/01/2025") << d("14/07/2025") << 5 << d("15/07/2025");
    QTest::newRow("sixth month complete") << d("15/01/2025") << d("15/07/2025") << 6 << d("15/08/2025");
    QTest::newRow("31/01 counts on 28/02") << d("31/01/2025") << d("28/02/2025") << 1 << d("28/03/2025");
    QTest::newRow("31/01 not yet on 27/02") << d("31/01/2025") << d("27/02/2025") << 0 << d("28/02/2025");
    // Each step starts from the previous one: the 28th from then on.
    QTest::newRow("31/01 then the 28th") << d("31/01/2025") << d("28/03/2025") << 2 << d("28/04/2025");
    QTest::newRow("31/01 leap year 29/02") << d("31/01/2024") << d("29/02/2024") << 1 << d("29/03/2024");
    QTest::newRow("31/01 leap year then 29th") << d("31/01/2024") << d("29/05/2024") << 4 << d("29/06/2024");
    // The first step, 10/07, already lies after the reference, so the count is 0 and the window
    // ends where it starts.
    QTest::newRow("reference before first month") << d("10/06/2025") << d("30/06/2025") << 0 << d("10/07/2025");
    // The steps run from 01/08/2022 to 01/06/2025, which is 35. The 36th step falls on 01/07/2025,
    // after the reference.
    QTest::newRow("three years") << d("01/07/2022") << d("30/06/2025") << 35 << d("01/07/2025");
}

void TestProvisionCalc::avos()
{
    QFETCH(QDate, base);
    QFETCH(QDate, reference);
    QDate start, end;
    QTEST(vacationAvos(base, reference, &start, &end), "avos");
    // The start is always base plus one month, even when that month clamps the day, so 31/01/2025
    // starts on 28/02/2025.
    QCOMPARE(start, base.addMonths(1));
    QTEST(end, "windowEnd");
}

void TestProvisionCalc::kinds_data()
{
    // These rows pin applyKinds at the 12 and 24 boundaries. Overdue avos count only from 12 on:
    // 12 to 24 give 12 and 25 to 30 give 24. Proportional keeps what is left over beyond whole
    // years, which is 0 at 12 and 24. With both kinds set, the count is unchanged.
    QTest::addColumn<int>("avos");
    QTest::addColumn<bool>("vencidas");
    QTest::addColumn<bool>("proporcionais");
    QTest::addColumn<int>("expected");
    QTest::newRow("overdue 11 skipped") << 11 << true << false << 0;
    QTest::newRow("overdue 12") << 12 << true << false << 12;
    QTest::newRow("overdue 13") << 13 << true << false << 12;
    QTest::newRow("overdue 24") << 24 << true << false << 12;
    QTest::newRow("overdue 25") << 25 << true << false << 24;
    QTest::newRow("overdue 30") << 30 << true << false << 24;
    QTest::newRow("proportional 30") << 30 << false << true << 6;
    QTest::newRow("proportional 24") << 24 << false << true << 0;
    QTest::newRow("proportional 12 skipped") << 12 << false << true << 0;
    QTest::newRow("proportional 7") << 7 << false << true << 7;
    QTest::newRow("both 40") << 40 << true << true << 40;
}

void TestProvisionCalc::kinds()
{
    QFETCH(int, avos);
    QFETCH(bool, vencidas);
    QFETCH(bool, proporcionais);
    QTEST(applyKinds(avos, vencidas, proporcionais), "expected");
}

void TestProvisionCalc::decimo_data()
{
    // The reference is 20/12/2003. An admission in an earlier year counts all 12 months. In the
    // same year, the admission month counts only when the admission falls on or before the 15th.
    // So 10/03 counts March to December (10), while 16/03 drops March (9).
    QTest::addColumn<QDate>("admission");
    QTest::addColumn<int>("avos");
    QTest::newRow("earlier year") << d("05/08/2002") << 12;
    QTest::newRow("10/03 same year") << d("10/03/2003") << 10;
    QTest::newRow("15/03 keeps the month") << d("15/03/2003") << 10;
    QTest::newRow("16/03 loses the month") << d("16/03/2003") << 9;
    QTest::newRow("same month by the 15th") << d("15/12/2003") << 1;
    QTest::newRow("16/12 nothing") << d("16/12/2003") << 0;
}

void TestProvisionCalc::decimo()
{
    QFETCH(QDate, admission);
    QFETCH(int, avos);
    const QDate reference = d("20/12/2003");
    QCOMPARE(decimoAvos(admission, reference), avos);
    Options o;
    o.reference = reference;
    o.kind = Kind::Decimo;
    EmployeeInput e = monthly("1200.00", "01/01/2000");
    e.admission = admission;
    // An empty TaxTable gives zero taxes. The gross is then salary / 12 per avo: 1200.00 / 12 =
    // 100.00, times the avos.
    const Result r = compute(e, o, TaxTable());
    // Zero avos gives a Skipped result with no amounts, so the gross is only compared when avos >
    // 0.
    QCOMPARE(r.status, avos > 0 ? Result::Computed : Result::Skipped);
    if (avos > 0)
        QCOMPARE(r.amounts.gross, m("100.00") * avos);
}

void TestProvisionCalc::leaves_data()
{
    // A leave takes off its days divided by 30, rounded down, in whole months. A leave still open
    // runs to the window end. A return with no start counts from the window start, and a leave
    // begun before the window is clipped to it.
    QTest::addColumn<QList<LeaveEvent>>("events");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("avos");
    // Admitted 01/01/2025, reference 30/06/2025: 5 avos, window 01/02 to 01/07.
    QTest::newRow("none") << QList<LeaveEvent>{} << 0 << 5;
    // 10/02 to 12/04 is 61 days, which is 2 months off the 5, leaving 3.
    QTest::newRow("10/02 to 12/04: 61 days, 2 avos")
        << QList<LeaveEvent>{{d("10/02/2025"), u'A'}, {d("12/04/2025"), u'R'}} << 61 << 3;
    // Open from 01/06 to the window end 01/07 is 30 days, which is 1 month off, leaving 4.
    QTest::newRow("still open counts up to L") << QList<LeaveEvent>{{d("01/06/2025"), u'A'}} << 30 << 4;
    QTest::newRow("old return loses nothing") << QList<LeaveEvent>{{d("10/01/2024"), u'R'}} << 0 << 5;
    // Counted from the window start, 01/02 to 03/04 is 28 + 31 + 2 = 61 days.
    QTest::newRow("return without start counts from J")
        << QList<LeaveEvent>{{d("03/04/2025"), u'R'}} << 61 << 3;
    // Clipped to 01/02, the leave lasts 01/02 to 03/03, which is 30 days.
    QTest::newRow("leave begun before the window")
        << QList<LeaveEvent>{{d("01/12/2024"), u'A'}, {d("03/03/2025"), u'R'}} << 30 << 4;
    QTest::newRow("same-day leave and return") << QList<LeaveEvent>{{d("10/03/2025"), u'A'}, {d("10/03/2025"), u'R'}}
                                               << 0 << 5;
    QTest::newRow("other kinds ignored") << QList<LeaveEvent>{{d("10/02/2025"), u'X'}, {d("12/04/2025"), u'F'}} << 0
                                         << 5;
    // 01/02 to 01/03 is 28 days and 01/05 to 01/07 is 61 days. Together that is 89 days, still
    // only 2 months, leaving 3.
    QTest::newRow("return then a new open leave")
        << QList<LeaveEvent>{{d("01/03/2025"), u'R'}, {d("01/05/2025"), u'A'}} << 28 + 61 << 3;
}

void TestProvisionCalc::leaves()
{
    QFETCH(QList<LeaveEvent>, events);
    QDate start, end;
    const int n = vacationAvos(d("01/01/2025"), d("30/06/2025"), &start, &end);
    QCOMPARE(n, 5);
    QTEST(leaveDays(events, start, end), "days");

    EmployeeInput e = monthly("3000.00", "01/01/2025");
    e.leaves = events;
    Options o;
    o.reference = d("30/06/2025");
    // With reference 30/06/2025 the window is the one checked above. compute applies leaveDays and
    // deductLeaves itself.
    const Result r = compute(e, o, TaxTable());
    QCOMPARE(r.status, Result::Computed);
    QTEST(r.avos, "avos");
    // Switching deductLeaves off ignores every event and keeps the full 5 avos.
    o.deductLeaves = false;
    QCOMPARE(compute(e, o, TaxTable()).avos, 5);
}

void TestProvisionCalc::elevenLeavePeriodsAllCount()
{
    // 23 avos; eleven leaves of 30 days: 330 days, 11 months. Counting only
    // ten of them would leave 13.
    EmployeeInput e = monthly("3000.00", "01/01/2023");
    // The starts are two months apart from 01/03/2023, so the last leave runs from 01/11/2024 to
    // 01/12/2024. That is still inside the window ending 01/01/2025, and no two leaves overlap.
    for (int k = 0; k < 11; ++k) {
        const QDate start = d("01/03/2023").addMonths(2 * k);
        e.leaves << LeaveEvent{start, u'A'} << LeaveEvent{start.addDays(30), u'R'};
    }
    Options o;
    o.reference = d("31/12/2024");
    QDate start, end;
    QCOMPARE(vacationAvos(e.admission, o.reference, &start, &end), 23);
    QCOMPARE(leaveDays(e.leaves, start, end), 330);
    QCOMPARE(compute(e, o, TaxTable()).avos, 12);
}

void TestProvisionCalc::awayTheWholeTimeIsSkipped()
{
    EmployeeInput e = monthly("3000.00", "01/01/2025");
    // An event of type A with no return stays open up to the window end 01/07, so it covers 01/02
    // to 01/07.
    e.leaves = {{d("01/02/2025"), u'A'}};   // 150 days: 5 months for 5 avos
    Options o;
    o.reference = d("30/06/2025");
    // Leave eats all 5 avos, leaving 0, so compute skips the employee.
    QCOMPARE(compute(e, o, TaxTable()).status, Result::Skipped);
    QCOMPARE(deductLeaves(5, 149), 1);   // 4.9667 months: 4 taken off
    QCOMPARE(deductLeaves(5, 150), 0);
    QCOMPARE(deductLeaves(5, 0), 5);
}

void TestProvisionCalc::pay_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<Money>("salary");
    QTest::addColumn<Money>("hours");
    QTest::addColumn<Money>("twelfth");
    QTest::addColumn<Money>("daily");
    QTest::newRow("monthly 3000") << int(Monthly) << m("3000.00") << Money() << m("250.0000") << m("100.0000");
    // 4321 / 12 = 360.08333 rounds to 360.0833, and 4321 / 30 = 144.03333 rounds to 144.0333.
    QTest::newRow("monthly 4321") << int(Monthly) << m("4321.00") << Money() << m("360.0833") << m("144.0333");
    QTest::newRow("daily 71.45") << int(Daily) << m("71.45") << Money() << m("178.6250") << m("71.45");
    // 14.37 × 210 = 3017.70. Divided by 12 that is 251.475, and divided by 30 it is 100.59.
    QTest::newRow("hourly 14.37 x 210") << int(Hourly) << m("14.37") << m("210.00") << m("251.4750") << m("100.5900");
    // 200.50 x 8.07 = 1618.035; / 12 = 134.83625, a tie: to the even 2.
    QTest::newRow("hourly tie to even") << int(Hourly) << m("8.07") << m("200.50") << m("134.8362") << m("53.9345");
    // 200.50 x 8.19 / 12 = 136.84125: to the even 2 again, not up.
    QTest::newRow("hourly tie to even 2") << int(Hourly) << m("8.19") << m("200.50") << m("136.8412") << m("54.7365");
    // Hourly pay with no cost-centre hours has no month to divide, so both results are zero.
    QTest::newRow("hourly without hours") << int(Hourly) << m("14.37") << Money() << Money() << Money();
    // Any basis other than the three known ones yields zero pay, whatever the salary and hours.
    QTest::newRow("unknown basis") << 3 << m("3000.00") << m("220.00") << Money() << Money();
    QTest::newRow("empty basis") << -1 << m("3000.00") << Money() << Money() << Money();
}

void TestProvisionCalc::pay()
{
    QFETCH(int, basis);
    QFETCH(Money, salary);
    QFETCH(Money, hours);
    EmployeeInput e;
    e.payBasis = basis;
    e.salary = salary;
    e.costCentreHours = hours;
    QTEST(monthlyTwelfth(e), "twelfth");
    QTEST(dailyPay(e), "daily");
}

void TestProvisionCalc::inssBrackets_data()
{
    QTest::addColumn<Money>("base");
    QTest::addColumn<Money>("expected");
    // The whole base is taxed at the rate of the bracket it falls in, not step by step. A base
    // above the third limit is capped there, so 3500.00 pays 3000.00 × 11 %.
    QTest::newRow("above the ceiling") << m("3500.00") << m("330.00");
    QTest::newRow("bracket 1 includes its limit") << m("1000.00") << m("80.00");
    // 1500.00 falls in bracket 2, so the whole base pays 9 %: 135.00.
    QTest::newRow("bracket 2") << m("1500.00") << m("135.00");
    // 2000.01 × 11 % = 220.0011, which rounds to 220.00 cents.
    QTest::newRow("just above bracket 2") << m("2000.01") << m("220.00");
    QTest::newRow("at the ceiling") << m("3000.00") << m("330.00");
    // 934.5625 x 8 % = 74.765: cents to the even 6 (half up would give 74.77).
    QTest::newRow("cents tie to even") << m("934.5625") << m("74.76");
    // 934.6875 x 8 % = 74.775: cents to the even 8 (up).
    QTest::newRow("cents tie to even up") << m("934.6875") << m("74.78");
    // A zero base takes no bracket and pays nothing.
    QTest::newRow("zero base") << Money() << Money();
}

void TestProvisionCalc::inssBrackets()
{
    TaxTable t;
    t.inssLimit = {m("1000.00"), m("2000.00"), m("3000.00"), Money(), Money()};
    t.inssRate = {m("8.00"), m("9.00"), m("11.00"), Money(), Money()};
    QFETCH(Money, base);
    QTEST(inss(base, t), "expected");

    // Only bracket 1: a base above its limit pays nothing.
    TaxTable one;
    // The limits of brackets 2 to 5 stay zero here, leaving a table with a single bracket.
    one.inssLimit[0] = m("1000.00");
    one.inssRate[0] = m("8.00");
    QCOMPARE(inss(m("1500.00"), one), Money());
    QCOMPARE(inss(m("999.99"), one), m("80.00"));
}

void TestProvisionCalc::irrfBrackets_data()
{
    // Each dependant takes the dependant deduction off the base first. A base up to the exemption
    // limit, inclusive, pays nothing. Otherwise the tax is base × rate minus the bracket's
    // deduction, and a base above the last nonzero limit pays nothing.
    QTest::addColumn<Money>("base");
    QTest::addColumn<int>("dependants");
    QTest::addColumn<Money>("expected");
    QTest::newRow("at the exemption limit") << m("1000.00") << 0 << Money();
    // 1500.00 × 15 % − 150.00 = 75.00.
    QTest::newRow("bracket 1") << m("1500.00") << 0 << m("75.00");
    // 1600.00 − 100.00 leaves 1500.00, the same base as the row above.
    QTest::newRow("a dependant lowers the base") << m("1600.00") << 1 << m("75.00");
    // 1150.00 − 2 × 100.00 = 950.00, which falls below the 1000.00 limit.
    QTest::newRow("two dependants below the limit") << m("1150.00") << 2 << Money();
    // 2500.00 × 20 % − 250.00 = 250.00.
    QTest::newRow("bracket 2") << m("2500.00") << 0 << m("250.00");
    QTest::newRow("above the last limit") << m("3000.01") << 0 << Money();
    // 1001 x 15 % - 160 = -9.85: a negative result is kept.
    QTest::newRow("negative kept") << m("1001.00") << 0 << m("-9.8500");
}

void TestProvisionCalc::irrfBrackets()
{
    TaxTable t;
    t.exemptionLimit = m("1000.00");
    t.dependantDeduction = m("100.00");
    t.irrfLimit = {m("2000.00"), m("3000.00"), Money(), Money(), Money()};
    t.irrfRate = {m("15.00"), m("20.00"), Money(), Money(), Money()};
    t.irrfDeduction = {m("150.00"), m("250.00"), Money(), Money(), Money()};
    QFETCH(Money, base);
    QFETCH(int, dependants);
    // Only this row raises the bracket-1 deduction to 160.00, so every other row keeps 150.00.
    if (QByteArray(QTest::currentDataTag()) == "negative kept")
        t.irrfDeduction[0] = m("160.00");
    QTEST(irrf(base, dependants, t), "expected");

    // Without an exemption limit bracket 1 never applies.
    t.exemptionLimit = Money();
    QCOMPARE(irrf(m("1500.00"), 0, t), Money());
}

void TestProvisionCalc::fullComputation_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<Money>("salary");
    QTest::addColumn<Money>("hours");
    QTest::addColumn<int>("dependants");
    QTest::addColumn<bool>("allowance");
    QTest::addColumn<bool>("decimo");
    QTest::addColumn<QDate>("admission");
    QTest::addColumn<int>("avos");
    // Gross is the twelfth times the avos, and third is gross / 3. The allowance is 10 × the daily
    // pay. INSS taxes gross + third + allowance at one bracket rate. IRRF taxes that sum less INSS
    // and dependants. Net is the sum less both taxes.
    QTest::addColumn<QList<Money>>("amounts");   // G, O, A, INSS, IRRF, net
    // Reference 30/06/2025, tables of May 2025. Worked out independently
    // with decimal arithmetic, half to even at each step.
    QTest::newRow("monthly 3000, allowance") << int(Monthly) << m("3000.00") << Money() << 0 << true << false
                                             << d("30/06/2024") << 12
                                             << QList<Money>{m("3000.00"), m("1000.00"), m("1000.00"), m("700.00"),
                                                             m("292.01"), m("4007.99")};
    // Gross + third is 4000.00, in bracket 3, so INSS is 12 % = 480.00. The IRRF base 3520.00 is
    // in bracket 2, giving 528.00 − 394.16 = 133.84. With the allowance, 5000.00 is taxed at 14 %
    // = 700.00. The IRRF base 4300.00 then gives 22.5 % = 967.50 − 675.49 = 292.01.
    QTest::newRow("monthly 3000, no allowance") << int(Monthly) << m("3000.00") << Money() << 0 << false << false
                                                << d("30/06/2024") << 12
                                                << QList<Money>{m("3000.00"), m("1000.00"), Money(), m("480.00"),
                                                                m("133.84"), m("3386.16")};
    // The gross is built from the rounded twelfth, 360.0833 × 12 = 4320.9996, not from 4321.00.
    // The allowance is 144.0333 × 10.
    QTest::newRow("monthly 4321, two dependants") << int(Monthly) << m("4321.00") << Money() << 2 << true << false
                                                  << d("30/06/2024") << 12
                                                  << QList<Money>{m("4320.9996"), m("1440.3332"), m("1440.3330"),
                                                                  m("1008.23"), m("690.19"), m("5503.2458")};
    QTest::newRow("monthly 4321, 7 avos") << int(Monthly) << m("4321.00") << Money() << 0 << false << false
                                          << d("30/11/2024") << 7
                                          << QList<Money>{m("2520.5831"), m("840.1944"), Money(), m("403.29"),
                                                          m("49.46"), m("2908.0275")};
    // The month is 14.37 × 210 = 3017.70. The twelfth is 251.475 and 9 avos give 2263.275. The
    // allowance is 100.59 × 10 = 1005.90.
    QTest::newRow("hourly, one dependant") << int(Hourly) << m("14.37") << m("210.00") << 1 << true << false
                                           << d("30/09/2024") << 9
                                           << QList<Money>{m("2263.2750"), m("754.4250"), m("1005.9000"), m("482.83"),
                                                           m("108.52"), m("3432.2500")};
    // The daily salary is the daily pay itself, so the allowance is 71.45 × 10 = 714.50. The
    // twelfth is 178.625, and 5 avos give 893.125.
    QTest::newRow("daily") << int(Daily) << m("71.45") << Money() << 0 << true << false << d("30/01/2025") << 5
                           << QList<Money>{m("893.1250"), m("297.7083"), m("714.5000"), m("171.48"), Money(),
                                           m("1733.8533")};
    // The 13th salary counts March to June, which is 4 avos with no third or allowance: 360.0833 ×
    // 4 = 1440.3332. This falls in INSS bracket 1 at 7.5 % = 108.02499…, which rounds to 108.02.
    QTest::newRow("13th salary") << int(Monthly) << m("4321.00") << Money() << 1 << true << true << d("10/03/2025")
                                 << 4
                                 << QList<Money>{m("1440.3332"), Money(), Money(), m("108.02"), Money(),
                                                 m("1332.3132")};
}

void TestProvisionCalc::fullComputation()
{
    QFETCH(int, basis);
    QFETCH(Money, salary);
    QFETCH(Money, hours);
    QFETCH(int, dependants);
    QFETCH(bool, allowance);
    QFETCH(bool, decimo);
    QFETCH(QDate, admission);
    QFETCH(QList<Money>, amounts);
    // The name and code are left empty because only the amounts are compared.
    EmployeeInput e;
    e.payBasis = basis;
    e.salary = salary;
    e.costCentreHours = hours;
    e.dependants = dependants;
    e.admission = admission;
    Options o;
    o.reference = d("30/06/2025");
    o.allowance = allowance;
    o.kind = decimo ? Kind::Decimo : Kind::Ferias;
    const Result r = compute(e, o, table2025());
    QCOMPARE(r.status, Result::Computed);
    QTEST(r.avos, "avos");
    QCOMPARE(r.amounts.gross, amounts.at(0));
    QCOMPARE(r.amounts.third, amounts.at(1));
    QCOMPARE(r.amounts.allowance, amounts.at(2));
    QCOMPARE(r.amounts.inss, amounts.at(3));
    QCOMPARE(r.amounts.irrf, amounts.at(4));
    QCOMPARE(r.amounts.net(), amounts.at(5));
}

void TestProvisionCalc::fortyAvosListsNoAmounts()
{
    Options o;
    o.reference = d("30/06/2025");
    // Admitted 28/02/2022, the steps from 28/03/2022 through 28/06/2025 give 40 avos.
    const EmployeeInput e = monthly("3000.00", "28/02/2022");   // 40 avos
    const Result r = compute(e, o, table2025());
    // AvosOnly carries the count but no amounts. Its detail line stops after the avos and a space.
    QCOMPARE(r.status, Result::AvosOnly);
    QCOMPARE(r.avos, 40);
    const QString line = ProvisionLines::detailLine(e, r, Kind::Ferias);
    QCOMPARE(line, QStringLiteral("001817 JOSE DA SILVA                  MOTORISTA  28/02/2022  40 "));
    // 32 avos still compute.
    QCOMPARE(compute(monthly("3000.00", "30/10/2022"), o, table2025()).status, Result::Computed);
}

void TestProvisionCalc::missingTaxTableGivesZeros()
{
    Options o;
    o.reference = d("30/06/2025");
    // Admitted a year before the reference, the employee gets 12 avos, so the gross equals the
    // 9000.00 salary while both taxes stay zero.
    const Result r = compute(monthly("9000.00", "30/06/2024"), o, TaxTable());
    QCOMPARE(r.status, Result::Computed);
    QCOMPARE(r.amounts.gross, m("9000.00"));
    QCOMPARE(r.amounts.inss, Money());
    QCOMPARE(r.amounts.irrf, Money());
}

void TestProvisionCalc::hourlyWithoutHoursGivesZeros()
{
    // Switching the basis to hourly with costCentreHours unset leaves the employee with no monthly
    // pay.
    EmployeeInput e = monthly("14.37", "30/06/2024");
    e.payBasis = Hourly;
    Options o;
    o.reference = d("30/06/2025");
    o.allowance = true;
    const Result r = compute(e, o, table2025());
    QCOMPARE(r.status, Result::Computed);
    QCOMPARE(r.avos, 12);
    QCOMPARE(r.amounts.net(), Money());
    // The amount columns start at character 64, and each prints zero.
    QCOMPARE(ProvisionLines::detailLine(e, r, Kind::Ferias).mid(64),
             QStringLiteral("      0.00       0.00       0.00        0.00       0.00       0.00"));
}

void TestProvisionCalc::detailLines()
{
    // The 4321.00 monthly row from above, with allowance and two dependants, gives the amounts
    // checked here.
    EmployeeInput e = monthly("4321.00", "30/06/2024");
    e.name = QStringLiteral("MARIA APARECIDA DOS SANTOS FERREIRA LIMA");
    e.jobTitle = QStringLiteral("MOTORISTA RODOVIÁRIO");
    Options o;
    o.reference = d("30/06/2025");
    o.allowance = true;
    o.kind = Kind::Ferias;
    e.dependants = 2;
    const Result r = compute(e, o, table2025());
    const QString ferias = ProvisionLines::detailLine(e, r, Kind::Ferias);
    // The line is always 130 characters. The name is cut to 30 characters and the job title to 10.
    // Amounts are rounded to cents with thousands separators, so 4320.9996 prints as 4,321.00 and
    // 5503.2458 as 5,503.25.
    QCOMPARE(ferias.size(), 130);
    QCOMPARE(ferias, QStringLiteral("001817 MARIA APARECIDA DOS SANTOS FER MOTORISTA  30/06/2024  12 "
                                    "  4,321.00   1,440.33   1,440.33    1,008.23     690.19   5,503.25"));
    Amounts a;
    a.gross = m("123456.7891");
    a.inss = m("12.5");
    a.irrf = m("-3.25");
    // The 13th-salary layout leaves out the third and allowance columns. Net is 123456.7891 −
    // 12.50 + 3.25 = 123447.5391, which prints as 123,447.54.
    const QString decimo = ProvisionLines::grandTotal(a, Kind::Decimo);
    QCOMPARE(decimo.size(), 130);
    QCOMPARE(decimo, QStringLiteral("      TOTAL DOS CENTRO DE CUSTO").leftJustified(64)
                         + QStringLiteral("123,456.79     ") + QStringLiteral("     12.50     ")
                         + QStringLiteral("     -3.25                ") + QStringLiteral("123,447.54"));
    // The cost-centre total puts the code after its label and pads the label to column 64.
    QCOMPARE(ProvisionLines::costCentreTotal(QStringLiteral("2010000"), a, Kind::Ferias).left(64),
             QStringLiteral("       TOTAL DO CENTRO DE CUSTO 2010000").leftJustified(64));
}

// No widget is created, so no application object is needed.
QTEST_APPLESS_MAIN(TestProvisionCalc)
#include "test_provision_calc.moc"
