/*
 * Checks how a failed statement becomes what the clerk reads. dbCondition reads the driver's
 * native code, per dialect, into a DbCondition; isUniqueViolation and isLockBusy must agree with
 * it; failureText gives the sentence shown. The table-driven slots build a QSqlError with fixed
 * driver and database texts and vary only the kind and the code. One slot runs insertUnlessPresent
 * on a real table to tell a taken key from other refusals. The last installs MessageLog around
 * failureText to see where an unknown code's raw text goes.
 */
#include "core/db_failure.h"
#include "core/message_log.h"
#include "core/write_lock.h"
#include "tests/support/test_database.h"

#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

// Registers DbCondition with the meta-type system so it can be a QTest column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(rh::DbCondition)

// A failed statement reaches the clerk in the system's words: the driver's
// native code decides, whatever language or text the driver uses.
class TestDbFailure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows pair a dialect kind and native code with a fragment the clerk's text must contain.
    // Codes of different engines can share one text, such as deadlock and serialization failure.
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const int pg = int(Dialect::Kind::PostgreSQL);
        const int lite = int(Dialect::Kind::SQLite);
        const int ora = int(Dialect::Kind::Oracle);
        const QString conflict = QStringLiteral("coincidiu com a de outro usuário");
        const QString duplicate = QStringLiteral("Já existe um registro com esta chave");
        QTest::newRow("pg deadlock") << pg << "40P01" << conflict;
        QTest::newRow("pg serialization") << pg << "40001" << conflict;
        QTest::newRow("oracle deadlock") << ora << "ORA-00060" << conflict;
        QTest::newRow("pg unique") << pg << "23505" << duplicate;
        QTest::newRow("sqlite unique") << lite << "2067" << duplicate;
        QTest::newRow("sqlite primary key") << lite << "1555" << duplicate;
        QTest::newRow("oracle unique") << ora << "ORA-00001" << duplicate;
        QTest::newRow("pg foreign key") << pg << "23503" << QStringLiteral("ligado a outros registros");
        QTest::newRow("pg too long") << pg << "22001" << QStringLiteral("maior do que o campo");
        QTest::newRow("sqlite not null") << lite << "1299" << QStringLiteral("valor obrigatório");
        QTest::newRow("pg dropped") << pg << "57P01" << QStringLiteral("conexão com o Servidor de Dados foi perdida");
        QTest::newRow("sqlite read-only") << lite << "8" << QStringLiteral("não aceita gravação");
        QTest::newRow("sqlite busy") << lite << "5" << QStringLiteral("ocupado por outro usuário");
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // Only the native code varies between rows. The driver and database texts stay fixed, so
        // the mapping cannot come from them.
        const QSqlError e(QStringLiteral("driver says"), QStringLiteral("raw text"), QSqlError::StatementError, code);
        const QString text = failureText(Dialect::Kind(kind), e, 60);
        QVERIFY2(text.contains(expected), qPrintable(text));
        // The database's own text never reaches the clerk.
        QVERIFY(!text.contains(QStringLiteral("raw text")));
    }

    // The one reading of native codes. SQLite gives extended codes: only
    // 2067 (unique) and 1555 (primary key) are a duplicate key; a plain 19
    // is any constraint (CHECK, NOT NULL…) and must never pass for one.
    void conditions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<DbCondition>("condition");
        const int pg = int(Dialect::Kind::PostgreSQL);
        const int lite = int(Dialect::Kind::SQLite);
        const int ora = int(Dialect::Kind::Oracle);
        QTest::newRow("sqlite unique") << lite << "2067" << "" << DbCondition::DuplicateKey;
        QTest::newRow("sqlite primary key") << lite << "1555" << "" << DbCondition::DuplicateKey;
        // The text here names UNIQUE, yet a plain 19 must stay Other, so the text does not decide.
        QTest::newRow("sqlite any constraint") << lite << "19" << "UNIQUE constraint failed" << DbCondition::Other;
        QTest::newRow("sqlite check") << lite << "275" << "" << DbCondition::Other;
        QTest::newRow("sqlite not null") << lite << "1299" << "" << DbCondition::MissingValue;
        QTest::newRow("sqlite foreign key") << lite << "787" << "" << DbCondition::ForeignKey;
        QTest::newRow("sqlite busy") << lite << "5" << "" << DbCondition::Busy;
        // The extended code 517 maps to Busy like the plain 5.
        QTest::newRow("sqlite busy snapshot") << lite << "517" << "" << DbCondition::Busy;
        QTest::newRow("sqlite locked") << lite << "6" << "database is locked" << DbCondition::Locked;
        QTest::newRow("sqlite full") << lite << "13" << "" << DbCondition::DiskFull;
        QTest::newRow("sqlite write error") << lite << "778" << "" << DbCondition::IoError;
        // With no code at all the result is Other, even though the text names UNIQUE.
        QTest::newRow("sqlite no code") << lite << "" << "UNIQUE constraint failed" << DbCondition::Other;
        QTest::newRow("pg unique") << pg << "23505" << "" << DbCondition::DuplicateKey;
        QTest::newRow("pg check") << pg << "23514" << "" << DbCondition::Other;
        QTest::newRow("pg nowait") << pg << "55P03" << "" << DbCondition::Busy;
        QTest::newRow("pg disk full") << pg << "53100" << "" << DbCondition::DiskFull;
        QTest::newRow("pg out of memory") << pg << "53200" << "" << DbCondition::ResourcesExhausted;
        QTest::newRow("oracle unique") << ora << "ORA-00001" << "" << DbCondition::DuplicateKey;
        // Through ODBC the code is 23000 and ORA-00001 shows only in the text; the row still
        // expects DuplicateKey.
        QTest::newRow("oracle unique by odbc") << ora << "23000" << "[Oracle][ODBC]ORA-00001: unique constraint"
                                               << DbCondition::DuplicateKey;
        QTest::newRow("oracle check") << ora << "2290" << "" << DbCondition::Other;
        // Oracle codes are also given as bare numbers without the ORA- prefix, as 2290 and 54
        // show.
        QTest::newRow("oracle nowait") << ora << "54" << "" << DbCondition::Busy;
    }
    void conditions()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(DbCondition, condition);
        const QSqlError e(QStringLiteral("driver says"), text, QSqlError::StatementError, code);
        QCOMPARE(dbCondition(Dialect::Kind(kind), e), condition);
        // Indexed by the kind's value, which must be 0 for SQLite, 1 for PostgreSQL and 2 for
        // Oracle. The QCOMPARE below checks that this order holds.
        const char* protocols[] = {"sqlite", "postgresql", "oracle"};
        const Dialect dialect = Dialect::forProtocol(QLatin1String(protocols[kind]));
        QCOMPARE(int(dialect.kind()), kind);
        // Both helpers must answer exactly as dbCondition does, for every row.
        QCOMPARE(isUniqueViolation(dialect, e), condition == DbCondition::DuplicateKey);
        QCOMPARE(isLockBusy(dialect, e), condition == DbCondition::Busy);
    }

    // On a real database: a row whose key is taken is "already there"; a
    // row another constraint refuses is an error, never taken for one that
    // another clerk wrote first (which would drop it without a word).
    void onlyAKeyIsAlreadyThere_data() { TestDatabase::addBackendRows(); }
    void onlyAKeyIsAlreadyThere()
    {
        QFETCH(QString, backend);
        // Schema::None gives an empty database. The test makes its own table with a key, a CHECK,
        // a NOT NULL and a UNIQUE column.
        auto t = TestDatabase::create(backend, TestDatabase::Schema::None);
        QVERIFY(t);
        Database& db = t->db();
        QString error;
        QVERIFY2(db.execRaw(QStringLiteral("CREATE TABLE RH_T_KEYS (K INTEGER NOT NULL PRIMARY KEY, "
                                           "V INTEGER NOT NULL CHECK (V > 0), U INTEGER UNIQUE)"),
                            &error),
                 qPrintable(error));
        const QString insert = QStringLiteral("INSERT INTO RH_T_KEYS (K, V, U) VALUES (?, ?, ?)");
        Transaction tr(db);
        // insertUnlessPresent gives true when the row went in and false when its key was already
        // taken.
        QVERIFY(insertUnlessPresent(db, insert, {1, 1, 1}));
        QVERIFY(!insertUnlessPresent(db, insert, {1, 5, 5}));   // the primary key
        // A clash on a UNIQUE column that is not the primary key also counts as already there.
        QVERIFY(!insertUnlessPresent(db, insert, {2, 5, 1}));   // a unique column
        // V = -1 breaks the CHECK and a null V breaks NOT NULL. Both must throw DbError, and its
        // text must not be the duplicate-key one.
        for (const QVariantList& refused : {QVariantList{3, -1, 3}, QVariantList{4, QVariant(), 4}}) {
            bool thrown = false;
            try {
                insertUnlessPresent(db, insert, refused);
            } catch (const DbError& e) {
                thrown = true;
                QVERIFY2(!e.text().contains(QStringLiteral("Já existe um registro")), qPrintable(e.text()));
            }
            QVERIFY2(thrown, qPrintable(refused.value(0).toString()));
        }
        // The transaction is still usable after the caught errors. Rows 1 and 5 are the two that
        // stay.
        QVERIFY(insertUnlessPresent(db, insert, {5, 5, 5}));    // the transaction goes on
        tr.commit();
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RH_T_KEYS")).toInt(), 2);
    }

    // A code the program does not know: the clerk reads a sentence of the
    // program's own, which names the message log; the driver's text goes
    // to that log only.
    void unknownCodeGoesToTheLog()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("rh.log"));
        // The log is installed before failureText and removed before the file is read. 42601 is a
        // code that none of the rows above lists.
        MessageLog::install(log);
        const QSqlError e(QStringLiteral("driver says"), QStringLiteral("raw text"), QSqlError::StatementError,
                          QStringLiteral("42601"));
        const QString text = failureText(Dialect::Kind::PostgreSQL, e, 60);
        MessageLog::uninstall();
        QVERIFY2(!text.contains(QStringLiteral("raw text")) && !text.contains(QStringLiteral("driver says")),
                 qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("O banco de dados recusou o comando")), qPrintable(text));
        QVERIFY2(text.contains(log), qPrintable(text));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("raw text"));
    }
};

QTEST_GUILESS_MAIN(TestDbFailure)
#include "test_db_failure.moc"
