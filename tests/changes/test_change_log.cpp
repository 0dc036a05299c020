// The change history as the stores write it: one change per inclusion,
// alteration and deletion, written in the save's own transaction, health
// data without values, and six clerks saving at once.
#include "changes/change_history_store.h"
#include "changes/change_rights.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "employees/courses/course_store.h"
#include "employees/profile_store.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/indicators/indicator_store.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "reports/configurable/model_store.h"
#include "shell/parameters_store.h"
#include "startup/login_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/clerks.h"
#include "tests/support/test_database.h"

#include <QSet>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The milliseconds in the base moment show whether stored times keep them: the first change reads
// 14:03:07.250.
const QDateTime kMoment(QDate(2025, 6, 15), QTime(14, 3, 7, 250));

// A clock one second further at every reading: changes made one after the
// other are stored in that order.
class TickingClock : public Clock {
public:
    // Each reading adds a second before returning, so even the first reading is one second past
    // kMoment; the member is mutable because now() is const.
    QDateTime now() const override { return at_ = at_.addSecs(1); }
private:
    mutable QDateTime at_ = kMoment;
};

// Records the changes of `db` as ANA's of company "001" by `clock`.
void recordAsAna(Database& db, Session& session, const Clock& clock)
{
    session.usuario = QStringLiteral("ANA");
    session.empresa = QStringLiteral("001");
    // Installs the session, clock and program name "rh" as the author of every change that db
    // records from now on.
    installChangeAuthor(db, session, clock, QStringLiteral("rh"));
}

// A database of `backend` whose changes are recorded as ANA's, of company
// 001, each at the next second.
struct AnaRecording {
    // If the backend cannot be created, tdb is null and no author is installed; each test checks
    // tdb before using it.
    explicit AnaRecording(const QString& backend) : tdb(TestDatabase::create(backend))
    {
        if (tdb)
            recordAsAna(tdb->db(), session, clock);
    }
    std::unique_ptr<TestDatabase> tdb;
    Session session;
    TickingClock clock;
};

// One stored change, with the padded columns trimmed, together with the field changes read for it.
struct Recorded {
    QString kind, table, key, item, user, company, program;
    QDate date;
    QString time;
    QList<FieldChange> fields;
};

// Every change stored, oldest first, with its fields.
QList<Recorded> recorded(Database& db)
{
    QList<Recorded> out;
    // The ids are gathered during the scan, and each change's fields are read only afterwards, one
    // query per change.
    QStringList ids;
    db.forEach(QStringLiteral("SELECT AL_ID, AL_TIP, AL_TAB, AL_CHA, AL_ITE, AL_USU, AL_EMP, AL_PRG, AL_DAT, AL_HOR "
                              "FROM RHALTERACAO ORDER BY AL_DAT, AL_HOR, AL_ID"),
               {}, [&](const DbCursor& c) {
                   ids << trimRight(c.value(0).toString());
                   out << Recorded{trimRight(c.value(1).toString()), c.value(2).toString(), c.value(3).toString(),
                                   c.value(4).toString(), c.value(5).toString(), trimRight(c.value(6).toString()),
                                   c.value(7).toString(), dateValue(c.value(8)), trimRight(c.value(9).toString()), {}};
               });
    ChangeHistoryStore store(db);
    for (int i = 0; i < ids.size(); ++i)
        out[i].fields = store.fieldsOf(ids[i]);
    return out;
}

FieldChange fieldOf(const Recorded& r, const QString& name)
{
    for (const FieldChange& f : r.fields)
        if (f.field == name)
            return f;
    // An absent field gives an empty FieldChange, so a comparison against an expected value fails
    // instead of crashing.
    return {};
}

}  // namespace

class TestChangeLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compare_data();
    void compare();
    void eachKindOfChange_data() { TestDatabase::addBackendRows(); }
    void eachKindOfChange();
    void rolledBackSaveLeavesNoChange_data() { TestDatabase::addBackendRows(); }
    void rolledBackSaveLeavesNoChange();
    void unwritableHistoryRollsTheSaveBack_data() { TestDatabase::addBackendRows(); }
    void unwritableHistoryRollsTheSaveBack();
    void healthDataRecordsNoValue_data() { TestDatabase::addBackendRows(); }
    void healthDataRecordsNoValue();
    void detailListsAndRestrictedHistory_data() { TestDatabase::addBackendRows(); }
    void detailListsAndRestrictedHistory();
    void coursesModelsAndParameters_data() { TestDatabase::addBackendRows(); }
    void coursesModelsAndParameters();
    void passwordChangeRecordsOnlyTheEvent_data() { TestDatabase::addBackendRows(); }
    void passwordChangeRecordsOnlyTheEvent();
    void readsByRecordAndPeriod_data() { TestDatabase::addBackendRows(); }
    void readsByRecordAndPeriod();
    void sixClerksOneChangePerSave_data() { TestDatabase::addBackendRows(); }
    void sixClerksOneChangePerSave();
};

void TestChangeLog::compare_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<bool>("hidden");
    // A "-" row expects compare to return no field at all, whatever now holds.
    QTest::addColumn<QString>("was");   // "-" when no field is recorded
    QTest::addColumn<QString>("now");
    QTest::newRow("text") << QVariant(QStringLiteral("JOSE")) << QVariant(QStringLiteral("JOSÉ")) << false << "JOSE" << "JOSÉ";
    QTest::newRow("same text") << QVariant(QStringLiteral("A")) << QVariant(QStringLiteral("A")) << false << "-" << "";
    QTest::newRow("null and empty are alike") << QVariant() << QVariant(QString()) << false << "-" << "";
    // Trailing spaces are ignored, so a padded "S" equals "S".
    QTest::newRow("padding is no change") << QVariant(QStringLiteral("S  ")) << QVariant(QStringLiteral("S")) << false << "-" << "";
    QTest::newRow("date") << QVariant(QDate(2024, 1, 5)) << QVariant(QDate(2024, 2, 5)) << false << "05/01/2024" << "05/02/2024";
    QTest::newRow("number") << QVariant(3) << QVariant(4) << false << "3" << "4";
    // Byte values are compared as text, each byte read as its Latin-1 character.
    QTest::newRow("blob text") << QVariant(QByteArray("press\xe3o")) << QVariant(QByteArray("ok")) << false
                               << QStringLiteral("pressão") << "ok";
    // Hidden values keep neither side: before is empty and after only says "alterado".
    QTest::newRow("hidden") << QVariant(QStringLiteral("120/80")) << QVariant(QStringLiteral("130/90")) << true << ""
                            << "alterado";
    QTest::newRow("hidden, same") << QVariant(QStringLiteral("120/80")) << QVariant(QStringLiteral("120/80")) << true
                                  << "-" << "";
    // A 1500-character value is cut to kMaxValue - 1 characters plus an ellipsis, kMaxValue
    // characters in all.
    QTest::newRow("long value is cut") << QVariant(QString(1500, u'x')) << QVariant(QString()) << false
                                       << QString(ChangeLog::kMaxValue - 1, u'x') + QChar(0x2026) << "";
}

void TestChangeLog::compare()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    QFETCH(bool, hidden);
    QFETCH(QString, was);
    QFETCH(QString, now);
    const auto fields = ChangeLog::compare({{QStringLiteral("F"), before}}, {{QStringLiteral("F"), after}},
                                           hidden ? ChangeLog::Values::Hidden : ChangeLog::Values::Shown);
    // Rows with no recorded field stop after the empty check, before indexing first().
    if (was == u"-") {
        QVERIFY(fields.isEmpty());
        return;
    }
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields.first().before, was);
    QCOMPARE(fields.first().after, now);
}

