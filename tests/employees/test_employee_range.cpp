// The one rule of the employee selections' order and range fields: which
// fields an order enables, what each bounds, and the upper bound of a name
// range. The report forms, the exports, the configurable report and the
// search dialog all read it from employees/employee_range.h.
#include "employees/employee_range.h"
#include "exports/selection/export_filter.h"
#include "reports/common/employee_order.h"
#include "reports/configurable/selection_store.h"

#include <QTest>

using namespace rh;

// Registers RangeOrder with Qt's metatype system so that it can be a QTest data column, as
// addColumn<RangeOrder>() and QFETCH(RangeOrder, …) need.
Q_DECLARE_METATYPE(rh::RangeOrder)

class TestEmployeeRange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameUpperBound_data();
    void nameUpperBound();
    void boundTakesInEveryNameBeginningWithIt();
    void bounds_data();
    void bounds();
    void reversed_data();
    void reversed();
    void everyOrderListReadsTheTable();
};

// Each row pairs what is typed in the upper name field with the bound it yields. Blank input gives
// no bound. Otherwise the trimmed text is padded with 'Z' or cut to 40 characters. For example,
// "SILVA" has 5 characters and gets 35 Z's.
void TestEmployeeRange::nameUpperBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bound");
    const QString z40(40, u'Z');
    QTest::newRow("vazio: sem limite") << QString() << QString();
    QTest::newRow("só brancos: sem limite") << QStringLiteral("   ") << QString();
    QTest::newRow("completa com Z até 40") << QStringLiteral("SILVA") << QStringLiteral("SILVA") + QString(35, u'Z');
    QTest::newRow("brancos em volta não contam") << QStringLiteral(" SILVA  ") << QStringLiteral("SILVA") + QString(35, u'Z');
    QTest::newRow("brancos no meio contam") << QStringLiteral("DA SILVA") << QStringLiteral("DA SILVA") + QString(32, u'Z');
    QTest::newRow("40 caracteres ficam") << QString(40, u'M') << QString(40, u'M');
    // 39 M's plus "ABC" is 42 characters, so only the first 40 are kept, and the "A" is the one
    // that stays.
    QTest::newRow("mais de 40 são cortados") << QString(39, u'M') + QStringLiteral("ABC") << QString(39, u'M') + u'A';
    QTest::newRow("uma letra") << QStringLiteral("Z") << z40;
}

void TestEmployeeRange::nameUpperBound()
{
    QFETCH(QString, typed);
    QFETCH(QString, bound);
    QCOMPARE(rh::nameUpperBound(typed), bound);
    // Any bound that is not empty is exactly kNameWidth wide, which these rows fix at 40.
    QVERIFY(bound.isEmpty() || bound.size() == kNameWidth);
}

// nameUpperBound("MAR") is "MAR" followed by 37 Z's. A name starting with "MAR" compares at most
// equal to it, because no letter or space sorts above 'Z'. "MAS" sorts above it because 'S' > 'R'
// at the third character.
void TestEmployeeRange::boundTakesInEveryNameBeginningWithIt()
{
    const QString bound = rh::nameUpperBound(QStringLiteral("MAR"));
    for (const char* inside : {"MAR", "MARIA DA SILVA", "MARCOS", "MARZ"})
        QVERIFY2(QString::fromLatin1(inside) <= bound, inside);
    for (const char* outside : {"MAS", "MAZ", "N"})
        QVERIFY2(QString::fromLatin1(outside) > bound, outside);
}

