// What rh-cli tells its user and the status it ends with: the list of the
// reports, values an option does not take, and files it cannot write (a
// missing folder, a full disk, the file-size limit), all in Portuguese.
#include "schema/demo_data.h"
#include "tests/support/cli_run.h"
#include "tests/support/requirements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace rh;

namespace {

using test::CliRun;

// The file-size limit of the runs that meet it: room for the database's
// own files (its shared-memory file is 32 KiB), not for the outputs.
constexpr qint64 kLimit = 64 * 1024;

// Driver and system texts that must never reach the user.
const char* const kEnglish[] = {"No such file", "Unknown error", "Filename refers", "Permission denied",
                                "No space left", "File too large", "disk is full", "database or disk"};

}  // namespace

// Drives the rh-cli program against one demo database that initTestCase builds in dir_. Every test
// reads config_, so initTestCase must succeed before any of them runs.
class TestCliMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportAloneListsTheReports();
    void badValuesNameTheChoices_data();
    void badValuesNameTheChoices();
    void filesThatCannotBeWritten_data();
    void filesThatCannotBeWritten();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void demoUnderTheFileSizeLimit();
    void outputToAFullDisk();
    void helpListsTheExitStatuses();

private:
    // Runs rh-cli logged in as ADMIN of company 001 of the demo database;
    // `limitBytes` > 0 limits the size of the files it writes (ulimit -f).
    CliRun run(const QStringList& args, qint64 limitBytes = 0, const QString& stdoutFile = {}) const;
    // Holds rh.db and rh.ini for the whole case; QTemporaryDir removes them when the test object
    // is destroyed.
    QTemporaryDir dir_;
    // Path of rh.ini, passed as --config by every run() call.
    QString config_;
};

