// The configurable employee listing without a database: catalogue, attribute
// lines, ruler, expression lists and the reading of stored conditions.
#include "reports/configurable/attribute_catalogue.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/condition_parser.h"
#include "reports/configurable/expression.h"
#include "reports/configurable/listing_format.h"
#include "reports/configurable/qr_funcionario.h"

#include <QtTest>

using namespace rh;
using namespace rh::configurable;

// Each private slot is one QtTest case. A slot ending in _data fills the table of rows that the
// slot of the same name reads with QFETCH, once per row.
class TestConfigurableLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueShape();
    void attributeLines_data();
    void attributeLines();
    void licenceLinesAreSeparate();
    void rulerWithLongCaption();
    void attachAndConnectors();
    void valueFormats_data();
    void valueFormats();
    void grouping();
    void groupingOfAlternatives_data();
    void groupingOfAlternatives();
    void removeCondition_data();
    void removeCondition();
    void parseStoredConditions();
    void refusedConditions_data();
    void refusedConditions();
    void summaryLines();
    void largeFiguresWidenTheirFields();
};

// The descriptor puts the column left-justified in ten characters and a space, then type,
// three-digit width, decimals and alignment, each after one space, so FP_COD gives "FP_COD     C
// 006 0 C". Entries are checked by position, so reordering the catalogue breaks indexes 0, 45, 56
// and 72 here and 25 and 33 in licenceLinesAreSeparate.
void TestConfigurableLogic::catalogueShape()
{
    const auto& all = catalogue();
    QCOMPARE(all.size(), 73);
    QCOMPARE(descriptor(all.at(0)), QStringLiteral("FP_COD     C 006 0 C"));
    QCOMPARE(descriptor(all.at(56)), QStringLiteral("FP_SAT     N 012 2 D"));
    QCOMPARE(all.at(45).column, QStringLiteral("FP_SANGUE"));
    QVERIFY(all.at(45).coded);
    QCOMPARE(all.at(72).caption, QStringLiteral("HORÁRIO Carga Horár."));
    // These limits match the fixed fields of an attribute line, where the caption is padded to 21
    // characters and the column to 12, as the lines in attributeLines_data show.
    for (const Attribute& a : all) {
        QVERIFY2(a.caption.size() <= 20, qPrintable(a.caption));
        QVERIFY(a.column.size() <= 10);
    }
    // One column of each source is checked. parseStoredConditions shows the same split at work,
    // where an RF_ column sets usesVacation.
    QCOMPARE(sourceOf(QStringLiteral("RF_DIA")), Source::Vacation);
    QCOMPARE(sourceOf(QStringLiteral("H_ENT")), Source::WorkingHours);
    QCOMPARE(sourceOf(QStringLiteral("F_DE")), Source::Employee);
}

// Each row gives a catalogue column and its 46-character line: caption padded to 21, column to 12,
// type, width, " , ", decimals and alignment. Upper-casing the caption leaves accented letters as
// they are, hence "DESCRIçãO".
void TestConfigurableLogic::attributeLines_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("line");
    QTest::newRow("code") << "FP_COD" << QStringLiteral("Nº DE REGISTRO       FP_COD      C  006 , 0  C");
    QTest::newRow("accents keep case") << "F_DE" << QStringLiteral("DESCRIçãO DA FUNçãO  F_DE        C  020 , 0  E");
    QTest::newRow("money") << "FP_SAT" << QStringLiteral("SALáRIO ATUAL        FP_SAT      N  012 , 2  D");
}

void TestConfigurableLogic::attributeLines()
{
    QFETCH(QString, column);
    QFETCH(QString, line);
    // Every row names a catalogue column, so the found entry is dereferenced without a check.
    const AttributeLine a = AttributeLine::fromCatalogue(*findAttribute(column));
    QCOMPARE(a.text(), line);
    // 21 + 12 + 3 + 3 + 3 + 1 + 2 + 1 = 46 for every line, whatever the caption.
    QCOMPARE(a.text().size(), 46);
    // Parsing the text must give back the column and rebuild the identical text.
    const AttributeLine back = AttributeLine::parse(line);
    QCOMPARE(back.column, column);
    QCOMPARE(back.text(), line);
}

