/*
 * Starts sessions from rh.ini files written into temporary folders and checks what startSession
 * returns and leaves in the Session. It covers the messages for a missing ini and a missing
 * database, the values read from the ini and from the stored parameters, and the owner lock on an
 * SQLite file. Each test builds its own folder or TestDatabase, writes or copies the ini, then
 * calls startSession. The in-use tests call it twice on one file, with or without a callback that
 * answers the question about the holder, and follow read-only access down to the main window's
 * title.
 */
#include "core/database.h"
#include "core/short_date.h"
#include "schema/demo_data.h"
#include "shell/menu_princ.h"
#include "startup/login_service.h"
#include "startup/startup.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace rh;
using namespace rh::test;

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingConfiguration();
    void connectionFailure();
    void opensAndReadsAccessMode();
    void reportFolderDefault_data();
    void reportFolderDefault();
    void demoDatabaseOpensAndLogsIn();
    void fileInUseOpensForReadingOnly();
    void fileInUseDeclinedEnds();

private:
    static void writeIni(const QString& path, const QString& banco);
};

// Writes a minimal ini with CRLF line ends: an empty Data_gravacao, Data_display "d/m/yyyy" and an
// SQLite database named by banco. The connection test shows that a relative name is looked for in
// the base folder passed to startSession.
void TestStartup::writeIni(const QString& path, const QString& banco)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Mascaras]\r\nData_gravacao=\r\nData_display = d/m/yyyy\r\n[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
                .arg(banco).toUtf8());
}

void TestStartup::missingConfiguration()
{
    QTemporaryDir dir;
    Session s;
    // The ini path names a file never written in the fresh folder, so start-up stops before any
    // connection and r.db stays null.
    const auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("Parâmetros de Configuração não encontrado."));
    QVERIFY(!r.db);
}

void TestStartup::connectionFailure()
{
    QTemporaryDir dir;
    writeIni(dir.filePath(QStringLiteral("rh.ini")), QStringLiteral("nao_existe.db"));
    Session s;
    const auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY(!r.ok);
    QCOMPARE(r.title, QStringLiteral("Sistema de RH"));
    // The missing file is named by its full path in native separators, built from the folder
    // passed as the base folder.
    QCOMPARE(r.message, QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\n"
                                       "O arquivo de dados \"%1\" não existe.")
                            .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("nao_existe.db")))));
}

void TestStartup::opensAndReadsAccessMode()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
    QVERIFY(tdb);
    // Stores "2X" as the first general parameter; the session below is expected to keep only "2"
    // as acesso_candidato.
    setGeneralParams(tdb->db(), QStringLiteral("2X"), QString(), QString(), QString());
    writeIni(QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini")), tdb->settings().banco);
    Session s;
    const auto r = startSession(QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini")), tdb->baseDir(), s,
                                QStringLiteral("January"));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(s.acesso_candidato.str(), QStringLiteral("2"));
    // With Data_gravacao left empty in the ini, the session holds "dd/mm/yyyy", and with the other
    // parameters empty the printer is "PRN".
    QCOMPARE(s.data_gravacao.str(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(s.impressora.str(), QStringLiteral("PRN"));
    // "Data_display" becomes the short date format of the run.
    QCOMPARE(short_date::text(QDate(2026, 3, 5)), QStringLiteral("5/3/2026"));
    // The notation is process-wide, so it is reset here to keep later tests from formatting dates
    // as d/m/yyyy.
    short_date::setNotation({});
}

void TestStartup::reportFolderDefault_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("folder");
    // "/opt/rh/" loses its last separator; the long row checks that the folder comes back whole,
    // not shortened.
    QTest::newRow("trailing separator dropped") << "/opt/rh/" << "/opt/rh";
    const QString longPath = QStringLiteral("/srv/aplicacoes/recursos-humanos/programas/rh");
    QTest::newRow("long path kept whole") << longPath << longPath;
}

void TestStartup::reportFolderDefault()
{
    QFETCH(QString, dir);
    QFETCH(QString, folder);
    // Expected values go through toNativeSeparators so the rows hold on every platform's
    // separator.
    QCOMPARE(programFolderForReports(dir), QDir::toNativeSeparators(folder));
}

void TestStartup::demoDatabaseOpensAndLogsIn()
{
    // The configuration shipped for the demo, beside a small demo database.
    QTemporaryDir dir;
    // A small demo database keeps the test quick: 40 employees per company and 10 candidates.
    demo::DemoOptions o;
    o.employeesPerCompany = 40;
    o.candidates = 10;
    const auto made = demo::createDemoDatabase(dir.filePath(QStringLiteral("rh-demo.db")), o);
    QVERIFY2(made.ok, qPrintable(made.error));
    // RH_SOURCE_DIR must point at the source tree; if the copy fails, QVERIFY ends the test before
    // start-up.
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("RH_SOURCE_DIR")) + QStringLiteral("/schema/rh-demo.ini"),
                        dir.filePath(QStringLiteral("rh.ini"))));
    Session s;
    auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY2(r.ok, qPrintable(r.message));
    // The shipped demo ini and data give acesso_candidato "1".
    QCOMPARE(s.acesso_candidato.str(), QStringLiteral("1"));
    LoginService login(*r.db, s);
    QVERIFY(login.lookupCompany(QStringLiteral("001")).found);
    for (const auto& l : made.logins) {
        const auto u = login.lookupUser(l.user);
        const bool shown = u.status == LoginService::UserStatus::Found;
        // Each login the demo made is checked with its padded code and padded password; shown
        // tells checkLogin whether the user lookup found the user.
        const auto check = login.checkLogin(true, shown, u.paddedCode, LoginService::padPassword(l.password));
        const bool refused = l.user == u"JOAO" || l.user == u"PEDRO";
        // JOAO and PEDRO must be refused and every other demo login accepted.
        QCOMPARE(check == LoginService::Check::Ok, !refused);
    }
}