void TestChangeLog::eachKindOfChange()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    Session session;
    session.usuario = QStringLiteral("ANA");
    session.empresa = QStringLiteral("002");
    FixedClock clock(kMoment);
    installChangeAuthor(db, session, clock, QStringLiteral("rh"));
    CandidateStore store(db);

    Candidate c = sampleCandidate(QStringLiteral("JOSE DA SILVA"));
    c.numero = 7;
    store.insert(c);
    // Each step gets its own time, so both the order and the stored times can be checked.
    clock.set(kMoment.addSecs(1));
    Candidate changed = c;
    changed.nom = QStringLiteral("JOSÉ DA SILVA");
    changed.car2 = QDate(1981, 6, 18);
    QVERIFY(store.update(changed, c).written());
    // Saved again as it is: nothing changed, nothing recorded.
    QVERIFY(store.update(changed, changed).written());
    // Sixty seconds after kMoment, which is read back as 14:04:07.250.
    clock.set(kMoment.addSecs(60));
    store.remove(7);

    const QList<Recorded> r = recorded(db);
    QCOMPARE(r.size(), 3);
    QCOMPARE(r[0].kind, QStringLiteral("I"));
    QCOMPARE(r[1].kind, QStringLiteral("A"));
    QCOMPARE(r[2].kind, QStringLiteral("E"));
    for (const Recorded& x : r) {
        QCOMPARE(x.table, QStringLiteral("FOLCANDI"));
        QCOMPARE(x.key, QStringLiteral("7"));
        QCOMPARE(x.user, QStringLiteral("ANA"));
        QCOMPARE(x.company, QStringLiteral("002"));
        QCOMPARE(x.program, QStringLiteral("rh"));
        QCOMPARE(x.date, QDate(2025, 6, 15));
    }
    QCOMPARE(r[0].time, QStringLiteral("14:03:07.250"));
    QCOMPARE(r[1].time, QStringLiteral("14:03:08.250"));
    QCOMPARE(r[2].time, QStringLiteral("14:04:07.250"));
    // The inclusion holds what was filled in, the alteration only what changed.
    QCOMPARE(fieldOf(r[0], QStringLiteral("C_NOM")), (FieldChange{QStringLiteral("C_NOM"), QString(), c.nom}));
    // Only the name and C_CAR2 differ between c and changed, so the alteration holds exactly two
    // fields.
    QCOMPARE(r[1].fields.size(), 2);
    QCOMPARE(fieldOf(r[1], QStringLiteral("C_NOM")),
             (FieldChange{QStringLiteral("C_NOM"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("JOSÉ DA SILVA")}));
    QCOMPARE(fieldOf(r[1], QStringLiteral("C_CAR2")),
             (FieldChange{QStringLiteral("C_CAR2"), QStringLiteral("17/05/1980"), QStringLiteral("18/06/1981")}));
    // The deletion keeps the last value as before and leaves after empty.
    QCOMPARE(fieldOf(r[2], QStringLiteral("C_NOM")).before, QStringLiteral("JOSÉ DA SILVA"));
    QVERIFY(fieldOf(r[2], QStringLiteral("C_NOM")).after.isEmpty());

    // Other stores: an indicator included, altered, deleted.
    IndicatorStore indicators(db);
    const Indicator i{QStringLiteral("VEREADOR X"), QStringLiteral("VEREADOR"), QStringLiteral("P1")};
    clock.set(kMoment.addSecs(120));
    indicators.insert(i);
    Indicator j = i;
    j.par = QStringLiteral("P2");
    clock.set(kMoment.addSecs(121));
    QCOMPARE(indicators.update(j, i), SaveOutcome::Written);
    clock.set(kMoment.addSecs(122));
    QCOMPARE(indicators.remove(j), SaveOutcome::Written);
    QStringList kinds;
    for (const Recorded& x : recorded(db))
        if (x.table == u"FOLINDIC")
            kinds << x.kind + u':' + x.key;
    // The indicator's name serves as its key in all three changes.
    QCOMPARE(kinds, (QStringList{"I:VEREADOR X", "A:VEREADOR X", "E:VEREADOR X"}));
}

void TestChangeLog::rolledBackSaveLeavesNoChange()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    {
        // No author is installed here, yet the inclusion still writes its change row inside the
        // open transaction.
        Transaction t(db);
        CandidateStore(db).insert(sampleCandidate());
        QCOMPARE(countRows(db, QStringLiteral("RHALTERACAO")), 1);
        // Not committed: the clerk's save failed further on.
    }
    // Leaving the block without a commit must undo the record, its change row and its field rows
    // together.
    QCOMPARE(countRows(db, QStringLiteral("FOLCANDI")), 0);
    QCOMPARE(countRows(db, QStringLiteral("RHALTERACAO")), 0);
    QCOMPARE(countRows(db, QStringLiteral("RHALTERACAO_CAMPOS")), 0);
}