void TestConfigurableLogic::licenceLinesAreSeparate()
{
    const auto& all = catalogue();
    // Two entries share the caption HABILITAçãO, so parse has to tell them apart by column and not
    // by caption.
    QCOMPARE(all.at(25).caption, all.at(33).caption);
    const QStringList lines{AttributeLine::fromCatalogue(all.at(25)).text(), AttributeLine::fromCatalogue(all.at(33)).text()};
    QCOMPARE(AttributeLine::parse(lines.at(0)).column, QStringLiteral("FP_HAB"));
    QCOMPARE(AttributeLine::parse(lines.at(1)).column, QStringLiteral("FP_D23"));
    // Each ruler field is the printed width plus one character, a bar in regua2 and a space in
    // regua1. The text field is 20 wide. The date is 10 wide, but its 11-letter caption widens it
    // to 11, so "dd/mm/yyyy" gets a trailing space before the bar.
    const Ruler r = Ruler::build(lines);
    QCOMPARE(r.regua1, QStringLiteral("HABILITAçãO          HABILITAçãO "));
    QCOMPARE(r.regua2, QStringLiteral("xxxxxxxxxxxxxxxxxxxx|dd/mm/yyyy |"));
}

void TestConfigurableLogic::rulerWithLongCaption()
{
    // "Sangue" is 3 wide but its caption takes 6; money gets ".xx".
    const QStringList lines{AttributeLine::fromCatalogue(*findAttribute(QStringLiteral("FP_SANGUE"))).text(), QString(),
                            AttributeLine::fromCatalogue(*findAttribute(QStringLiteral("FP_SAT"))).text()};
    // The empty middle line adds no field, so the ruler has two. In these cases the printed width
    // is the larger of the caption length and the field width, with decimals adding a point and
    // their digits. SANGUE gives max(6, 3) = 6. FP_SAT gives 12 + 1 + 2 = 15 against a 13-letter
    // caption, which regua1 pads with two spaces and the separator space.
    const Ruler r = Ruler::build(lines);
    QCOMPARE(r.regua1, QStringLiteral("SANGUE SALáRIO ATUAL   "));
    QCOMPARE(r.regua2, QStringLiteral("xxx   |xxxxxxxxxxxx.xx|"));
    QCOMPARE(AttributeLine::parse(lines.at(0)).printedWidth(), 6);
    QCOMPARE(AttributeLine::parse(lines.at(2)).printedWidth(), 15);
}

