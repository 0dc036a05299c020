/*
 * Exercises the candidate register against each backend listed by TestDatabase. Each data-driven
 * test builds a fresh database, stores candidates built from sampleCandidate, and checks what
 * CandidateStore reads back or what countRows counts. Numbering tests pin nextNumber to the
 * table-wide highest number. Round trips compare whole Candidate values. The deletion and rollback
 * tests check that dependent rows follow the candidate, or follow an uncommitted transaction. A
 * second connection from openAnother plays the other clerk, while photoKey and candidate_codes are
 * checked without a database.
 */
#include "core/database.h"
#include "recruitment/candidates/candidate_codes.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/test_database.h"

#include <QTest>

using namespace rh;
using namespace rh::test;

// The candidate register: numbering, round trips of every column, look-ups,
// deletion with what hangs on the candidate, and two clerks including at once.
class TestCandidateStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbering_data();
    void numbering();
    void roundTrip_data() { TestDatabase::addBackendRows(); }
    void roundTrip();
    void identityTakesLowestNumber_data() { TestDatabase::addBackendRows(); }
    void identityTakesLowestNumber();
    void updateOfMissingCandidateWritesNothing_data() { TestDatabase::addBackendRows(); }
    void updateOfMissingCandidateWritesNothing();
    void deleteKeepsAppointments_data() { TestDatabase::addBackendRows(); }
    void deleteKeepsAppointments();
    void concurrentInclusionTakesNextNumber_data() { TestDatabase::addBackendRows(); }
    void concurrentInclusionTakesNextNumber();
    void failedInsertRollsBackWhole_data() { TestDatabase::addBackendRows(); }
    void failedInsertRollsBackWhole();
    void photoKey_data();
    void photoKey();
    void photoRows_data() { TestDatabase::addBackendRows(); }
    void photoRows();
    void codeListPositions_data();
    void codeListPositions();
};

void TestCandidateStore::numbering_data()
{
    QTest::addColumn<QString>("backend");
    // Each entry is split at its first colon: the text before it is stored as C_EMP and the
    // integer after it as C_NUM.
    QTest::addColumn<QStringList>("rows");   // "company:number"
    QTest::addColumn<int>("next");
    for (const QString& b : TestDatabase::backends()) {
        QTest::addRow("%s empty table", qPrintable(b)) << b << QStringList{} << 1;
        // With 1, 2 and 7 stored the expected next number is 8, so holes left between numbers are
        // never reused.
        QTest::addRow("%s gaps are not filled", qPrintable(b)) << b << QStringList{"001:1", "001:2", "001:7"} << 8;
        // Company 001 holds 3 and company 002 holds 9, and the expected 10 shows the highest
        // number is taken over the whole table, not per company.
        QTest::addRow("%s every company counts", qPrintable(b)) << b << QStringList{"001:3", "002:9"} << 10;
    }
}

void TestCandidateStore::numbering()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, rows);
    QFETCH(int, next);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    CandidateStore store(db);
    for (const QString& r : rows) {
        Candidate c = sampleCandidate();
        // section(u':', 1) yields the text after the colon, so "001:7" gives 7.
        c.numero = r.section(u':', 1).toInt();
        store.insert(c);
        // The company is set by a separate UPDATE after the insert, so each row's C_EMP is
        // whatever the data row names, whatever the insert itself wrote.
        db.exec(QStringLiteral("UPDATE FOLCANDI SET C_EMP = ? WHERE C_NUM = ?"), {r.section(u':', 0, 0), c.numero});
    }
    // Expected value is the highest stored C_NUM plus one, or 1 when the table is empty.
    QCOMPARE(store.nextNumber(), next);
}

