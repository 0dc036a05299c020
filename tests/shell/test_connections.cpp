/*
 * Tests how the program connects to its database and reports failures in Portuguese messages, for
 * SQLite files and PostgreSQL servers. Configuration lines go through readConfig, SQLite files
 * damaged in set ways go through sqliteFileProblem and Database::open, and startSession is checked
 * for the text it shows the user. Refusals come from plain QTcpServer sockets, a server set to
 * refuse at startup, or a real server when test::postgresServer() is available; dropped
 * connections are made by terminating the backend from a second connection. The last tests check
 * that StatusBarObserver shows the wait for a locked row while the window keeps handling events,
 * and that rh-cli prints why it cannot connect.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/db_failure.h"
#include "core/db_observer.h"
#include "core/sqlite_file_check.h"
#include "core/write_lock.h"
#include "schema/schema.h"
#include "shell/status_bar_observer.h"
#include "startup/schema_check.h"
#include "startup/startup.h"
#include "tests/support/fake_pg_server.h"
#include "tests/support/requirements.h"
#include "tests/support/test_database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace rh;
using rh::test::TestDatabase;

namespace {

// Records what the connection tells the shell.
struct RecordingObserver : DbObserver {
    // Each notice is appended in order, so tests compare the whole list or its size to count
    // reconnections.
    QStringList notices;
    void notice(const QString& text) override { notices << text; }
};

// Only the protocol and the file are set; every other field keeps its DbSettings default.
DbSettings sqliteSettings(const QString& file)
{
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = file;
    return s;
}

// A small SQLite database with some pages, to copy and damage.
QByteArray realDatabaseBytes(const QString& dir)
{
    // The zero-byte file is created before opening, since the "missing" row of sqliteFileProblems
    // shows that Database::open refuses a file that does not exist.
    const QString file = QDir(dir).filePath(QStringLiteral("modelo.db"));
    QFile(file).open(QIODevice::WriteOnly);
    {
        // The database lives only in this block, so it is closed before the file is read back
        // below.
        auto db = Database::open(sqliteSettings(file), dir);
        // On failure an empty array is returned, which then fails the caller's size check.
        if (!db)
            return {};
        // DELETE journal mode keeps the committed rows in the main file rather than in a separate
        // WAL file, so the bytes read afterwards are the whole database.
        db->execRaw(QStringLiteral("PRAGMA journal_mode=DELETE"));
        db->execRaw(QStringLiteral("CREATE TABLE T (A VARCHAR(200))"));
        Transaction t(*db);
        // 200 rows of 150 characters make about 30 000 bytes of data, several pages, enough for
        // the caller's check of more than 8192 bytes.
        for (int i = 0; i < 200; ++i)
            db->exec(QStringLiteral("INSERT INTO T VALUES (?)"), {QString(150, QLatin1Char('x'))});
        t.commit();
    }
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// QVERIFY here returns only from this helper on failure; the calling test goes on running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

bool waitUntilGone(Database& admin, qint64 pid)
{
    // Polls up to 100 times with 50 ms waits, about five seconds, because pg_terminate_backend
    // only signals the backend and returns before it has ended.
    for (int i = 0; i < 100; ++i) {
        if (admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}).toInt() == 0)
            return true;
        QTest::qWait(50);
    }
    // Returning false lets the caller fail through QVERIFY instead of hanging.
    return false;
}

}  // namespace

// Each slot runs as one test; a slot ending in _data supplies the rows that its namesake reads
// with QFETCH.
class TestConnections : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeLimitsFromConfiguration_data();
    void timeLimitsFromConfiguration();
    void sslKeysInTheConfiguration_data();
    void sslKeysInTheConfiguration();
    void sqliteFileProblems_data();
    void sqliteFileProblems();
    void startupRefusesEmptyFileAndSaysWhereThePasswordCameFrom();
    void silentServerTimesOut();
    void serverRefusalReasons_data();
    void serverRefusalReasons();
    void unknownDatabaseOnRealServer();
    void statementTimeLimit();
    void droppedConnectionOutsideTransaction();
    void droppedConnectionInsideTransaction();
    void readOnlyDatabaseStopsSchemaCheck();
    void statusBarObserver();
    // addBackendRows supplies the backend column that the test fetches and passes to
    // TestDatabase::create.
    void windowPaintsWhileAWriteWaits_data() { TestDatabase::addBackendRows(); }
    void windowPaintsWhileAWriteWaits();
    void cliSaysWhyItCannotConnect();
};

void TestConnections::timeLimitsFromConfiguration_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("statement");
    // With no time keys the connect limit is 15 and the statement limit 60, both in seconds.
    QTest::newRow("defaults") << "" << true << 15 << 60;
    // Spaces around a value are ignored, and 0 is accepted as a statement limit.
    QTest::newRow("both set") << "Tempo_Conexao=5\r\nTempo_Comando= 0 \r\n" << true << 5 << 0;
    // Rows expected to fail carry zeros for the limits, which are never compared.
    QTest::newRow("not a number") << "Tempo_Conexao=cinco\r\n" << false << 0 << 0;
    QTest::newRow("negative") << "Tempo_Comando=-1\r\n" << false << 0 << 0;
}

void TestConnections::timeLimitsFromConfiguration()
{
    QFETCH(QString, lines);
    QFETCH(bool, ok);
    QFETCH(int, connect);
    QFETCH(int, statement);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("rh.ini"));
    // Each row's lines are appended under a [DataBase] section that already names a sqlite
    // database, with CRLF line ends.
    writeFile(ini, (QStringLiteral("[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=x.db\r\n") + lines).toUtf8());
    const ConfigResult r = readConfig(ini);
    QCOMPARE(r.ok, ok);
    if (!ok) {
        // Only the common part of the message is checked, since the rest names the key and value.
        QVERIFY2(r.error.contains(QStringLiteral("inválido no arquivo de configuração")), qPrintable(r.error));
        return;
    }
    QCOMPARE(r.config.db.connectTimeout, connect);
    QCOMPARE(r.config.db.statementTimeout, statement);
}

void TestConnections::sslKeysInTheConfiguration_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << "" << "" << "";
    // The mode is trimmed and lower-cased; the relative CA path is later joined to the base
    // directory.
    QTest::newRow("mode in capitals") << "SSL_Modo= Verify-Full \r\nSSL_CA=certs/ca.crt\r\n" << "verify-full" << "";
    QTest::newRow("unknown mode") << "SSL_Modo=sim\r\n" << ""
                                  << "SSL_Modo inválido no arquivo de configuração: \"sim\" (use disable, allow, prefer, "
                                     "require, verify-ca, verify-full).";
    // A ';' anywhere in the CA path makes the whole configuration fail with this message.
    QTest::newRow("path with a semicolon") << "SSL_CA=a;sslmode=disable\r\n" << ""
                                           << "SSL_CA inválido no arquivo de configuração: o caminho "
                                              "\"a;sslmode=disable\" não pode ter \";\".";
}

void TestConnections::sslKeysInTheConfiguration()
{
    QFETCH(QString, lines);
    QFETCH(QString, mode);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chaves.ini"));
    writeFile(path, (QStringLiteral("[DataBase]\r\nProtocolo=postgresql\r\n") + lines).toUtf8());
    const ConfigResult r = readConfig(path);
    QCOMPARE(r.error, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(r.config.db.sslMode, mode);
    if (!mode.isEmpty())
        QCOMPARE(sslCaPath(r.config.db, QStringLiteral("/opt/rh")), QStringLiteral("/opt/rh/certs/ca.crt"));
}

void TestConnections::sqliteFileProblems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each kind builds rh.db in a different broken state; reason is text that sqliteFileProblem
    // must return, and an empty reason means the file must open.
    QTest::newRow("missing") << "missing" << "não existe";
    QTest::newRow("folder") << "folder" << "é uma pasta";
    QTest::newRow("text file") << "text" << "não é um banco de dados SQLite";
    // The six bytes are the literal "SQLite" written by the "short" branch below.
    QTest::newRow("start of the header only") << "short" << "incompleto (tem só 6 bytes)";
    QTest::newRow("header only") << "header" << "incompleto";
    QTest::newRow("bad page size") << "pagesize" << "cabeçalho danificado";
    QTest::newRow("truncated") << "truncated" << "incompleto (truncado)";
    QTest::newRow("whole copy") << "whole" << "";
}

void TestConnections::sqliteFileProblems()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray good = realDatabaseBytes(dir.path());
    // More than 8192 bytes, so the "truncated" copy, 4096 bytes shorter, still has a full header
    // and some pages.
    QVERIFY(good.size() > 8192);
    const QString file = dir.filePath(QStringLiteral("rh.db"));
    // "missing" matches no branch, so no rh.db is written for that row.
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rh.db")));
    else if (kind == u"text")
        writeFile(file, QByteArray("[DataBase]\r\nProtocolo=sqlite\r\n").repeated(50));
    else if (kind == u"short")
        writeFile(file, "SQLite");
    else if (kind == u"header")
        writeFile(file, good.left(60));
    else if (kind == u"pagesize") {
        // Bytes 16 and 17 of a SQLite header hold the page size, big-endian.
        QByteArray b = good;
        b[16] = 0x03;  // 0x0310: no power of two
        b[17] = 0x10;
        writeFile(file, b);
    } else if (kind == u"truncated")
        writeFile(file, good.left(good.size() - 4096));
    else if (kind == u"whole")
        writeFile(file, good);
    // The file is judged twice, directly and through Database::open, and the two results must
    // agree.
    const QString problem = sqliteFileProblem(file, true);
    QString error;
    auto db = Database::open(sqliteSettings(file), dir.path(), &error);
    if (reason.isEmpty()) {
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(db, qPrintable(error));
        // The intact copy must hold all 200 rows written by realDatabaseBytes.
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 200);
        return;
    }
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    // Refused when opening, with the same reason, not at the first read.
    QVERIFY(!db);
    QCOMPARE(error, problem);
}

void TestConnections::startupRefusesEmptyFileAndSaysWhereThePasswordCameFrom()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("rh.db")), QByteArray());
    const QString ini = dir.filePath(QStringLiteral("rh.ini"));
    // The file gives a Senha, so this first failure message must not mention the environment
    // variable.
    writeFile(ini, "[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=rh.db\r\nSenha=do-arquivo\r\n");
    Session s;
    auto r = startSession(ini, dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY(!r.ok);
    QCOMPARE(r.title, QStringLiteral("Sistema de RH"));
    QVERIFY2(r.message.startsWith(QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\n")),
             qPrintable(r.message));
    // The reason names the empty file and its size.
    QVERIFY2(r.message.contains(QStringLiteral("está vazio (0 bytes)")), qPrintable(r.message));
    QVERIFY(!r.message.contains(QStringLiteral("RH_DB_PASSWORD")));
    // A zero-byte file stays as it was: not turned into a database.
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("rh.db"))).size(), 0);

    // With the variable set, the message must name it as the source of the password, yet contain
    // neither password value.
    qputenv("RH_DB_PASSWORD", "senha-do-ambiente");
    r = startSession(ini, dir.path(), s, QStringLiteral("janeiro"));
    // Unset right after the call so no later test sees the variable.
    qunsetenv("RH_DB_PASSWORD");
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains(QStringLiteral("variável de ambiente RH_DB_PASSWORD")), qPrintable(r.message));
    QVERIFY(!r.message.contains(QStringLiteral("senha-do-ambiente")));
    QVERIFY(!r.message.contains(QStringLiteral("do-arquivo")));
}

void TestConnections::silentServerTimesOut()
{
    // The kernel completes the handshake for the listen queue; nothing
    // ever answers (no event loop runs while the connection is made).
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    DbSettings s = test::FakePgServer::settingsFor(silent.serverPort());
    QString error;
    auto db = Database::open(s, QString(), &error);
    QVERIFY(!db);
    QCOMPARE(error, QStringLiteral("O servidor 127.0.0.1 (porta %1) não respondeu em 2 segundos.").arg(silent.serverPort()));
}

void TestConnections::serverRefusalReasons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // kind is a PostgreSQL SQLSTATE code the server sends at startup, or "refused" or "host" for
    // failures before any server answers.
    QTest::newRow("wrong password") << "28P01" << "A senha do usuário \"clerk\" foi recusada pelo servidor.";
    QTest::newRow("user refused") << "28000" << "O servidor não permite o acesso do usuário \"clerk\"";
    QTest::newRow("unknown database") << "3D000" << "O banco de dados \"rh\" não existe no servidor.";
    QTest::newRow("too many") << "53300" << "limite de conexões";
    QTest::newRow("refused") << "refused" << "recusou a conexão (serviço parado ou porta errada)";
    QTest::newRow("unknown host") << "host" << "O servidor \"rh-servidor.invalid\" é desconhecido";
}

void TestConnections::serverRefusalReasons()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    std::unique_ptr<test::FakePgServer> server;
    DbSettings s = test::FakePgServer::settingsFor(0);
    if (kind == u"refused") {
        // closed listens only inside this block and is destroyed at its end, so nothing accepts on
        // that port when Database::open connects.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        s.porta = closed.serverPort();
    } else if (kind == u"host") {
        // The .invalid top-level name is reserved and never resolves.
        s.host = QStringLiteral("rh-servidor.invalid");
    } else {
        server = std::make_unique<test::FakePgServer>(test::FakePgServer::Mode::RefuseAtStartup, kind.toLatin1());
        s.porta = server->port();
    }
    QString error;
    QVERIFY(!Database::open(s, QString(), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The password from the settings must appear neither in the raw error nor in the message shown
    // to the user.
    QVERIFY(!error.contains(s.senha));
    // The message must begin with the fixed heading, a blank line and then the error itself.
    const QString message = connectionFailureMessage(error, true);
    QVERIFY(message.startsWith(QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\n") + error));
    QVERIFY(!message.contains(s.senha));
}

void TestConnections::unknownDatabaseOnRealServer()
{
    RH_REQUIRE(test::postgresServer());
    DbSettings s = test::pgSettingsFromEnv();
    s.banco = QStringLiteral("rh_banco_que_nao_existe");
    QString error;
    QVERIFY(!Database::open(s, QString(), &error));
    QCOMPARE(error, QStringLiteral("O banco de dados \"rh_banco_que_nao_existe\" não existe no servidor."));
}

void TestConnections::statementTimeLimit()
{
    RH_REQUIRE(test::postgresServer());
    DbSettings s = test::pgSettingsFromEnv();
    // A 1-second limit makes pg_sleep(3) certain to exceed it.
    s.statementTimeout = 1;
    auto db = Database::open(s, QString());
    QVERIFY(db);
    try {
        db->scalar(QStringLiteral("SELECT pg_sleep(3)"));
        QFAIL("the statement ran past its time limit");
    } catch (const DbError& e) {
        QCOMPARE(failureKindOf(e), DbFailureKind::TimedOut);
        // failureKindOf classifies the error, while the text names the configured limit in
        // seconds.
        QCOMPARE(e.text(), QStringLiteral("O Servidor de Dados não concluiu o comando em 1 segundo; a operação foi cancelada."));
    }
    // The connection goes on.
    QCOMPARE(db->scalar(QStringLiteral("SELECT 2")).toInt(), 2);
    // Batch runs (rh-cli) are not cut short.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("rh.ini"));
    // The same 1-second limit goes into a configuration file for the same server, to compare a
    // batch session with a desktop one.
    writeFile(ini, QStringLiteral("[DataBase]\r\nProtocolo=postgresql\r\nHost=%1\r\nPorta=%2\r\nBanco_de_Dados=%3\r\n"
                                  "Usuario=%4\r\nTempo_Comando=1\r\n")
                       .arg(s.host).arg(s.porta).arg(s.banco, s.usuario).toUtf8());
    Session session;
    // The last argument true starts a batch session, whose statement_timeout is 0, no limit;
    // without it the session gets "1s" from the file.
    auto batch = startSession(ini, dir.path(), session, QStringLiteral("janeiro"), true);
    QVERIFY2(batch.ok, qPrintable(batch.message));
    QCOMPARE(batch.db->scalar(QStringLiteral("SELECT current_setting('statement_timeout')")).toString(), QStringLiteral("0"));
    auto desk = startSession(ini, dir.path(), session, QStringLiteral("janeiro"));
    QVERIFY2(desk.ok, qPrintable(desk.message));
    QCOMPARE(desk.db->scalar(QStringLiteral("SELECT current_setting('statement_timeout')")).toString(), QStringLiteral("1s"));
}

void TestConnections::droppedConnectionOutsideTransaction()
{
    RH_REQUIRE(test::postgresServer());
    const DbSettings s = test::pgSettingsFromEnv();
    auto db = Database::open(s, QString());
    auto admin = Database::open(s, QString());
    QVERIFY(db && admin);
    // The checks below show what this prepares: DateStyle "ISO, DMY" and a one-minute statement
    // limit, which the new connection must have as well.
    db->prepareSession(QStringLiteral("janeiro"));
    RecordingObserver observer;
    db->setObserver(&observer);
    // The backend pid identifies this connection on the server, so admin can terminate it.
    const qint64 pid = db->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    admin->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    // Without waiting, the next statement could still reach the dying backend.
    QVERIFY(waitUntilGone(*admin, pid));

    // The next statement runs on a new connection, prepared as the first.
    const qint64 newPid = db->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    QVERIFY(newPid != 0 && newPid != pid);
    // Exactly one notice for the one reconnect.
    QCOMPARE(observer.notices, QStringList{QStringLiteral("Conexão com o Servidor de Dados restabelecida.")});
    QCOMPARE(db->scalar(QStringLiteral("SELECT current_setting('DateStyle')")).toString(), QStringLiteral("ISO, DMY"));
    QCOMPARE(db->scalar(QStringLiteral("SELECT current_setting('statement_timeout')")).toString(), QStringLiteral("1min"));

    // A transaction started after a drop starts on a new connection too.
    const qint64 pid2 = newPid;
    admin->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid2});
    QVERIFY(waitUntilGone(*admin, pid2));
    {
        Transaction t(*db);
        QVERIFY(db->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() != pid2);
        t.commit();
    }
    // The reconnect made when the transaction began adds the second notice.
    QCOMPARE(observer.notices.size(), 2);
}

void TestConnections::droppedConnectionInsideTransaction()
{
    RH_REQUIRE(test::postgresServer());
    auto t = TestDatabase::create(QStringLiteral("postgresql"), TestDatabase::Schema::Base);
    QVERIFY(t);
    const QString table = t->pgSchema() + QStringLiteral(".CTBEMPR2");
    auto admin = t->openAnother();
    Database& db = t->db();
    RecordingObserver observer;
    db.setObserver(&observer);
    const qint64 pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    QString caught;
    {
        Transaction tr(db);
        // This insert runs on the backend that is terminated next, so it is lost with it.
        db.exec(QStringLiteral("INSERT INTO %1 (E_CO, E_NO) VALUES (?, ?)").arg(table), {QStringLiteral("001"), QStringLiteral("A")});
        admin->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        QVERIFY(waitUntilGone(*admin, pid));
        try {
            // The statement fails with ConnectionLost rather than running on a new connection
            // without the first insert.
            db.exec(QStringLiteral("INSERT INTO %1 (E_CO, E_NO) VALUES (?, ?)").arg(table), {QStringLiteral("002"), QStringLiteral("B")});
        } catch (const DbError& e) {
            caught = e.text();
            QCOMPARE(failureKindOf(e), DbFailureKind::ConnectionLost);
        }
        // Nothing more runs in that transaction, not even on a new
        // connection, and it cannot be committed.
        QVERIFY(db.inTransaction());
        // db still counts itself inside the transaction, and both further statements and commit
        // throw.
        QVERIFY_THROWS_EXCEPTION(DbError, db.exec(QStringLiteral("SELECT 1")));
        QVERIFY_THROWS_EXCEPTION(DbError, tr.commit());
    }
    QCOMPARE(caught, connectionLostInTransactionText());
    QVERIFY(caught.contains(QStringLiteral("Repita a operação")));
    // Once the Transaction leaves scope, db is no longer in a transaction.
    QVERIFY(!db.inTransaction());
    // No reconnect has happened yet, so the observer has had no notice.
    QVERIFY(observer.notices.isEmpty());
    // The next piece of work finds the connection made again and nothing
    // of the lost transaction stored.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
    // That read made the new connection, giving its one notice.
    QCOMPARE(observer.notices.size(), 1);
    {
        Transaction tr(db);
        db.exec(QStringLiteral("INSERT INTO %1 (E_CO, E_NO) VALUES (?, ?)").arg(table), {QStringLiteral("003"), QStringLiteral("C")});
        tr.commit();
    }
    // admin sees one row, the "003" committed on the new connection.
    QCOMPARE(admin->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1);
}

void TestConnections::readOnlyDatabaseStopsSchemaCheck()
{
    auto t = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
    QVERIFY(t);
    DbSettings s = t->settings();
    // readOnly in the settings gives the first reader; the second, on Unix and not as root, opens
    // plainly a file without write permission.
    s.readOnly = true;
    std::vector<std::unique_ptr<Database>> readers;
    readers.push_back(Database::open(s, t->baseDir()));
    std::unique_ptr<TestDatabase> copy;
#ifdef Q_OS_UNIX
    // A file the user may not write (root writes anyway).
    if (geteuid() != 0) {
        copy = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
        QVERIFY(copy);
        // Checkpointing with TRUNCATE moves the WAL contents into the main file before that file
        // loses its write permission.
        copy->db().execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString file = QDir(copy->baseDir()).filePath(copy->settings().banco);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        DbSettings plain = copy->settings();
        QString error;
        auto db = Database::open(plain, copy->baseDir(), &error);
        // Opening may succeed or fail; on failure the error must name the missing permission, and
        // only the first reader is checked.
        if (db)
            readers.push_back(std::move(db));
        else
            QVERIFY2(error.contains(QStringLiteral("permissão")), qPrintable(error));
    }
#endif
    for (auto& db : readers) {
        QVERIFY(db);
        SchemaCheck check(*db);
        // The run stops at its first write, the ALTER TABLE checked below, before any statement is
        // counted, so all four counters stay zero.
        const auto c = check.run(schema::upgradeScript());
        QVERIFY2(!c.error.isEmpty(), "a run that wrote nothing reported success");
        QCOMPARE(c.error, QStringLiteral("O banco de dados não aceita gravação: está aberto somente para leitura ou o "
                                         "arquivo não tem permissão de escrita."));
        QCOMPARE(c.failedStatement, QStringLiteral("ALTER TABLE FOLPARCA ADD P_OBS1 VARCHAR(100)"));
        QCOMPARE(c.ok, (std::array<int, 4>{0, 0, 0, 0}));
        QCOMPARE(c.done, (std::array<int, 4>{0, 0, 0, 0}));
    }
    // Nothing was written.
    QVERIFY(!t->db().tableExists(QStringLiteral("FUNC_TABELA0")));
}

void TestConnections::statusBarObserver()
{
    QMainWindow window;
    // Starts from an empty message, so the checks see only what the observer shows.
    window.statusBar()->showMessage(QString());
    StatusBarObserver observer(window.statusBar());
    observer.notice(QStringLiteral("Conexão com o Servidor de Dados restabelecida."));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Conexão com o Servidor de Dados restabelecida."));
    // waiting(true) sets the wait cursor and shows the waiting text.
    observer.waiting(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Aguardando outro usuário liberar o registro..."));
    // Calls nest: after two waiting(true), the first waiting(false) keeps the cursor, and only the
    // second removes it and clears the message.
    observer.waiting(true);
    observer.waiting(false);
    QVERIFY(QApplication::overrideCursor());
    observer.waiting(false);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    observer.waiting(false);  // one too many: no cursor taken from anybody
    QVERIFY(!QApplication::overrideCursor());
}

// While a write waits for another clerk's transaction, the program goes on
// handling its window's events (paint, timers): here a timer of the window
// fires during the wait, sees the waiting message and lets the other clerk
// finish, and the write goes on.
void TestConnections::windowPaintsWhileAWriteWaits()
{
    QFETCH(QString, backend);
    // Schema::None, so the test creates its own table.
    auto tdb = TestDatabase::create(backend, TestDatabase::Schema::None);
    QVERIFY(tdb);
    Database& db = tdb->db();
    QVERIFY(db.execRaw(QStringLiteral("CREATE TABLE ESPERA (K INTEGER PRIMARY KEY, V INTEGER)")));
    db.exec(QStringLiteral("INSERT INTO ESPERA VALUES (1, 0)"));
    auto other = tdb->openAnother();
    QVERIFY(other);
    // other updates row 1 in a transaction kept open by held, holding that row; held is a pointer
    // so the timer can commit and destroy it.
    auto held = std::make_unique<Transaction>(*other);
    other->exec(QStringLiteral("UPDATE ESPERA SET V = 1 WHERE K = 1"));

    QMainWindow window;
    window.show();
    StatusBarObserver observer(window.statusBar());
    db.setObserver(&observer);
    QString seen;
    // The timer fires after 400 ms and can only run during the wait if lockRows lets the window's
    // events run while it waits.
    QTimer::singleShot(400, &window, [&] {
        seen = window.statusBar()->currentMessage();
        held->commit();
        held.reset();
    });
    {
        Transaction t(db);
        // Locking row 1 waits until other's transaction ends.
        lockRows(db, QStringLiteral("SELECT K FROM ESPERA WHERE K = ?"), {1});
        db.exec(QStringLiteral("UPDATE ESPERA SET V = V + 10 WHERE K = 1"));
        t.commit();
    }
    db.setObserver(nullptr);
    QCOMPARE(seen, StatusBarObserver::waitingText());
    QVERIFY(!held);
    // 11 is other's committed V of 1 plus this update's 10, so the update ran after the other
    // commit.
    QCOMPARE(db.scalar(QStringLiteral("SELECT V FROM ESPERA WHERE K = 1")).toInt(), 11);
    // The wait cursor is gone once the write has finished.
    QVERIFY(!QApplication::overrideCursor());
}

void TestConnections::cliSaysWhyItCannotConnect()
{
    RH_REQUIRE(test::rhCli());
    const QString cli = test::rhCliPath();
    QTemporaryDir dir;
    // The repeated text has content but no SQLite header.
    writeFile(dir.filePath(QStringLiteral("rh.db")), QByteArray("isto não é um banco de dados\r\n").repeated(20));
    const QString ini = dir.filePath(QStringLiteral("rh.ini"));
    writeFile(ini, ("[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=" + dir.filePath(QStringLiteral("rh.db")) + "\r\n")
                       .toUtf8());
    QProcess p;
    // check-schema must open the database; the other options only name the company and user.
    p.start(cli, {QStringLiteral("--config"), ini, QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--user"),
                  QStringLiteral("ADMIN"), QStringLiteral("check-schema")});
    QVERIFY(p.waitForFinished(60000));
    // Exit code 1, with the reason on standard error under the same heading the window shows.
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\nO arquivo \"")),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("não é um banco de dados SQLite.")), qPrintable(err));
}

QTEST_MAIN(TestConnections)
#include "test_connections.moc"