void TestConfigurableLogic::attachAndConnectors()
{
    // The connector is an in/out argument. On this empty expression the OU passed in becomes SE in
    // the shown list and WHERE in the hidden list, and the variable is left as E for the next
    // call.
    Expression e;
    QString connector = QStringLiteral("OU");
    const int ccu = attributeIndex(QStringLiteral("FP_CCU"));
    QCOMPARE(e.attach(connector, ccu, QStringLiteral(">="), QStringLiteral("1000000")), Expression::Attach::Attached);
    QCOMPARE(connector, QStringLiteral("E"));
    // The shown text pads the catalogue caption to 21 and the operator to 2, then a space and the
    // quoted value. The hidden text joins column, operator and value with no spaces.
    QCOMPARE(e.shown(), (QStringList{QStringLiteral("SE"), QStringLiteral("Centro de Custo      >= '1000000'")}));
    QCOMPARE(e.hidden(), (QStringList{QStringLiteral("WHERE"), QStringLiteral("FP_CCU>='1000000'")}));
    connector = QStringLiteral("SE");
    // SE on an expression that already has lines is refused.
    QCOMPARE(e.attach(connector, ccu, QStringLiteral("="), QString()), Expression::Attach::ConnectorMisplaced);
    connector = QStringLiteral("OU");
    // A missing attribute (index -1) or an empty operator is reported as Incomplete.
    QCOMPARE(e.attach(connector, -1, QStringLiteral("="), QString()), Expression::Attach::Incomplete);
    QCOMPARE(e.attach(connector, ccu, QString(), QString()), Expression::Attach::Incomplete);
    const int d23 = attributeIndex(QStringLiteral("FP_D23"));
    // A null QDate on the date column FP_D23 is refused. A size of 2 afterwards shows that none of
    // the refused calls added a line.
    QCOMPARE(e.attach(connector, d23, QStringLiteral("<"), QDate()), Expression::Attach::InvalidDate);
    QCOMPARE(e.size(), 2);
    // The last argument is the date format of the hidden text. So the hidden line holds 2025-07-31
    // while the shown line keeps dd/mm/yyyy, and OU is stored as OR.
    QCOMPARE(e.attach(connector, d23, QStringLiteral("<"), QDate(2025, 7, 31), QStringLiteral("yyyy-mm-dd")),
             Expression::Attach::Attached);
    QCOMPARE(e.shown().at(2), QStringLiteral("OU"));
    QCOMPARE(e.hidden().at(2), QStringLiteral("OR"));
    QCOMPARE(e.shown().at(3), QStringLiteral("Habilitação          <  '31/07/2025'"));
    QCOMPARE(e.hidden().at(3), QStringLiteral("FP_D23<'2025-07-31'"));
}

// Hidden values depend on the column type. Integers and numbers are unquoted, and numbers take
// their shortest form (2000.0 gives 2000). Text is quoted, an empty text becomes '', and an inner
// quote is left undoubled.
void TestConfigurableLogic::valueFormats_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("integer") << "FP_C16" << QVariant(1) << "FP_C16=1";
    QTest::newRow("number shortest") << "FP_SAT" << QVariant(1500.5) << "FP_SAT=1500.5";
    QTest::newRow("whole number") << "FP_SAT" << QVariant(2000.0) << "FP_SAT=2000";
    QTest::newRow("empty text") << "FP_TEL" << QVariant(QString()) << "FP_TEL=''";
    QTest::newRow("quote inside") << "FP_NOM" << QVariant(QStringLiteral("D'AVILA")) << "FP_NOM='D'AVILA'";
}

void TestConfigurableLogic::valueFormats()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, hidden);
    Expression e;
    QString connector = QStringLiteral("SE");
    QCOMPARE(e.attach(connector, attributeIndex(column), QStringLiteral("="), value), Expression::Attach::Attached);
    QCOMPARE(e.hidden().at(1), hidden);
}

void TestConfigurableLogic::grouping()
{
    Expression e;
    QString c = QStringLiteral("SE");
    const int cod = attributeIndex(QStringLiteral("FP_COD"));
    // attach rewrites its connector argument, so c is set again before each call. This builds the
    // hidden lines WHERE, c1, AND, c2, OR, c3 at indexes 0 to 5.
    for (const char* conn : {"SE", "E", "OU"}) {
        c = QString::fromLatin1(conn);
        e.attach(c, cod, QStringLiteral("="), QStringLiteral("1"));
    }
    // SE c1 E c2 OU c3: lines 1 to 3 group c1 and c2.
    QCOMPARE(e.group({2, 3, 4}), Expression::Group::MustStartOnCondition);
    QCOMPARE(e.group({1, 2}), Expression::Group::MustEndOnCondition);
    QCOMPARE(e.group({}), Expression::Group::MustEndOnCondition);
    QCOMPARE(e.group({3, 1, 2}), Expression::Group::Grouped);
    QCOMPARE(e.hidden().at(1), QStringLiteral("(FP_COD='1'"));
    QCOMPARE(e.hidden().at(3), QStringLiteral("FP_COD='1')"));
    QCOMPARE(e.shown().at(1).left(1), QStringLiteral("("));
    QCOMPARE(e.shown().at(3).right(1), QStringLiteral(")"));
}

