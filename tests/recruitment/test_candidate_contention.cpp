// Several clerks on one database at once: inclusions, bookings and saves of
// one candidate, each clerk on a connection of its own.
#include "core/database.h"
#include "core/write_lock.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "recruitment/scheduling/appointment_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/clerks.h"
#include "tests/support/requirements.h"
#include "tests/support/test_database.h"

#include <QSet>
#include <QTest>
#include <future>
#include <mutex>
#include <thread>

using namespace rh;
using namespace rh::test;

namespace {

constexpr int kClerks = 6;
const QDate kDay(2024, 3, 12);

}  // namespace

class TestCandidateContention : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyInclusionLands_data() { TestDatabase::addBackendRows(); }
    void everyInclusionLands();
    void bookingMadeMeanwhileIsAlreadyBooked_data() { TestDatabase::addBackendRows(); }
    void bookingMadeMeanwhileIsAlreadyBooked();
    void clerksBookingOneSlot_data() { TestDatabase::addBackendRows(); }
    void clerksBookingOneSlot();
    void clerksSavingOneCandidate_data() { TestDatabase::addBackendRows(); }
    void clerksSavingOneCandidate();
    void waitForAnotherClerkIsSignalled_data() { TestDatabase::addBackendRows(); }
    void waitForAnotherClerkIsSignalled();
    void failedStatementLeavesNoPreparedStatement();
};

void TestCandidateContention::everyInclusionLands()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    constexpr int kEach = 5;
    std::mutex mutex;
    QMap<int, QString> given;   // number -> name, as each clerk was told
    // As the registration form does: the number is shown first, then the
    // row, the history and the photo are written in one transaction.
    const QStringList failures = runClerks(*tdb, kClerks, [&](int clerk, Database& db) {
        CandidateStore store(db);
        for (int i = 0; i < kEach; ++i) {
            Candidate c = sampleCandidate(QStringLiteral("CLERK %1 N %2").arg(clerk).arg(i));
            c.numero = store.nextNumber();
            Transaction t(db);
            const int n = store.insert(c);
            CandidateDetailStore(db).writeHistory(n, {c.nom}, QStringLiteral("ANA"), QStringLiteral("N"));
            CandidatePhotoStore(db).write(n, c.nom.toLatin1());
            t.commit();
            std::lock_guard lock(mutex);
            if (given.contains(n))
                throw DbError(QStringLiteral("number %1 given twice").arg(n));
            given.insert(n, c.nom);
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    Database& db = tdb->db();
    QCOMPARE(countRows(db, QStringLiteral("FOLCANDI")), kClerks * kEach);
    QCOMPARE(given.size(), kClerks * kEach);
    QCOMPARE(given.firstKey(), 1);
    QCOMPARE(given.lastKey(), kClerks * kEach);   // no gap: the highest plus one each time
    CandidateStore store(db);
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        QCOMPARE(store.findByNumber(it.key())->nom, it.value());
        const QList<HistoryLine> history = CandidateDetailStore(db).history(it.key());
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().texto, it.value());
        QCOMPARE(CandidatePhotoStore(db).read(it.key()), it.value().toLatin1());
    }
}

void TestCandidateContention::bookingMadeMeanwhileIsAlreadyBooked()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    QCOMPARE(CandidateStore(tdb->db()).insert(sampleCandidate()), 1);

    // Clerk A books the candidate and has not committed yet when clerk B,
    // who looked the slot up before, books the same.
    auto a = tdb->openAnother();
    QVERIFY(a);
    Transaction booking(*a);
    QVERIFY(AppointmentStore(*a).insert(kDay, QStringLiteral("09:00"), 1));

    // B waits on A: on SQLite for the write lock, which its program
    // announces; on PostgreSQL for A's row of the same key, which only the
    // server can tell (B hands over its server process first).
    const bool postgres = backend == u"postgresql";
    RecordingObserver observer;
    std::promise<qint64> bPid;
    std::optional<bool> booked;
    QString error;
    std::thread b([&] {
        auto db = tdb->openAnother();
        db->setObserver(&observer);
        bPid.set_value(postgres ? db->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() : 0);
        try {
            booked = AppointmentStore(*db).insert(kDay, QStringLiteral("09:00"), 1);
        } catch (const DbError& e) {
            error = e.text();
        }
    });
    const qint64 pid = bPid.get_future().get();
    auto admin = postgres ? tdb->openAnother() : nullptr;
    const bool waiting = postgres ? waitUntilBlocked(*admin, pid) : observer.waitUntilWaiting();
    booking.commit();
    b.join();
    QVERIFY(waiting);

    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(booked.has_value());
    QVERIFY(!*booked);   // already booked: nothing written, no error
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLAGENDA_CAND")), 1);
}

