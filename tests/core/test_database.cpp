/*
 * Checks the database layer on each backend that TestDatabase::addBackendRows lists, plus a few
 * checks that need no connection. Backend tests build a database with TestDatabase::create and
 * work on it only through db(). A Transaction undoes its work when it leaves scope uncommitted,
 * and exec, scalar, first and cursor run bound statements. RowReader is compared value by value
 * against the driver's own cursor, and BulkInsert against plain exec. dateValue and dateParam
 * carry dates in and out, Money carries amounts, and Dialect is checked for its DDL translation
 * and session statements.
 */
#include "core/bulk_insert.h"
#include "core/database.h"
#include "core/money.h"
#include "core/row_reader.h"
#include "schema/schema.h"
#include "tests/support/test_database.h"

#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

class TestDatabaseLayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transactionRollsBack_data() { TestDatabase::addBackendRows(); }
    void transactionRollsBack();
    void nestedFailureRollsBackWhole_data() { TestDatabase::addBackendRows(); }
    void nestedFailureRollsBackWhole();
    void valuesRoundTrip_data() { TestDatabase::addBackendRows(); }
    void valuesRoundTrip();
    void rowReaderConvertsAsTheDriver_data() { TestDatabase::addBackendRows(); }
    void rowReaderConvertsAsTheDriver();
    void dateValues_data();
    void dateValues();
    void bulkInsertStoresAsBoundValues_data() { TestDatabase::addBackendRows(); }
    void bulkInsertStoresAsBoundValues();
    void sqliteRelativePathAndMissingFile();
    void testDatabasesStartFresh_data() { TestDatabase::addBackendRows(); }
    void testDatabasesStartFresh();
    void dialectTranslation();
    void sessionStatements();
};

void TestDatabaseLayer::transactionRollsBack()
{
    QFETCH(QString, backend);
    // The test stops here if no database could be made for this backend.
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    {
        // This transaction ends uncommitted, so the insert is undone and the count below is 0.
        Transaction tr(db);
        db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"), {QStringLiteral("001"), QStringLiteral("A")});
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 0);
    {
        Transaction tr(db);
        db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"), {QStringLiteral("001"), QStringLiteral("A")});
        tr.commit();
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 1);
    // A failing statement throws; the transaction leaves nothing behind.
    bool thrown = false;
    try {
        Transaction tr(db);
        db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"), {QStringLiteral("002"), QStringLiteral("B")});
        // This insert repeats the committed code 001 and is expected to throw DbError. The 002 row
        // inserted just before it goes with it, which leaves the count at 1.
        db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"), {QStringLiteral("001"), QStringLiteral("dup")});
        tr.commit();
    } catch (const DbError&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 1);
}

void TestDatabaseLayer::nestedFailureRollsBackWhole()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    bool thrown = false;
    try {
        Transaction outer(db);
        db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO) VALUES (?)"), {QStringLiteral("003")});
        { Transaction inner(db); }  // not committed: the whole unit must fail
        outer.commit();
    } catch (const DbError&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 0);
    QVERIFY(!db.inTransaction());
}

void TestDatabaseLayer::valuesRoundTrip()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    // A quote in a value is data, never SQL.
    const QString name = QStringLiteral("O'Brien; DROP TABLE USUARIOS --");
    // The code is bound padded to ten characters and looked up with the same padded text.
    db.exec(QStringLiteral("INSERT INTO USUARIOS (U_COD, U_NOM, U_NUM) VALUES (?, ?, ?)"),
            {QStringLiteral("ANA       "), name, 2});
    auto r = db.first(QStringLiteral("SELECT U_NOM, U_NUM FROM USUARIOS WHERE U_COD = ?"), {QStringLiteral("ANA       ")});
    QVERIFY(r);
    QCOMPARE(r->value(0).toString(), name);
    QCOMPARE(r->value(1).toInt(), 2);
    // The lowercase name finds USUARIOS, so tableExists does not depend on the case of the name.
    QVERIFY(db.tableExists(QStringLiteral("usuarios")));
    QVERIFY(!db.tableExists(QStringLiteral("NAO_EXISTE")));
}