void TestConfigurableLogic::groupingOfAlternatives_data()
{
    QTest::addColumn<QStringList>("connectors");
    QTest::addColumn<QList<int>>("preGroup");
    QTest::addColumn<QStringList>("hidden");
    // groupAlternatives brackets the stretch of conditions linked by OU. SE c1 E c2 OU c3 becomes
    // c1 AND (c2 OR c3), and with OU at both ends the bracket spans all four. A pair already
    // grouped is left alone, and without any OU nothing changes.
    QTest::newRow("and then or") << QStringList{"SE", "E", "OU"} << QList<int>{}
                                 << QStringList{"WHERE", "FP_COD='1'", "AND", "(FP_COD='2'", "OR", "FP_COD='3')"};
    QTest::newRow("spans all alternatives")
        << QStringList{"SE", "OU", "E", "OU"} << QList<int>{}
        << QStringList{"WHERE", "(FP_COD='1'", "OR", "FP_COD='2'", "AND", "FP_COD='3'", "OR", "FP_COD='4')"};
    QTest::newRow("already grouped") << QStringList{"SE", "OU", "E"} << QList<int>{1, 2, 3}
                                     << QStringList{"WHERE", "(FP_COD='1'", "OR", "FP_COD='2')", "AND", "FP_COD='3'"};
    QTest::newRow("no alternative") << QStringList{"SE", "E"} << QList<int>{}
                                    << QStringList{"WHERE", "FP_COD='1'", "AND", "FP_COD='2'"};
}

void TestConfigurableLogic::groupingOfAlternatives()
{
    QFETCH(QStringList, connectors);
    QFETCH(QList<int>, preGroup);
    QFETCH(QStringList, hidden);
    Expression e;
    int n = 0;
    for (const QString& conn : connectors) {
        QString c = conn;
        // The values 1, 2, 3 and so on make each condition recognisable in the expected hidden
        // lines.
        e.attach(c, attributeIndex(QStringLiteral("FP_COD")), QStringLiteral("="), QString::number(++n));
    }
    if (!preGroup.isEmpty())
        QCOMPARE(e.group(preGroup), Expression::Group::Grouped);
    e.groupAlternatives();
    QCOMPARE(e.hidden(), hidden);
    // The shown and hidden lists must keep the same number of lines.
    QCOMPARE(e.shown().size(), hidden.size());
}

void TestConfigurableLogic::removeCondition_data()
{
    // SE c1 E c2 OU c3 E c4 (lines 0 to 7), with c2 to c3 grouped or not.
    QTest::addColumn<QList<int>>("preGroup");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("first condition: the next one starts with SE")
        << QList<int>{} << 1 << QStringList{"WHERE", "FP_COD='2'", "OR", "FP_COD='3'", "AND", "FP_COD='4'"};
    QTest::newRow("first connector line: the same")
        << QList<int>{} << 0 << QStringList{"WHERE", "FP_COD='2'", "OR", "FP_COD='3'", "AND", "FP_COD='4'"};
    QTest::newRow("middle condition takes its connector")
        << QList<int>{} << 5 << QStringList{"WHERE", "FP_COD='1'", "AND", "FP_COD='2'", "AND", "FP_COD='4'"};
    QTest::newRow("connector line of the last")
        << QList<int>{} << 6 << QStringList{"WHERE", "FP_COD='1'", "AND", "FP_COD='2'", "OR", "FP_COD='3'"};
    // With c2 to c3 grouped, removing the opener c2 and the AND before it moves "(" to c3, giving
    // (c3). Removing the closer c3 and its OU moves ")" back to c2.
    QTest::newRow("group opener passes its bracket on")
        << QList<int>{3, 4, 5} << 3 << QStringList{"WHERE", "FP_COD='1'", "OR", "(FP_COD='3')", "AND", "FP_COD='4'"};
    QTest::newRow("group closer passes its bracket back")
        << QList<int>{3, 4, 5} << 5 << QStringList{"WHERE", "FP_COD='1'", "AND", "(FP_COD='2')", "AND", "FP_COD='4'"};
    // A group of c1 and c2 that loses c1 leaves (c2) carrying both brackets, and the AND after c1
    // goes with it.
    QTest::newRow("first condition opening a group")
        << QList<int>{1, 2, 3} << 1 << QStringList{"WHERE", "(FP_COD='2')", "OR", "FP_COD='3'", "AND", "FP_COD='4'"};
    QTest::newRow("outside the expression") << QList<int>{} << 8
                                            << QStringList{"WHERE", "FP_COD='1'", "AND", "FP_COD='2'", "OR",
                                                           "FP_COD='3'", "AND", "FP_COD='4'"};
}

