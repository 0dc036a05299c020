/*
 * Checks the demo-data generator: the same seed gives byte-identical tables on every backend, the
 * rows have the expected users, companies, employees and candidates, values fit the widths the DDL
 * declares, and the file and empty-database entry points refuse or undo their work on failure. The
 * helpers dump whole tables as text so that two databases can be compared with one QCOMPARE, and
 * they parse the schema's DDL to learn each column's declared width. Most tests build a fresh
 * TestDatabase per backend row and fill it with small(seed). Where a test compares a created file
 * or a filled empty database with a reference, the reference is filled with the same seed through
 * fillDemoData.
 */
#include "core/cp1252.h"
#include "core/database.h"
#include "schema/demo_data.h"
#include "schema/schema.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <stdexcept>

using namespace rh;
using rh::test::TestDatabase;

namespace {

// Every row of a table in key order, one line per row.
QString dump(Database& db, const QString& table, const QString& order)
{
    // The table and order names are spliced in as text, so they must come from this file's own
    // lists.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
    QStringList lines;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            // NULL gets a marker so that it differs from an empty string, and byte arrays are
            // hex-encoded so blobs compare exactly and stay printable.
            cells << (v.isNull() ? QStringLiteral("<null>")
                      : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                             : v.toString());
        }
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

struct Dumped {
    QString table;
    QString order;
};

// The tables whose full contents decide whether two fills are the same; USUARIOS and FOLPARCA are
// compared separately where needed.
const Dumped kDumped[] = {
    {"FOLFUNCI", "FP_EMP, FP_COD"},
    {"FOLCANDI", "C_EMP, C_NUM"},
    {"FOLFERIA", "RF_EMP, RF_FUN, RF_AQ1"},
    {"FREDIARI", "D_EMP, D_COD, D_DAT"},
    {"FOLMOVCURSOS", "M_EMP, M_FUN, M_SEQ"},
    {"FUNC_TABELA1", "T1_EMP, T1_COD, T1_DAT"},
    {"FOLHISCA", "H_NUM, H_SEQ"},
};

QString dumpAll(Database& db)
{
    QString out;
    for (const Dumped& d : kDumped)
        out += d.table + u'\n' + dump(db, d.table, d.order) + u'\n';
    return out;
}

// 30 employees and 20 candidates keep each fill fast; contents() relies on these exact counts, for
// example 30 + 20 = 50 CPFs.
demo::DemoOptions small(quint32 seed)
{
    demo::DemoOptions o;
    o.employeesPerCompany = 30;
    o.candidates = 20;
    o.seed = seed;
    return o;
}

// Checks the two CPF check digits. For index 9 the first nine digits are weighted 10 down to 2,
// and for index 10 the first ten are weighted 11 down to 2. The digit is (sum × 10) mod 11, with a
// remainder of 10 becoming 0. For "12345678909": the first sum is 210, 2100 mod 11 = 10, which
// becomes 0 and matches. The second sum is 255, 2550 mod 11 = 9, which also matches.
bool cpfValid(const QString& cpf)
{
    if (cpf.size() != 11)
        return false;
    for (int check = 9; check <= 10; ++check) {
        int sum = 0;
        for (int i = 0; i < check; ++i)
            sum += cpf.at(i).digitValue() * (check + 1 - i);
        const int d = (sum * 10) % 11 % 10;
        if (d != cpf.at(check).digitValue())
            return false;
    }
    return true;
}

struct Column {
    QString table;
    QString name;
    QString type;  // CHAR, VARCHAR or NUMBER
    int size = 0;  // width, or precision
    int scale = 0;
};

// The text and number columns of the whole schema, read from its DDL.
QList<Column> declaredColumns()
{
    // The base files and then the upgrade script, so columns that only the upgrade adds are
    // checked as well.
    QString ddl;
    for (const QString& f : schema::baseFiles())
        ddl += schema::resourceText(f) + u'\n';
    ddl += schema::upgradeScript();
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE (\\w+)"));
    static const QRegularExpression alter(QStringLiteral("^ALTER TABLE (\\w+) ADD (.*)$"));
    // Matches a column line such as "X NUMBER(5,2)"; with no scale, capture 4 is empty and toInt()
    // gives 0.
    static const QRegularExpression column(QStringLiteral("^(\\w+) (VARCHAR|CHAR|NUMBER)\\((\\d+)(?:,(\\d+))?\\)"));
    QList<Column> out;
    QString table;
    // The current table carries over from line to line until the next CREATE or ALTER, so the
    // column lines inside a CREATE TABLE body are credited to it.
    for (QString line : ddl.split(u'\n')) {
        line = line.trimmed();
        if (auto m = create.match(line); m.hasMatch()) {
            table = m.captured(1);
            continue;
        }
        // A one-line "ALTER TABLE T ADD X VARCHAR(10)" sets T and strips the line to "X
        // VARCHAR(10)", so the same column pattern reads it.
        if (auto m = alter.match(line); m.hasMatch()) {
            table = m.captured(1);
            line = m.captured(2);
        }
        // Lines before the first CREATE or ALTER are ignored, since no table is known yet.
        if (auto m = column.match(line); m.hasMatch() && !table.isEmpty())
            out << Column{table, m.captured(1), m.captured(2), m.captured(3).toInt(), m.captured(4).toInt()};
    }
    return out;
}

}  // namespace

