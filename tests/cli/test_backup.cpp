// rh-cli backup: the online copy of a SQLite office taken while another
// program keeps including candidates, and the cases it refuses.
#include "core/database.h"
#include "schema/demo_data.h"
#include "tests/support/cli_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;

namespace {

// Resolves a program name against the folder of the running test executable, so rh-cli and
// concurrent_writer must be built next to the tests.
QString binPath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

using test::CliRun;
using test::runCli;

// Writes rh.ini with a [DataBase] section and CRLF line ends, and returns an empty path if the
// file cannot be opened for writing.
QString writeConfig(const QString& dir, const QString& protocolo, const QString& banco)
{
    const QString path = QDir(dir).filePath(QStringLiteral("rh.ini"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("[DataBase]\r\nProtocolo=%1\r\nHost=localhost\r\nBanco_de_Dados=%2\r\n")
                .arg(protocolo, banco)
                .toUtf8());
    return path;
}

QStringList partialFiles(const QString& dir)
{
    // QDir::Hidden is included so that partial files whose names start with a dot are found too;
    // every test expects this list to be empty after rh-cli ends, whether it succeeds or refuses.
    return QDir(dir).entryList({QStringLiteral("*.parcial-*")}, QDir::Files | QDir::Hidden);
}

// The candidate numbers of a SQLite file, after checking its integrity.
QSet<int> candidatesOf(const QString& file, QString* integrity)
{
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = file;
    QString error;
    auto db = Database::open(s, QString(), &error);
    QSet<int> numbers;
    // When the open fails, the open error goes into integrity and the set stays empty, so a
    // comparison with "ok" fails and shows why.
    if (!db) {
        *integrity = error;
        return numbers;
    }
    // The first row of integrity_check is "ok" for a sound file; with no row, integrity is left
    // empty.
    QSqlQuery q = db->exec(QStringLiteral("PRAGMA integrity_check"));
    *integrity = fetchNext(q) ? q.value(0).toString() : QString();
    DbCursor c = db->cursor(QStringLiteral("SELECT C_NUM FROM FOLCANDI"));
    while (c.next())
        numbers.insert(c.value(0).toInt());
    return numbers;
}

}  // namespace

// initTestCase builds one demo database and configuration in dir_, and both test slots reuse them;
// refused places each row's target in a temporary folder of its own.
class TestBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void copyWhileAnotherProgramWrites();
    void refused_data();
    void refused();

private:
    QTemporaryDir dir_;
    QString database_;
    QString config_;
};

void TestBackup::initTestCase()
{
    // Stops the whole case early, because every test runs rh-cli.
    if (!QFileInfo(binPath(QStringLiteral("rh-cli"))).isExecutable())
        QFAIL("rh-cli is not built beside the tests");
    database_ = dir_.filePath(QStringLiteral("escritorio.db"));
    demo::DemoOptions o;
    o.employeesPerCompany = 10;
    // Twenty candidates exist before the writer starts adding more.
    o.candidates = 20;
    const demo::DemoResult demo = demo::createDemoDatabase(database_, o);
    QVERIFY2(demo.ok, qPrintable(demo.error));
    config_ = writeConfig(dir_.path(), QStringLiteral("sqlite"), database_);
    QVERIFY(!config_.isEmpty());
}

void TestBackup::copyWhileAnotherProgramWrites()
{
    const QString writerPath = binPath(QStringLiteral("concurrent_writer"));
    QVERIFY2(QFileInfo(writerPath).isExecutable(), "concurrent_writer is not built beside the tests");
    QProcess writer;
    // The writer works on the same SQLite file that the backup copies.
    writer.start(writerPath, {database_, QStringLiteral("100000"), QStringLiteral("COPIA")});
    QVERIFY(writer.waitForStarted());
    // Candidates the other program has committed (it prints each after its
    // commit) before the backup begins.
    QSet<int> before;
    // Holds the bytes of a line that is not yet complete between reads, so a line split across two
    // reads is parsed only once it is whole.
    QByteArray pending;
    const auto readLines = [&](QSet<int>* into) {
        pending += writer.readAllStandardOutput();
        int n = 0;
        while (pending.contains('\n')) {
            const int end = pending.indexOf('\n');
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            // The first space-separated field is the candidate number; a set counts a repeated
            // number only once.
            into->insert(line.split(' ').value(0).toInt());
            ++n;
        }
        return n;
    };
    // Each wait lasts up to 30 s, and the loop ends early if the writer exits; at least ten
    // committed candidates must be seen before the backup runs.
    while (before.size() < 10 && writer.state() == QProcess::Running)
        if (writer.waitForReadyRead(30000))
            readLines(&before);
    QVERIFY2(before.size() >= 10, writer.readAllStandardError().constData());

    const QString target = dir_.filePath(QStringLiteral("copia.db"));
    // Blocks until the backup finishes while the writer keeps committing.
    const CliRun r = runCli({QStringLiteral("--config"), config_, QStringLiteral("backup"), target});

    // The other program went on writing while the copy was taken.
    QSet<int> during;
    // One more wait, of up to 10 s, collects the lines printed while the copy was taken.
    writer.waitForReadyRead(10000);
    readLines(&during);
    // The state is read before the kill, and all checks come after it, so a failed check never
    // leaves the writer running.
    const bool stillWriting = writer.state() == QProcess::Running;
    writer.kill();
    writer.waitForFinished();
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Verificada: integridade ok")), qPrintable(r.out));
    QVERIFY2(stillWriting && !during.isEmpty(), "the other program stopped during the backup");
    QVERIFY(partialFiles(dir_.path()).isEmpty());

    QString integrity;
    const QSet<int> copied = candidatesOf(target, &integrity);
    QCOMPARE(integrity, QStringLiteral("ok"));
    for (const int n : before)
        QVERIFY2(copied.contains(n), qPrintable(QStringLiteral("candidate %1 is missing from the copy").arg(n)));
    // The copy is the database of one instant: a later inclusion is either
    // in it or not, but the copy holds nothing the database does not.
    QString sourceIntegrity;
    const QSet<int> now = candidatesOf(database_, &sourceIntegrity);
    // The copy must have fewer candidates than the source has now, because the writer kept adding
    // after the copy's instant.
    QVERIFY(copied.size() < now.size());
    QVERIFY((copied - now).isEmpty());
}