void TestConfigurableLogic::removeCondition()
{
    QFETCH(QList<int>, preGroup);
    QFETCH(int, line);
    QFETCH(QStringList, hidden);
    Expression e;
    int n = 0;
    for (const char* conn : {"SE", "E", "OU", "E"}) {
        QString c = QString::fromLatin1(conn);
        e.attach(c, attributeIndex(QStringLiteral("FP_COD")), QStringLiteral("="), QString::number(++n));
    }
    if (!preGroup.isEmpty())
        QCOMPARE(e.group(preGroup), Expression::Group::Grouped);
    // removeCondition returns true only for a line inside the expression, here 0 to 7.
    QCOMPARE(e.removeCondition(line), line < 8);
    QCOMPARE(e.hidden(), hidden);
    // The shown lines follow: "SE" first, the same brackets.
    QCOMPARE(e.shown().size(), hidden.size());
    QCOMPARE(e.shown().at(0), QStringLiteral("SE"));
    // Odd indexes hold the conditions, and their brackets must match those of the hidden text.
    for (int i = 1; i < hidden.size(); i += 2) {
        QCOMPARE(e.shown().at(i).startsWith(u'('), hidden.at(i).startsWith(u'('));
        QCOMPARE(e.shown().at(i).endsWith(u')'), hidden.at(i).endsWith(u')'));
    }
    // What is left still reads as a condition.
    ConditionError err;
    // An identity column mapper is enough here, since only whether the remaining hidden text is
    // readable is checked.
    QVERIFY2(ConditionParser(QStringLiteral("dd/mm/yyyy"), [](const QString& c) { return c; }).parse(e.hidden(), &err),
             qPrintable(err.message(1)));
    // Removing every condition empties both lists.
    while (!e.isEmpty())
        QVERIFY(e.removeCondition(1));
    QVERIFY(e.hidden().isEmpty());
}

// Prefixing "T." makes the mapper's work visible in the SQL, including inside COALESCE.
static QString columnSql(const QString& c)
{
    return QStringLiteral("T.") + c;
}

void TestConfigurableLogic::parseStoredConditions()
{
    const ConditionParser parser(QStringLiteral("dd/mm/yyyy"), &columnSql);
    ConditionError err;
    // The FP_NOM value holds a quote and " )". It is still read whole as D'AVILA ), and the ")"
    // after its closing quote closes the group.
    const auto c = parser.parse({"WHERE", "(FP_CCU>='1000000'", "AND", "FP_NOM='D'AVILA )')", "OR", "FP_D23<'31/07/2025'",
                                 "AND", "RF_DIA>=10", "AND", "FP_SAT<>1500.5", "AND", "FP_TEL=''"},
                                &err);
    QVERIFY2(c.has_value(), qPrintable(err.message(1)));
    // Each value becomes a ? placeholder with its parameter in order, columns pass through the
    // mapper, and operators get spaces around them. Equality with an empty text is written as
    // COALESCE(column, '') = ?, so a NULL column matches too.
    QCOMPARE(c->sql, QStringLiteral("(T.FP_CCU >= ? AND T.FP_NOM = ?) OR T.FP_D23 < ? AND T.RF_DIA >= ? AND "
                                    "T.FP_SAT <> ? AND COALESCE(T.FP_TEL, '') = ?"));
    // There are six parameters for six conditions, the last being the empty string. Dates are read
    // with the parser's dd/mm/yyyy format into a QDate, integers become qlonglong and decimals
    // become double.
    QCOMPARE(c->params.size(), 6);
    QCOMPARE(c->params.at(0).toString(), QStringLiteral("1000000"));
    QCOMPARE(c->params.at(1).toString(), QStringLiteral("D'AVILA )"));
    QCOMPARE(c->params.at(2).toDate(), QDate(2025, 7, 31));
    QCOMPARE(c->params.at(3).toLongLong(), 10LL);
    QCOMPARE(c->params.at(4).toDouble(), 1500.5);
    // RF_DIA marks the condition as needing vacation data. No H_ column appears, so working hours
    // stay unflagged.
    QVERIFY(c->usesVacation);
    QVERIFY(!c->usesWorkingHours);
    // An empty hidden list parses to empty SQL rather than failing.
    QVERIFY(parser.parse({}, &err)->sql.isEmpty());
}