void TestCandidateContention::clerksBookingOneSlot()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    QCOMPARE(CandidateStore(tdb->db()).insert(sampleCandidate()), 1);
    const QStringList times{"08:00", "09:00", "10:00", "11:00", "12:00"};
    std::atomic<int> booked{0};
    const QStringList failures = runClerks(*tdb, kClerks, [&](int, Database& db) {
        for (const QString& hora : times)
            if (AppointmentStore(db).insert(kDay, hora, 1))
                ++booked;
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QCOMPARE(booked.load(), int(times.size()));   // one clerk books each slot
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLAGENDA_CAND")), int(times.size()));
}

void TestCandidateContention::clerksSavingOneCandidate()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    QCOMPARE(CandidateStore(tdb->db()).insert(sampleCandidate()), 1);
    // Each clerk alters the candidate three times: history and photo in one
    // transaction, as the form's alteration writes them.
    const QStringList failures = runClerks(*tdb, kClerks, [&](int clerk, Database& db) {
        for (int round = 0; round < 3; ++round) {
            const QString who = QStringLiteral("CLERK %1 ROUND %2").arg(clerk).arg(round);
            Transaction t(db);
            CandidateDetailStore(db).writeHistory(1, {who, who, who}, QStringLiteral("U%1").arg(clerk),
                                                  QStringLiteral("N"));
            CandidatePhotoStore(db).write(1, who.toLatin1());
            t.commit();
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    // The last save won whole: its three lines and its photo.
    Database& db = tdb->db();
    const QList<HistoryLine> history = CandidateDetailStore(db).history(1);
    QCOMPARE(history.size(), 3);
    const QString winner = history.first().texto;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(history.at(i).seq, i + 1);
        QCOMPARE(history.at(i).texto, winner);
    }
    QCOMPARE(QString::fromLatin1(CandidatePhotoStore(db).read(1)), winner);
    QCOMPARE(countRows(db, QStringLiteral("CANIMAGE")), 1);
}

void TestCandidateContention::waitForAnotherClerkIsSignalled()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    QCOMPARE(CandidateStore(tdb->db()).insert(sampleCandidate()), 1);

    // Clerk A is saving the candidate; clerk B's save waits, and B's program
    // is told so, before and after.
    auto a = tdb->openAnother();
    QVERIFY(a);
    Transaction saving(*a);
    lockCandidate(*a, 1);
    CandidatePhotoStore(*a).write(1, "A");

    RecordingObserver observer;
    QString error;
    std::thread b([&] {
        auto db = tdb->openAnother();
        db->setObserver(&observer);
        try {
            CandidatePhotoStore(*db).write(1, "B");
        } catch (const DbError& e) {
            error = e.text();
        }
    });
    const bool waiting = observer.waitUntilWaiting();
    const QStringList whileWaiting = observer.events();
    saving.commit();
    b.join();
    QVERIFY(waiting);

    QCOMPARE(whileWaiting, QStringList{QStringLiteral("waiting")});

    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(observer.events(), (QStringList{QStringLiteral("waiting"), QStringLiteral("done")}));
    QCOMPARE(CandidatePhotoStore(tdb->db()).read(1), QByteArray("B"));
}

void TestCandidateContention::failedStatementLeavesNoPreparedStatement()
{
    RH_REQUIRE(postgresServer());
    auto tdb = TestDatabase::create(QStringLiteral("postgresql"));
    QVERIFY(tdb);
    Database& db = tdb->db();
    QCOMPARE(preparedStatements(db), 0);
    for (int i = 0; i < 3; ++i) {
        Transaction t(db);
        QCOMPARE(CandidateStore(db).insert(sampleCandidate()), 1);
        // A statement refused by the server spoils the transaction; the
        // driver cannot free its prepared statement until it has ended.
        QVERIFY_THROWS_EXCEPTION(DbError, db.exec(QStringLiteral("INSERT INTO FOLCANDI (C_EMP, C_NUM) VALUES (?, ?)"),
                                                  {QStringLiteral("001"), 1}));
    }
    QCOMPARE(preparedStatements(db), 0);
    QCOMPARE(countRows(db, QStringLiteral("FOLCANDI")), 0);
}

QTEST_MAIN(TestCandidateContention)
#include "test_candidate_contention.moc"