class TestDemoData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameSeedSameData_data() { TestDatabase::addBackendRows(); }
    void sameSeedSameData();
    void contents_data() { TestDatabase::addBackendRows(); }
    void contents();
    void beforeUpgrade_data() { TestDatabase::addBackendRows(); }
    void beforeUpgrade();
    void optionsOutOfRange();
    void valuesFitTheirColumns();
    void clinicalIndexIsWeightOverHeightSquared();
    void newFileOnly();
    void failureLeavesNoFile();
    void emptyDatabaseOnly_data() { TestDatabase::addBackendRows(); }
    void emptyDatabaseOnly();
};

// Builds three separate databases. Seed 7 twice must give equal dumps, and seed 8 must differ both
// overall and in the employees alone, which shows the seed reaches the employee rows themselves.
void TestDemoData::sameSeedSameData()
{
    QFETCH(QString, backend);
    QString first, firstEmployees;
    {
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        demo::fillDemoData(t->db(), small(7));
        first = dumpAll(t->db());
        firstEmployees = dump(t->db(), "FOLFUNCI", "FP_COD");
    }
    // A near-empty dump would match itself trivially, so the first fill must produce real volume.
    QVERIFY(first.size() > 10000);
    {
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        demo::fillDemoData(t->db(), small(7));
        QCOMPARE(dumpAll(t->db()), first);
    }
    {
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        demo::fillDemoData(t->db(), small(8));
        QVERIFY(dumpAll(t->db()) != first);
        QVERIFY(dump(t->db(), "FOLFUNCI", "FP_COD") != firstEmployees);
    }
}