void TestChangeLog::unwritableHistoryRollsTheSaveBack()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    // A database the schema check has not brought up to date.
    QVERIFY(db.execRaw(QStringLiteral("DROP TABLE RHALTERACAO_CAMPOS")));
    try {
        CandidateStore(db).insert(sampleCandidate());
        // Reaching this line means the insert did not throw, that is, the record was saved without
        // its history.
        QFAIL("the save went through without its history");
    } catch (const DbError& e) {
        QVERIFY2(e.text().startsWith(QStringLiteral("Não foi possível gravar o histórico de alterações; nada foi gravado.")),
                 qPrintable(e.text()));
        QVERIFY(e.text().contains(QStringLiteral("Verificação de Tabelas e Índices")));
    }
    // After the failure no transaction is left open, and neither the record nor a change row
    // remains.
    QVERIFY(!db.inTransaction());
    QCOMPARE(countRows(db, QStringLiteral("FOLCANDI")), 0);
    QCOMPARE(countRows(db, QStringLiteral("RHALTERACAO")), 0);
}

void TestChangeLog::healthDataRecordsNoValue()
{
    QFETCH(QString, backend);
    AnaRecording ana(backend);
    QVERIFY(ana.tdb);
    Database& db = ana.tdb->db();
    addEmployee(db, EmployeeRow{.code = QStringLiteral("001817"), .name = QStringLiteral("MARIA")});
    ProfileStore profile(db);
    const QDate day(2025, 3, 1);
    ClinicalRow clinical{day, QStringLiteral("1,71"), QStringLiteral("88"), QStringLiteral("30,1"),
                         QStringLiteral("140/95"), QStringLiteral("123"), QStringLiteral("201"),
                         QStringLiteral("HIPERTENSO"), QByteArray("DIABETES TIPO 2")};
    profile.saveClinical(QStringLiteral("001"), QStringLiteral("001817"), clinical);
    clinical.bloodPressure = QStringLiteral("150/99");
    // Saved again with only the blood pressure changed, which makes an alteration.
    profile.saveClinical(QStringLiteral("001"), QStringLiteral("001817"), clinical);
    profile.deleteClinical(QStringLiteral("001"), QStringLiteral("001817"), day);
    AnamnesisRow anamnesis;
    anamnesis.date = day;
    anamnesis.tab1 = QStringLiteral("1");
    anamnesis.tab2 = QStringLiteral("FUMANTE HA 20 ANOS");
    anamnesis.exa1 = 3;
    profile.saveAnamnesis(QStringLiteral("001"), QStringLiteral("001817"), anamnesis);
    FollowUpTexts texts;
    texts[0] = QByteArray("DOR LOMBAR CRONICA");
    profile.saveFollowUp(QStringLiteral("001"), QStringLiteral("001817"), day, texts);
    profile.deleteFollowUp(QStringLiteral("001"), QStringLiteral("001817"), day);
    // Identification and uniform are no health data: values are kept.
    profile.saveIdentification(QStringLiteral("001"), QStringLiteral("001817"),
                               Identification{QStringLiteral("GARAGEM"), 1, 0}, Uniform{QStringLiteral("G"), 42, 40, 1});

    const QList<Recorded> r = recorded(db);
    QStringList seen;
    for (const Recorded& x : r)
        seen << x.kind + u' ' + x.table + u' ' + x.item;
    // The item holds the dated row's day for the clinical, anamnesis and follow-up tables, and is
    // empty for the identification.
    QCOMPARE(seen, (QStringList{"I FUNC_TABELA1 01/03/2025", "A FUNC_TABELA1 01/03/2025", "E FUNC_TABELA1 01/03/2025",
                                "I FUNC_TABELA2 01/03/2025", "I FUNC_ACOMP1 01/03/2025", "E FUNC_ACOMP1 01/03/2025",
                                "I FUNC_TABELA0 "}));
    // The alteration names only the changed field, again without values.
    QCOMPARE(r[1].fields, (QList<FieldChange>{{QStringLiteral("T1_PA"), QString(), QStringLiteral("alterado")}}));
    QVERIFY(r[0].fields.size() == 8);
    // No value of the clinical data, anamnesis or follow-up anywhere.
    for (const char* value : {"140/95", "150/99", "HIPERTENSO", "DIABETES", "FUMANTE", "DOR LOMBAR", "1,71"}) {
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RHALTERACAO_CAMPOS WHERE AF_ANT LIKE ? OR AF_NOV LIKE ?"),
                           {QStringLiteral("%%1%").arg(QLatin1String(value)), QStringLiteral("%%1%").arg(QLatin1String(value))})
                     .toInt(),
                 0);
    }
    // The first six changes are all health data: every field has an empty before and "alterado" as
    // after.
    for (int i = 0; i < 6; ++i)
        for (const FieldChange& f : r[i].fields) {
            QVERIFY(f.before.isEmpty());
            QCOMPARE(f.after, QStringLiteral("alterado"));
        }
    // The key joins company and employee code with a slash.
    QCOMPARE(r[0].key, QStringLiteral("001/001817"));
    // r[6], the identification, keeps its real values, including the uniform size.
    QCOMPARE(fieldOf(r[6], QStringLiteral("T0_LOC")).after, QStringLiteral("GARAGEM"));
    QCOMPARE(fieldOf(r[6], QStringLiteral("FP_PD21")).after, QStringLiteral("42"));
}

