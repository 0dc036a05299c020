/*
 * Checks that the schema creates every table the system uses on each backend, in the column order
 * that unkeyed inserts depend on. It also checks that the base schema lacks exactly the upgrade's
 * tables until the upgrade script has been run statement by statement. columnsOf reads a table's
 * columns from an empty result, and candidateColumns builds FOLCANDI's expected order with or
 * without the upgrade. A further test stores zero-padded codes and reads them back unchanged.
 */
#include "core/database.h"
#include "schema/schema.h"
#include "tests/support/test_database.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

namespace {

// Every table the system reads or writes.
const QStringList kTables = {
    // shared
    "USUARIOS", "CTBEMPR2", "FOLPARCA",
    // payroll
    "FOLFUNCI", "FOLFUNCA", "FOLCONDI", "FOLCCUST", "FOLIMAGE", "FOLPARAM", "FOLPROMO", "FOLPROCE", "FOLFERIA",
    "FOLHORAR", "FOLTABEL", "FOLTROCA", "FOLMDEMI", "FOLMEDIC",
    // attendance
    "FREFUNCI", "FREMOVIM", "FREOCORR", "FREDIARI",
    // recruitment
    "FOLCANDI", "CANIMAGE", "FOLHISCA", "FOLREFEM", "FOLREFPE", "FOLEXPPR", "FOLACOMP", "FOLINDIC", "FOLAGENDA_CAND",
    // profile and courses
    "FUNC_TABELA0", "FUNC_TABELA1", "FUNC_TABELA2", "FUNC_ACOMP1", "FUNC_ACOMP2", "FUNC_ACOMP3", "FUNC_ACOMP4",
    "FUNC_ACOMP5", "FUNC_ACOMP6", "FUNC_ACOMP7", "FOLCURSOS", "FOLMOVCURSOS",
    // reports
    "FOLRELAT_ADICIONAIS", "FOLRELAT_CAMPOS", "FOLRELAT_CRITERIOS", "FOLFERIAS_TEMP",
    // history sources
    "MANACIDE", "MANVITIM", "MANTERCE", "RECAVARI", "RECINFMO", "RECINFRA", "RECMULTA", "MANOCORR", "RECDOBRA",
    "ESCSEMAN",
    // change history
    "RHALTERACAO", "RHALTERACAO_CAMPOS",
};

// Tables and columns the schema upgrade adds.
const QStringList kUpgradeTables = {"FUNC_TABELA0", "FUNC_TABELA1", "FUNC_TABELA2", "FUNC_ACOMP1", "FUNC_ACOMP2",
                                    "FUNC_ACOMP3", "FUNC_ACOMP4", "FUNC_ACOMP5", "FUNC_ACOMP6", "FUNC_ACOMP7",
                                    "FOLAGENDA_CAND", "RHALTERACAO", "RHALTERACAO_CAMPOS"};

QStringList columnsOf(Database& db, const QString& table)
{
    // WHERE 1 = 0 returns no rows but still gives the result's columns, in storage order.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    QStringList out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i).toUpper();
    return out;
}

QStringList candidateColumns(bool upgraded)
{
    // The 50 fixed columns in storage order, followed by 8 dependants of three columns each, 74 in
    // all.
    QStringList c = QStringLiteral(
                        "C_EMP C_NOM C_NUM C_SIT C_DAT C_CAR1 C_CAR2 C_CAR3 C_CAR4 C_CAR5 C_CAR6 C_CAR7 C_FUN C_SAL "
                        "C_END1 C_END2 C_END3 C_END4 C_END5 C_END6 C_PAI C_MAE C_CON1 C_CON2 C_CON3 "
                        "C_DOC1 C_DOC1A C_DOC1B C_DOC2 C_DOC2A C_DOC2B C_DOC3 C_DOC3A C_DOC3B C_DOC4 C_DOC4A C_DOC4B "
                        "C_DOC5 C_DOC6 C_DOC7 C_DOC7A C_DOC8 C_DOC8A C_DOC9 C_DOC9A C_RES1 C_RES2 C_EXF C_INDI C_RES3")
                        .split(u' ');
    // Dependants are interleaved per index: C_NOM1 C_NAS1 C_SEX1, then C_NOM2 and so on, not
    // grouped by kind.
    for (int i = 1; i <= 8; ++i)
        c << QStringLiteral("C_NOM%1").arg(i) << QStringLiteral("C_NAS%1").arg(i) << QStringLiteral("C_SEX%1").arg(i);
    // The upgrade appends five columns at the end, giving 79, and their order matters as much as
    // the base ones.
    if (upgraded)
        c << "C_CADA" << "C_FICH" << "C_END7" << "C_TEL3" << "C_EMAIL";
    return c;
}

}  // namespace

class TestSchemaTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completeSchema_data() { TestDatabase::addBackendRows(); }
    void completeSchema();
    void schemaBeforeUpgrade_data() { TestDatabase::addBackendRows(); }
    void schemaBeforeUpgrade();
    void leadingZerosSurvive_data() { TestDatabase::addBackendRows(); }
    void leadingZerosSurvive();
};