void TestDemoData::contents()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend);
    QVERIFY(t);
    Database& db = t->db();
    demo::fillDemoData(db, small(3));

    // The five users, stored as the login compares them.
    const struct { const char* code; const char* password; const char* released; int locks; } users[] = {
        {"ADMIN     ", "00000ADMIN", "S", 0}, {"CARLOS    ", "0000000000", "S", 2}, {"JOAO      ", "000000JOAO", "S", 3},
        {"MARIA     ", "0000MARIA1", "S", 0}, {"PEDRO     ", "00000PEDRO", "N", 0},
    };
    // Codes are stored blank-padded to ten characters, as the users table above lists them, and
    // ORDER BY U_COD returns them in that table's order.
    QSqlQuery q = db.exec("SELECT U_COD, U_SEN, U_LIB, U_NUM, U_SI6, U_NOM FROM USUARIOS ORDER BY U_COD");
    QString mariaRights, adminName;
    for (const auto& u : users) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString::fromLatin1(u.code));
        QCOMPARE(q.value(1).toString(), QString::fromLatin1(u.password));
        QCOMPARE(trimRight(q.value(2).toString()), QString::fromLatin1(u.released));
        QCOMPARE(q.value(3).toInt(), u.locks);
        QCOMPARE(q.value(4).toString().size(), 160);
        if (q.value(0).toString().startsWith("MARIA"))
            mariaRights = q.value(4).toString();
        if (q.value(0).toString().startsWith("ADMIN")) {
            adminName = q.value(5).toString();
            QCOMPARE(q.value(4).toString(), QString(160, u'1'));
        }
        if (q.value(0).toString().startsWith("CARLOS"))
            QCOMPARE(q.value(4).toString(), QStringLiteral("1") + QString(159, u'0'));
    }
    QVERIFY(!q.next());
    QCOMPARE(adminName, QStringLiteral("Administrador do Sistema"));
    // Rights are 1-based positions in the 160-character string: MARIA holds exactly positions 2,
    // 5, 21, 62, 101, 102 and 105, and every other position must be '0'.
    for (int p = 1; p <= 160; ++p)
        QCOMPARE(mariaRights.at(p - 1), QList<int>({2, 5, 21, 62, 101, 102, 105}).contains(p) ? u'1' : u'0');
    QCOMPARE(demo::demoLogins().size(), 5);

    // Companies 001 to 005 with their CNPJ; parameters of company "001".
    QSqlQuery c = db.exec("SELECT E_CO, E_CGC FROM CTBEMPR2 ORDER BY E_CO");
    for (const char* code : {"001", "002", "003", "004", "005"}) {
        QVERIFY(c.next());
        QCOMPARE(trimRight(c.value(0).toString()), QString::fromLatin1(code));
        // CNPJ in its punctuated form, always a head office branch (0001).
        QVERIFY(QRegularExpression("^\\d\\d\\.\\d{3}\\.\\d{3}/0001-\\d\\d$").match(c.value(1).toString()).hasMatch());
    }
    auto p = db.first("SELECT P_ACE, P_NOR, P_CON, P_OBS1, P_OBS2 FROM FOLPARCA WHERE P_EMP = ?", {"001"});
    QVERIFY(p);
    QCOMPARE(trimRight(p->value(0).toString()), QStringLiteral("1"));
    QCOMPARE(p->value(1).toString(), QStringLiteral("#27+#18"));
    QCOMPARE(p->value(2).toString(), QStringLiteral("#27+#15"));
    QVERIFY(p->value(3).toString().startsWith(QStringLiteral("Horário:")));
    QCOMPARE(p->value(4).toString(), QStringLiteral("É obrigatório comparecer na data marcada."));

    // One job-title catalogue: reports join it on the code alone.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCA").toInt(), db.scalar("SELECT COUNT(DISTINCT F_CO) FROM FOLFUNCA").toInt());
    // Equal counts mean no F_CO repeats, whichever company owns the row.
    QCOMPARE(db.scalar("SELECT COUNT(DISTINCT F_GR) FROM FOLFUNCA").toInt(), 5);

    // Employees: the total asked for, codes unique across companies, every
    // code they carry found in its table.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCI").toInt(), 30);
    QCOMPARE(db.scalar("SELECT COUNT(DISTINCT FP_COD) FROM FOLFUNCI").toInt(), 30);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FREFUNCI").toInt(), 30);
    // Demo employees are spread only over companies 001 to 004; company 005 has none.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCI WHERE FP_EMP NOT IN ('001', '002', '003', '004')").toInt(), 0);
    // Every code an employee carries (job, condition, cost centre, and schedule within the
    // company) must resolve, or a report join would drop the employee.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCI f WHERE NOT EXISTS (SELECT 1 FROM FOLFUNCA a WHERE a.F_CO = f.FP_FUN) "
                       "OR NOT EXISTS (SELECT 1 FROM FOLCONDI c WHERE c.C_CO = f.FP_CON) "
                       "OR NOT EXISTS (SELECT 1 FROM FOLCCUST c WHERE c.C_CO = f.FP_CCU) "
                       "OR NOT EXISTS (SELECT 1 FROM FOLHORAR h WHERE h.H_EMP = f.FP_EMP AND h.H_COD = f.FP_C13)")
                 .toInt(),
             0);
    auto e = db.first("SELECT FP_EMP, FP_COD, FP_CON, FP_FUN, FP_D11, FP_CIC FROM FOLFUNCI WHERE FP_COD = ?", {"001001"});
    QVERIFY(e);
    QCOMPARE(trimRight(e->value(0).toString()), QStringLiteral("001"));
    QCOMPARE(trimRight(e->value(1).toString()), QStringLiteral("001001"));
    QCOMPARE(trimRight(e->value(2).toString()).size(), 2);
    QCOMPARE(trimRight(e->value(3).toString()).size(), 3);
    QVERIFY(dateValue(e->value(4)).isValid());
    QSqlQuery cpfs = db.exec("SELECT FP_CIC FROM FOLFUNCI UNION ALL SELECT C_DOC6 FROM FOLCANDI");
    int checked = 0;
    while (cpfs.next()) {
        QVERIFY2(cpfValid(cpfs.value(0).toString()), qPrintable(cpfs.value(0).toString()));
        ++checked;
    }
    // 30 employees plus 20 candidates, all with valid check digits.
    QCOMPARE(checked, 50);
    // Dismissed employees carry their dismissal date; nobody active does
    // unless under notice.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCI f JOIN FOLCONDI c ON c.C_CO = f.FP_CON "
                       "WHERE (c.C_AT = 1 AND f.FP_DDE IS NULL) OR (c.C_AT <> 1 AND f.FP_DDE IS NOT NULL AND f.FP_CON <> '03')")
                 .toInt(),
             0);

    // Candidates 1 … 20 of company "001", each with a photo row.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLCANDI WHERE C_EMP = '001'").toInt(), 20);
    QCOMPARE(db.scalar("SELECT MAX(C_NUM) FROM FOLCANDI").toInt(), 20);
    // scalar() reads only the first row, so this checks that the lowest photo code is candidate 1,
    // zero-padded to eight digits.
    QCOMPARE(db.scalar("SELECT I_COD FROM CANIMAGE ORDER BY I_COD").toString(), QStringLiteral("00000001"));
    // Candidates match job titles on both company and code, unlike employees.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLCANDI c WHERE NOT EXISTS "
                       "(SELECT 1 FROM FOLFUNCA f WHERE f.F_EM = c.C_EMP AND f.F_CO = c.C_FUN)")
                 .toInt(),
             0);

    // A few changes in the history, each with its fields; the follow-up
    // records no text.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM RHALTERACAO").toInt(), 5);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM RHALTERACAO WHERE NOT EXISTS "
                       "(SELECT 1 FROM RHALTERACAO_CAMPOS WHERE AF_ID = AL_ID)")
                 .toInt(),
             0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM RHALTERACAO_CAMPOS WHERE AF_CAM LIKE 'A%_TEXTO' AND AF_NOV <> 'alterado'")
                 .toInt(),
             0);

    // Text blobs: Windows-1252 lines, each ended by CR LF.
    QSqlQuery blobs = db.exec("SELECT T1_OBS FROM FUNC_TABELA1");
    int blobCount = 0;
    while (blobs.next()) {
        const QByteArray b = blobs.value(0).toByteArray();
        // decodeLines must yield at least one line, so an empty blob or one holding only the line
        // end also fails.
        QVERIFY(b.endsWith("\r\n"));
        QVERIFY(!cp1252::decodeLines(b).isEmpty());
        ++blobCount;
    }
    QVERIFY(blobCount > 0);
}