void TestBackup::refused_data()
{
    // kind picks the setup in refused, force adds --force, status is the expected exit code,
    // message is a substring of stdout plus stderr, and targetKept says whether an existing target
    // keeps its old bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("targetKept");

    QTest::newRow("existing target") << "existing" << false << 2 << "--force" << true;
    // This is the only row where the backup succeeds and replaces the target.
    QTest::newRow("existing target, --force") << "existing" << true << 0 << "Verificada" << false;
    QTest::newRow("target is the database") << "source" << true << 2 << "próprio banco de dados" << true;
    QTest::newRow("target is a folder") << "folder" << false << 2 << "é uma pasta" << true;
    // A -wal file next to the target is refused even with --force.
    QTest::newRow("log left beside the target") << "wal" << true << 2 << "-wal" << true;
    QTest::newRow("folder of the target missing") << "nofolder" << false << 1 << "Não foi possível criar" << true;
    QTest::newRow("database file missing") << "nosource" << false << 1 << "Não é possível copiar" << true;
    QTest::newRow("PostgreSQL") << "postgresql" << false << 2 << "pg_dump" << true;
}

void TestBackup::refused()
{
    QFETCH(QString, kind);
    QFETCH(bool, force);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, targetKept);

    QTemporaryDir out;
    QString target = out.filePath(QStringLiteral("copia.db"));
    QString config = config_;
    const QByteArray old("cópia anterior");
    // Both the existing and wal rows put a previous copy at the target.
    if (kind == u"existing" || kind == u"wal") {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    if (kind == u"wal") {
        // Creates an empty -wal file next to the target.
        QFile f(target + QStringLiteral("-wal"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (kind == u"source")
        target = database_;
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(target));
    if (kind == u"nofolder")
        target = out.filePath(QStringLiteral("nao-existe/copia.db"));
    if (kind == u"nosource")
        config = writeConfig(out.path(), QStringLiteral("sqlite"), out.filePath(QStringLiteral("sumiu.db")));
    if (kind == u"postgresql")
        config = writeConfig(out.path(), QStringLiteral("postgresql"), QStringLiteral("rh"));

    QStringList args{QStringLiteral("--config"), config, QStringLiteral("backup"), target};
    if (force)
        args << QStringLiteral("--force");
    // The source bytes are read before the run so the source row can prove that a refused backup
    // leaves the database untouched.
    const QByteArray sourceBefore = [&] {
        QFile f(database_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const CliRun r = runCli(args);
    QVERIFY2(r.status == status, qPrintable(QString::number(r.status) + u' ' + r.out + r.err));
    QVERIFY2(QString(r.out + r.err).contains(message), qPrintable(r.out + r.err));

    QFile t(target);
    if (kind == u"existing" || kind == u"wal") {
        QVERIFY(t.open(QIODevice::ReadOnly));
        const QByteArray now = t.readAll();
        // The old bytes must stay exactly when targetKept is true; in the --force row, the new
        // content must begin with the SQLite header.
        QCOMPARE(now == old, targetKept);
        if (!targetKept)
            QVERIFY(now.startsWith("SQLite format 3"));
    }
    if (kind == u"source") {
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), sourceBefore);
    }
    // Partial files are checked in both the target's folder and the database's folder.
    QVERIFY(partialFiles(out.path()).isEmpty());
    QVERIFY(partialFiles(dir_.path()).isEmpty());
}

QTEST_MAIN(TestBackup)
#include "test_backup.moc"