void TestDatabaseLayer::rowReaderConvertsAsTheDriver()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    // FT_USU is written as a literal. The other five columns are bound, in the order of the
    // parameter lists below.
    const QString insert = QStringLiteral("INSERT INTO FOLFERIAS_TEMP (FT_USU, FT_COD, FT_NOM, FT_ADM, FT_AVO, FT_VLR) "
                                          "VALUES ('ANA', ?, ?, ?, ?, ?)");
    // Accents and blanks, empty and null values, whole and fractional amounts.
    db.exec(insert, {QStringLiteral("000001"), QStringLiteral("JOSUÉ BRANDÃO  "), dateParam(QDate(1992, 1, 6)), 17,
                     QStringLiteral("4370.4161")});
    db.exec(insert, {QStringLiteral("000002"), QString(), dateParam(QDate()), QVariant(QMetaType::fromType<int>()),
                     QStringLiteral("-0.0001")});
    db.exec(insert, {QStringLiteral("000003"), QStringLiteral(""), dateParam(QDate(2025, 12, 31)), -3,
                     QStringLiteral("100")});
    if (db.dialect().isSQLite()) {
        // SQLite keeps what it is given: numbers as texts, texts as numbers.
        db.exec(QStringLiteral("INSERT INTO FOLFERIAS_TEMP (FT_USU, FT_COD, FT_NOM, FT_ADM, FT_AVO, FT_VLR) "
                               "VALUES ('ANA', '000004', 12.5, '01/06/2025', 'x7', 'abc')"));
        db.exec(QStringLiteral("INSERT INTO FOLFERIAS_TEMP (FT_USU, FT_COD, FT_NOM, FT_ADM, FT_AVO, FT_VLR) "
                               "VALUES ('ANA', '000005', 42, '2025-06-30T10:00:00', 3.7, 5000000000)"));
    }
    const QString sql = QStringLiteral("SELECT FT_COD, FT_NOM, FT_ADM, FT_AVO, FT_VLR FROM FOLFERIAS_TEMP "
                                       "WHERE FT_USU = ? AND (FT_ADM IS NULL OR FT_ADM <= ?) AND FT_COD > ? "
                                       "ORDER BY FT_COD");
    // FT_COD > '000000' admits every code, and the test expects every inserted row back.
    const QVariantList params{QStringLiteral("ANA"), dateParam(QDate(2026, 1, 1)), QStringLiteral("000000")};
    // Every conversion of every value, read through the reader and through
    // a cursor of the driver (one after the other: a server keeps one open
    // result per connection).
    struct Seen {
        QVariant value;
        bool null;
        QString text;
        Money money;
        QDate date;
        int integer;
    };
    QList<Seen> read, driver;
    {
        RowReader r(db, sql, params);
        while (r.next())
            for (int i = 0; i < 5; ++i)
                read << Seen{r.value(i), r.isNull(i), r.text(i), r.money(i), r.date(i), r.integer(i)};
    }
    // The driver's conversions are the reference: toString, Money::fromVariant, dateValue and
    // toInt on the raw value.
    DbCursor c = db.cursor(sql, params);
    while (c.next())
        for (int i = 0; i < 5; ++i) {
            const QVariant v = c.value(i);
            driver << Seen{v, v.isNull(), v.toString(), Money::fromVariant(v), dateValue(v), v.toInt()};
        }
    QCOMPARE(read.size(), driver.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const Seen &a = read.at(i), &b = driver.at(i);
        // Cells are stored five per row, so index 7 is row 7 / 5 + 1 = 2, column 7 % 5 = 2, that
        // is FT_ADM.
        const QByteArray where = "row " + QByteArray::number(i / 5 + 1) + ", column " + QByteArray::number(i % 5);
        // The type is compared too, since QVariant equality alone lets, for example, an int and a
        // double of the same number pass.
        QVERIFY2(a.value == b.value && a.value.typeId() == b.value.typeId(), where);
        QVERIFY2(a.null == b.null, where);
        // Null and empty texts compare equal as strings, so isNull is checked on its own.
        QVERIFY2(a.text == b.text && a.text.isNull() == b.text.isNull(), where);
        QVERIFY2(a.money == b.money, where);
        QVERIFY2(a.date == b.date, where);
        QVERIFY2(a.integer == b.integer, where);
    }
    const int rows = int(read.size() / 5);
    // Rows 000004 and 000005 are inserted only on SQLite.
    QCOMPARE(rows, db.dialect().isSQLite() ? 5 : 3);
}

