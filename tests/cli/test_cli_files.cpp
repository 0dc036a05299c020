#include "core/runtime_dir.h"
#include "core/database.h"
#include "core/sqlite_owner_lock.h"
#include "schema/demo_data.h"
#include "tests/support/cli_run.h"
#include "tests/support/fixtures.h"
#include "tests/support/requirements.h"
#include "tests/support/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace rh;

namespace {

using test::CliRun;

CliRun runCli(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    return test::runCli(p, args);
}

// A small demo database rh.db in `dir` (ten employees a company, five
// candidates) and its rh.ini; the configuration's path, empty on failure.
QString smallDemo(const QString& dir)
{
    demo::DemoOptions o;
    o.employeesPerCompany = 10;
    o.candidates = 5;
    const QString file = QDir(dir).filePath(QStringLiteral("rh.db"));
    if (!demo::createDemoDatabase(file, o).ok)
        return QString();
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = file;
    return test::writeCliConfig(dir, s);
}

QStringList leftovers(const QString& dir, const QString& name)
{
    QStringList names = QDir(dir).entryList({name + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    names.removeAll(name);
    return names;
}

}  // namespace

class TestCliFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void runtimeFolder();
    void runtimeFolderOfTheProgram();
    void toolkitMessagesGoToTheLog();
    void passwordPromptInterrupted();
    void demoFileIsCompleteOrAbsent();
    void demoInterruptedLeavesNothing_data();
    void demoInterruptedLeavesNothing();
    void demoIntoTheConfiguredDatabase();
    void demoOnPostgreSql();
    void optionsCheckedAsTheFormsDo_data();
    void optionsCheckedAsTheFormsDo();
};

void TestCliFiles::initTestCase()
{
    RH_REQUIRE(test::rhCli());
}

void TestCliFiles::runtimeFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX runtime folders only");
#else
    QTemporaryDir base;
    const QString own = base.filePath(QStringLiteral("rh-runtime-%1").arg(getuid()));
    QString why;

