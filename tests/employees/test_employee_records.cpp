/*
 * Tests employee lookups, the per-company profile tables, and the shared routines. Those routines
 * convert text to and from stored byte blobs, format an age, decode coded columns and parse
 * uniform sizes. Each database test runs once per backend from addBackendRows(). It starts from a
 * fresh database built by open(), which seeds two job titles and two conditions that the lookups
 * rely on. The profile tests save, overwrite and delete rows by company, code and date, then read
 * them back through the same ProfileStore. The blob tests pin the exact bytes: lines end in CRLF
 * and each character is a single byte.
 */
#include "core/database.h"
#include "employees/employee_codes.h"
#include "employees/employee_routines.h"
#include "employees/employee_store.h"
#include "employees/profile_store.h"
#include "employees/text_blob.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/test_database.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace rh;
using namespace rh::test;

// The payroll lookups, the profile tables and the shared employee routines.
class TestEmployeeRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookups_data() { TestDatabase::addBackendRows(); }
    void lookups();
    void textBlobRoundTrip_data();
    void textBlobRoundTrip();
    void dateSavedTwiceIsReplaced_data() { TestDatabase::addBackendRows(); }
    void dateSavedTwiceIsReplaced();
    void followUpTablesGoTogether_data() { TestDatabase::addBackendRows(); }
    void followUpTablesGoTogether();
    void identificationAndUniform_data() { TestDatabase::addBackendRows(); }
    void identificationAndUniform();
    void photos_data() { TestDatabase::addBackendRows(); }
    void photos();
    void blobReading();
    void blobKeepsEveryByteThroughTheBox();
    void age_data();
    void age();
    void codeTables();
    void uniformSizes();

private:
    std::unique_ptr<TestDatabase> open(const QString& backend);
    int count(Database& db, const QString& table, const QString& prefix);
};

// Seeds job title 020 in company 001 and job title 030 (group 3) in company 002. It also seeds
// condition 01 with state 0 and condition 07 with state 1. The lookups below rely on all of these.
std::unique_ptr<TestDatabase> TestEmployeeRecords::open(const QString& backend)
{
    auto t = TestDatabase::create(backend, TestDatabase::Schema::All);
    // An empty pointer is returned as is. Each caller's QVERIFY(t) then fails that backend's row.
    if (!t)
        return t;
    Database& db = t->db();
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    addJobTitle(db, QStringLiteral("002"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    addCondition(db, QStringLiteral("07"), QStringLiteral("DESLIGADO"), 1);
    return t;
}

// Counts the rows of the one employee every profile test uses, company 001 and code 001817. The
// prefix picks the column names: for example, FUNC_ACOMP3 with prefix "A3" is filtered on A3_EMP
// and A3_COD.
int TestEmployeeRecords::count(Database& db, const QString& table, const QString& prefix)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_EMP = ? AND %2_COD = ?").arg(table, prefix),
                     {QStringLiteral("001"), QStringLiteral("001817")})
        .toInt();
}