void TestChangeLog::detailListsAndRestrictedHistory()
{
    QFETCH(QString, backend);
    AnaRecording ana(backend);
    QVERIFY(ana.tdb);
    Database& db = ana.tdb->db();
    Candidate c = sampleCandidate();
    c.numero = 3;
    CandidateStore(db).insert(c);
    CandidateDetailStore details(db);
    details.insert(3, CompanyReference{QStringLiteral("PEDRO"), QStringLiteral("FISCAL")});
    details.removeCompanyReference(3, QStringLiteral("PEDRO"));
    details.insert(3, FollowUp{QDate(2025, 1, 2), QStringLiteral("LIGOU")});
    // The last argument sets whether the history is restricted to its author: "N" stores the text,
    // "S" stores only "alterado".
    details.writeHistory(3, {QStringLiteral("BOM MOTORISTA")}, QStringLiteral("ANA"), QStringLiteral("N"));
    details.writeHistory(3, {QStringLiteral("SEGREDO DO AUTOR")}, QStringLiteral("ANA"), QStringLiteral("S"));
    // The photo: that it changed, never the picture; the same bytes again
    // are no change.
    CandidatePhotoStore photos(db);
    // The same bytes written twice make one inclusion, different bytes an alteration, and empty
    // bytes a deletion.
    photos.write(3, QByteArray("\xff\xd8 one"));
    photos.write(3, QByteArray("\xff\xd8 one"));
    photos.write(3, QByteArray("\xff\xd8 two"));
    photos.write(3, QByteArray());

    QStringList seen;
    for (const Recorded& x : recorded(db))
        if (x.table != u"FOLCANDI")
            seen << x.kind + u' ' + x.table + u' ' + x.item;
    QCOMPARE(seen, (QStringList{"I FOLREFEM PEDRO", "E FOLREFEM PEDRO", "I FOLACOMP 02/01/2025", "I FOLHISCA ",
                                "A FOLHISCA ", "I CANIMAGE ", "A CANIMAGE ", "E CANIMAGE "}));
    // r[0] is the candidate's own inclusion, so each detail change sits one place further on: r[2]
    // is the reference's deletion.
    const QList<Recorded> r = recorded(db);
    QCOMPARE(fieldOf(r[2], QStringLiteral("R_FUN")).before, QStringLiteral("FISCAL"));
    QCOMPARE(fieldOf(r[4], QStringLiteral("H_EMP")).after, QStringLiteral("BOM MOTORISTA"));
    // A history restricted to its author shows only that it changed.
    QCOMPARE(fieldOf(r[5], QStringLiteral("H_EMP")), (FieldChange{QStringLiteral("H_EMP"), QString(), QStringLiteral("alterado")}));
    QCOMPARE(r[7].fields, (QList<FieldChange>{{QStringLiteral("I_IMA"), QString(), QStringLiteral("foto")}}));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RHALTERACAO_CAMPOS WHERE AF_ANT LIKE ? OR AF_NOV LIKE ?"),
                       {QStringLiteral("%SEGREDO%"), QStringLiteral("%SEGREDO%")})
                 .toInt(),
             0);
}