void TestCandidateStore::roundTrip()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    CandidateStore store(tdb->db());

    Candidate full = sampleCandidate();
    full.numero = 1;
    // insert returns the number the row was finally stored under; with no clash it is the number
    // asked for.
    QCOMPARE(store.insert(full), 1);
    const auto back = store.findByNumber(1);
    QVERIFY(back);
    // The comparison uses Candidate's equality over the whole value, so any column that is not
    // written, or not read back, fails here.
    QCOMPARE(*back, full);

    // Nothing chosen: positions -1, dates null, texts empty.
    Candidate bare;
    bare.nom = QStringLiteral("SEM DADOS");
    bare.fun = QStringLiteral("005");
    bare.numero = 2;
    store.insert(bare);
    const auto bareBack = store.findByNumber(2);
    QVERIFY(bareBack);
    QCOMPARE(*bareBack, bare);
    QCOMPARE(bareBack->car4, -1);
    QCOMPARE(bareBack->fich, -1);
    QVERIFY(bareBack->car2.isNull());
    QVERIFY(tdb->db().scalar(QStringLiteral("SELECT C_CAR2 FROM FOLCANDI WHERE C_NUM = 2")).isNull());
    // The reserved columns are written as empty text, never null (Oracle
    // aside, where both are the same).
    QCOMPARE(tdb->db().scalar(QStringLiteral("SELECT COUNT(*) FROM FOLCANDI WHERE C_RES1 = '' AND C_RES2 = '' "
                                             "AND C_RES3 = ''")).toInt(), 2);

    // An alteration rewrites every column it owns.
    Candidate changed = full;
    changed.nom = QStringLiteral("JOSE DA SILVA JUNIOR");
    changed.sit = QStringLiteral("4");
    changed.car4 = -1;
    changed.car2 = QDate();
    // Resets the first dependant to a default value, so cleared entries must also round-trip.
    changed.dependentes[0] = {};
    changed.doc7a = QStringLiteral("IFP");
    changed.sal = Money::fromString(QStringLiteral("0.5"));
    // update takes the new value and the value as it was last read; here the old value is read
    // fresh, so the write is expected to go through.
    QVERIFY(store.update(changed, *store.findByNumber(1)).written());
    QCOMPARE(*store.findByNumber(1), changed);
    // An unknown number or identity gives an empty result instead of a default candidate.
    QVERIFY(!store.findByNumber(3));
    QVERIFY(!store.findByIdentity(QStringLiteral("NAOEXISTE")));
}

void TestCandidateStore::identityTakesLowestNumber()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    CandidateStore store(tdb->db());
    // Inserted as 5, 3, 9 so that insertion order and numeric order differ; 5 and 3 share identity
    // RG777, while 9 gets a different one.
    for (int n : {5, 3, 9}) {
        Candidate c = sampleCandidate(QStringLiteral("CANDIDATO %1").arg(n));
        c.numero = n;
        c.doc7 = n == 9 ? QStringLiteral("OUTRA") : QStringLiteral("RG777");
        store.insert(c);
    }
    const auto found = store.findByIdentity(QStringLiteral("RG777"));
    QVERIFY(found);
    // Expected 3, the lowest matching number, and not 5, which was inserted first.
    QCOMPARE(found->numero, 3);
}

void TestCandidateStore::updateOfMissingCandidateWritesNothing()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Candidate c = sampleCandidate();
    c.numero = 4;
    // Nothing is stored under 4, so the outcome is Gone, and the count below shows update did not
    // fall back to inserting.
    QCOMPARE(CandidateStore(tdb->db()).update(c, c).outcome, SaveOutcome::Gone);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLCANDI")), 0);
}