void TestCliMessages::initTestCase()
{
    RH_REQUIRE(rh::test::rhCli());
    demo::DemoOptions o;
    // Outputs larger than the file-size limit of the tests below.
    o.employeesPerCompany = 500;
    o.candidates = 600;
    // The database is built once for every test, which is why its sizes follow the largest need:
    // the outputs of fileSizeLimit must exceed kLimit.
    const demo::DemoResult demo = demo::createDemoDatabase(dir_.filePath(QStringLiteral("rh.db")), o);
    QVERIFY2(demo.ok, qPrintable(demo.error));
    config_ = dir_.filePath(QStringLiteral("rh.ini"));
    QFile f(config_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The ini has CRLF line ends and names the rh.db just created. QFile's destructor flushes and
    // closes it when initTestCase returns, before any test starts rh-cli.
    f.write(QStringLiteral("[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
                .arg(dir_.filePath(QStringLiteral("rh.db")))
                .toUtf8());
}

CliRun TestCliMessages::run(const QStringList& args, qint64 limitBytes, const QString& stdoutFile) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Supplies the password of the ADMIN login through the environment, so it never appears among
    // the arguments.
    env.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
    p.setProcessEnvironment(env);
#ifdef Q_OS_UNIX
    if (limitBytes > 0)
        p.setChildProcessModifier([limitBytes] {
            const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
#else
    // On other systems a limit that is asked for is silently ignored, which is why the tests that
    // rely on it skip there.
    Q_UNUSED(limitBytes);
#endif
    // When a file is given, rh-cli's standard output goes there instead of being captured;
    // outputToAFullDisk uses this with /dev/full.
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    // The global options come first and the test's own words after them, so every run logs in as
    // ADMIN of company 1.
    return test::runCli(p,
                        QStringList{QStringLiteral("--config"), config_, QStringLiteral("--company"), QStringLiteral("1"),
                                    QStringLiteral("--user"), QStringLiteral("ADMIN")}
                            + args,
                        120000);
}

void TestCliMessages::reportAloneListsTheReports()
{
    // "report" with no report name is not an error: status 0 and the list on stdout. Each entry is
    // matched as "\n  report NAME " so that one name cannot match inside another.
    const CliRun r = run({QStringLiteral("report")});
    QCOMPARE(r.status, 0);
    for (const char* name : {"admdem", "agendamento", "candidatos", "encaminhamento", "ficha", "freoco", "funcionarios",
                             "historico", "medidas", "provisao", "vencimentos"})
        QVERIFY2(r.out.contains(QStringLiteral("\n  report %1 ").arg(QLatin1String(name))), name);
    QVERIFY(r.out.startsWith(QStringLiteral("Relatórios")));

    // A report that does not exist: the same list, as a mistake.
    const CliRun wrong = run({QStringLiteral("report"), QStringLiteral("ferias")});
    // Status 2 is the usage-error status. stderr must begin with the unknown name, and the list
    // must follow it; "report provisao" is checked as a sample of that list.
    QCOMPARE(wrong.status, 2);
    QVERIFY2(wrong.err.startsWith(QStringLiteral("Relatório desconhecido: ferias\n")), qPrintable(wrong.err));
    QVERIFY(wrong.err.contains(QStringLiteral("report provisao")));
}

void TestCliMessages::badValuesNameTheChoices_data()
{
    QTest::addColumn<QStringList>("args");
    // Compared exactly against the first line of stderr only; the usage text that follows is
    // checked separately.
    QTest::addColumn<QString>("message");  // the first line on stderr

    // A relative name in the working directory; each row has to fail during parsing, before any
    // output is made.
    const QString pdf = QStringLiteral("x.pdf");
    QTest::newRow("admdem --kind")
        << QStringList{"report", "admdem", "--kind", "sacked", "--from", "01/01/2024", "--to", "31/01/2024", "--pdf", pdf}
        << QStringLiteral("Valor inválido para --kind: sacked (use admitted ou dismissed)");
    QTest::newRow("freoco --order")
        << QStringList{"report", "freoco", "--from", "01/06/2025", "--to", "30/06/2025", "--codes", "02", "--order",
                       "date", "--pdf", pdf}
        << QStringLiteral("Valor inválido para --order: date (use registro, ccreg, ccnome ou nome)");
    // The list is checked item by item: "empresas" passes and the message names only the first bad
    // item, "cargos", not the whole value.
    QTest::newRow("export --files")
        << QStringList{"export", "peoplenet", "--dir", ".", "--files", "empresas,cargos"}
        << QStringLiteral("Valor inválido para --files: cargos (use empresas, setores, funcoes, centros, funcionarios "
                          "ou historicos)");
    QTest::newRow("vencimentos --kind")
        << QStringList{"report", "vencimentos", "--kind", "7", "--pdf", pdf}
        << QStringLiteral("Valor inválido para --kind: 7 (use um número de 1 a 6)");
    QTest::newRow("historico --without")
        << QStringList{"report", "historico", "--employee", "1", "--without", "ferias", "--pdf", pdf}
        << QStringLiteral("Valor inválido para --without: ferias (use cursos, acidentes, avarias, ocorrencias, "
                          "multas, processos, frequencias ou dobras)");
    // An impossible calendar date is refused rather than rolled over into March.
    QTest::newRow("data") << QStringList{"report", "provisao", "--ref", "31/02/2024", "--pdf", pdf}
                          << QStringLiteral("Data informada, incoerente... (31/02/2024)");
    // Asking for two outputs is a usage error even when both options are valid alone.
    QTest::newRow("duas saídas")
        << QStringList{"report", "candidatos", "--text", "a.txt", "--pdf", pdf}
        << QStringLiteral("Use --pdf ou --text, não os dois.");
}

void TestCliMessages::badValuesNameTheChoices()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliRun r = run(args);
    QCOMPARE(r.status, 2);
    // section(u'\n', 0, 0) keeps the text before the first newline, or the whole of stderr when it
    // has none.
    QCOMPARE(r.err.section(u'\n', 0, 0), message);
    QVERIFY2(r.err.contains(QStringLiteral("Uso: rh-cli")), qPrintable(r.err));   // and the command's usage
    // A usage error prints nothing on stdout.
    QVERIFY(r.out.isEmpty());
}

void TestCliMessages::filesThatCannotBeWritten_data()
{
    QTest::addColumn<QStringList>("args");
    // A substring expected somewhere on stderr, not the whole message.
    QTest::addColumn<QString>("reason");

    // A folder inside the temporary directory that the row needs to be absent; if it existed, the
    // report would be written and the row would fail.
    const QString missing = QDir::temp().filePath(QStringLiteral("rh-pasta-que-nao-existe/medidas.pdf"));
    QTest::newRow("pasta inexistente") << QStringList{"report", "medidas", "--pdf", missing}
                                       << QStringLiteral("arquivo ou pasta inexistente");
    // The temporary directory itself used as the output file name.
    QTest::newRow("o nome é de uma pasta") << QStringList{"report", "candidatos", "--text", QDir::tempPath()}
                                           << QStringLiteral("o nome é de uma pasta");
#ifdef Q_OS_UNIX
    // On Linux every write to /dev/full fails with no space left on the device, so both the
    // listing and the PDF path meet a full disk without filling a real one.
    QTest::newRow("disco cheio, listagem") << QStringList{"report", "candidatos", "--text", "/dev/full"}
                                           << QStringLiteral("não há espaço no disco");
    QTest::newRow("disco cheio, PDF") << QStringList{"report", "medidas", "--pdf", "/dev/full"}
                                      << QStringLiteral("não há espaço no disco");
#endif
}

void TestCliMessages::filesThatCannotBeWritten()
{
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    const CliRun r = run(args);
    // Status 1 is the failure status, unlike the 2 of usage errors.
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // The reason must be in Portuguese: none of the English driver or system texts of kEnglish may
    // appear.
    for (const char* english : kEnglish)
        QVERIFY2(!r.err.contains(QLatin1String(english)), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());   // no path of a file that was not written
}

void TestCliMessages::fileSizeLimit_data()
{
    QTest::addColumn<QStringList>("args");
    // The output file name; empty for the export, whose target is the folder itself.
    QTest::addColumn<QString>("file");

    QTest::newRow("listagem") << QStringList{"report", "candidatos", "--text"} << QStringLiteral("candidatos.txt");
    QTest::newRow("PDF") << QStringList{"report", "candidatos", "--pdf"} << QStringLiteral("candidatos.pdf");
    QTest::newRow("exportação") << QStringList{"export", "excel", "--dir"} << QString();
}

void TestCliMessages::fileSizeLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX matter");
#else
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QTemporaryDir out;
    // For the export row the target is the empty folder out; for the others it is a file inside
    // it.
    const QString target = file.isEmpty() ? out.path() : out.filePath(file);
    // Without the limit the file is written, and is larger than the limit.
    const CliRun free = run(args + QStringList{target});
    QVERIFY2(free.status == 0, qPrintable(free.err));
    // The successful run prints the path of what it wrote; trimmed drops the trailing newline
    // before the path is used.
    const QString written = free.out.trimmed();
    QVERIFY(QFileInfo(written).size() > kLimit);
    // Removed so that the empty-folder check after the limited run sees only what that run leaves
    // behind.
    QVERIFY(QFile::remove(written));

    // With it: a message and status 1, not the signal that ends a program
    // without a word; no file, not even a partial one.
    const CliRun limited = run(args + QStringList{target}, kLimit);
    QCOMPARE(limited.status, 1);
    QVERIFY2(limited.err.contains(QStringLiteral("o arquivo passou do tamanho máximo permitido")),
             qPrintable(limited.err));
    for (const char* english : kEnglish)
        QVERIFY2(!limited.err.contains(QLatin1String(english)), qPrintable(limited.err));
    // QDir::Hidden also catches dot-named temporary files, so even a hidden partial file fails the
    // test.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
}

void TestCliMessages::demoUnderTheFileSizeLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX matter");
#else
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("demo.db"));
    // The limit is the same 64 KiB as kLimit: a new demo database with 30 employees and 10
    // candidates must not fit under it.
    const CliRun r = run({QStringLiteral("init-demo"), QStringLiteral("--employees"), QStringLiteral("30"),
                       QStringLiteral("--candidates"), QStringLiteral("10"), file},
                      64 * 1024);
    QCOMPARE(r.status, 1);
    // Any non-empty message passes; its wording is not fixed, only that it is not English.
    QVERIFY2(!r.err.trimmed().isEmpty(), "no word");
    for (const char* english : kEnglish)
        QVERIFY2(!r.err.contains(QLatin1String(english)), qPrintable(r.err));
    // A failed init-demo must not leave the half-written database behind.
    QVERIFY(!QFileInfo::exists(file));
#endif
}

void TestCliMessages::outputToAFullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("/dev/full is a Linux device");
#else
    // The device is checked first, so a machine without it fails with that reason rather than with
    // a misleading status.
    QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "no /dev/full on this Linux machine");
    // What a command prints is part of its work: lost output is a failure.
    const CliRun r = run({QStringLiteral("--help")}, 0, QStringLiteral("/dev/full"));
    QCOMPARE(r.status, 1);
    // The error goes to stderr, which is still captured even though stdout points at /dev/full.
    QVERIFY2(r.err.contains(QStringLiteral("Não foi possível escrever a saída do comando")), qPrintable(r.err));
#endif
}

void TestCliMessages::helpListsTheExitStatuses()
{
    const CliRun r = run({QStringLiteral("--help")});
    QCOMPARE(r.status, 0);
    // Each status is matched as a line fragment with two leading spaces, the layout of the help's
    // status table.
    for (const char* line : {"  0  comando concluído", "  1  falha:", "  2  uso incorreto:", "  3  init-demo:"})
        QVERIFY2(r.out.contains(QString::fromUtf8(line)), line);
}

// Runs with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliMessages)
#include "test_cli_messages.moc"