void TestChangeLog::coursesModelsAndParameters()
{
    QFETCH(QString, backend);
    AnaRecording ana(backend);
    QVERIFY(ana.tdb);
    Database& db = ana.tdb->db();
    addEmployee(db, EmployeeRow{.code = QStringLiteral("000017"), .name = QStringLiteral("JOAO")});
    CourseStore courses(db);
    const Course course{QStringLiteral("01"), QStringLiteral("DIREÇÃO DEFENSIVA"), 0, 8};
    courses.insertCourse(course);
    Course longer = course;
    longer.hours = 16;
    // Only the hours differ, so the alteration holds C_CHO going from 8 to 16.
    QCOMPARE(courses.updateCourse(longer, course), SaveOutcome::Written);
    CourseTaken taken;
    taken.company = QStringLiteral("001");
    taken.employee = QStringLiteral("000017");
    taken.sequence = 1;
    taken.course = QStringLiteral("01");
    taken.first = QDate(2025, 1, 10);
    taken.last = QDate(2025, 1, 11);
    taken.hours = 16;
    courses.insertTaken(taken);
    // The course taken is read back and the stored row is passed to removeTaken.
    const auto stored = courses.taken(QStringLiteral("001"), QStringLiteral("000017"), 1);
    QVERIFY(stored);
    QCOMPARE(courses.removeTaken(*stored), SaveOutcome::Written);
    configurable::ModelStore models(db);
    configurable::ReportModel model;
    model.number = 1;
    model.name = QStringLiteral("ADMITIDOS");
    models.insert(model);
    model.name = QStringLiteral("ADMITIDOS 2025");
    // replace on an existing model records an alteration that holds only the changed name.
    models.replace(model);
    models.remove(1);
    setGeneralParams(db, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QString());
    ParametersStore parameters(db);
    // The parameters row set just above is read, and its location is then changed.
    Parameters p = *parameters.read();
    p.loc = QStringLiteral("/tmp/rh");
    QVERIFY(parameters.write(p));

    const QList<Recorded> r = recorded(db);
    QStringList seen;
    for (const Recorded& x : r)
        seen << x.kind + u' ' + x.table + u' ' + x.key + u' ' + x.item;
    // The key and item together identify each row: a course taken carries company and employee as
    // its key and its sequence as its item.
    QCOMPARE(seen, (QStringList{"I FOLCURSOS 01 ", "A FOLCURSOS 01 ", "I FOLMOVCURSOS 001/000017 1",
                                "E FOLMOVCURSOS 001/000017 1", "I FOLRELAT_ADICIONAIS 1 ", "A FOLRELAT_ADICIONAIS 1 ",
                                "E FOLRELAT_ADICIONAIS 1 ", "A FOLPARCA 001 "}));
    QCOMPARE(r[1].fields, (QList<FieldChange>{{QStringLiteral("C_CHO"), QStringLiteral("8"), QStringLiteral("16")}}));
    QCOMPARE(fieldOf(r[2], QStringLiteral("M_DA1")).after, QStringLiteral("10/01/2025"));
    QCOMPARE(r[5].fields, (QList<FieldChange>{{QStringLiteral("AD_NOM"), QStringLiteral("ADMITIDOS"),
                                               QStringLiteral("ADMITIDOS 2025")}}));
    // The location was empty before the write, so before is empty.
    QCOMPARE(r[7].fields, (QList<FieldChange>{{QStringLiteral("P_LOC"), QString(), QStringLiteral("/tmp/rh")}}));
}