void TestDemoData::beforeUpgrade()
{
    QFETCH(QString, backend);
    // Base schema only: the upgrade's tables and columns are absent, and fillDemoData must write
    // nothing into them when beforeUpgrade is set.
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    demo::DemoOptions o = small(5);
    o.beforeUpgrade = true;
    demo::fillDemoData(db, o);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLCANDI").toInt(), 20);
    QVERIFY(!db.tableExists("FUNC_TABELA0"));
    // The C_CADA column arrives only with the upgrade, so naming it fails.
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec("SELECT C_CADA FROM FOLCANDI"));

    // The clerk's first "Verificar agora" then finds everything to do.
    for (const QString& stmt : schema::splitStatements(schema::upgradeScript()))
        db.execDdl(stmt);
    // After the upgrade the FOLPARCA notes are present on every row, while C_CADA is left NULL on
    // all 20 candidates.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLPARCA WHERE P_OBS1 IS NULL OR P_OBS2 IS NULL").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLCANDI WHERE C_CADA IS NULL").toInt(), 20);
}

void TestDemoData::optionsOutOfRange()
{
    auto t = TestDatabase::create("sqlite");
    QVERIFY(t);
    demo::DemoOptions o = small(1);
    o.employeesPerCompany = -1;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, demo::fillDemoData(t->db(), o));
    o = small(1);
    o.candidates = demo::kMaxCandidates + 1;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, demo::fillDemoData(t->db(), o));
    // Both bad options are rejected before anything is written, so the users table stays empty.
    QCOMPARE(t->db().scalar("SELECT COUNT(*) FROM USUARIOS").toInt(), 0);
}

