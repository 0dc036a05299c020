// Ranges typed in two fields: a final bound before the initial one is
// refused with its kind's message; blank bounds and equal bounds are ranges.
#include "core/range_check.h"

#include <QtTest>

using namespace rh;

class TestRangeCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void dates();
    void messages();
};

void TestRangeCheck::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("reversed");
    const int reg = int(RangeKind::Registration), cc = int(RangeKind::CostCentre), name = int(RangeKind::Name);
    QTest::newRow("registration reversed") << reg << "000200" << "000100" << true;
    QTest::newRow("registration equal") << reg << "000100" << "000100" << false;
    QTest::newRow("final blank") << reg << "000200" << "  " << false;
    QTest::newRow("initial blank") << reg << "" << "000100" << false;
    QTest::newRow("cost centre reversed") << cc << "2010000" << "1010000" << true;
    QTest::newRow("cost centre in order") << cc << "1010000" << "2010000" << false;
    // The final name takes every name it begins: MAR to MAR is a range.
    QTest::newRow("same name") << name << "MAR" << "MAR" << false;
    QTest::newRow("names continuing the final") << name << "MARIA" << "MAR" << false;
    QTest::newRow("names reversed") << name << "SILVA" << "ABREU" << true;
}

void TestRangeCheck::texts()
{
    QFETCH(int, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, reversed);
    QCOMPARE(isReversed(from, to, RangeKind(kind)), reversed);
}

void TestRangeCheck::dates()
{
    QVERIFY(isReversed(QDate(2025, 6, 30), QDate(2025, 6, 1)));
    QVERIFY(!isReversed(QDate(2025, 6, 1), QDate(2025, 6, 1)));
    QVERIFY(!isReversed(QDate(2025, 6, 30), QDate()));
}

void TestRangeCheck::messages()
{
    QCOMPARE(reversedRangeMessage(RangeKind::Date), QStringLiteral("Data final anterior à inicial"));
    QCOMPARE(reversedRangeMessage(RangeKind::CostCentre), QStringLiteral("Centro de custo final menor que o inicial"));
}

QTEST_GUILESS_MAIN(TestRangeCheck)
#include "test_range_check.moc"