void TestEmployeeRecords::lookups()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    QVERIFY(t);
    Database& db = t->db();
    // The same registration code in two companies, the first one without a
    // job title row of its own company (code-only join finds company 002's).
    addEmployee(db, {QStringLiteral("002"), QStringLiteral("001817"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("030")});
    addEmployee(db, {QStringLiteral("003"), QStringLiteral("001817"), QStringLiteral("JOSE DA SILVA (003)")});
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("000100"), QStringLiteral("SEM FUNCAO"), QStringLiteral("099")});
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("000200"), QStringLiteral("DESLIGADO"), QStringLiteral("020"),
                     QStringLiteral("07")});
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("000300"), QStringLiteral("ATIVO")});
    addRosterName(db, QStringLiteral("002"), QStringLiteral("001817"), QStringLiteral("ZE"));
    EmployeeStore store(db);

    const auto e = store.byCode(QStringLiteral("001817"));
    QVERIFY(e);
    // With the code in companies 002 and 003, byCode returns the 002 row, whose job code 030 has a
    // title in 002.
    QCOMPARE(e->company, QStringLiteral("002"));
    QCOMPARE(e->jobDescription, QStringLiteral("COBRADOR"));
    QCOMPARE(store.inCompany(QStringLiteral("003"), QStringLiteral("001817"))->name, QStringLiteral("JOSE DA SILVA (003)"));
    // inCompany matches company and code together, and no 001817 was added under 001.
    QVERIFY(!store.inCompany(QStringLiteral("001"), QStringLiteral("001817")));

    // A job title code without a FOLFUNCA row: not found through the join.
    QVERIFY(!store.byCode(QStringLiteral("000100")));
    // With Join::None, the missing title row no longer hides the employee.
    QVERIFY(store.byCode(QStringLiteral("000100"), EmployeeStore::Join::None));
    QVERIFY(!store.byCode(QStringLiteral("999999")));
    const auto withCondition = store.byCode(QStringLiteral("000200"), EmployeeStore::Join::JobTitleAndCondition);
    QVERIFY(withCondition);
    // Employee 000200 was given condition 07, which open() seeded with state 1.
    QCOMPARE(withCondition->conditionState, 1);

    const auto a = store.attendanceByCode(QStringLiteral("001817"));
    QVERIFY(a);
    QCOMPARE(a->rosterName, QStringLiteral("ZE"));
    QCOMPARE(a->jobDescription, QStringLiteral("MOTORISTA"));
    // Roster names are kept per company. Only 002 has one for 001817.
    QCOMPARE(store.rosterName(QStringLiteral("002"), QStringLiteral("001817")), std::optional<QString>(QStringLiteral("ZE")));
    QVERIFY(!store.rosterName(QStringLiteral("003"), QStringLiteral("001817")));

    // Of the three employees in 001, 000200 is left out. Its condition 07 has state 1. 000100 is
    // kept even though its job code 099 has no title row.
    const QList<Employee> staff = store.currentStaff(QStringLiteral("001"));
    QStringList codes;
    for (const Employee& s : staff)
        codes << s.code;
    QCOMPARE(codes, (QStringList{QStringLiteral("000100"), QStringLiteral("000300")}));

    // Profile rows belong to the company they were saved under.
    ProfileStore profile(db);
    // The first member is the date and the second the height. The ninth is the notes blob, as
    // textBlobRoundTrip shows.
    profile.saveClinical(QStringLiteral("002"), QStringLiteral("001817"), {QDate(2024, 5, 2), QStringLiteral("1,80"), {}, {}, {}, {}, {}, {}, {}});
    QCOMPARE(profile.clinicalRows(QStringLiteral("002"), QStringLiteral("001817")).size(), 1);
    QCOMPARE(profile.clinicalRows(QStringLiteral("003"), QStringLiteral("001817")).size(), 0);
}

// Text becomes one byte per character, and each line, the last one included, ends in CRLF. "Dor
// lombar\n\nPiora à noite\n\n" splits into 5 lines, giving 5 CRLFs, and 'à' becomes 0xE0. An empty
// box gives no bytes at all.
void TestEmployeeRecords::textBlobRoundTrip_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const struct { const char* name; QString text; QByteArray bytes; } cases[] = {
        {"blank lines in the middle and at the end", QStringLiteral("Dor lombar\n\nPiora à noite\n\n"),
         QByteArray("Dor lombar\r\n\r\nPiora \xE0 noite\r\n\r\n\r\n")},
        {"one line", QStringLiteral("Ótimo"), QByteArray("\xD3timo\r\n")},
        {"empty box stores nothing", QString(), QByteArray()},
    };
    for (const QString& backend : TestDatabase::backends())
        for (const auto& c : cases)
            QTest::newRow(qPrintable(backend + u' ' + QLatin1String(c.name))) << backend << c.text << c.bytes;
}

