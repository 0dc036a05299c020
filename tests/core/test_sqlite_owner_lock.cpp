/*
 * Checks the lock that marks one program as the user of a SQLite database: take() creates an owner
 * file named after the database with ".rh-uso" and returns Taken or InUse. A program that gets
 * InUse reads owner() to learn the holder's host, user, program name, process id and start time.
 * The lock is released along with its object, which removes the owner file, and an owner file left
 * behind without a lock is taken over.
 */
#include "core/sqlite_owner_lock.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;

class TestSqliteOwnerLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondProgramLearnsWhoHasTheFile();
    void lockSurvivesOtherHandlesClosing();
    void staleOwnerFileIsTakenOver();
};

void TestSqliteOwnerLock::secondProgramLearnsWhoHasTheFile()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("rh.db"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    {
        // first.take records "rh" as the program name, and owner() later reports that name even
        // though the second object asks as "rh-cli".
        SqliteOwnerLock first(db);
        QCOMPARE(first.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
        QVERIFY(QFile::exists(db + QStringLiteral(".rh-uso")));

        // Another open of the owner file conflicts even inside one process,
        // as a second program's would.
        SqliteOwnerLock second(db);
        QCOMPARE(second.take(QStringLiteral("rh-cli")), SqliteOwnerLock::Result::InUse);
        QVERIFY(!second.isHeld());
        // Both objects run in this process, so the owner seen must match this host, this user and
        // this pid.
        QCOMPARE(second.owner().host, QSysInfo::machineHostName());
        QCOMPARE(second.owner().user, SqliteOwnerLock::thisProgram(QString()).user);
        QVERIFY(!second.owner().user.isEmpty());
        QCOMPARE(second.owner().program, QStringLiteral("rh"));
        QCOMPARE(second.owner().pid, QCoreApplication::applicationPid());
        // since is a UTC time taken during take(), so it lies between one second before the test
        // and now.
        QVERIFY(second.owner().since >= before && second.owner().since <= QDateTime::currentDateTimeUtc());
    }
    // The first program ended: its owner file is gone and the file is free.
    QVERIFY(!QFile::exists(db + QStringLiteral(".rh-uso")));
    SqliteOwnerLock third(db);
    QCOMPARE(third.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
}

void TestSqliteOwnerLock::lockSurvivesOtherHandlesClosing()
{
    // A POSIX record lock would die here: the program opens and closes the
    // owner file (and the database) through other handles.
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("rh.db"));
    SqliteOwnerLock held(db);
    QCOMPARE(held.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
    // Opening and closing the owner file and the database through other QFile handles must leave
    // the lock held.
    for (const QString& path : QStringList{db + QStringLiteral(".rh-uso"), db}) {
        QFile other(path);
        QVERIFY(other.open(QIODevice::ReadWrite));
        other.readAll();
        other.close();
    }
    SqliteOwnerLock second(db);
    QCOMPARE(second.take(QStringLiteral("rh")), SqliteOwnerLock::Result::InUse);
    QCOMPARE(second.owner().program, QStringLiteral("rh"));
}

void TestSqliteOwnerLock::staleOwnerFileIsTakenOver()
{
    // A program that crashed leaves its owner file, unlocked.
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("rh.db"));
    SqliteOwner gone;
    gone.host = QStringLiteral("OUTRA-MAQUINA");
    gone.user = QStringLiteral("maria");
    gone.program = QStringLiteral("rh");
    gone.pid = 4242;
    gone.since = QDateTime(QDate(2026, 1, 2), QTime(8, 30), Qt::UTC);
    // ownerFileFor gives the owner file's path and format gives its contents, so this writes what
    // a crashed holder would leave.
    QFile f(SqliteOwnerLock::ownerFileFor(db));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(SqliteOwnerLock::format(gone));
    f.close();
    // parse reverses format, start time included.
    QCOMPARE(SqliteOwnerLock::parse(SqliteOwnerLock::format(gone)).since, gone.since);

    SqliteOwnerLock lock(db);
    // The stale file is taken over, and probe then sees this host and this process rather than the
    // old pid.
    QCOMPARE(lock.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);
    SqliteOwnerLock probe(db);
    QCOMPARE(probe.take(QStringLiteral("rh")), SqliteOwnerLock::Result::InUse);
    QCOMPARE(probe.owner().host, QSysInfo::machineHostName());
    QVERIFY(probe.owner().pid != 4242);
}

QTEST_MAIN(TestSqliteOwnerLock)
#include "test_sqlite_owner_lock.moc"