void TestConfigurableLogic::refusedConditions_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<int>("line");
    QTest::newRow("unknown column") << QStringList{"WHERE", "FP_XYZ='1'"} << 2;
    // The following are all refused on the condition's line: text after the value, a text column
    // compared unquoted, an operator outside the allowed set, a non-numeric right side for a
    // number column, and an impossible date.
    QTest::newRow("injection after value") << QStringList{"WHERE", "FP_COD='1' OR 1=1"} << 2;
    QTest::newRow("unquoted text") << QStringList{"WHERE", "FP_COD=1"} << 2;
    QTest::newRow("bad operator") << QStringList{"WHERE", "FP_COD LIKE '1'"} << 2;
    QTest::newRow("subquery as number") << QStringList{"WHERE", "FP_SAT>(SELECT 1)"} << 2;
    QTest::newRow("bad date") << QStringList{"WHERE", "FP_D11='31/02/2025'"} << 2;
    QTest::newRow("bad connector") << QStringList{"WHERE", "FP_COD='1'", "AND;", "FP_COD='2'"} << 3;
    QTest::newRow("connector alone") << QStringList{"WHERE", "FP_COD='1'", "AND"} << 3;
    // An unclosed bracket is blamed on the line that opened it. A closing bracket with no opener
    // is blamed on its own line.
    QTest::newRow("unbalanced") << QStringList{"WHERE", "(FP_COD='1'"} << 2;
    QTest::newRow("closing first") << QStringList{"WHERE", "FP_COD='1')", "OR", "(FP_COD='2'"} << 2;
}

void TestConfigurableLogic::refusedConditions()
{
    QFETCH(QStringList, hidden);
    QFETCH(int, line);
    ConditionError err;
    // parse gives an empty optional on failure, and err records the line.
    QVERIFY(!ConditionParser(QStringLiteral("dd/mm/yyyy"), &columnSql).parse(hidden, &err));
    QCOMPARE(err.line, line);
    // The argument to message is the model number, so message(7) must name modelo 7 and the faulty
    // line.
    const QString msg = err.message(7);
    QVERIFY2(msg.contains(QStringLiteral("modelo 7")) && msg.contains(QStringLiteral("linha %1").arg(line)),
             qPrintable(msg));
}