void TestEmployeeRecords::textBlobRoundTrip()
{
    QFETCH(QString, backend);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The bytes are checked before any database work, so a wrong conversion fails here and not as
    // a stored mismatch.
    QCOMPARE(text_blob::fromText(text), bytes);
    auto t = open(backend);
    QVERIFY(t);
    ProfileStore store(t->db());
    const QDate day(2024, 3, 1);
    // The same blob goes through two stores: the clinical notes and follow-up slot 6. Both must
    // return it byte for byte.
    store.saveClinical(QStringLiteral("001"), QStringLiteral("001817"), {day, {}, {}, {}, {}, {}, {}, {}, text_blob::fromText(text)});
    FollowUpTexts texts;
    texts[6] = text_blob::fromText(text);
    store.saveFollowUp(QStringLiteral("001"), QStringLiteral("001817"), day, texts);

    const QList<ClinicalRow> rows = store.clinicalRows(QStringLiteral("001"), QStringLiteral("001817"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().notes, bytes);
    QCOMPARE(text_blob::toText(rows.first().notes), text);
    const FollowUpTexts back = store.followUp(QStringLiteral("001"), QStringLiteral("001817"), day);
    QCOMPARE(back[6], bytes);
    QCOMPARE(text_blob::toText(back[6]), text);
    // Only slot 6 was filled, so the other slots read back empty.
    QVERIFY(back[0].isEmpty());
}

void TestEmployeeRecords::blobReading()
{
    // A lone CR or LF ends a line too; a final line end adds no line.
    QCOMPARE(text_blob::toText("a\rb\nc\r\n"), QStringLiteral("a\nb\nc"));
    // Bytes are read as Windows-1252: 0x80 is the euro sign, and 0x93/0x94 are the curly quotes.
    QCOMPARE(text_blob::toText("\x80 e \x93ok\x94\r\n"), QStringLiteral("€ e “ok”"));
    QCOMPARE(text_blob::toText({}), QString());
}

// The blob goes into the box with le_texto_longo and comes back with grava_texto_longo. The result
// must equal the input, including bytes that Windows-1252 leaves unassigned.
void TestEmployeeRecords::blobKeepsEveryByteThroughTheBox()
{
    // Shown in the box and saved back untouched: the unassigned Windows-1252
    // bytes, non-breaking spaces, tabs and every other printable byte.
    QByteArray bytes("\x81\x8d\x8f\x90\x9d|\xa0nbsp\xa0|\tTab\r\n\r\n");
    // Appends every byte from 0x20 to 0xFF, so each printable single-byte value is covered.
    for (int b = 0x20; b < 0x100; ++b)
        bytes.append(char(b));
    bytes.append("\r\nfim\r\n");
    QPlainTextEdit box;
    le_texto_longo(bytes, &box);
    // The unassigned bytes show as the code points with the same numbers, U+0081 and so on. They
    // do not turn into replacement characters, which could not be saved back.
    QVERIFY(box.toPlainText().startsWith(QStringLiteral("\u0081\u008d\u008f\u0090\u009d|")));
    QCOMPARE(grava_texto_longo(&box), bytes);
}

void TestEmployeeRecords::dateSavedTwiceIsReplaced()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    QVERIFY(t);
    Database& db = t->db();
    ProfileStore store(db);
    const QString emp = QStringLiteral("001"), cod = QStringLiteral("001817");
    const QDate day(2024, 4, 10);

    store.saveClinical(emp, cod, {day, QStringLiteral("1,70"), QStringLiteral("80"), {}, {}, {}, {}, {}, {}});
    // Same date as the first save: this replaces that row instead of adding one.
    store.saveClinical(emp, cod, {day, QStringLiteral("1,71"), {}, {}, {}, {}, {}, {}, {}});
    // An older date adds a second row, which the read returns first.
    store.saveClinical(emp, cod, {day.addDays(-30), QStringLiteral("1,69"), {}, {}, {}, {}, {}, {}, {}});
    QList<ClinicalRow> clinical = store.clinicalRows(emp, cod);
    QCOMPARE(clinical.size(), 2);
    QCOMPARE(clinical.at(0).date, day.addDays(-30));  // by date
    QCOMPARE(clinical.at(1).height, QStringLiteral("1,71"));
    QCOMPARE(clinical.at(1).weight, QString());        // the whole row is the second save

    AnamnesisRow a;
    a.date = day;
    a.tur = QStringLiteral("2");
    a.tab1 = QStringLiteral("1");
    a.tab2 = QStringLiteral("10 por dia");
    a.eti3 = 3;
    a.vist = -1;
    a.med2 = QStringLiteral("Losartana");
    store.saveAnamnesis(emp, cod, a);
    // The second anamnesis save on the same date changes tab1 and clears tab2. The rest of the row
    // is kept as before.
    a.tab1 = QStringLiteral("2");
    a.tab2.clear();
    store.saveAnamnesis(emp, cod, a);
    const QList<AnamnesisRow> an = store.anamnesisRows(emp, cod);
    QCOMPARE(an.size(), 1);
    QCOMPARE(an.first().tur, QStringLiteral("2"));
    QCOMPARE(an.first().tab1, QStringLiteral("2"));
    QCOMPARE(an.first().tab2, QString());
    QCOMPARE(an.first().eti3, 3);
    QCOMPARE(an.first().vist, -1);
    // col2 is never assigned here, and it still reads back as -1.
    QCOMPARE(an.first().col2, -1);
    QCOMPARE(an.first().med2, QStringLiteral("Losartana"));
    QCOMPARE(an.first().dia1, QString());

    // A delete removes only the given date. The row 30 days earlier stays.
    store.deleteClinical(emp, cod, day);
    QCOMPARE(store.clinicalRows(emp, cod).size(), 1);
    store.deleteAnamnesis(emp, cod, day);
    QCOMPARE(store.anamnesisRows(emp, cod).size(), 0);
}