void TestChangeLog::passwordChangeRecordsOnlyTheEvent()
{
    QFETCH(QString, backend);
    AnaRecording ana(backend);
    QVERIFY(ana.tdb);
    Database& db = ana.tdb->db();
    addUser(db, QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("VELHA"));
    // The login is passed padded to ten characters, but the change key is stored trimmed.
    LoginStore(db).setPassword(QStringLiteral("ANA       "), QStringLiteral("NOVA123"));
    const QList<Recorded> r = recorded(db);
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0].table, QStringLiteral("USUARIOS"));
    QCOMPARE(r[0].key, QStringLiteral("ANA"));
    // The password change records only that it happened, never either password.
    QCOMPARE(r[0].fields, (QList<FieldChange>{{QStringLiteral("U_SEN"), QString(), QStringLiteral("alterada")}}));
}

void TestChangeLog::readsByRecordAndPeriod()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    Database& db = tdb->db();
    Session session;
    FixedClock clock(kMoment);
    // Every change here carries "rh-cli" as its program; the user is read from the session at each
    // save.
    installChangeAuthor(db, session, clock, QStringLiteral("rh-cli"));
    addUser(db, QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("X"));
    addUser(db, QStringLiteral("RUI"), QStringLiteral("RUI"), QStringLiteral("X"));
    session.usuario = QStringLiteral("ANA");
    Candidate c = sampleCandidate();
    c.numero = 5;
    CandidateStore(db).insert(c);
    clock.set(kMoment.addDays(1));
    Candidate d = c;
    d.nom = QStringLiteral("OUTRO");
    QVERIFY(CandidateStore(db).update(d, c).written());
    // The password change is made on the same day as the alteration, under the first user.
    LoginStore(db).setPassword(QStringLiteral("ANA       "), QStringLiteral("Y"));
    session.usuario = QStringLiteral("RUI");
    clock.set(kMoment.addDays(2));
    LoginStore(db).setPassword(QStringLiteral("RUI       "), QStringLiteral("Y"));

    ChangeHistoryStore store(db);
    // ofRecord returns the record's changes newest first: the alteration, then the inclusion.
    const QList<ChangeEntry> of5 = store.ofRecord(candidateChanges(5).tables, QStringLiteral("5"));
    QCOMPARE(of5.size(), 2);
    QCOMPARE(of5[0].kind, QStringLiteral("A"));   // newest first
    QCOMPARE(of5[1].kind, QStringLiteral("I"));
    QCOMPARE(of5[0].program, QStringLiteral("rh-cli"));
    // A record with no changes gives an empty list.
    QVERIFY(store.ofRecord(candidateChanges(6).tables, QStringLiteral("6")).isEmpty());

    // Counts distinct ids from the first column, so several rows of one change count once.
    const auto count = [&](const ChangePeriod& p, const QStringList& tables, const QString& own) {
        QSqlQuery q = store.streamPeriod(p, tables, own);
        QSet<QString> ids;
        while (fetchNext(q))
            ids << q.value(0).toString();
        return int(ids.size());
    };
    const QDate d0 = kMoment.date();
    const QStringList all = ChangeHistoryStore::recordedTables();
    // Over the three days with every table: the inclusion, the alteration and the first user's own
    // password change make 3; the other user's password change is left out.
    QCOMPARE(count({d0, d0.addDays(2), {}, {}}, all, QStringLiteral("ANA")), 3);   // not RUI's password
    // The first day alone holds only the inclusion.
    QCOMPARE(count({d0, d0, {}, {}}, all, QStringLiteral("ANA")), 1);
    // The user filter matches regardless of case: "rui" finds the one change of that user.
    QCOMPARE(count({d0, d0.addDays(2), QStringLiteral("rui"), {}}, all, QStringLiteral("RUI")), 1);
    // The table filter also ignores case, keeping the inclusion and the alteration.
    QCOMPARE(count({d0, d0.addDays(2), {}, QStringLiteral("folcandi")}, all, QStringLiteral("ANA")), 2);
    // A user without the candidate right sees only his own password change.
    QCOMPARE(count({d0, d0.addDays(2), {}, {}}, {}, QStringLiteral("ANA")), 1);

    Session noCandidates;
    noCandidates.direitos = QString(160, u'0');
    // With every right off, candidate changes are hidden while course changes stay visible.
    QVERIFY(!mayViewChanges(QStringLiteral("FOLCANDI"), QStringLiteral("5"), noCandidates));
    QVERIFY(mayViewChanges(QStringLiteral("FOLMOVCURSOS"), QStringLiteral("001/000001"), noCandidates));
    noCandidates.direitos = QStringLiteral("001");
    // With rights "001", FUNC_TABELA1 is visible but FUNC_TABELA2 is not.
    QVERIFY(mayViewChanges(QStringLiteral("FUNC_TABELA1"), QString(), noCandidates));
    QVERIFY(!mayViewChanges(QStringLiteral("FUNC_TABELA2"), QString(), noCandidates));
    // profileChanges lists only the tables those rights open, in this order.
    QCOMPARE(profileChanges(QStringLiteral("001"), QStringLiteral("000001"), noCandidates).tables,
             (QStringList{"FUNC_TABELA0", "FUNC_TABELA1"}));
}