void TestConfigurableLogic::summaryLines()
{
    // Indexes 0, 1 and 2 of count and sum are the three states, and state 1 stays zero here.
    SummaryFigures f;
    f.count[0] = 2;
    f.sum[0] = Money::fromString(QStringLiteral("3000.5"));
    f.count[2] = 1;
    f.sum[2] = Money::fromString(QStringLiteral("1234567.89"));
    // The line has a 30-character label between bars, with the description cut to fit (LINHAS
    // INTERMUNICIPAIS becomes LINHAS INTERMUNICIPA). Four count/sum cells follow, the count 5 wide
    // and the sum 12 wide, each with a space on both sides: 124 in all. A state with no count
    // stays blank. The last pair totals 2 + 1 = 3 and 3,000.50 + 1,234,567.89 = 1,237,568.39.
    const QString line = listing::summaryLine(1, QStringLiteral("2010000"), QStringLiteral("LINHAS INTERMUNICIPAIS"), f);
    QCOMPARE(line.size(), 124);
    QCOMPARE(line, QStringLiteral("| 2010000 LINHAS INTERMUNICIPA |     2 |     3,000.50 |       |              |     1 | "
                                  "1,234,567.89 |     3 | 1,237,568.39 |"));
    QCOMPARE(listing::summaryLine(2, QStringLiteral("020"), QStringLiteral("MOTORISTA"), SummaryFigures()).left(33),
             QStringLiteral("| 020 MOTORISTA                | "));
    // Unlike the summary line, the total line prints zeros instead of blanks.
    QCOMPARE(listing::totalLine(SummaryFigures()),
             QStringLiteral("| TOTAL                        |     0 |         0.00 |     0 |         0.00 |     0 |     "
                            "    0.00 |     0 |         0.00 |"));
    // The figures line has no bars. It holds a 29-character label, then four count/sum pairs of 5
    // and 12 characters, each figure set off by one space: 29 + 18 + 3 × 19 = 104. The zero count
    // of state 1 prints as 0.
    const QString fig = listing::figuresLine(QStringLiteral("020"), QStringLiteral("MOTORISTA"), f);
    QCOMPARE(fig.size(), 104);
    QCOMPARE(fig.mid(29, 5), QStringLiteral("    2"));
    QCOMPARE(fig.mid(35, 12), QStringLiteral("    3,000.50"));
    QCOMPARE(fig.mid(48, 5), QStringLiteral("    0"));
    QCOMPARE(listing::figuresTotalLine(f).left(29), QStringLiteral("TOTAL") + QString(24, QLatin1Char(' ')));
    QCOMPARE(listing::summaryHeader(QStringLiteral("EMPRESA"), QDate(2025, 6, 30), 3, 1).at(3).right(10),
             QStringLiteral("Pag 0003 |"));
    // With 2 as the last argument, every header line is also 124 characters wide.
    for (const QString& l : listing::summaryHeader(QStringLiteral("EMPRESA"), QDate(2025, 6, 30), 3, 2))
        QCOMPARE(l.size(), 124);
}

namespace {

// The columns of a line where its frame stands ("|" or "+").
QList<int> frameColumns(const QString& line)
{
    QList<int> out;
    for (int i = 0; i < line.size(); ++i)
        if (line.at(i) == u'|' || line.at(i) == u'+')
            out << i;
    return out;
}

}  // namespace