// A follow-up is spread over the FUNC_ACOMP1 … kFollowUpTables tables. Each save writes one row in
// every table, even for empty slots, and each delete clears all of them.
void TestEmployeeRecords::followUpTablesGoTogether()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    QVERIFY(t);
    Database& db = t->db();
    ProfileStore store(db);
    const QString emp = QStringLiteral("001"), cod = QStringLiteral("001817");
    const QDate day(2024, 6, 3);

    FollowUpTexts first;
    first[0] = text_blob::fromText(QStringLiteral("Queixa"));
    first[3] = text_blob::fromText(QStringLiteral("Diagnóstico"));
    store.saveFollowUp(emp, cod, day, first);
    FollowUpTexts second;
    second[0] = text_blob::fromText(QStringLiteral("Queixa revista"));
    store.saveFollowUp(emp, cod, day, second);
    // The second save on the same date replaced the first in each table, so each table still holds
    // one row.
    for (int k = 1; k <= kFollowUpTables; ++k)
        QCOMPARE(count(db, QStringLiteral("FUNC_ACOMP%1").arg(k), QStringLiteral("A%1").arg(k)), 1);
    const FollowUpTexts back = store.followUp(emp, cod, day);
    QCOMPARE(text_blob::toText(back[0]), QStringLiteral("Queixa revista"));
    // The second save left slot 3 empty. It does not keep the first save's text.
    QVERIFY(back[3].isEmpty());
    QCOMPARE(store.followUpDates(emp, cod), QList<QDate>{day});

    store.deleteFollowUp(emp, cod, day);
    for (int k = 1; k <= kFollowUpTables; ++k)
        QCOMPARE(count(db, QStringLiteral("FUNC_ACOMP%1").arg(k), QStringLiteral("A%1").arg(k)), 0);

    // A failure at the fifth table leaves none of the seven written.
    db.execDdl(QStringLiteral("DROP TABLE FUNC_ACOMP5"));
    // With FUNC_ACOMP5 dropped, the save must throw DbError and undo the tables already written.
    bool thrown = false;
    try {
        store.saveFollowUp(emp, cod, day, first);
    } catch (const DbError&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The failed save closes its transaction, so later statements do not run inside it.
    QVERIFY(!db.inTransaction());
    for (int k : {1, 2, 3, 4, 6, 7})
        QCOMPARE(count(db, QStringLiteral("FUNC_ACOMP%1").arg(k), QStringLiteral("A%1").arg(k)), 0);
    // A date that is not a date never reaches the tables.
    ClinicalRow noDate;
    noDate.date = QDate();
    QVERIFY_THROWS_EXCEPTION(DbError, store.saveClinical(emp, cod, noDate));
}

// saveIdentification takes the identification (workplace, shift, posture) and the uniform (shirt,
// trousers, shoes, colour). The uniform is written to the employee row.
void TestEmployeeRecords::identificationAndUniform()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    QVERIFY(t);
    Database& db = t->db();
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("001817"), QStringLiteral("JOSE")});
    ProfileStore store(db);
    store.saveIdentification(QStringLiteral("001"), QStringLiteral("001817"), {QStringLiteral("GARAGEM"), 1, -1},
                             {QStringLiteral("GG"), 44, 41, 3});
    store.saveIdentification(QStringLiteral("001"), QStringLiteral("001817"), {QStringLiteral("TERMINAL"), 2, 0},
                             {QStringLiteral("N 10"), 7, 0, 4});
    const auto id = store.identification(QStringLiteral("001"), QStringLiteral("001817"));
    QVERIFY(id);
    QCOMPARE(id->workplace, QStringLiteral("TERMINAL"));
    QCOMPARE(id->shift, 2);
    QCOMPARE(id->posture, 0);
    // The second save replaced the identification row, so only one row remains.
    QCOMPARE(count(db, QStringLiteral("FUNC_TABELA0"), QStringLiteral("T0")), 1);
    const auto e = EmployeeStore(db).inCompany(QStringLiteral("001"), QStringLiteral("001817"));
    QCOMPARE(e->shirtSize, QStringLiteral("N 10"));
    // Numeric sizes come back as text in the employee row: 7 becomes "7", and 0 is stored as "0",
    // not left empty.
    QCOMPARE(e->trousersSize, QStringLiteral("7"));
    QCOMPARE(e->shoeSize, QStringLiteral("0"));
    QCOMPARE(e->uniformColour, 4);

    // Not an employee of that company: nothing is written.
    QVERIFY_THROWS_EXCEPTION(DbError, store.saveIdentification(QStringLiteral("002"), QStringLiteral("001817"),
                                                               {QStringLiteral("X"), 0, 0}, {}));
    QVERIFY(!store.identification(QStringLiteral("002"), QStringLiteral("001817")));
}

