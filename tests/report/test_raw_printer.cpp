#include "core/session.h"
#include "report/raw_printer.h"
#include "tests/support/scripted_prompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::report;

namespace {

// A listing with printer codes, accents (cp1252), a form feed and a last
// line without its line end.
const QByteArray kListing("\x1b\x0f\r\nJO\xC3O DA SILVA   01/01/1970\r\n\f\r\nLF only\nsem fim");
const QByteArray kSent("\x1b\x0f\r\nJO\xC3O DA SILVA   01/01/1970\r\n\f\r\nLF only\r\nsem fim\r\n");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

}  // namespace

class TestRawPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void toDeviceFile();
    void toQueue_data();
    void toQueue();
    void queueFailureIsReported();
    void missingInputOrProgram();

private:
    // Short paths: `impressora` holds at most 30 characters.
    QTemporaryDir dir_{QStringLiteral("/tmp/rhXXXXXX")};
    QByteArray oldPath_;
    QString listing_;
};

void TestRawPrinter::initTestCase()
{
    QVERIFY(dir_.isValid());
    listing_ = dir_.filePath("RH_ABC.001");
    writeFile(listing_, kListing);
#ifndef Q_OS_WIN
    // A stand-in for CUPS' lp: records its arguments and what it reads.
    QDir(dir_.path()).mkdir("bin");
    writeFile(dir_.filePath("bin/lp"),
              "#!/bin/sh\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$LP_ARGS\"\n"
              "cat > \"$LP_INPUT\"\n"
              "if [ -n \"$LP_FAIL\" ]; then echo \"$LP_FAIL\" >&2; exit 1; fi\n"
              "exit 0\n",
              true);
    oldPath_ = qgetenv("PATH");
    qputenv("PATH", dir_.filePath("bin").toLocal8Bit() + ":" + oldPath_);
    qputenv("LP_ARGS", dir_.filePath("lp_args").toLocal8Bit());
    qputenv("LP_INPUT", dir_.filePath("lp_input").toLocal8Bit());
#endif
}

void TestRawPrinter::cleanupTestCase()
{
#ifndef Q_OS_WIN
    qputenv("PATH", oldPath_);
#endif
}

void TestRawPrinter::toDeviceFile()
{
    Session s;
    s.impressora = dir_.filePath("lpt1.prn");
    QCOMPARE(s.impressora.str(), dir_.filePath("lpt1.prn"));
    writeFile(s.impressora, "old contents that are longer than the listing itself ......");
    test::ScriptedPrompter prompter;
    QVERIFY(imprime_arquivo(listing_, s, prompter));
    QCOMPARE(readAll(s.impressora), kSent);
    QCOMPARE(prompter.texts(), QStringList{"Fim de impressão."});
}

void TestRawPrinter::toQueue_data()
{
    QTest::addColumn<QString>("impressora");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("PRN: default queue") << "PRN" << QStringList{"-o", "raw"};
    QTest::newRow("prn in lower case") << "prn" << QStringList{"-o", "raw"};
    QTest::newRow("named queue") << "Epson_LX300" << QStringList{"-d", "Epson_LX300", "-o", "raw"};
    // One argument, whatever it holds: no shell reads it.
    QTest::newRow("odd name") << "fila;touch x $(id)" << QStringList{"-d", "fila;touch x $(id)", "-o", "raw"};
}

void TestRawPrinter::toQueue()
{
#ifdef Q_OS_WIN
    QSKIP("Windows opens the printer device as a file");
#endif
    QFETCH(QString, impressora);
    QFETCH(QStringList, args);
    QCOMPARE(RawPrinter::lpArguments(impressora), args);
    QFile::remove(dir_.filePath("lp_args"));
    QFile::remove(dir_.filePath("lp_input"));
    Session s;
    s.impressora = impressora;
    test::ScriptedPrompter prompter;
    QVERIFY(imprime_arquivo(listing_, s, prompter));
    QCOMPARE(QString::fromUtf8(readAll(dir_.filePath("lp_args"))).split('\n', Qt::SkipEmptyParts), args);
    QCOMPARE(readAll(dir_.filePath("lp_input")), kSent);
    QCOMPARE(prompter.texts(), QStringList{"Fim de impressão."});
    QVERIFY(!QFile::exists(QDir::current().filePath("x")));
}

void TestRawPrinter::queueFailureIsReported()
{
#ifdef Q_OS_WIN
    QSKIP("no lp on Windows");
#endif
    qputenv("LP_FAIL", "lp: The printer or class does not exist.");
    Session s;
    s.impressora = QStringLiteral("nao_existe");
    test::ScriptedPrompter prompter;
    QVERIFY(!imprime_arquivo(listing_, s, prompter));
    qunsetenv("LP_FAIL");
    QCOMPARE(prompter.entries.size(), 1);
    QCOMPARE(prompter.entries[0].kind, QStringLiteral("error"));
    QCOMPARE(prompter.last(),
             QStringLiteral("A impressão na fila nao_existe falhou: lp: The printer or class does not exist."));
}

void TestRawPrinter::missingInputOrProgram()
{
    Session s;
    s.impressora = dir_.filePath("impressora2.prn");
    test::ScriptedPrompter prompter;
    QVERIFY(!imprime_arquivo(dir_.filePath("nao_existe.001"), s, prompter));
    QVERIFY(prompter.last().startsWith("Não foi possível abrir o arquivo"));
    QVERIFY(!prompter.texts().contains("Fim de impressão."));

    s.impressora = QStringLiteral("/nao_existe/lpt1");
    prompter.clear();
    QVERIFY(!imprime_arquivo(listing_, s, prompter));
    QVERIFY(prompter.last().startsWith("Não foi possível abrir a impressora"));

#ifndef Q_OS_WIN
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir_.filePath("vazio").toLocal8Bit());
    s.impressora = QStringLiteral("PRN");
    prompter.clear();
    QVERIFY(!imprime_arquivo(listing_, s, prompter));
    qputenv("PATH", path);
    QVERIFY2(prompter.last().startsWith("Não foi possível executar o programa de impressão lp"),
             qPrintable(prompter.last()));
#endif
}

QTEST_MAIN(TestRawPrinter)
#include "test_raw_printer.moc"