// Each row pairs a value in a form a driver may return with the date dateValue must give. An
// invalid QDate means no date.
void TestDatabaseLayer::dateValues_data()
{
    // Dates as the drivers deliver them.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDate>("date");
    QTest::newRow("iso") << QVariant(QStringLiteral("2025-06-30")) << QDate(2025, 6, 30);
    QTest::newRow("iso with time") << QVariant(QStringLiteral("2025-06-30T10:20:00")) << QDate(2025, 6, 30);
    QTest::newRow("iso with blank and time") << QVariant(QStringLiteral("1999-12-31 23:59:59")) << QDate(1999, 12, 31);
    QTest::newRow("blanks around") << QVariant(QStringLiteral(" 2024-02-29 ")) << QDate(2024, 2, 29);
    QTest::newRow("day first") << QVariant(QStringLiteral("30/06/2025")) << QDate(2025, 6, 30);
    // An impossible day gives no date rather than rolling over into March.
    QTest::newRow("no such day") << QVariant(QStringLiteral("2025-02-30")) << QDate();
    QTest::newRow("letters") << QVariant(QStringLiteral("2025-0A-30")) << QDate();
    // A one-digit month is refused.
    QTest::newRow("short month") << QVariant(QStringLiteral("2025-6-30")) << QDate();
    QTest::newRow("empty") << QVariant(QString()) << QDate();
    QTest::newRow("null") << QVariant(QMetaType::fromType<QString>()) << QDate();
    QTest::newRow("date") << QVariant(QDate(2020, 1, 2)) << QDate(2020, 1, 2);
}

void TestDatabaseLayer::dateValues()
{
    QFETCH(QVariant, value);
    QFETCH(QDate, date);
    QCOMPARE(dateValue(value), date);
}

