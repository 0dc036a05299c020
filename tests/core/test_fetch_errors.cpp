#include "core/database.h"
#include "report/banded_report.h"
#include "report/report_runner.h"
#include "report/sql_row_source.h"
#include "tests/support/test_database.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

namespace {

// Rows that start fine and then fail while they are read: the statement
// runs, and the failure only shows when a later row is fetched.
QString failsMidRead(const Database& db)
{
    // Qt's driver takes a prepared statement's result whole, so here the
    // failure already shows when the statement runs.
    if (db.dialect().isPostgres())
        return QStringLiteral("SELECT 10 / (x - 20000) AS N FROM generate_series(1, 30000) AS g(x)");
    // abs() of the smallest 64-bit integer overflows when its row is stepped.
    return QStringLiteral("SELECT abs(x) AS N FROM (SELECT 1 AS x UNION ALL "
                          "SELECT -9223372036854775808 UNION ALL SELECT 3)");
}

}  // namespace

class TestFetchErrors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cursorThrowsMidRead_data() { TestDatabase::addBackendRows(); }
    void cursorThrowsMidRead();
    void reportFailsInsteadOfEndingEarly();
};

void TestFetchErrors::cursorThrowsMidRead()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::None);
    QVERIFY(t);
    Database& db = t->db();
    const QString sql = failsMidRead(db);

    // Each way of reading throws instead of ending quietly.
    int rows = 0;
    auto viaCursor = [&] {
        rows = 0;
        DbCursor c = db.cursor(sql);
        while (c.next())
            ++rows;
    };
    QVERIFY_THROWS_EXCEPTION(DbError, viaCursor());
    const int read = rows;
    auto viaForEach = [&] {
        rows = 0;
        db.forEach(sql, {}, [&rows](const DbCursor&) { ++rows; });
    };
    QVERIFY_THROWS_EXCEPTION(DbError, viaForEach());
    QCOMPARE(rows, read);
    auto viaQuery = [&] {
        rows = 0;
        QSqlQuery q = db.stream(sql);
        while (fetchNext(q))
            ++rows;
    };
    QVERIFY_THROWS_EXCEPTION(DbError, viaQuery());
    QCOMPARE(rows, read);

    if (backend == u"sqlite") {
        // Here the statement itself ran: the first row arrived, the second
        // failed, and the cursor is over.
        QCOMPARE(read, 1);
        DbCursor c = db.cursor(sql);
        QVERIFY(c.next());
        QVERIFY_THROWS_EXCEPTION(DbError, c.next());
        QVERIFY(c.atEnd());
        QVERIFY(!c.next());
    }

    // A query that reads to its end still ends quietly, and the connection
    // is fine after the failure.
    rows = 0;
    db.forEach(QStringLiteral("SELECT 1 UNION ALL SELECT 2"), {}, [&rows](const DbCursor&) { ++rows; });
    QCOMPARE(rows, 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    QVERIFY(!db.first(QStringLiteral("SELECT 1 WHERE 1 = 0")).has_value());
}

void TestFetchErrors::reportFailsInsteadOfEndingEarly()
{
    // SQLite is where the statement runs and a later row fails.
    auto t = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::None);
    QVERIFY(t);
    Database& db = t->db();
    report::BandedReport r(QStringLiteral("Falha de leitura"));
    r.detail(14).field(QStringLiteral("n"), {0, 0, 100, 14}, QStringLiteral("N"));
    r.summary(14).label(QStringLiteral("fim"), {0, 0, 200, 14}, QStringLiteral("Fim de Relatório"));
    r.setRowSource(std::make_unique<report::SqlRowSource>(db.stream(failsMidRead(db))));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("falha.pdf"));
    QString error;
    QVERIFY(!report::ReportRunner::writePdf(r, pdf, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestFetchErrors)
#include "test_fetch_errors.moc"