void TestDemoData::valuesFitTheirColumns()
{
    // Oracle and PostgreSQL refuse a text longer than its column and a number
    // beyond its precision; SQLite takes them, so the check is made here.
    QTemporaryDir dir;
    const QString file = dir.filePath("demo.db");
    demo::DemoOptions o;
    o.employeesPerCompany = 1500;
    o.candidates = 600;
    const demo::DemoResult r = demo::createDemoDatabase(file, o);
    QVERIFY2(r.ok, qPrintable(r.error));
    DbSettings s;
    s.protocolo = "sqlite";
    s.banco = file;
    auto db = Database::open(s, dir.path());
    QVERIFY(db);
    const QList<Column> columns = declaredColumns();
    // Guards against a parser that silently finds nothing.
    QVERIFY(columns.size() > 500);
    for (const Column& c : columns) {
        const QString where = c.table + u'.' + c.name;
        if (c.type == u"NUMBER") {
            // NUMBER(p,s) allows fewer than 10^(p−s) in absolute value, so NUMBER(5,2) gives a
            // limit of 1000 and 999.99 passes.
            const double limit = std::pow(10.0, c.size - c.scale);
            // On an empty table MAX gives NULL, which reads as 0 and passes.
            const double max = db->scalar(QStringLiteral("SELECT MAX(ABS(%1)) FROM %2").arg(c.name, c.table)).toDouble();
            QVERIFY2(max < limit, qPrintable(where + QStringLiteral(" = %1").arg(max)));
        } else {
            // CHAR and VARCHAR are both held to their declared width in characters.
            const int max = db->scalar(QStringLiteral("SELECT MAX(LENGTH(%1)) FROM %2").arg(c.name, c.table)).toInt();
            QVERIFY2(max <= c.size, qPrintable(where + QStringLiteral(" has %1 characters").arg(max)));
        }
    }
}

void TestDemoData::clinicalIndexIsWeightOverHeightSquared()
{
    auto t = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(t);
    demo::fillDemoData(t->db(), small(3));
    // Values are stored as text with a decimal comma; "1,75" becomes 1.75.
    const auto number = [](const QVariant& v) { return v.toString().trimmed().replace(u',', u'.').toDouble(); };
    QSqlQuery q = t->db().exec(QStringLiteral("SELECT T1_ALT, T1_PES, T1_IMC FROM FUNC_TABELA1"));
    int rows = 0;
    while (q.next()) {
        ++rows;
        const double height = number(q.value(0)), weight = number(q.value(1)), imc = number(q.value(2));
        QVERIFY2(height >= 1.4 && height <= 2.0 && weight >= 40 && weight <= 130,
                 qPrintable(q.value(0).toString() + u' ' + q.value(1).toString()));
        // The index as the clerk would type it: one decimal, within 0.05 of kg / m².
        QVERIFY2(qAbs(imc - weight / (height * height)) <= 0.05 + 1e-9,
                 qPrintable(QStringLiteral("%1 m, %2 kg: IMC %3").arg(height).arg(weight).arg(imc)));
        QVERIFY(imc >= 15 && imc <= 55);
    }
    QVERIFY(rows > 0);
}