void TestSchemaTables::completeSchema()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::All);
    QVERIFY(t);
    Database& db = t->db();
    for (const QString& table : kTables)
        QVERIFY2(db.tableExists(table), qPrintable(table));

    // Rows of these tables are written without a column list (candidates
    // supply all 79 columns in order): the storage order is the format.
    QCOMPARE(columnsOf(db, "FOLCANDI"), candidateColumns(true));
    QCOMPARE(columnsOf(db, "FOLRELAT_ADICIONAIS"), QStringLiteral("AD_NUM AD_NOM AD_L_R AD_SAL AD_RES AD_ORD AD_CON").split(u' '));
    QCOMPARE(columnsOf(db, "FOLRELAT_CAMPOS"),
             QStringLiteral("CA_NUM CA_SEQ CA_CAM CA_DES CA_TIP CA_TAM CA_DEC CA_ALI").split(u' '));
    QCOMPARE(columnsOf(db, "FOLRELAT_CRITERIOS"), QStringLiteral("CR_NUM CR_SEQ CR_TX1 CR_TX2").split(u' '));
    QCOMPARE(columnsOf(db, "FOLFERIAS_TEMP"),
             QStringLiteral("FT_USU FT_COD FT_CCU FT_NOM FT_FUN FT_ADM FT_AVO FT_VLR FT_FER FT_ABO FT_INS FT_IRR").split(u' '));
    QCOMPARE(columnsOf(db, "FOLCURSOS"), QStringLiteral("C_COD C_DES C_TIP C_CHO").split(u' '));
    QCOMPARE(columnsOf(db, "FOLMOVCURSOS"),
             QStringLiteral("M_EMP M_FUN M_SEQ M_CUR M_ENT M_INS M_DA1 M_DA2 M_CHO M_CON M_DE1 M_DE2").split(u' '));
    QCOMPARE(columnsOf(db, "FOLHISCA"), QStringLiteral("H_NUM H_SEQ H_EMP H_USU H_FLA").split(u' '));
    QCOMPARE(columnsOf(db, "CANIMAGE"), QStringLiteral("I_COD I_IMA").split(u' '));
    QVERIFY(columnsOf(db, "FOLPARCA").contains("P_OBS2"));
    // Index 32 onward must be exactly these three, so FUNC_TABELA2 has 35 columns and these come
    // last.
    QCOMPARE(columnsOf(db, "FUNC_TABELA2").mid(32), (QStringList{"T2_ETI3", "T2_VIST", "T2_MED2"}));

    // Keys refuse a second row of the same candidate and employee.
    db.exec("INSERT INTO FOLCANDI (C_EMP, C_NUM, C_NOM) VALUES (?, ?, ?)", {"001", 7, "ANA"});
    // The candidate key is company plus number: the second number 7 in company 001 is refused even
    // with a different name.
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec("INSERT INTO FOLCANDI (C_EMP, C_NUM, C_NOM) VALUES (?, ?, ?)", {"001", 7, "BIA"}));
    db.exec("INSERT INTO FOLFUNCI (FP_EMP, FP_COD) VALUES (?, ?)", {"001", "000123"});
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec("INSERT INTO FOLFUNCI (FP_EMP, FP_COD) VALUES (?, ?)", {"001", "000123"}));
    // The same employee code in another company is accepted, so the key includes the company.
    db.exec("INSERT INTO FOLFUNCI (FP_EMP, FP_COD) VALUES (?, ?)", {"002", "000123"});
}

void TestSchemaTables::schemaBeforeUpgrade()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::Base);
    QVERIFY(t);
    Database& db = t->db();
    for (const QString& table : kTables)
        QCOMPARE(db.tableExists(table), !kUpgradeTables.contains(table));
    QCOMPARE(columnsOf(db, "FOLCANDI"), candidateColumns(false));
    QVERIFY(!columnsOf(db, "FOLPARCA").contains("P_OBS1"));

    // The upgrade script runs on it statement by statement without a failure.
    int executed = 0;
    for (const QString& stmt : schema::splitStatements(schema::upgradeScript())) {
        db.execDdl(stmt);
        ++executed;
    }
    // The number of statements splitStatements yields; a change to the script or to the splitting
    // shows up here.
    QCOMPARE(executed, 29);
    QCOMPARE(columnsOf(db, "FOLCANDI"), candidateColumns(true));
}

void TestSchemaTables::leadingZerosSurvive()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::All);
    QVERIFY(t);
    Database& db = t->db();
    // Codes are text: "001817" must not come back as 1817.
    db.exec("INSERT INTO FOLFUNCI (FP_EMP, FP_COD, FP_CON, FP_FUN, FP_CCU, FP_C13, FP_CAT, FP_MDE, FP_BAN) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {"001", "001817", "01", "005", "0100000", "03", "07", "02", "001"});
    auto r = db.first("SELECT FP_EMP, FP_COD, FP_CON, FP_FUN, FP_CCU, FP_C13, FP_CAT, FP_MDE, FP_BAN FROM FOLFUNCI "
                      "WHERE FP_COD = ?",
                      {"001817"});
    QVERIFY(r);
    const QStringList expected{"001", "001817", "01", "005", "0100000", "03", "07", "02", "001"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(trimRight(r->value(i).toString()), expected.at(i));
    // The photo code keeps its eight zero-padded digits as well.
    db.exec("INSERT INTO CANIMAGE (I_COD) VALUES (?)", {"00000025"});
    QCOMPARE(db.scalar("SELECT I_COD FROM CANIMAGE").toString(), QStringLiteral("00000025"));
}

QTEST_GUILESS_MAIN(TestSchemaTables)
#include "test_schema_tables.moc"