    // Made private.
    QCOMPARE(privateRuntimeDir(base.path(), &why), own);
    struct stat st {};
    QCOMPARE(lstat(own.toLocal8Bit().constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(int(st.st_mode & 0777), 0700);

    // An own folder left open to others is narrowed.
    chmod(own.toLocal8Bit().constData(), 0777);
    QCOMPARE(privateRuntimeDir(base.path(), &why), own);
    QCOMPARE(stat(own.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QVERIFY(QDir(own).removeRecursively());

    // A planted link is refused, and what it points at is not touched.
    const QString elsewhere = base.filePath(QStringLiteral("alheia"));
    QVERIFY(QDir().mkdir(elsewhere));
    chmod(elsewhere.toLocal8Bit().constData(), 0755);
    QVERIFY(QFile::link(elsewhere, own));
    QVERIFY(privateRuntimeDir(base.path(), &why).isEmpty());
    QVERIFY2(why.contains(own), qPrintable(why));
    QCOMPARE(stat(elsewhere.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0755);
    QVERIFY(QFile::remove(own));

    // A plain file of that name is refused.
    QFile plain(own);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(privateRuntimeDir(base.path(), &why).isEmpty());
    QVERIFY(QFile::remove(own));

    // Another user's folder is refused (the test can hand one over only as root).
    RH_REQUIRE(test::rootUser(QStringLiteral("to hand a folder to another user")));
    QVERIFY(QDir().mkdir(own));
    chmod(own.toLocal8Bit().constData(), 0700);
    QCOMPARE(chown(own.toLocal8Bit().constData(), 65534, 65534), 0);
    QVERIFY(privateRuntimeDir(base.path(), &why).isEmpty());
    QVERIFY2(why.contains(QStringLiteral("outro usuário")), qPrintable(why));
#endif
}

void TestCliFiles::runtimeFolderOfTheProgram()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX runtime folders only");
#else
    // rh-cli started without XDG_RUNTIME_DIR, its folder name under the
    // temporary folder taken by a link: it works in a folder of its own and
    // leaves the link's target alone.
    QTemporaryDir base;
    const QString elsewhere = base.filePath(QStringLiteral("alheia"));
    QVERIFY(QDir().mkdir(elsewhere));
    chmod(elsewhere.toLocal8Bit().constData(), 0755);
    QVERIFY(QFile::link(elsewhere, base.filePath(QStringLiteral("rh-runtime-%1").arg(getuid()))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), base.path());
    const CliRun r = runCli({QStringLiteral("--version")}, env);
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.contains(QStringLiteral("recusada")), qPrintable(r.err));
    QVERIFY(QDir(elsewhere).isEmpty());
    struct stat st {};
    QCOMPARE(stat(elsewhere.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0755);
    // The fresh folder of the run is gone with it.
    QCOMPARE(QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System),
             QStringList({QStringLiteral("alheia"), QStringLiteral("rh-runtime-%1").arg(getuid())}));
#endif
}

// The toolkit's and the drivers' own lines (here every debug line Qt has)
// go to rh-cli.log in the runtime folder; the terminal gets none of them.
void TestCliFiles::toolkitMessagesGoToTheLog()
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    const CliRun r = runCli({QStringLiteral("--version")}, env);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    // Only the program's own two lines: the version and the configuration file.
    QVERIFY2(r.out.startsWith(QStringLiteral("rh-cli 1.09.000\nConfiguração: ")), qPrintable(r.out));
    QCOMPARE(r.out.count(u'\n'), 2);
    QFile log(QDir(runtime.path()).filePath(QStringLiteral("rh-cli.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY2(log.readAll().contains(" debug qt."), "no toolkit line in the log");
}

void TestCliFiles::passwordPromptInterrupted()
{
#ifndef Q_OS_UNIX
    QSKIP("terminal echo is a POSIX matter here");
#else
    RH_REQUIRE(test::python3());
    RH_REQUIRE(test::sourceFile(QStringLiteral("tests/cli/password_interrupt.py")));
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString script = QDir(qEnvironmentVariable("RH_SOURCE_DIR")).filePath(QStringLiteral("tests/cli/password_interrupt.py"));
    QTemporaryDir dir;
    const QString config = smallDemo(dir.path());
    QVERIFY(!config.isEmpty());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("RH_PASSWORD"));
    p.setProcessEnvironment(env);
    p.start(python, {script, test::rhCliPath(), QStringLiteral("--config"), config, QStringLiteral("--company"),
                     QStringLiteral("1"), QStringLiteral("--user"), QStringLiteral("ADMIN"),
                     QStringLiteral("check-schema")});
    QVERIFY(p.waitForFinished(120000));
    const QString result = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // Echo off while asked, back on after Ctrl+C, ended by the interrupt.
    QCOMPARE(result, QStringLiteral("during=0 after=1 signal=2"));
#endif
}

void TestCliFiles::demoFileIsCompleteOrAbsent()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rh-demo.db"));

    // A run killed half-way leaves no file of that name (only its own
    // partial file), and a later run builds the whole database.
    QProcess p;
    p.start(test::rhCliPath(), {QStringLiteral("init-demo"), QStringLiteral("--employees"), QStringLiteral("200000"), file});
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!leftovers(dir.path(), QStringLiteral("rh-demo.db")).isEmpty(), 30000);
    QThread::msleep(300);
    p.kill();
    p.waitForFinished();
    QVERIFY2(!QFileInfo::exists(file), "a killed run left a file that looks complete");

    const QStringList before = leftovers(dir.path(), QStringLiteral("rh-demo.db"));
    CliRun r = runCli({QStringLiteral("init-demo"), QStringLiteral("--employees"), QStringLiteral("30"),
                    QStringLiteral("--candidates"), QStringLiteral("10"), file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(leftovers(dir.path(), QStringLiteral("rh-demo.db")), before);   // nothing more beside it

    // An existing file is never replaced.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    r = runCli({QStringLiteral("init-demo"), file});
    QCOMPARE(r.status, 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    QCOMPARE(leftovers(dir.path(), QStringLiteral("rh-demo.db")), before);
}

void TestCliFiles::demoInterruptedLeavesNothing_data()
{
    QTest::addColumn<int>("sig");
#ifdef Q_OS_UNIX
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("hang-up") << int(SIGHUP);
#endif
}

void TestCliFiles::demoInterruptedLeavesNothing()
{
#ifdef Q_OS_UNIX
    QFETCH(int, sig);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rh-demo.db"));
    QProcess p;
    p.start(test::rhCliPath(), {QStringLiteral("init-demo"), QStringLiteral("--employees"), QStringLiteral("200000"), file});
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!leftovers(dir.path(), QStringLiteral("rh-demo.db")).isEmpty(), 30000);
    QThread::msleep(300);
    QCOMPARE(::kill(pid_t(p.processId()), sig), 0);
    QVERIFY(p.waitForFinished(30000));
    // Ended as the signal ends it, with its partial file gone.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#else
    QSKIP("signals of POSIX systems");
#endif
}

void TestCliFiles::demoIntoTheConfiguredDatabase()
{
    // Without FILE the configuration's database is used: a SQLite file that
    // does not exist yet is made; one that holds the tables is refused.
    QTemporaryDir dir;
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = dir.filePath(QStringLiteral("empresa.db"));
    const QString config = test::writeCliConfig(dir.path(), s);
    const QStringList args{QStringLiteral("--config"), config, QStringLiteral("init-demo"), QStringLiteral("--employees"),
                           QStringLiteral("30"), QStringLiteral("--candidates"), QStringLiteral("10")};
    CliRun r = runCli(args);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("ADMIN")));
    QFile f(s.banco);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    r = runCli(args);
    QCOMPARE(r.status, 3);
    QVERIFY2(r.err.contains(QStringLiteral("já tem tabelas do RH")), qPrintable(r.err));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    f.close();

    // A file another RH program has taken (as a second init-demo would)
    // is not made beside it: the run says who has it.
    const QString other = dir.filePath(QStringLiteral("outra.db"));
    SqliteOwnerLock clerk(other);
    QCOMPARE(clerk.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
    s.banco = other;
    const QString busy = test::writeCliConfig(dir.path(), s);
    r = runCli({QStringLiteral("--config"), busy, QStringLiteral("init-demo"), QStringLiteral("--employees"),
                QStringLiteral("30"), QStringLiteral("--candidates"), QStringLiteral("10")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("está aberto por outro programa RH")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(other));
}

void TestCliFiles::demoOnPostgreSql()
{
    RH_REQUIRE(test::postgresServer());
    const DbSettings server = test::pgSettingsFromEnv();
    QString error;
    auto admin = Database::open(server, QString(), &error);
    QVERIFY2(admin, qPrintable(error));
    const QString name = QStringLiteral("rh_demo_t%1").arg(QCoreApplication::applicationPid());
    admin->execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    QVERIFY(admin->execRaw(QStringLiteral("CREATE DATABASE %1").arg(name), &error));
    DbSettings target = server;
    target.banco = name;
    QTemporaryDir dir;
    const QString config = test::writeCliConfig(dir.path(), target);
    const QStringList args{QStringLiteral("--config"), config, QStringLiteral("init-demo"), QStringLiteral("--employees"),
                           QStringLiteral("60"), QStringLiteral("--candidates"), QStringLiteral("15")};
    const CliRun first = runCli(args);
    const CliRun second = runCli(args);
    int users = -1, employees = -1, candidates = -1;
    {
        auto db = Database::open(target, QString(), &error);
        if (db) {
            users = db->scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")).toInt();
            employees = db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFUNCI")).toInt();
            candidates = db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLCANDI")).toInt();
        }
    }
    admin->execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    QVERIFY2(first.status == 0, qPrintable(first.err));
    QCOMPARE(users, 5);
    QVERIFY(employees >= 60);
    QCOMPARE(candidates, 15);
    // A second run finds the tables and changes nothing.
    QCOMPARE(second.status, 3);
    QVERIFY2(second.err.contains(QStringLiteral("já tem tabelas do RH")), qPrintable(second.err));
}

// Options that stand for a form's fields are refused where the field would
// refuse them, before anything is written.
void TestCliFiles::optionsCheckedAsTheFormsDo_data()
{
    // The command with its output option last (the file it would write);
    // occurrence codes are checked beside the listing's own tests.
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("condition not in the list")
        << QStringList{QStringLiteral("report"), QStringLiteral("funcionarios"), QStringLiteral("--model"), QStringLiteral("1"),
                       QStringLiteral("--conditions"), QStringLiteral("1,99"), QStringLiteral("--text")}
        << QStringLiteral("Condição não encontrada: 99");
    QTest::newRow("registration with a letter")
        << QStringList{QStringLiteral("report"), QStringLiteral("admdem"), QStringLiteral("--kind"), QStringLiteral("admitted"),
                       QStringLiteral("--from"), QStringLiteral("01/05/2025"), QStringLiteral("--to"), QStringLiteral("31/05/2025"),
                       QStringLiteral("--f1"), QStringLiteral("12A"), QStringLiteral("--text")}
        << QStringLiteral("--f1: \"12A\" não cabe no campo (até 6 algarismos).");
    QTest::newRow("employee of seven digits")
        << QStringList{QStringLiteral("report"), QStringLiteral("historico"), QStringLiteral("--employee"),
                       QStringLiteral("1234567"), QStringLiteral("--pdf")}
        << QStringLiteral("Registro inválido: 1234567 (até seis algarismos)");
}

void TestCliFiles::optionsCheckedAsTheFormsDo()
{
    QFETCH(QStringList, command);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString config = smallDemo(dir.path());
    QVERIFY(!config.isEmpty());
    const QString output = dir.filePath(QStringLiteral("saida"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
    const CliRun r = runCli(QStringList{QStringLiteral("--config"), config, QStringLiteral("--company"), QStringLiteral("1"),
                                     QStringLiteral("--user"), QStringLiteral("ADMIN")}
                             + command + QStringList{output},
                         env);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "test_cli_files.moc"
