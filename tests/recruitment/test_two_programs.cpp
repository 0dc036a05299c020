// RH programs side by side on one SQLite file: what each saves stays saved, no
// candidate number is given twice, and rh-cli run beside a clerk's program
// only reads. The writers list the database's folder as the file dialogs do;
// when a listing opened the database (Qt's own file icons), the programs
// lost their SQLite locks, one removed the WAL the other still wrote, and
// this test saw lost candidates and numbers given twice.
#include "core/database.h"
#include "core/sqlite_owner_lock.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/requirements.h"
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
    // The two programs are alone on their file, as two clerks would be: the
    // last to close it checkpoints and removes the WAL when it believes so.
    const QString file = QDir(tdb->baseDir()).filePath(QStringLiteral("escritorio.db"));
    QString error;
    QVERIFY2(tdb->db().execRaw(QStringLiteral("VACUUM INTO '%1'").arg(QString(file).replace(u'\'', QStringLiteral("''"))),
                               &error),
             qPrintable(error));
    // Ana includes a few and leaves while Bruno goes on; Carla starts
    // after Ana has closed the file, beside Bruno.
    const QList<std::pair<QString, int>> runs{{QStringLiteral("ANA"), 20}, {QStringLiteral("BRUNO"), 100},
                                              {QStringLiteral("CARLA"), 40}};
    QProcess procs[3];
    const auto start = [&](int i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        procs[i].setProcessEnvironment(env);
        procs[i].start(writer, {file, QString::number(runs[i].second), runs[i].first});
        QVERIFY(procs[i].waitForStarted(30000));
    };
    start(0);
    start(1);
    QVERIFY(procs[0].waitForFinished(120000));
    QVERIFY2(procs[1].state() == QProcess::Running, "Bruno ended before Carla started");
    start(2);
    for (QProcess& p : procs) {
        QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
    }
    DbSettings settings = tdb->settings();
    settings.banco = file;
    const auto db = Database::open(settings, QString(), &error);
    QVERIFY2(db, qPrintable(error));
    // Every number a program was given holds that program's candidate.
    QSet<int> given;
    int lines = 0;
    for (QProcess& p : procs) {
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            ++lines;
            const int space = line.indexOf(' ');
            const int numero = line.left(space).toInt();
            QVERIFY2(!given.contains(numero), line.constData());
            given.insert(numero);
            const QVariant nome = db->scalar(QStringLiteral("SELECT C_NOM FROM FOLCANDI WHERE C_NUM = ?"), {numero});
            QCOMPARE(nome.toString(), QString::fromUtf8(line.mid(space + 1)));
        }
    }
    const int total = 20 + 100 + 40;
    QCOMPARE(lines, total);
    QCOMPARE(countRows(*db, QStringLiteral("FOLCANDI")), total);
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(DISTINCT C_NUM) FROM FOLCANDI")).toInt(), total);
    QCOMPARE(countRows(*db, QStringLiteral("FOLAGENDA_CAND")), total);
    QCOMPARE(countRows(*db, QStringLiteral("CANIMAGE")), total);
    // The file came through whole, its WAL included.
    db->execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(countRows(*db, QStringLiteral("FOLCANDI")), total);
}

void TestTwoPrograms::cliBesideAClerkOnlyReads()
{
    RH_REQUIRE(rhCli());
    const QString cli = rhCliPath();
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"));
    QVERIFY(tdb);
    const QString ini = prepareCliLogin(tdb->db(), tdb->baseDir(), tdb->settings());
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
    // So does the provision (its working rows): the refusal names who has
    // the file, rather than a failed clean-up.
    const QString listing = QDir(tdb->baseDir()).filePath(QStringLiteral("provisao.txt"));
    QCOMPARE(run({QStringLiteral("report"), QStringLiteral("provisao"), QStringLiteral("--ref"), QStringLiteral("31/12/2024"),
                  QStringLiteral("--text"), listing},
                 &errText),
             1);
    const qsizetype refusal = errText.lastIndexOf(QStringLiteral("está aberto por outro programa RH:\nusuário "));
    QVERIFY2(refusal > errText.indexOf(QStringLiteral("Aberto somente para consulta.")), qPrintable(errText));
    QVERIFY2(errText.trimmed().endsWith(QStringLiteral("A provisão grava linhas de trabalho no banco de dados, que está "
                                                       "aberto somente para consulta; execute-a quando o outro programa "
                                                       "RH estiver fechado.")),
             qPrintable(errText));
    QVERIFY(!errText.contains(QStringLiteral("Não foi possível limpar")));
    QVERIFY(!QFile::exists(listing));
}

QTEST_MAIN(TestTwoPrograms)
#include "test_two_programs.moc"
