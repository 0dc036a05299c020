// Several clerks saving the profile of one employee at once, each on a
// connection of its own: nobody gets an error and the later save wins whole.
#include "core/database.h"
#include "employees/profile_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/clerks.h"
#include "tests/support/test_database.h"

#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

constexpr int kClerks = 6;
constexpr int kRounds = 3;
const QString kCompany = QStringLiteral("001");
const QString kCode = QStringLiteral("001817");
const QDate kDay(2024, 5, 20);

}  // namespace

class TestProfileContention : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerksSavingOneEmployee_data() { TestDatabase::addBackendRows(); }
    void clerksSavingOneEmployee();
};

void TestProfileContention::clerksSavingOneEmployee()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    addEmployee(tdb->db(), {kCompany, kCode, QStringLiteral("JOAO DA SILVA")});

    // Every clerk saves each page of the same employee and date, again and
    // again; each save holds the clerk's mark in every field it writes.
    const QStringList failures = runClerks(*tdb, kClerks, [&](int clerk, Database& db) {
        ProfileStore store(db);
        for (int round = 0; round < kRounds; ++round) {
            const QString mark = QStringLiteral("C%1R%2").arg(clerk).arg(round);
            FollowUpTexts texts;
            for (QByteArray& t : texts)
                t = mark.toLatin1();
            store.saveFollowUp(kCompany, kCode, kDay, texts);

            ClinicalRow row;
            row.date = kDay;
            row.height = mark;
            row.weight = mark;
            row.notes = mark.toLatin1();
            store.saveClinical(kCompany, kCode, row);

            AnamnesisRow anamnesis;
            anamnesis.date = kDay;
            store.saveAnamnesis(kCompany, kCode, anamnesis);

            Identification id;
            id.workplace = mark;
            store.saveIdentification(kCompany, kCode, id, Uniform{mark.left(3), clerk, round, 0});
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    ProfileStore store(tdb->db());
    const FollowUpTexts texts = store.followUp(kCompany, kCode, kDay);
    for (const QByteArray& t : texts)
        QCOMPARE(t, texts.front());   // all seven from one save
    QCOMPARE(store.followUpDates(kCompany, kCode), QList<QDate>{kDay});
    const QList<ClinicalRow> clinical = store.clinicalRows(kCompany, kCode);
    QCOMPARE(clinical.size(), 1);
    QCOMPARE(clinical.first().weight, clinical.first().height);
    QCOMPARE(clinical.first().notes, clinical.first().height.toLatin1());
    QCOMPARE(store.anamnesisRows(kCompany, kCode).size(), 1);
    QVERIFY(store.identification(kCompany, kCode).has_value());
}

QTEST_MAIN(TestProfileContention)
#include "test_profile_contention.moc"
