/*
 * Checks how a listing file reaches a printer. A device path in `impressora` gets the listing
 * copied into that file. A queue name is turned into lp arguments by RawPrinter and PrintService.
 * The file also checks the job titles derived from listing file names and the notices given when
 * the input, the device or the lp programs are missing. initTestCase writes the shared listing
 * once, and the other slots read it, so it must run before them, as QTest does.
 */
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
// The same bytes as kListing, except that the bare "\n" becomes "\r\n" and a "\r\n" is added after
// the unterminated last line.
const QByteArray kSent("\x1b\x0f\r\nJO\xC3O DA SILVA   01/01/1970\r\n\f\r\nLF only\r\nsem fim\r\n");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A marker instead of an empty array, so a missing output file shows plainly in the QCOMPARE
    // failure message.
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
    void toDeviceFile();
    void lpArguments_data();
    void lpArguments();
    void jobTitles_data();
    void jobTitles();
    void missingInputOrProgram();

private:
    // Short paths: `impressora` holds at most 30 characters.
    QTemporaryDir dir_{QStringLiteral("/tmp/rhXXXXXX")};
    QString listing_;
};

void TestRawPrinter::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Named like a real listing, in the same pattern jobTitles maps to "Cadastro de Candidatos -
    // ABC".
    listing_ = dir_.filePath("RH_ABC.001");
    writeFile(listing_, kListing);
}

void TestRawPrinter::toDeviceFile()
{
    Session s;
    s.impressora = dir_.filePath("lpt1.prn");
    // Confirms the whole device path reads back unchanged from `impressora` before anything is
    // printed to it.
    QCOMPARE(s.impressora.str(), dir_.filePath("lpt1.prn"));
    // The old contents are longer than kSent, so an exact match afterwards proves the file was
    // truncated and not just overwritten from its start.
    writeFile(s.impressora, "old contents that are longer than the listing itself ......");
    test::ScriptedPrompter prompter;
    QVERIFY(imprime_arquivo(listing_, s, prompter).ok);
    QCOMPARE(readAll(s.impressora), kSent);
    QCOMPARE(prompter.texts(), QStringList{"Fim de impressão."});
}

// (Queues are printed to in test_printing, on a CUPS service of its own.)
void TestRawPrinter::lpArguments_data()
{
    QTest::addColumn<QString>("impressora");
    QTest::addColumn<QString>("queue");
    // "PRN" in any case, and a blank name, all give an empty queue name.
    QTest::newRow("PRN: default queue") << "PRN" << "";
    QTest::newRow("prn in lower case") << "prn" << "";
    QTest::newRow("nothing") << "  " << "";
    QTest::newRow("named queue") << "Epson_LX300" << "Epson_LX300";
    // Shell characters stay in the queue name exactly as given.
    QTest::newRow("odd name") << "fila;touch x $(id)" << "fila;touch x $(id)";
}

void TestRawPrinter::lpArguments()
{
    QFETCH(QString, impressora);
    QFETCH(QString, queue);
    QCOMPARE(RawPrinter::queueName(impressora), queue);
    // One argument each, whatever it holds: no shell reads them.
    QCOMPARE(PrintService::lpArguments(queue, "Cadastro - $(id)", {"raw"}, {}),
             (QStringList{"-d", queue, "-t", "Cadastro - $(id)", "-o", "raw"}));
    // A file name starting with "-" comes after "--", so lp cannot read it as an option; an empty
    // title adds no "-t".
    QCOMPARE(PrintService::lpArguments(queue, {}, {"media=A4"}, "-x.pdf"),
             (QStringList{"-d", queue, "-o", "media=A4", "--", "-x.pdf"}));
}

void TestRawPrinter::jobTitles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("candidates") << "/tmp/RH_ABC.001" << "Cadastro de Candidatos - ABC";
    QTest::newRow("provision") << "C:/RH/FOL_ADM.333" << "Provisão de Férias e 13º Salário - ADM";
    QTest::newRow("summary") << "FOL_X.266" << "Resumo do Cadastro de Funcionários - X";
    // A name outside the known listing patterns keeps its bare file name as the title.
    QTest::newRow("another file") << "/tmp/lista.txt" << "lista.txt";
}

void TestRawPrinter::jobTitles()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(listingJobTitle(file), title);
}

void TestRawPrinter::missingInputOrProgram()
{
    Session s;
    s.impressora = dir_.filePath("impressora2.prn");
    test::ScriptedPrompter prompter;
    // A missing input fails before anything is sent, so the end notice must not appear.
    QVERIFY(!imprime_arquivo(dir_.filePath("nao_existe.001"), s, prompter).ok);
    QVERIFY(prompter.last().startsWith("Não foi possível abrir o arquivo"));
    QVERIFY(!prompter.texts().contains("Fim de impressão."));

    // A device in a directory that does not exist cannot be opened.
    s.impressora = QStringLiteral("/nao_existe/lpt1");
    prompter.clear();
    QVERIFY(!imprime_arquivo(listing_, s, prompter).ok);
    QVERIFY(prompter.last().startsWith("Não foi possível abrir a impressora"));

#ifndef Q_OS_WIN
    const QByteArray path = qgetenv("PATH");
    // PATH points at a directory that was never created, so neither lp nor lpstat can be found for
    // a PRN print.
    qputenv("PATH", dir_.filePath("vazio").toLocal8Bit());
    s.impressora = QStringLiteral("PRN");
    prompter.clear();
    QVERIFY(!imprime_arquivo(listing_, s, prompter).ok);
    // Restored before the check, because a failing QCOMPARE returns at once and would leave PATH
    // broken for the rest of the run.
    qputenv("PATH", path);
    QCOMPARE(prompter.texts(), QStringList{"Os programas do serviço de impressão (CUPS: lp, lpstat) não estão "
                                           "instalados neste computador; nada foi impresso."});
#endif
}

QTEST_MAIN(TestRawPrinter)
#include "test_raw_printer.moc"
