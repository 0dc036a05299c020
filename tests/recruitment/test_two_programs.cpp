// Two RH programs on one SQLite file: what each saves stays saved, no
// candidate number is given twice, and rh-cli run beside a clerk's program
// only reads.
#include "core/database.h"
#include "core/sqlite_owner_lock.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTest>

using namespace rh;
using namespace rh::test;

class TestTwoPrograms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void concurrentInclusionsAllLand();
    void cliBesideAClerkOnlyReads();
};

void TestTwoPrograms::concurrentInclusionsAllLand()
{
    const QString writer = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("concurrent_writer"));
    QVERIFY(QFile::exists(writer));
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    const QString file = QDir(tdb->baseDir()).filePath(tdb->settings().banco);
    constexpr int kEach = 40;
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
    }
    a.start(writer, {file, QString::number(kEach), QStringLiteral("ANA")});
    b.start(writer, {file, QString::number(kEach + kEach / 2), QStringLiteral("BRUNO")});
    for (QProcess* p : {&a, &b}) {
        QVERIFY(p->waitForFinished(120000));
        QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                 p->readAllStandardError().constData());
    }
    // Every number a program was given holds that program's candidate.
    QSet<int> given;
    int lines = 0;
    for (QProcess* p : {&a, &b}) {
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            ++lines;
            const int space = line.indexOf(' ');
            const int numero = line.left(space).toInt();
            QVERIFY2(!given.contains(numero), line.constData());
            given.insert(numero);
            const QVariant nome = tdb->db().scalar(QStringLiteral("SELECT C_NOM FROM FOLCANDI WHERE C_NUM = ?"), {numero});
            QCOMPARE(nome.toString(), QString::fromUtf8(line.mid(space + 1)));
        }
    }
    const int total = kEach + kEach + kEach / 2;
    QCOMPARE(lines, total);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLCANDI")), total);
    QCOMPARE(tdb->db().scalar(QStringLiteral("SELECT COUNT(DISTINCT C_NUM) FROM FOLCANDI")).toInt(), total);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLAGENDA_CAND")), total);
    QCOMPARE(countRows(tdb->db(), QStringLiteral("CANIMAGE")), total);
    // The file came through whole, its WAL included.
    tdb->db().execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QCOMPARE(tdb->db().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(countRows(tdb->db(), QStringLiteral("FOLCANDI")), total);
}

void TestTwoPrograms::cliBesideAClerkOnlyReads()
{
    const QString cli = cliProgram();
    QVERIFY(!cli.isEmpty());
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    const QString ini = writeCliConfig(tdb->db(), tdb->baseDir(), tdb->settings());
    const QString file = QDir(tdb->baseDir()).filePath(tdb->settings().banco);
    SqliteOwnerLock clerk(file);
    QCOMPARE(clerk.take(QStringLiteral("rh")), SqliteOwnerLock::Result::Taken);

    const auto run = [&](const QStringList& command, QString* errText) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(cli, QStringList{QStringLiteral("--config"), ini, QStringLiteral("--company"), QStringLiteral("1"),
                                 QStringLiteral("--user"), QStringLiteral("admin")}
                         + command);
        p.waitForFinished(60000);
        *errText = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    const QString pdf = QDir(tdb->baseDir()).filePath(QStringLiteral("agenda.pdf"));
    QString errText;
    // A report only reads: it runs, saying whose the file is.
    QCOMPARE(run({QStringLiteral("report"), QStringLiteral("agendamento"), QStringLiteral("--date"),
                  QStringLiteral("12/03/2024"), QStringLiteral("--pdf"), pdf},
                 &errText),
             0);
    QVERIFY2(errText.contains(QStringLiteral("está aberto por outro programa RH")), qPrintable(errText));
    QVERIFY(errText.contains(QStringLiteral("Aberto somente para consulta.")));
    QVERIFY(QFile::exists(pdf));
    // The table check writes: refused, nothing done.
    QCOMPARE(run({QStringLiteral("check-schema")}, &errText), 1);
    QVERIFY2(errText.contains(QStringLiteral("somente para consulta")), qPrintable(errText));
}

QTEST_MAIN(TestTwoPrograms)
#include "test_two_programs.moc"
