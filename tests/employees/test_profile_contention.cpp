// Several clerks saving the profile of one employee at once, each on a
// connection of its own: nobody gets an error and the later save wins whole.
#include "core/database.h"
#include "employees/courses/course_store.h"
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
    void clerksRecordingCoursesOfOneEmployee_data() { TestDatabase::addBackendRows(); }
    void clerksRecordingCoursesOfOneEmployee();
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

void TestProfileContention::clerksRecordingCoursesOfOneEmployee()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    const QString other = QStringLiteral("000900");
    addEmployee(tdb->db(), {kCompany, kCode, QStringLiteral("JOAO DA SILVA")});
    addEmployee(tdb->db(), {kCompany, other, QStringLiteral("MARIA SOUZA")});
    tdb->db().exec(QStringLiteral("INSERT INTO FOLCURSOS (C_COD, C_DES, C_TIP, C_CHO) VALUES ('01', 'DIREÇÃO', 0, 8)"));

    // Each clerk records sessions with both employees (listed in either
    // order) and a course of one of them; every row takes the employee's
    // next sequence.
    const QStringList failures = runClerks(*tdb, kClerks, [&](int clerk, Database& db) {
        CourseStore store(db);
        for (int round = 0; round < kRounds; ++round) {
            CourseTaken t;
            t.course = QStringLiteral("01");
            t.first = t.last = kDay.addDays(clerk * kRounds + round);
            QList<std::pair<QString, QString>> both{{kCompany, kCode}, {kCompany, other}};
            if (clerk % 2)
                std::swap(both[0], both[1]);
            store.insertSession(t, both);
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    for (const QString& code : {kCode, other}) {
        const QList<CourseTaken> taken = CourseStore(tdb->db()).coursesOf(kCompany, code);
        QCOMPARE(taken.size(), kClerks * kRounds);
        for (int i = 0; i < taken.size(); ++i)
            QCOMPARE(taken.at(i).sequence, i + 1);
    }
}

QTEST_MAIN(TestProfileContention)
#include "test_profile_contention.moc"
