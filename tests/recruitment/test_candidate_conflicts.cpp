#include "core/database.h"
#include "recruitment/candidates/candidate_alteration.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/test_database.h"

#include <QMutex>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace rh;
using namespace rh::test;

// Two clerks with the same candidate open: what one saves is never undone
// without the other being told, on one connection each, and twenty at once.
class TestCandidateConflicts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondSaveFindsTheFirst_data() { TestDatabase::addBackendRows(); }
    void secondSaveFindsTheFirst();
    void comparesAsStored_data();
    void comparesAsStored();
    void historyAndPhotoCount_data() { TestDatabase::addBackendRows(); }
    void historyAndPhotoCount();
    void deletedMeanwhile_data() { TestDatabase::addBackendRows(); }
    void deletedMeanwhile();
    void twentyClerksKeepEveryChange_data() { TestDatabase::addBackendRows(); }
    void twentyClerksKeepEveryChange();
};

namespace {

Candidate stored(Database& db, int numero)
{
    return CandidateStore(db).findByNumber(numero).value_or(Candidate{});
}

}  // namespace

void TestCandidateConflicts::secondSaveFindsTheFirst()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Candidate c = sampleCandidate();
    c.numero = 1;
    CandidateStore(tdb->db()).insert(c);
    auto other = tdb->openAnother();
    QVERIFY(other);
    CandidateStore first(tdb->db()), second(*other);

    const Candidate readByFirst = *first.findByNumber(1);
    const Candidate readBySecond = *second.findByNumber(1);
    Candidate byFirst = readByFirst;
    byFirst.nom = QStringLiteral("JOSE DA SILVA NETO");
    Candidate bySecond = readBySecond;
    bySecond.end1 = QStringLiteral("AVENIDA BRASIL, 500");

    QVERIFY(first.update(byFirst, readByFirst).written());
    const CandidateUpdate late = second.update(bySecond, readBySecond);
    QCOMPARE(late.outcome, SaveOutcome::Changed);
    QCOMPARE(late.stored, byFirst);           // reloading shows the first clerk's change
    QCOMPARE(stored(tdb->db(), 1), byFirst);  // and nothing of the second was written

    // Overwriting writes the second clerk's row whole, the name as he had it.
    QVERIFY(second.update(bySecond, late.stored).written());
    QCOMPARE(stored(tdb->db(), 1), bySecond);
    QCOMPARE(stored(tdb->db(), 1).nom, QStringLiteral("JOSE DA SILVA"));
}

// Another program (the payroll system shares the table) writes the row its
// own way. Read after its write, the row compares equal to itself; read
// before it, the write is seen.
void TestCandidateConflicts::comparesAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("statement");   // run on candidate 1
    QTest::addColumn<bool>("seen");           // a change a save must not undo
    const QList<std::tuple<const char*, const char*, bool>> cases{
        {"nulls where RH writes empty text",
         "UPDATE FOLCANDI SET C_NOM2 = NULL, C_SEX3 = NULL, C_NOM4 = NULL WHERE C_NUM = 1", false},
        {"null amount and positions",
         "UPDATE FOLCANDI SET C_SAL = NULL, C_CAR4 = NULL, C_FICH = NULL WHERE C_NUM = 1", true},
        {"a short code in a padded column", "UPDATE FOLCANDI SET C_FUN = '05' WHERE C_NUM = 1", true},
        {"trailing blanks", "UPDATE FOLCANDI SET C_END2 = 'CENTRO   ' WHERE C_NUM = 1", true},
        {"one cent", "UPDATE FOLCANDI SET C_SAL = 1234.57 WHERE C_NUM = 1", true},
        {"one day", "UPDATE FOLCANDI SET C_CAR2 = C_CAR2 + 1 WHERE C_NUM = 1", true},
        {"a dependant's sex", "UPDATE FOLCANDI SET C_SEX8 = 'M' WHERE C_NUM = 1", true},
        {"the same values again", "UPDATE FOLCANDI SET C_NOM = C_NOM, C_SAL = C_SAL WHERE C_NUM = 1", false},
    };
    for (const QString& b : TestDatabase::backends())
        for (const auto& [name, sql, seen] : cases)
            QTest::addRow("%s %s", qPrintable(b), name) << b << QString::fromLatin1(sql) << seen;
}

void TestCandidateConflicts::comparesAsStored()
{
    QFETCH(QString, backend);
    QFETCH(QString, statement);
    QFETCH(bool, seen);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    CandidateStore store(db);
    Candidate c = sampleCandidate();
    c.numero = 1;
    store.insert(c);
    if (db.dialect().isSQLite())
        statement.replace(QStringLiteral("C_CAR2 + 1"), QStringLiteral("date(C_CAR2, '+1 day')"));

    // Read before the other program's write.
    const Candidate before = *store.findByNumber(1);
    db.exec(statement);
    const Candidate after = *store.findByNumber(1);
    Candidate change = before;
    change.con2 = QStringLiteral("ENGENHEIRA");
    const CandidateUpdate late = store.update(change, before);
    QCOMPARE(late.written(), !seen);
    if (seen)
        QCOMPARE(late.stored, after);

    // Read after it: no false alarm, whatever the database returns.
    Candidate again = *store.findByNumber(1);
    change = again;
    change.con2 = QStringLiteral("MÉDICA");
    QVERIFY(store.update(change, again).written());
    QCOMPARE(stored(db, 1).con2, QStringLiteral("MÉDICA"));
}