void TestDemoData::newFileOnly()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("rh.db");
    {
        // Any existing file, even one that is not a database, must make creation fail and be left
        // byte for byte as it was.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    demo::DemoResult r = demo::createDemoDatabase(file, small(1));
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains("já existe"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not a database"));

    // A new file holds the same rows as a database filled through the
    // program's connection.
    const QString fresh = dir.filePath("novo.db");
    r = demo::createDemoDatabase(fresh, small(7));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.logins.size(), 5);
    QCOMPARE(r.logins.first().company, QStringLiteral("001"));
    DbSettings s;
    s.protocolo = "sqlite";
    s.banco = fresh;
    auto db = Database::open(s, dir.path());
    QVERIFY(db);
    // The reference is an in-test SQLite database filled with the same seed 7, so any difference
    // comes from the file-creation path.
    auto reference = TestDatabase::create("sqlite");
    QVERIFY(reference);
    demo::fillDemoData(reference->db(), small(7));
    QCOMPARE(dumpAll(*db), dumpAll(reference->db()));
    QCOMPARE(dump(*db, "USUARIOS", "U_COD"), dump(reference->db(), "USUARIOS", "U_COD"));
    QCOMPARE(dump(*db, "FOLPARCA", "P_EMP"), dump(reference->db(), "FOLPARCA", "P_EMP"));
}

void TestDemoData::failureLeavesNoFile()
{
    QTemporaryDir dir;
    // The rows are refused after the schema is written: nothing stays behind.
    const QString file = dir.filePath("demo.db");
    demo::DemoOptions o = small(1);
    // One above the maximum, so validation fails only after the schema has been written.
    o.employeesPerCompany = demo::kMaxEmployees + 1;
    demo::DemoResult r = demo::createDemoDatabase(file, o);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // Hidden files are listed too, so a leftover dot-file also fails the check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A missing parent directory and an empty path must fail as well, each with a result rather
    // than an exception.
    r = demo::createDemoDatabase(dir.filePath("nao/existe/demo.db"), small(1));
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    r = demo::createDemoDatabase(QString(), small(1));
    QVERIFY(!r.ok);
}

// A company's own database is filled only while it holds none of the
// system's tables; a run that fails half-way leaves none of them.
void TestDemoData::emptyDatabaseOnly()
{
    QFETCH(QString, backend);
    // A database with none of the system's tables, standing for a company's own database.
    auto t = TestDatabase::create(backend, TestDatabase::Schema::None);
    QVERIFY(t);
    Database& db = t->db();
    const QStringList tables = demo::schemaTables();
    QVERIFY(tables.contains("USUARIOS") && tables.contains("FOLCANDI") && tables.contains("ESCSEMAN"));

    // A name taken by an index of another table makes a late CREATE TABLE fail.
    QVERIFY(db.execRaw("CREATE TABLE OUTRA_APLICACAO (A INTEGER)"));
    db.exec("INSERT INTO OUTRA_APLICACAO (A) VALUES (7)");
    // An index named ESCSEMAN shares the name of one of the system's tables, so creating that
    // table fails partway through the run.
    QVERIFY(db.execRaw("CREATE INDEX ESCSEMAN ON OUTRA_APLICACAO (A)"));
    demo::DemoResult r = demo::fillEmptyDatabase(db, small(2));
    QVERIFY(!r.ok);
    // notEmpty stays false because the failure was not caused by existing system tables, and every
    // table the run created is removed.
    QVERIFY(!r.notEmpty);
    for (const QString& table : tables)
        QVERIFY2(!db.tableExists(table), qPrintable(table));
    // The unrelated table and its row survive the rollback.
    QCOMPARE(db.scalar("SELECT A FROM OUTRA_APLICACAO").toInt(), 7);
    QVERIFY(db.execRaw("DROP INDEX ESCSEMAN"));

    r = demo::fillEmptyDatabase(db, small(2));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.logins.size(), 5);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM USUARIOS").toInt(), 5);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLCANDI").toInt(), 20);
    // The same rows as a database filled by the program's connection.
    auto reference = TestDatabase::create(backend);
    QVERIFY(reference);
    demo::fillDemoData(reference->db(), small(2));
    QCOMPARE(dumpAll(db), dumpAll(reference->db()));

    const int employees = db.scalar("SELECT COUNT(*) FROM FOLFUNCI").toInt();
    // A second fill is refused with notEmpty set, because the system's tables now exist; the
    // employee count shows nothing was added.
    r = demo::fillEmptyDatabase(db, small(3));
    QVERIFY(!r.ok);
    QVERIFY(r.notEmpty);
    QVERIFY2(r.error.contains(QString::fromUtf8("já tem tabelas do RH")), qPrintable(r.error));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM FOLFUNCI").toInt(), employees);
}

QTEST_GUILESS_MAIN(TestDemoData)
#include "test_demo_data.moc"
