/*
 * Checks SchemaCheck in two ways. translateLine rewrites one line of the upgrade script for a
 * database protocol. run executes a script's statements, counting each kind as done or as already
 * in place (ok), and reports each statement's text to an optional callback. The run test repeats
 * the upgrade script on every backend, so the second run meets the first run's changes.
 */
#include "core/database.h"
#include "schema/schema.h"
#include "startup/schema_check.h"
#include "tests/support/test_database.h"

#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

class TestSchemaCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void translateLine_data();
    void translateLine();
    void firstAndSecondRun_data() { TestDatabase::addBackendRows(); }
    void firstAndSecondRun();
    void statementSplitting();
};

void TestSchemaCheck::translateLine_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Firebird: DATE becomes TIMESTAMP, NUMBER(8,0) becomes INTEGER, NUMBER(1,0) and NUMBER(3,0)
    // become SMALLINT, and other precisions become NUMERIC with the same digits.
    QTest::newRow("fb date") << "firebird-2.0" << "T1_DAT DATE NOT NULL," << "T1_DAT TIMESTAMP NOT NULL,";
    QTest::newRow("fb number 8,0") << "firebird-2.0" << "AC_NUM NUMBER(8,0) NOT NULL," << "AC_NUM INTEGER NOT NULL,";
    QTest::newRow("fb number 1,0") << "firebird-2.0" << "T0_TUR NUMBER(1,0)," << "T0_TUR SMALLINT,";
    QTest::newRow("fb number 3,0") << "firebird-2.0" << "ALTER TABLE FOLCANDI ADD C_FICH NUMBER(3,0)"
                                   << "ALTER TABLE FOLCANDI ADD C_FICH SMALLINT";
    QTest::newRow("fb number 10,2") << "firebird-2.0" << "V NUMBER(10,2)," << "V NUMERIC(10,2),";
    // SQL Server: DATE and TIMESTAMP become DATETIME, NUMBER(10,2) becomes MONEY and NUMBER(10,3)
    // becomes NUMERIC(10,3); Oracle lines are left as they are.
    QTest::newRow("mssql date") << "mssql" << "T1_DAT DATE NOT NULL," << "T1_DAT DATETIME NOT NULL,";
    QTest::newRow("mssql timestamp") << "mssql" << "X TIMESTAMP," << "X DATETIME,";
    QTest::newRow("mssql money") << "mssql" << "V NUMBER(10,2)," << "V MONEY,";
    QTest::newRow("mssql numeric") << "mssql" << "V NUMBER(10,3)," << "V NUMERIC(10,3),";
    QTest::newRow("oracle unchanged") << "oracle" << "T1_DAT DATE NOT NULL," << "T1_DAT DATE NOT NULL,";
    // Only the first match in a line is replaced, so the second DATE stays.
    QTest::newRow("first occurrence only") << "firebird-2.0" << "A DATE, B DATE" << "A TIMESTAMP, B DATE";
}

void TestSchemaCheck::translateLine()
{
    QFETCH(QString, protocol);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(SchemaCheck::translateLine(line, protocol), expected);
}

void TestSchemaCheck::firstAndSecondRun()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    SchemaCheck check(t->db());
    QStringList shown;
    auto first = check.run(schema::upgradeScript(), [&](const QString& s) { shown << s; });
    // The indexes: the courses' (M_EMP, M_CUR, M_DA1, M_DA2), the change
    // history's two and the candidate query's filters.
    QCOMPARE(first.done, (std::array<int, 4>{13, 4, 10, 2}));
    QCOMPARE(first.ok, (std::array<int, 4>{0, 0, 0, 0}));
    // The callback gets each statement's first line cut with "...", and a last call with an empty
    // string.
    QCOMPARE(shown.first(), QStringLiteral("ALTER TABLE FOLPARCA ADD P_OBS1 VARCHAR(100)..."));
    QCOMPARE(shown.last(), QString());
    auto second = check.run(schema::upgradeScript());
    // On the second run the first three counts move from done to ok; the last count's two
    // statements are done again and never counted as ok.
    QCOMPARE(second.done, (std::array<int, 4>{0, 0, 0, 2}));
    QCOMPARE(second.ok, (std::array<int, 4>{13, 4, 10, 0}));
    QVERIFY(t->db().tableExists(QStringLiteral("FUNC_ACOMP7")));
    QVERIFY(t->db().tableExists(QStringLiteral("FOLAGENDA_CAND")));
}

void TestSchemaCheck::statementSplitting()
{
    auto t = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::None);
    QVERIFY(t);
    SchemaCheck check(t->db());
    // The comment line inside the statement and the text after the semicolon must not split or
    // break the CREATE TABLE.
    const QString script = QStringLiteral(
        "CREATE TABLE XA (\n"
        "// a comment line inside the statement\n"
        "A CHAR(1),\n"
        "PRIMARY KEY (A)); text after the semicolon\n"
        "\n"
        "SELECT 1;\n"
        "UPDATE XA SET A = 'x:y' WHERE A IS NULL;\n"
        "CREATE INDEX XA_1 ON XA (A)");
    auto c = check.run(script);
    QCOMPARE(c.done, (std::array<int, 4>{1, 1, 0, 1}));
    // On a database with no schema nothing already exists, so no statement counts as ok.
    QCOMPARE(c.ok, (std::array<int, 4>{0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(TestSchemaCheck)
#include "test_schema_check.moc"