void TestChangeLog::sixClerksOneChangePerSave()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    QVERIFY(tdb);
    constexpr int kClerks = 6;
    constexpr int kEach = 4;
    // Each clerk includes his candidates and alters each once; every clerk
    // also alters one shared candidate, one after the other.
    Candidate shared = sampleCandidate(QStringLiteral("COMUM"));
    shared.numero = 1000;
    // The shared candidate is included before the clerks start, which adds the single inclusion
    // that the counts below add as 1.
    CandidateStore(tdb->db()).insert(shared);
    const QStringList failures = runClerks(*tdb, kClerks, [&](int clerk, Database& db) {
        CandidateStore store(db);
        for (int i = 0; i < kEach; ++i) {
            Candidate c = sampleCandidate(QStringLiteral("CLERK %1 N %2").arg(clerk).arg(i));
            // A zero number lets the store assign one; the returned number is then used for the
            // update.
            c.numero = 0;
            c.numero = store.insert(c);
            Candidate d = c;
            d.end1 = QStringLiteral("RUA %1").arg(clerk);
            if (!store.update(d, c).written())
                throw DbError(QStringLiteral("own candidate changed"));
        }
        // The shared one: read, changed, saved over what was read; a clerk
        // who finds it changed reads it again and saves once more.
        for (;;) {
            const auto now = store.findByNumber(1000);
            Candidate d = *now;
            d.end1 = d.end1 + QString::number(clerk);
            if (store.update(d, *now).written())
                break;
        }
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    Database& db = tdb->db();
    // 1 + 6 × 4 × 2 + 6 = 55: the shared inclusion, each clerk's inclusions and alterations, and
    // one shared alteration per clerk.
    QCOMPARE(countRows(db, QStringLiteral("RHALTERACAO")), 1 + kClerks * kEach * 2 + kClerks);
    // 55 distinct ids means no two concurrent saves got the same change id.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT AL_ID) FROM RHALTERACAO")).toInt(),
             1 + kClerks * kEach * 2 + kClerks);
    // 1 + 6 × 4 = 25 inclusions.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RHALTERACAO WHERE AL_TIP = 'I'")).toInt(),
             1 + kClerks * kEach);
    // Each alteration of the shared candidate recorded the one digit added.
    const QList<ChangeEntry> sharedChanges = ChangeHistoryStore(db).ofRecord({QStringLiteral("FOLCANDI")}, QStringLiteral("1000"));
    // The shared candidate has 7 changes: its inclusion and one alteration per clerk.
    QCOMPARE(sharedChanges.size(), 1 + kClerks);
    QStringList after;
    for (const ChangeEntry& e : sharedChanges)
        if (e.kind == u"A") {
            const auto fields = ChangeHistoryStore(db).fieldsOf(e.id);
            QCOMPARE(fields.size(), 1);
            // Each alteration appends one digit to the address, so after is exactly one character
            // longer than before.
            QCOMPARE(fields[0].after.size(), fields[0].before.size() + 1);
            after << fields[0].after;
        }
    // Six different after values show that every clerk's alteration was recorded against a
    // different starting value.
    QCOMPARE(QSet<QString>(after.begin(), after.end()).size(), kClerks);
    // No change without its fields.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RHALTERACAO WHERE NOT EXISTS "
                                      "(SELECT 1 FROM RHALTERACAO_CAMPOS WHERE AF_ID = AL_ID)"))
                 .toInt(),
             0);
}

QTEST_MAIN(TestChangeLog)
#include "test_change_log.moc"