// Fields f1 … f12 each hold their own name as a value. This lets every bound show which field fed
// it.
void TestEmployeeRange::bounds_data()
{
    QTest::addColumn<RangeOrder>("order");
    QTest::addColumn<QStringList>("bounds");   // "column op value", in the form's order of fields

    // Every field filled: only those of the order count.
    QTest::newRow("registro") << RangeOrder::Registro << QStringList{"cod >= f1", "cod <= f2"};
    QTest::newRow("c/custo e registro")
        << RangeOrder::CcRegistro << QStringList{"cc >= f3", "cc <= f5", "cod >= f4", "cod <= f6"};
    QTest::newRow("c/custo e nome")
        << RangeOrder::CcNome << QStringList{"cc >= f3", "cc <= f5", "nome >= f7", "nome <= f8ZZZ"};
    // The name upper bound is really nameUpperBound("f8"). The test checks that value and then
    // writes it as "f8ZZZ" to keep these rows short.
    QTest::newRow("nome") << RangeOrder::Nome << QStringList{"nome >= f7", "nome <= f8ZZZ"};
    QTest::newRow("pis") << RangeOrder::Pis << QStringList{"pis >= f9", "pis <= f10"};
    QTest::newRow("c/custo e função")
        << RangeOrder::CcFuncao << QStringList{"cc >= f3", "cc <= f5", "funcao >= f11", "funcao <= f12"};
    QTest::newRow("sem faixas") << RangeOrder::Unranged << QStringList{};
}

void TestEmployeeRange::bounds()
{
    QFETCH(RangeOrder, order);
    QFETCH(QStringList, bounds);
    QStringList fields;
    // Each value is padded with blanks, so the expected "f1" rather than " f1 " shows that
    // rangeBounds trims what it reads.
    for (int i = 1; i <= 12; ++i)
        fields << QStringLiteral(" f%1 ").arg(i);
    // This is indexed by int(b.column), so it has to follow the order of RangeColumn's
    // enumerators. The Name check below depends on that.
    const char* columns[] = {"cod", "cc", "nome", "pis", "funcao"};
    QStringList got;
    for (const RangeBound& b : rangeBounds(order, fields)) {
        QString value = b.value;
        if (b.column == RangeColumn::Name && b.upper) {
            QCOMPARE(value, rh::nameUpperBound(QStringLiteral("f8")));
            value = QStringLiteral("f8ZZZ");
        }
        got << QStringLiteral("%1 %2 %3").arg(QLatin1String(columns[int(b.column)]), b.upper ? u"<=" : u">=", value);
    }
    QCOMPARE(got, bounds);

    // Blank fields bound nothing.
    QVERIFY(rangeBounds(order, QStringList(12, QStringLiteral("  "))).isEmpty());
    // The fields the order enables are those it bounds.
    QList<int> numbers;
    // Recovers the field number from each expected bound. For example, "nome <= f8ZZZ" → section 2
    // "f8ZZZ" → "f8" → mid(1) "8" → 8.
    for (const QString& b : bounds)
        numbers << b.section(u' ', 2).remove(QStringLiteral("ZZZ")).mid(1).toInt();
    // Checked both ways across all 12 fields: a field is enabled exactly when the order bounds
    // with it.
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(rangeFieldEnabled(order, n), numbers.contains(n));
}

// Each row fills only some fields and names the one reversedField should refuse, along with its
// RangeKind.
void TestEmployeeRange::reversed_data()
{
    QTest::addColumn<RangeOrder>("order");
    QTest::addColumn<QStringList>("fields");   // f1 … f12
    QTest::addColumn<int>("field");             // the final field refused, 0 for none
    QTest::addColumn<int>("kind");

    // Builds the 12 fields from 1-based numbers. Any number not given stays an empty string.
    const auto f = [](std::initializer_list<std::pair<int, const char*>> set) {
        QStringList out(12);
        for (const auto& [n, v] : set)
            out[n - 1] = QString::fromUtf8(v);
        return out;
    };
    QTest::newRow("registro invertido") << RangeOrder::Registro << f({{1, "000200"}, {2, "000100"}}) << 2
                                        << int(RangeKind::Registration);
    QTest::newRow("registro de outra ordem não conta") << RangeOrder::Nome << f({{1, "000200"}, {2, "000100"}}) << 0 << 0;
    // Both pairs are reversed here. The cost centre pair (f3/f5) is the one reported, so it is
    // checked before the registration pair (f4/f6).
    QTest::newRow("centro de custo antes do registro")
        << RangeOrder::CcRegistro << f({{3, "2020000"}, {5, "1010000"}, {4, "9"}, {6, "1"}}) << 5
        << int(RangeKind::CostCentre);
    QTest::newRow("registro no centro de custo") << RangeOrder::CcRegistro << f({{4, "000009"}, {6, "000001"}}) << 6
                                                  << int(RangeKind::Registration);
    // f8 "MAR" widens to "MAR" plus Z's, which is above "MARIA". The pair is therefore not
    // reversed, even though "MARIA" > "MAR" as typed.
    QTest::newRow("MAR a MAR é uma faixa") << RangeOrder::Nome << f({{7, "MARIA"}, {8, "MAR"}}) << 0 << 0;
    QTest::newRow("nome invertido") << RangeOrder::CcNome << f({{7, "SILVA"}, {8, "ABREU"}}) << 8 << int(RangeKind::Name);
    QTest::newRow("pis") << RangeOrder::Pis << f({{9, "2"}, {10, "1"}}) << 10 << int(RangeKind::Pis);
    QTest::newRow("função") << RangeOrder::CcFuncao << f({{11, "020"}, {12, "010"}}) << 12 << int(RangeKind::JobTitle);
    // A pair with one side blank has nothing to compare, so there is no refusal.
    QTest::newRow("um lado vazio") << RangeOrder::Registro << f({{2, "000001"}}) << 0 << 0;
}

