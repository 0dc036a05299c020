/*
 * Checks that MessageLog::install sends Qt messages to a log file instead of standard error.
 * Messages of every level, from a named category and from another thread, must each become one
 * line with a level word. A log that is already large when installed is renamed with ".1" and a
 * new file is started. Each test pairs install with uninstall.
 */
#include "core/message_log.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace rh;

namespace {

// Named like the PostgreSQL driver's category, so the log line must carry this name.
Q_LOGGING_CATEGORY(lcDriver, "qt.sql.qpsql")

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The toolkit's and the drivers' own texts go to the program's log file,
// not to the terminal the clerk reads.
class TestMessageLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void driverTextsGoToTheLogOnly()
    {
#ifndef Q_OS_UNIX
        QSKIP("Unix only");
#else
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("rh-cli.log"));
        const QString terminal = dir.filePath(QStringLiteral("terminal"));
        // The terminal is a file for the length of the test.
        fflush(stderr);
        // Standard error is saved and pointed at a file, so anything that still reaches the
        // terminal can be read back.
        const int saved = dup(STDERR_FILENO);
        QFile sink(terminal);
        QVERIFY(sink.open(QIODevice::WriteOnly));
        dup2(sink.handle(), STDERR_FILENO);
        MessageLog::install(log);
        qWarning("Unable to free statement: ERROR:  prepared statement \"qpsqlpstmt_a\" does not exist");
        qCWarning(lcDriver) << "QPSQLDriver::rollbackTransaction: Database not open";
        // Sent from another thread, so messages from other threads must reach the log as well.
        std::thread([] { qCritical("FATAL:  terminating connection due to administrator command"); }).join();
        qDebug("aviso de depuração");
        // Uninstalled before standard error is restored, so nothing written in between reaches the
        // real terminal.
        MessageLog::uninstall();
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        sink.close();

        QCOMPARE(readAll(terminal), QByteArray());
        const QByteArray text = readAll(log);
        QVERIFY2(text.contains("aviso: Unable to free statement: ERROR:  prepared statement \"qpsqlpstmt_a\""), text.constData());
        QVERIFY2(text.contains("aviso qt.sql.qpsql: QPSQLDriver::rollbackTransaction: Database not open"), text.constData());
        QVERIFY2(text.contains("crítico: FATAL:  terminating connection"), text.constData());
        QVERIFY2(text.contains("debug: aviso de depuração"), text.constData());
        // One line for each of the four messages, and nothing else.
        QCOMPARE(text.count('\n'), 4);
#endif
    }

    // A full log moves aside once; the program goes on writing a new one.
    void fullLogMovesAside()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("rh.log"));
        QFile old(log);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A 1 MiB file already counts as full when install runs.
        old.write(QByteArray(1 << 20, 'x'));
        old.close();
        MessageLog::install(log);
        QCOMPARE(MessageLog::file(), log);
        qWarning("depois do limite");
        MessageLog::uninstall();
        // The old content moves to ".1" intact, and the new log holds only the new line.
        QCOMPARE(QFile(log + QStringLiteral(".1")).size(), qint64(1 << 20));
        QVERIFY(readAll(log).endsWith("aviso: depois do limite\n"));
    }
};

QTEST_GUILESS_MAIN(TestMessageLog)
#include "test_message_log.moc"