void TestStartup::fileInUseOpensForReadingOnly()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
    QVERIFY(tdb);
    const QString ini = QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini"));
    writeIni(ini, tdb->settings().banco);
    Session s1;
    auto first = startSession(ini, tdb->baseDir(), s1, QStringLiteral("janeiro"));
    QVERIFY2(first.ok, qPrintable(first.message));
    // The first start takes the owner lock on the SQLite file and opens it for writing.
    QVERIFY(first.ownerLock && first.ownerLock->isHeld());
    QVERIFY(!first.db->isReadOnly());

    // A second program is told who has the file and opens it for reading.
    QString asked;
    Session s2;
    // The callback receives the text describing the holder and returns true to accept opening for
    // reading only.
    auto second = startSession(ini, tdb->baseDir(), s2, QStringLiteral("janeiro"), false,
                               [&asked](const QString& who) {
                                   asked = who;
                                   return true;
                               });
    QVERIFY2(second.ok, qPrintable(second.message));
    const SqliteOwner me = SqliteOwnerLock::thisProgram(QString());
    // Both starts run as this user on this host, so the holder text must name them, today's date
    // in dd/MM/yyyy and PostgreSQL.
    QVERIFY2(asked.contains(me.user) && asked.contains(me.host), qPrintable(asked));
    QVERIFY(asked.contains(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(asked.contains(QStringLiteral("PostgreSQL")));
    // A read-only start takes no owner lock.
    QVERIFY(!second.ownerLock);
    QVERIFY(second.db->isReadOnly());
    // Reading still works: the empty table counts 0.
    QCOMPARE(second.db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 0);

    // A write says why it cannot be made, never the driver's text, and
    // the first program's writes go on.
    QString refused;
    try {
        // The insert through the read-only connection must throw DbError; if it does not, refused
        // stays empty and the check below fails.
        Transaction t(*second.db);
        second.db->exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"),
                        {QStringLiteral("001"), QStringLiteral("A")});
        t.commit();
    } catch (const DbError& e) {
        refused = e.text();
    }
    QVERIFY2(refused.contains(QStringLiteral("somente para leitura")) && !refused.contains(QStringLiteral("readonly")),
             qPrintable(refused));
    first.db->exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO) VALUES (?, ?)"),
                   {QStringLiteral("001"), QStringLiteral("A")});
    // The row inserted by the first connection is seen by the second, so the count goes from 0 to
    // 1.
    QCOMPARE(second.db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTBEMPR2")).toInt(), 1);

    // The main window says it only reads.
    test::ScriptedPrompter prompter;
    Clock clock;
    // The window is built on the second session and its read-only connection; the title's suffix
    // marks consultation only.
    AppContext ctx{s2, *second.db, prompter, clock, tdb->baseDir(), tdb->baseDir() + QStringLiteral("/rh"), second.config};
    TMenuPrinc window(ctx);
    QCOMPARE(window.windowTitle(), QStringLiteral("Sistema de Recursos Humanos (RH) - Somente consulta"));
}

void TestStartup::fileInUseDeclinedEnds()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
    QVERIFY(tdb);
    const QString file = QDir(tdb->baseDir()).filePath(tdb->settings().banco);
    // Another holder takes the owner lock on the database file first, under the name "rh".
    SqliteOwnerLock other(file);
    QCOMPARE(other.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
    const QString ini = QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini"));
    writeIni(ini, tdb->settings().banco);
    Session s;
    int asked = 0;
    auto r = startSession(ini, tdb->baseDir(), s, QStringLiteral("janeiro"), false,
                          [&asked](const QString&) {
                              ++asked;
                              return false;
                          });
    // Declining the question ends start-up after a single question, with no connection and an
    // empty message.
    QCOMPARE(asked, 1);
    QVERIFY(!r.ok);
    QVERIFY(!r.db);
    QVERIFY(r.message.isEmpty());
    // Without anyone to ask, start-up fails naming the holder.
    auto quiet = startSession(ini, tdb->baseDir(), s, QStringLiteral("janeiro"));
    // Session s is reused; with no callback passed, start-up cannot ask and fails with a message
    // that begins by naming the database.
    QVERIFY(!quiet.ok);
    QVERIFY(quiet.message.startsWith(QStringLiteral("O banco de dados ")));
}

// QTEST_MAIN builds a full application object, which TMenuPrinc needs as a widget.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