void TestDatabaseLayer::bulkInsertStoresAsBoundValues()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    // Texts with accents, quotes, backslashes, braces and commas, characters
    // of three and four bytes,
    // empty and null ones, null and valid
    // dates, negative, fractional and large amounts; 600 rows take more
    // than one statement where rows go many to a statement, the last one
    // partial.
    struct Row {
        QString name, jobTitle;
        QDate admission;
        int avos;
        // Amounts are written as text and parsed by Money::fromString.
        const char* amount;
    };
    const Row kinds[] = {{QStringLiteral("JOSUÉ D'ÁVILA; --"), QStringLiteral("A \"B\" \\ {C},D"), QDate(1992, 1, 6), 17,
                          "4370.4161"},
                         {QString(), QString(), QDate(), 0, "-0.0001"},
                         {QStringLiteral(""), QStringLiteral(" "), QDate(2025, 12, 31), 24, "12345678.5"},
                         {QStringLiteral("ANA € 𝄞"), QStringLiteral("FISCAL"), QDate(2000, 2, 29), -1, "100"}};
    const QStringList columns{QStringLiteral("FT_USU"), QStringLiteral("FT_COD"), QStringLiteral("FT_NOM"),
                              QStringLiteral("FT_FUN"), QStringLiteral("FT_ADM"), QStringLiteral("FT_AVO"),
                              QStringLiteral("FT_VLR"), QStringLiteral("FT_INS")};
    const int count = 600;
    {
        Transaction tr(db);
        // Each row is given column by column in the order of columns and closed with endRow.
        BulkInsert insert(db, QStringLiteral("FOLFERIAS_TEMP"), columns);
        for (int i = 0; i < count; ++i) {
            // The four kinds repeat with i % 4, and each amount is multiplied by i. So row 0
            // stores zero, and row 5 stores 5 × -0.0001 = -0.0005.
            const Row& r = kinds[i % 4];
            const Money amount = Money::fromString(QLatin1String(r.amount)) * i;
            // Codes are padded to six digits so their text order matches i: 7 becomes 000007 and
            // sorts before 000010.
            insert.text(QStringLiteral("BULK")).text(QString::number(i).rightJustified(6, u'0')).text(r.name);
            // FT_VLR takes the amount and FT_INS its negation.
            insert.text(r.jobTitle).date(r.admission).integer(r.avos).money(amount).money(-amount).endRow();
            // The same row also goes in through a plain bound exec under FT_USU EXEC. Those rows
            // are the reference the bulk rows must equal.
            db.exec(QStringLiteral("INSERT INTO FOLFERIAS_TEMP (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(columns.join(QStringLiteral(", "))),
                    {QStringLiteral("EXEC"), QString::number(i).rightJustified(6, u'0'), r.name, r.jobTitle,
                     dateParam(r.admission), r.avos, amount.toVariant(), (-amount).toVariant()});
        }
        // finish sends the last, partial batch. written() must then count all 600 rows.
        insert.finish();
        QCOMPARE(insert.written(), count);
        tr.commit();
    }
    // Each value as stored (on SQLite with its storage class too).
    QString select;
    // FT_USU is left out so BULK and EXEC rows can be compared as equal. On SQLite, typeof of each
    // column is read beside it, so the storage class must match too.
    for (const QString& c : columns.mid(1))
        select += (select.isEmpty() ? QString() : QStringLiteral(", ")) + c
                  + (db.dialect().isSQLite() ? QStringLiteral(", typeof(%1)").arg(c) : QString());
    auto stored = [&](const QString& usuario) {
        QStringList rows;
        DbCursor c = db.cursor(QStringLiteral("SELECT %1 FROM FOLFERIAS_TEMP WHERE FT_USU = ? ORDER BY FT_COD").arg(select),
                               {usuario});
        while (c.next()) {
            QStringList values;
            for (int i = 0; i < c.record().count(); ++i)
                values << (c.value(i).isNull() ? QStringLiteral("<null>") : c.value(i).toString());
            rows << values.join(u'|');
        }
        return rows;
    };
    const QStringList bulk = stored(QStringLiteral("BULK"));
    QCOMPARE(bulk.size(), count);
    // Equal lines mean each bulk-written value matches the exec-written one in value, nullness
    // and, on SQLite, storage class.
    QCOMPARE(bulk, stored(QStringLiteral("EXEC")));
    // Row 1 is of kind 1, whose texts and date are null.
    QVERIFY(bulk.at(1).contains(QStringLiteral("<null>")));
    // Row 4 is of kind 0 again. The bars around the name show it is stored whole, quote and
    // semicolon included.
    QVERIFY(bulk.at(4).contains(QStringLiteral("|JOSUÉ D'ÁVILA; --|")));
    // Row 3 holds the kind with the three- and four-byte characters.
    QVERIFY(bulk.at(3).contains(QStringLiteral("|ANA € 𝄞|")));
}