// The history and the photo are rewritten by every alteration, so they are
// compared too; a history restricted by another user meanwhile is never
// rewritten, not even by an overwrite.
void TestCandidateConflicts::historyAndPhotoCount()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Candidate c = sampleCandidate();
    c.numero = 2;
    CandidateStore(tdb->db()).insert(c);
    CandidateDetailStore(tdb->db()).writeHistory(2, {QStringLiteral("primeira entrevista")}, QStringLiteral("ANA"),
                                                  QStringLiteral("N"));
    auto other = tdb->openAnother();
    QVERIFY(other);
    CandidateAlteration mine(tdb->db()), theirs(*other);

    const CandidateAsRead readByMe = *mine.read(2);
    const CandidateAsRead readByThem = *theirs.read(2);
    QCOMPARE(readByMe.history.size(), 1);
    CandidateChange myChange{readByMe.row, HistoryText{{QStringLiteral("primeira entrevista")}, QStringLiteral("ANA"),
                                                       QStringLiteral("N")},
                             readByMe.photo};
    myChange.row.end6 = QStringLiteral("2622-1111");

    // They add a photo: my save finds it.
    CandidateChange theirChange{readByThem.row, std::nullopt, QByteArrayLiteral("\xFF\xD8 jpeg")};
    QCOMPARE(theirs.save(theirChange, readByThem), SaveOutcome::Written);
    CandidateAsRead now;
    QCOMPARE(mine.save(myChange, readByMe, &now), SaveOutcome::Changed);
    QCOMPARE(now.photo, QByteArrayLiteral("\xFF\xD8 jpeg"));
    QCOMPARE(stored(tdb->db(), 2).end6, c.end6);   // the row written first was rolled back

    // Beto restricts the history meanwhile: my overwrite keeps his history.
    CandidateDetailStore(*other).writeHistory(2, {QStringLiteral("só para BETO")}, QStringLiteral("BETO"),
                                              QStringLiteral("S"));
    QCOMPARE(mine.save(myChange, now, &now), SaveOutcome::Changed);
    QCOMPARE(now.history.size(), 1);
    QCOMPARE(now.history.first().texto, QStringLiteral("só para BETO"));
    QCOMPARE(mine.save(myChange, now), SaveOutcome::Written);
    QCOMPARE(stored(tdb->db(), 2).end6, QStringLiteral("2622-1111"));
    QCOMPARE(CandidatePhotoStore(tdb->db()).read(2), readByMe.photo);   // my photo, as I chose to overwrite
    const QList<HistoryLine> history = CandidateDetailStore(tdb->db()).history(2);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().usuario, QStringLiteral("BETO"));
}

void TestCandidateConflicts::deletedMeanwhile()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Candidate c = sampleCandidate();
    c.numero = 3;
    CandidateStore(tdb->db()).insert(c);
    CandidateAlteration alteration(tdb->db());
    const CandidateAsRead read = *alteration.read(3);
    CandidateStore(tdb->db()).remove(3);
    CandidateChange change{read.row, HistoryText{{QStringLiteral("texto")}, QStringLiteral("ANA"), QStringLiteral("N")},
                           QByteArrayLiteral("\xFF\xD8")};
    QCOMPARE(alteration.save(change, read), SaveOutcome::Gone);
    // Nothing hangs on the deleted number.
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLCANDI")), 0);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLHISCA")), 0);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("CANIMAGE")), 0);
}

// Twenty clerks, one connection each, each change one field of the same
// candidate at the same moment: read, change, save over what was read; told
// that another saved first, read again and repeat. All twenty changes stay.
void TestCandidateConflicts::twentyClerksKeepEveryChange()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Candidate c = sampleCandidate();
    c.numero = 7;
    CandidateStore(tdb->db()).insert(c);

    const QList<QString Candidate::*> fields{
        &Candidate::car3, &Candidate::end1, &Candidate::end2, &Candidate::end4, &Candidate::end6,
        &Candidate::pai,  &Candidate::mae,  &Candidate::con1, &Candidate::con2, &Candidate::doc2,
        &Candidate::doc3, &Candidate::doc4, &Candidate::doc8, &Candidate::end7, &Candidate::tel3,
        &Candidate::email, &Candidate::doc2a, &Candidate::doc3a, &Candidate::doc7a, &Candidate::indi};
    const auto valueOf = [](int i) { return QStringLiteral("T%1").arg(i); };
    std::atomic<int> started{0};
    std::atomic<int> conflicts{0};
    QStringList failures;
    QMutex failuresMutex;
    QList<QThread*> threads;
    for (int i = 0; i < fields.size(); ++i) {
        threads << QThread::create([&, i] {
            QString failure;
            try {
                auto db = tdb->openAnother();
                if (!db)
                    throw DbError(QStringLiteral("no connection"));
                CandidateStore store(*db);
                ++started;
                while (started < fields.size())
                    QThread::yieldCurrentThread();
                for (int attempt = 0;; ++attempt) {
                    const Candidate read = store.findByNumber(7).value();
                    Candidate change = read;
                    change.*fields.at(i) = valueOf(i);
                    if (store.update(change, read).written())
                        break;
                    ++conflicts;
                    if (attempt > 500)
                        throw DbError(QStringLiteral("never saved"));
                }
            } catch (const DbError& e) {
                failure = QStringLiteral("clerk %1: %2").arg(i).arg(e.text());
            } catch (const std::bad_optional_access&) {
                failure = QStringLiteral("clerk %1: candidate not found").arg(i);
            }
            if (!failure.isEmpty()) {
                QMutexLocker lock(&failuresMutex);
                failures << failure;
            }
        });
    }
    for (QThread* t : threads)
        t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    const Candidate last = stored(tdb->db(), 7);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(last.*fields.at(i), valueOf(i));
    QCOMPARE(last.nom, c.nom);   // and what nobody changed stays
    qInfo("%d saves found another clerk's change first", conflicts.load());
}

QTEST_GUILESS_MAIN(TestCandidateConflicts)
#include "test_candidate_conflicts.moc"