void TestCandidateStore::deleteKeepsAppointments()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    CandidateStore store(db);
    CandidateDetailStore details(db);
    for (int n : {7, 8}) {
        Candidate c = sampleCandidate();
        c.numero = n;
        store.insert(c);
        details.writeHistory(n, {QStringLiteral("linha")}, QStringLiteral("ANA"), QStringLiteral("N"));
        details.insert(n, CompanyReference{QStringLiteral("REF"), QStringLiteral("FISCAL")});
        details.insert(n, PersonalReference{QStringLiteral("PES"), QString(), QString(), QString()});
        details.insert(n, Experience{QStringLiteral("VIAÇÃO"), {}, {}, {}, {}, {}, {}, {}, {}});
        details.insert(n, FollowUp{QDate(2024, 3, 1), QStringLiteral("nota")});
        // Even an empty photo leaves a CANIMAGE row (see photoRows), so candidate 7 has one there
        // to be removed.
        CandidatePhotoStore(db).write(n, QByteArray());
        addAppointment(db, n, QDate(2024, 4, 2), QStringLiteral("09:00"));
    }
    // Only 7 is removed; candidate 8 carries identical rows and proves the deletion is limited to
    // one number.
    store.remove(7);
    QVERIFY(!store.findByNumber(7));
    const QList<std::pair<QString, QString>> tables{{"FOLHISCA", "H_NUM"}, {"FOLREFEM", "R_NUM"},
                                                    {"FOLREFPE", "P_NUM"}, {"FOLEXPPR", "E_NUM"},
                                                    {"FOLACOMP", "A_NUM"}};
    // For every dependent table, 7's row must be gone and 8's row untouched.
    for (const auto& [table, column] : tables) {
        QCOMPARE(countRows(db, table, column + QStringLiteral(" = ?"), 7), 0);
        QCOMPARE(countRows(db, table, column + QStringLiteral(" = ?"), 8), 1);
    }
    // CANIMAGE is keyed by the zero-padded text from photoKey, so candidate 7 is looked up as
    // 00000007, not as an integer.
    QCOMPARE(countRows(db, QStringLiteral("CANIMAGE"), QStringLiteral("I_COD = ?"), QStringLiteral("00000007")), 0);
    QCOMPARE(countRows(db, QStringLiteral("CANIMAGE"), QStringLiteral("I_COD = ?"), QStringLiteral("00000008")), 1);
    // The appointment row for 7 outlives the candidate.
    QCOMPARE(countRows(db, QStringLiteral("FOLAGENDA_CAND"), QStringLiteral("AC_NUM = ?"), 7), 1);
}

void TestCandidateStore::concurrentInclusionTakesNextNumber()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    // A second connection to the same database, standing for the other clerk's session.
    auto other = tdb->openAnother();
    QVERIFY(other);
    CandidateStore mine(tdb->db());
    CandidateStore theirs(*other);

    // Both clerks confirm at the same moment and compute the same number.
    Candidate a = sampleCandidate(QStringLiteral("PRIMEIRO"));
    Candidate b = sampleCandidate(QStringLiteral("SEGUNDO"));
    // Both numbers are computed before either insert, so both see an empty table and get 1.
    a.numero = theirs.nextNumber();
    b.numero = mine.nextNumber();
    QCOMPARE(a.numero, 1);
    QCOMPARE(b.numero, 1);
    // The other clerk inserts first and keeps number 1.
    QCOMPARE(theirs.insert(a), 1);

    // The second inclusion, inside a transaction that already wrote, is
    // refused by the key and takes the next number without losing its work.
    Database& db = tdb->db();
    {
        Transaction t(db);
        // This history row is written under 99, inside the transaction, before the clashing
        // insert, so a rollback on clash would wipe it.
        CandidateDetailStore(db).writeHistory(99, {QStringLiteral("antes")}, QStringLiteral("ANA"), QStringLiteral("N"));
        QCOMPARE(mine.insert(b), 2);
        t.commit();
    }
    QCOMPARE(mine.findByNumber(1)->nom, QStringLiteral("PRIMEIRO"));
    QCOMPARE(mine.findByNumber(2)->nom, QStringLiteral("SEGUNDO"));
    QCOMPARE(countRows(db, QStringLiteral("FOLHISCA"), QStringLiteral("H_NUM = ?"), 99), 1);
    // Two rows are now stored, so the next number is 3.
    QCOMPARE(mine.nextNumber(), 3);
}