void TestConfigurableLogic::largeFiguresWidenTheirFields()
{
    // 10,000 active employees with 10,000,000.00 of salaries, and a key
    // whose sum alone passes 100 million: wider than the 5 and 12 of the
    // layout.
    SummaryFigures big;
    big.count[0] = 10000;
    big.sum[0] = Money::fromString(QStringLiteral("10000000.00"));
    big.count[2] = 3;
    big.sum[2] = Money::fromString(QStringLiteral("123456789.01"));
    SummaryFigures small;
    small.count[1] = 2;
    small.sum[1] = Money::fromString(QStringLiteral("1500.5"));
    // total is big plus small, built with +=, so it holds 10,005 employees.
    SummaryFigures total = big;
    total += small;
    // No width drops below the layout's 5 for counts and 12 for sums, so the dismissed and
    // on-leave counts keep 5 and the dismissed sum keeps 12.
    const report::FieldWidths w = listing::figureWidths({big, small}, total);
    // Active count 10,000 and sum 10,000,000.00; on-leave sum 123,456,789.01;
    // total count 10,005 and sum 133,458,289.51. Dismissed figures fit.
    QCOMPARE((QList<int>{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]}),
             (QList<int>{6, 13, 5, 12, 5, 14, 6, 14}));
    // Figures that fit the layout leave every width at its default.
    QVERIFY(listing::figureWidths({small}, small).fitsLayout());

    // The text summary: every line of the frame is as wide, and the
    // columns' bars stand where the separator has them.
    const QStringList header = listing::summaryHeader(QStringLiteral("EMPRESA"), QDate(2025, 6, 30), 1, 1, w);
    const QStringList lines{listing::summaryLine(1, QStringLiteral("2010000"), QStringLiteral("TRÁFEGO"), big, w),
                            listing::summaryLine(1, QStringLiteral("2030000"), QStringLiteral("URBANAS"), small, w),
                            listing::totalLine(total, w)};
    // The fields here grow by 1 + 1 + 2 + 1 + 2 = 7, so every line is 131 characters.
    const int width = 124 + w.growth();
    for (const QString& l : header + lines)
        QCOMPARE(l.size(), width);
    QVERIFY(header.at(3).endsWith(QStringLiteral("Pag 0001 |")));
    const QList<int> bars = frameColumns(listing::separator(w));
    for (const QString& l : QStringList{header.at(7), header.at(8)} + lines)
        QCOMPARE(frameColumns(l), bars);
    // The state titles and their rule span each state's two columns.
    const QList<int> states{bars.at(0), bars.at(1), bars.at(3), bars.at(5), bars.at(7), bars.at(9)};
    QCOMPARE(frameColumns(header.at(5)), states);
    QCOMPARE(frameColumns(header.at(6)), states);
    // A widened cell keeps one space on each side: " 10,000 " takes 8 characters where a 5-wide
    // count takes 7.
    QCOMPARE(lines.at(0), QStringLiteral("| 2010000 TRÁFEGO              | 10,000 | 10,000,000.00 |       |              |"
                                         "     3 | 123,456,789.01 | 10,003 | 133,456,789.01 |"));

    // The figures file: one width for every line, each figure whole, and
    // the summary report reads every one of them.
    const QString figures = listing::figuresLine(QStringLiteral("2010000"), QStringLiteral("TRÁFEGO"), big, w);
    const QString totals = listing::figuresTotalLine(total, w);
    // The figures line grows by the same 7 as the text summary, so 104 + 7 = 111.
    QCOMPARE(figures.size(), 104 + w.growth());
    QCOMPARE(totals.size(), figures.size());
    // fields splits a figures line into code, description and eight figures. Zero figures come
    // back as empty strings, and widened figures are read whole.
    QCOMPARE(Tqr_resumo_func::fields(figures),
             (QStringList{QStringLiteral("2010000"), QStringLiteral("TRÁFEGO"), QStringLiteral("10,000"),
                          QStringLiteral("10,000,000.00"), QString(), QString(), QStringLiteral("3"),
                          QStringLiteral("123,456,789.01"), QStringLiteral("10,003"),
                          QStringLiteral("133,456,789.01")}));
    QCOMPARE(Tqr_resumo_func::fields(totals).mid(2),
             (QStringList{QStringLiteral("10,000"), QStringLiteral("10,000,000.00"), QStringLiteral("2"),
                          QStringLiteral("1,500.50"), QStringLiteral("3"), QStringLiteral("123,456,789.01"),
                          QStringLiteral("10,005"), QStringLiteral("133,458,289.51")}));
    // A line of the layout is read as before.
    QCOMPARE(Tqr_resumo_func::fields(listing::figuresLine(QStringLiteral("020"), QStringLiteral("MOTORISTA"), small)),
             (QStringList{QStringLiteral("020"), QStringLiteral("MOTORISTA"), QString(), QString(), QStringLiteral("2"),
                          QStringLiteral("1,500.50"), QString(), QString(), QStringLiteral("2"),
                          QStringLiteral("1,500.50")}));
}

// Runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestConfigurableLogic)
#include "test_configurable_logic.moc"