// Test databases are copies made once per program (a file on SQLite, a
// schema handed back emptied on PostgreSQL): the next one never sees the
// rows or the table changes of an earlier one.
void TestDatabaseLayer::testDatabasesStartFresh()
{
    QFETCH(QString, backend);
    auto count = [](Database& db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM FOLMEDIC")).toInt(); };
    // execRaw reports failure through its return value and the error text, so a missing column
    // reads as false.
    auto hasColumn = [](Database& db) {
        QString error;
        return db.execRaw(QStringLiteral("SELECT M_EXTRA FROM FOLMEDIC"), &error);
    };
    QString firstSchema;
    {
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        // pgSchema is empty on SQLite, which skips the schema check further down.
        firstSchema = t->pgSchema();
        t->db().exec(QStringLiteral("INSERT INTO FOLMEDIC (M_COD, M_NOM) VALUES ('01', 'DR. A')"));
        QCOMPARE(count(t->db()), 1);
    }
    {
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        QCOMPARE(t->pgSchema(), firstSchema);  // on PostgreSQL the same schema again, emptied
        QCOMPARE(count(t->db()), 0);
        t->db().exec(QStringLiteral("INSERT INTO FOLMEDIC (M_COD, M_NOM) VALUES ('02', 'DR. B')"));
        // Adding a column changes the table's structure, so this database must not be handed out
        // again.
        QVERIFY(t->db().execRaw(QStringLiteral("ALTER TABLE FOLMEDIC ADD M_EXTRA VARCHAR(10)")));
    }
    auto t = TestDatabase::create(backend);
    QVERIFY(t);
    if (!firstSchema.isEmpty())
        QVERIFY(t->pgSchema() != firstSchema);  // the changed one was dropped, not handed out
    // The third database has neither the rows nor the column of the earlier ones.
    QCOMPARE(count(t->db()), 0);
    QVERIFY(!hasColumn(t->db()));
}

void TestDatabaseLayer::sqliteRelativePathAndMissingFile()
{
    QTemporaryDir dir;
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    // A relative name is taken against the folder given to open. Opening must fail with a message
    // and must not create the file.
    s.banco = QStringLiteral("nao_existe.db");
    QString err;
    QVERIFY(!Database::open(s, dir.path(), &err));
    QVERIFY(!err.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(s.banco)));
    s.protocolo = QStringLiteral("desconhecido");
    QVERIFY(!Database::open(s, dir.path(), &err));
}

void TestDatabaseLayer::dialectTranslation()
{
    // Oracle type names as the schema writes them. Each dialect rewrites them for its engine, and
    // Oracle gets the text back unchanged.
    const QString ddl = QStringLiteral("CREATE TABLE X (A NUMBER(8,2), B LONG RAW, C VARCHAR2(10), D DATE)");
    QCOMPARE(Dialect::forProtocol(QStringLiteral("postgresql")).translateDdl(ddl),
             QStringLiteral("CREATE TABLE X (A NUMERIC(8,2), B BYTEA, C VARCHAR(10), D DATE)"));
    QCOMPARE(Dialect::forProtocol(QStringLiteral("sqlite")).translateDdl(ddl),
             QStringLiteral("CREATE TABLE X (A NUMBER(8,2), B BLOB, C VARCHAR(10), D DATE)"));
    QCOMPARE(Dialect::forProtocol(QStringLiteral("oracle")).translateDdl(ddl), ddl);
}

void TestDatabaseLayer::sessionStatements()
{
    const Dialect ora = Dialect::forProtocol(QStringLiteral("oracle"));
    // Blanks around the month name are ignored. An English name gives American and a Portuguese
    // one Portuguese, and the last statement fixes the date format.
    QCOMPARE(ora.sessionStatements(QStringLiteral(" january ")).first(),
             QStringLiteral("Alter SESSION set NLS_LANGUAGE = American"));
    QCOMPARE(ora.sessionStatements(QStringLiteral("janeiro")).first(),
             QStringLiteral("Alter SESSION set NLS_LANGUAGE = Portuguese"));
    QCOMPARE(ora.sessionStatements(QStringLiteral("janeiro")).last(),
             QStringLiteral("Alter SESSION set NLS_DATE_FORMAT = 'DD/MM/YYYY'"));
    // On PostgreSQL the first statement sets a day-month-year order even when no month name is
    // given.
    QVERIFY(Dialect::forProtocol(QStringLiteral("postgresql")).sessionStatements({}).first().contains(QStringLiteral("DMY")));
}

QTEST_GUILESS_MAIN(TestDatabaseLayer)
#include "test_database.moc"