void TestEmployeeRange::reversed()
{
    QFETCH(RangeOrder, order);
    QFETCH(QStringList, fields);
    QFETCH(int, field);
    QFETCH(int, kind);
    const auto r = reversedField(order, fields);
    // A row with field 0 expects no refusal at all. Any other row expects that field and kind.
    QCOMPARE(r.has_value(), field != 0);
    if (r) {
        QCOMPARE(r->field, field);
        QCOMPARE(int(r->kind), kind);
    }
}

// The same eight values are read under three orders. This shows that each order picks only its own
// fields out of the list.
void TestEmployeeRange::everyOrderListReadsTheTable()
{
    // The due-date and admissions forms (and rh-cli) lay f1 … f8 out this
    // way, and their range holds what the table gives.
    const QStringList f{"000001", "000009", "1010000", "000002", "2020000", "000008", "ANA", "MAR"};
    using reports::EmployeeOrder;
    // CcRegistro takes the registration range from f4/f6 and the cost centre range from f3/f5. It
    // ignores f1/f2 and the names.
    QCOMPARE(reports::rangeFromFields(EmployeeOrder::CcRegistro, f),
             (reports::EmployeeRange{"000002", "000008", "1010000", "2020000", {}, {}}));
    QCOMPARE(reports::rangeFromFields(EmployeeOrder::CcNome, f),
             (reports::EmployeeRange{{}, {}, "1010000", "2020000", "ANA", "MAR"}));
    // The Data order has no range fields, so every field is ignored.
    QCOMPARE(reports::rangeFromFields(EmployeeOrder::Data, f), reports::EmployeeRange{});

    // The exports enable the same fields for the same orders.
    for (int n = 1; n <= 8; ++n) {
        // Only fields 1 … 8 are compared, the ones the export form has.
        QCOMPARE(ExportFilter::fieldEnabled(ExportOrder::CCustoNome, n), rangeFieldEnabled(RangeOrder::CcNome, n));
        QCOMPARE(ExportFilter::fieldEnabled(ExportOrder::Nome, n), rangeFieldEnabled(RangeOrder::Nome, n));
    }
    ExportFilter e;
    e.order = ExportOrder::Nome;
    e.f7 = QStringLiteral("ANA");
    e.f8 = QStringLiteral("MAR");
    // f1 is filled but Nome does not enable it, so e.bounds() must match a field list that holds
    // only f7 and f8.
    e.f1 = QStringLiteral("000001");   // not of this order
    QCOMPARE(e.bounds(), rangeBounds(RangeOrder::Nome, {{}, {}, {}, {}, {}, {}, "ANA", "MAR"}));

    // The configurable report numbers its orders 1 … 6.
    QCOMPARE(configurable::rangeOrderOf(3), RangeOrder::CcNome);
    QCOMPARE(configurable::rangeOrderOf(6), RangeOrder::CcFuncao);
    // Numbers outside 1 … 6 do not fail. They map to Unranged.
    QCOMPARE(configurable::rangeOrderOf(0), RangeOrder::Unranged);
    QCOMPARE(configurable::rangeOrderOf(7), RangeOrder::Unranged);
}

// No widget is created in this test, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestEmployeeRange)
#include "test_employee_range.moc"