// Photos are keyed by code alone. A stored empty photo still counts as present, unlike a code that
// has none.
void TestEmployeeRecords::photos()
{
    QFETCH(QString, backend);
    auto t = open(backend);
    QVERIFY(t);
    Database& db = t->db();
    const QByteArray jpeg = sampleJpeg();
    addPhoto(db, QStringLiteral("000001"), jpeg);
    // An empty photo row, which must read back as present but empty.
    addPhoto(db, QStringLiteral("000002"), QByteArray());
    EmployeeStore store(db);
    QCOMPARE(store.photo(QStringLiteral("000001")), std::optional<QByteArray>(jpeg));
    QVERIFY(store.photo(QStringLiteral("000002")).has_value());
    QVERIFY(store.photo(QStringLiteral("000002"))->isEmpty());
    QVERIFY(!store.photo(QStringLiteral("000003")).has_value());
}

// The rows pin the edges. 365 days is still "0 anos e 12 meses", and 366 is the first full year.
// 30 days shows no months, but 31 shows one. Remainders of 360 and 364 days past two years both
// read "12 meses".
void TestEmployeeRecords::age_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("30 days") << 30 << "0 anos";
    QTest::newRow("31 days") << 31 << "0 anos e 1 meses";
    QTest::newRow("365 days") << 365 << "0 anos e 12 meses";
    QTest::newRow("366 days") << 366 << "1 anos";
    QTest::newRow("396 days") << 396 << "1 anos e 1 meses";
    QTest::newRow("remainder 360") << 730 + 360 << "2 anos e 12 meses";
    QTest::newRow("remainder 364") << 730 + 364 << "2 anos e 12 meses";
    QTest::newRow("42 years 7 months") << 42 * 365 + 7 * 30 + 5 << "42 anos e 7 meses";
    QTest::newRow("born today") << 0 << "0 anos";
}

void TestEmployeeRecords::age()
{
    QFETCH(int, days);
    QFETCH(QString, text);
    const QDate today(2024, 3, 10);
    QCOMPARE(idade(today.addDays(-days), today), text);
    // Without a birth date (or one still to come) there is no age.
    QCOMPARE(idade(QDate(), today), QString());
    // A birth date one day after today counts as still to come, so there is no age.
    QCOMPARE(idade(today.addDays(1), today), QString());
}

// Each coded column has its own table. A code outside it, such as 6 for FP_C17 or -1 for FP_COR,
// gives an empty text.
void TestEmployeeRecords::codeTables()
{
    QCOMPARE(texto_codigo(CodedColumn::FP_SANGUE, 6), QStringLiteral("B+"));
    QCOMPARE(texto_codigo(CodedColumn::FP_SANGUE, 2), QStringLiteral("AB+"));
    QCOMPARE(texto_codigo(CodedColumn::FP_C15, 12), QStringLiteral("POS-DOUTORADO"));
    QCOMPARE(texto_codigo(CodedColumn::FP_C11, 2), QStringLiteral("MÊS"));
    QCOMPARE(texto_codigo(CodedColumn::FP_C17, 6), QString());
    QCOMPARE(texto_codigo(CodedColumn::FP_COR, -1), QString());
    QCOMPARE(sexoPerfil(0), QStringLiteral("Masculino"));
    QCOMPARE(sexoPerfil(1), QStringLiteral("Feminino"));
    // Any value other than 0 reads as Feminino, 7 included.
    QCOMPARE(sexoPerfil(7), QStringLiteral("Feminino"));
}

// Sizes are parsed from text. Blanks around the number are ignored, and anything that is not a
// number of zero or more gives 0.
void TestEmployeeRecords::uniformSizes()
{
    QCOMPARE(uniformSize(QStringLiteral("42")), 42);
    QCOMPARE(uniformSize(QStringLiteral(" 7 ")), 7);
    QCOMPARE(uniformSize(QString()), 0);
    // The letter O in "4O" makes the whole text invalid, so the result is 0, not 4.
    QCOMPARE(uniformSize(QStringLiteral("4O")), 0);
    QCOMPARE(uniformSize(QStringLiteral("-3")), 0);  // "0-3" is not a number
}

// QPlainTextEdit in blobKeepsEveryByteThroughTheBox needs a QApplication, which QTEST_MAIN
// creates.
QTEST_MAIN(TestEmployeeRecords)
#include "test_employee_records.moc"