void TestCandidateStore::failedInsertRollsBackWhole()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    Candidate c = sampleCandidate();
    c.numero = 1;
    // With CANIMAGE gone, only the photo write fails, after the candidate and history rows were
    // written in the same transaction.
    QVERIFY(db.execRaw(QStringLiteral("DROP TABLE CANIMAGE")));
    try {
        Transaction t(db);
        CandidateStore(db).insert(c);
        CandidateDetailStore(db).writeHistory(1, {QStringLiteral("x")}, QStringLiteral("ANA"), QStringLiteral("N"));
        CandidatePhotoStore(db).write(1, QByteArray());
        t.commit();
        // Reached only if no DbError was thrown by any step.
        QFAIL("the photo table is missing");
    } catch (const DbError&) {
    }
    // The transaction unwinds uncommitted, and both earlier writes are expected to have been
    // undone.
    QCOMPARE(countRows(db, QStringLiteral("FOLCANDI")), 0);
    QCOMPARE(countRows(db, QStringLiteral("FOLHISCA")), 0);
}

void TestCandidateStore::photoKey_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("key");
    // Numbers are left-padded with zeros to eight digits.
    QTest::newRow("25") << 25 << "00000025";
    QTest::newRow("123456") << 123456 << "00123456";
    // A nine-digit number keeps all its digits instead of being cut to eight.
    QTest::newRow("more than 8 digits is not cut") << 123456789 << "123456789";
}

void TestCandidateStore::photoKey()
{
    QFETCH(int, numero);
    QFETCH(QString, key);
    QCOMPARE(rh::photoKey(numero), key);
}

void TestCandidateStore::photoRows()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    CandidatePhotoStore photos(db);
    const QByteArray bytes("\xFF\xD8\xFF\xE0 not really a jpeg \x00\x01\xFF\xD9", 30);
    // Stored under key 00123456, which the count below checks.
    photos.write(123456, bytes);
    QCOMPARE(photos.read(123456), bytes);
    QCOMPARE(countRows(db, QStringLiteral("CANIMAGE"), QStringLiteral("I_COD = ?"), QStringLiteral("00123456")), 1);
    // Saving without a photo keeps one row, with a null image.
    photos.write(123456, QByteArray());
    // Still one row, so writing again for the same number replaces the row instead of adding
    // another.
    QCOMPARE(countRows(db, QStringLiteral("CANIMAGE")), 1);
    QVERIFY(db.scalar(QStringLiteral("SELECT I_IMA FROM CANIMAGE WHERE I_COD = '00123456'")).isNull());
    // A null image and a number with no row at all both read back as an empty array.
    QVERIFY(photos.read(123456).isEmpty());
    QVERIFY(photos.read(5).isEmpty());
}

void TestCandidateStore::codeListPositions_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // shownPosition keeps any position inside the list and maps everything else to -1.
    QTest::newRow("nothing chosen") << -1 << -1;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last nationality") << 22 << 22;
    // The list has 23 entries, so 22 is the last valid index and 23 is already out of range.
    QTest::newRow("beyond the list") << 23 << -1;
    QTest::newRow("negative") << -5 << -1;
}

void TestCandidateStore::codeListPositions()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    namespace cc = candidate_codes;
    QCOMPARE(cc::nacionalidades().size(), 23);
    QCOMPARE(cc::nacionalidades().at(22), QStringLiteral("50 - OUTROS"));
    QCOMPARE(cc::shownPosition(cc::nacionalidades(), stored), shown);
    // A letter not in the sex list gives position -1; sexLetter maps the other way, and -1 gives
    // an empty string.
    QCOMPARE(cc::sexPosition(QStringLiteral("X")), -1);
    QCOMPARE(cc::sexLetter(1), QStringLiteral("F"));
    QCOMPARE(cc::sexLetter(-1), QString());
}

QTEST_MAIN(TestCandidateStore)
#include "test_candidate_store.moc"
