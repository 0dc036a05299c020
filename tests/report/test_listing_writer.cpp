/*
 * Checks ListingWriter, which writes a paged text listing as CR LF lines with a form-feed line
 * after each page, and ListingHeader, which builds the fixed-width page header. A test sets
 * control codes, a header function and a page callback, then calls open, then feeds lines through
 * record with a count of lines, then calls close. close writes the closing line and the final form
 * feed. pagesOf splits the file back into pages for comparison. fileName tests show how the path
 * is built from the session's report folder and user code. Failure tests show that the previous
 * file is kept when a run does not finish.
 */
#include "report/listing_header.h"
#include "report/listing_writer.h"
#include "core/cp1252.h"
#include "core/routines.h"
#include "core/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace rh;
using namespace rh::report;

namespace {

const QByteArray kCodes("\x1b\x0f", 2);   // #27+#15

// This returns an empty array when the file cannot be opened, so a missing file fails the
// comparisons instead of the helper.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pages of a listing file: split at the form-feed lines.
QList<QList<QByteArray>> pagesOf(const QByteArray& bytes)
{
    // It starts with one empty page and each form-feed line opens another, so a file ending in a
    // form feed yields an empty page after the last real one.
    QList<QList<QByteArray>> pages{{}};
    QList<QByteArray> lines = bytes.split('\n');
    // split leaves an empty piece after the final '\n', and dropping it keeps the CR check from
    // rejecting a well-formed file.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : lines) {
        if (!line.endsWith('\r'))
            return {};   // every line must end with CR LF
        line.chop(1);
        // A form feed counts only when it stands alone on its line, and it is kept in neither
        // page.
        if (line == "\f")
            pages.append(QList<QByteArray>());
        else
            pages.last().append(line);
    }
    return pages;
}

// This is the header function given to setHeader. It returns five lines for the page with a fixed
// date, so the bytes can be compared exactly.
QStringList header(int page)
{
    return ListingHeader::standard(QStringLiteral("VIAÇÃO TALMERO LTDA"), QStringLiteral("RECURSOS HUMANOS"),
                                   QDate(2025, 3, 14), QStringLiteral("CADASTRO DE CANDIDATOS"),
                                   QStringLiteral("NOME                                     NASCIMENTO"), page);
}

}  // namespace

class TestListingWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileName_data();
    void fileName();
    void pageBreaks_data();
    void pageBreaks();
    void headerBytes();
    void accentsAndClosing();
    void failuresAndOverwrite();
    void withoutHeader();

private:
    QTemporaryDir dir_;
};

void TestListingWriter::fileName_data()
{
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
    QTest::newRow("folder") << "C:\\RH" << "ABC" << "C:\\RH\\RH_ABC.001";
    QTest::newRow("empty folder: root") << "" << "ABC" << "\\RH_ABC.001";
#else
    QTest::newRow("folder") << "/srv/rh" << "ABC" << "/srv/rh/RH_ABC.001";
    // A trailing separator is not doubled.
    QTest::newRow("trailing separator") << "/srv/rh/" << "ABC" << "/srv/rh/RH_ABC.001";
    // Off Windows, backslashes in the folder become '/'.
    QTest::newRow("windows folder") << "C:\\RH" << "ABC" << "C:/RH/RH_ABC.001";
    // No report folder: the documents folder of the user, made when missing.
    QTest::newRow("empty folder: documents") << "" << "ABC" << "<docs>/RH_ABC.001";
    QTest::newRow("blank folder: documents") << "   " << "ABC" << "<docs>/RH_ABC.001";
    // Slashes and backslashes in the user code become '_', so the code stays a single file name
    // inside the folder.
    QTest::newRow("user code with separators") << "/srv/rh" << "../../ETC" << "/srv/rh/RH_.._.._ETC.001";
    QTest::newRow("user code with backslashes") << "/srv/rh" << "..\\..\\X" << "/srv/rh/RH_.._.._X.001";
#endif
    // A drive colon in the user code becomes '_' as well.
    QTest::newRow("user code with a drive") << "x" << "C:X" << (QString("x") + QDir::separator() + "RH_C_X.001");
    // Trailing blanks of the user code are dropped.
    QTest::newRow("user trimmed") << "x" << "ABC   " << (QString("x") + QDir::separator() + "RH_ABC.001");
}

void TestListingWriter::fileName()
{
    QFETCH(QString, pasta);
    QFETCH(QString, usuario);
    QFETCH(QString, expected);
    // A home of its own, so the documents folder is made where the test sees it.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // HOME and XDG_CONFIG_HOME point at a fresh folder so that Documents resolves inside it, and
    // both are put back right after fileName for later rows.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    Session s;
    s.pasta_relatorios = pasta;
    s.usuario = usuario;
    const QString name = ListingWriter::fileName(s, "RH", "001");
    qputenv("HOME", oldHome);
    // A variable that was empty or unset before is removed.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(name, QString(expected).replace("<docs>", home.filePath("Documents")));
    // When fileName falls back to Documents, it also creates that folder.
    if (expected.startsWith("<docs>"))
        QVERIFY(QFileInfo(home.filePath("Documents")).isDir());
}

void TestListingWriter::pageBreaks_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("perPage");
    // The counter starts at 5 and a record that finds it above the limit
    // starts a new page.
    QTest::newRow("one line, limit 60") << 60 << 1 << 150 << 56;
    QTest::newRow("two counted, limit 60") << 60 << 2 << 60 << 28;
    QTest::newRow("attendance, limit 58") << 58 << 1 << 120 << 54;
    QTest::newRow("provision, limit 57") << 57 << 1 << 120 << 53;
    // 56 records fill the first page exactly, and close adds no second page.
    QTest::newRow("exactly one page") << 60 << 1 << 56 << 56;
}

void TestListingWriter::pageBreaks()
{
    QFETCH(int, limit);
    QFETCH(int, counted);
    QFETCH(int, records);
    QFETCH(int, perPage);
    const QString path = dir_.filePath("quebra.txt");
    ListingWriter w(path, limit);
    w.setControlCodes(kCodes);
    w.setHeader(header);
    QList<int> shown;
    w.setPageCallback([&](int page) { shown << page; });
    QString error;
    QVERIFY2(w.open(&error), qPrintable(error));
    for (int i = 1; i <= records; ++i)
        w.record(QStringLiteral("REGISTRO %1").arg(i), counted);
    // close writes the 131 dashes after the last record, then the final form feed.
    QVERIFY(w.close(QString(131, '-'), &error));

    const auto pages = pagesOf(readAll(path));
    // This is ceiling division: 150 records at 56 per page give 3 pages.
    const int expectedPages = (records + perPage - 1) / perPage;
    QCOMPARE(pages.size(), expectedPages + 1);   // the final form feed ends the last page
    QVERIFY(pages.last().isEmpty());
    QList<int> expectedShown;
    int next = 1;
    for (int p = 0; p < expectedPages; ++p) {
        expectedShown << p + 1;
        const QList<QByteArray>& lines = pages.at(p);
        QCOMPARE(lines.at(0), kCodes);   // every page starts with the control codes
        QCOMPARE(lines.at(3), cp1252::encode(ListingHeader::titleLine("CADASTRO DE CANDIDATOS", p + 1)));
        // Each page has six leading lines before its records: the control line and five header
        // lines. The last page also holds the closing dashes.
        const int details = int(lines.size()) - 6 - (p == expectedPages - 1 ? 1 : 0);
        // Full pages hold perPage records and the last holds the rest, for example 150 − 2×56 =
        // 38.
        QCOMPARE(details, p < expectedPages - 1 ? perPage : records - perPage * (expectedPages - 1));
        QCOMPARE(lines.at(6), QByteArray("REGISTRO ") + QByteArray::number(next));
        next += details;
    }
    QCOMPARE(next, records + 1);
    QCOMPARE(pages.at(expectedPages - 1).last(), QByteArray(131, '-'));
    // The callback ran once per page, with 1, 2, 3 in order.
    QCOMPARE(shown, expectedShown);
    QCOMPARE(w.page(), expectedPages);
}

void TestListingWriter::headerBytes()
{
    const QStringList h = header(12);
    QCOMPARE(h.size(), 5);
    const QString company = h.at(0);
    // The company is padded to 40, then 75 blanks, then the 16-letter name: 40 + 75 + 16 = 131.
    QCOMPARE(company.size(), 131);
    QCOMPARE(company, brancos_direita("VIAÇÃO TALMERO LTDA", 40) + QString(75, ' ') + "TALMERO SOFTWARE");
    // 16 + 105 + 10 = 131.
    QCOMPARE(h.at(1), "RECURSOS HUMANOS" + QString(105, ' ') + "14/03/2025");
    // The page number is zero-padded to four digits: 22 + 101 + 8 = 131.
    QCOMPARE(h.at(2), "CADASTRO DE CANDIDATOS" + QString(101, ' ') + "Pag 0012");
    QCOMPARE(h.at(2).size(), 131);
    QCOMPARE(h.at(4), QString(131, '-'));
    // Numbers with more than four digits are not cut.
    QCOMPARE(ListingHeader::pageText(12345), QStringLiteral("Pag 12345"));
    // The provision's 130-column form.
    QCOMPARE(ListingHeader::companyLine("EMPRESA", 130), brancos_direita("EMPRESA", 40) + QString(74, ' ') + "TALMERO SOFTWARE");
    QCOMPARE(ListingHeader::systemLine("FOLHA DE PAGAMENTO", QDate(2025, 1, 2), 130).size(), 130);

    const QString path = dir_.filePath("cabecalho.txt");
    ListingWriter w(path, 60);
    w.setControlCodes(QByteArray("\x1b" "E", 2));
    w.setHeader(header);
    QString error;
    QVERIFY(w.open(&error));
    // open already writes the first page's control line and header. With an empty closing line,
    // close adds only the form feed.
    QVERIFY(w.close({}, &error));
    QByteArray expected("\x1b" "E\r\n", 4);
    for (const QString& line : header(1))
        expected += cp1252::encode(line) + "\r\n";
    expected += "\f\r\n";
    QCOMPARE(readAll(path), expected);
}

void TestListingWriter::accentsAndClosing()
{
    const QString path = dir_.filePath("acentos.txt");
    ListingWriter w(path, 60);
    // No control codes are set, so the control line is written empty, as the leading CR LF shows.
    w.setHeader([](int) { return QStringList{"CABEÇALHO"}; });
    QString error;
    QVERIFY(w.open(&error));
    // One call writes both lines and counts them as 2.
    w.record({QStringLiteral("JOÃO CONCEIÇÃO"), QStringLiteral("  ÂNGELA MÜLLER 1º 2ª")}, 2);
    QVERIFY(w.close(QString(5, '-'), &error));
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes,
             QByteArray("\r\nCABE\xC7" "ALHO\r\nJO\xC3O CONCEI\xC7\xC3O\r\n  \xC2NGELA M\xDCLLER 1\xBA 2\xAA\r\n-----\r\n\f\r\n"));
}

void TestListingWriter::failuresAndOverwrite()
{
    ListingWriter missing(dir_.filePath("nao_existe/RH_ABC.001"), 60);
    QString error;
    // open fails when the folder is missing, and it creates nothing.
    QVERIFY(!missing.open(&error));
    QVERIFY(error.startsWith("Não foi possível criar o arquivo"));
    QVERIFY(!QFile::exists(dir_.filePath("nao_existe/RH_ABC.001")));

    const QString path = dir_.filePath("RH_ABC.001");
    // The first run writes 100 lines and the second writes one. The file must equal the second run
    // alone, with no tail left from the longer first run.
    for (int run = 0; run < 2; ++run) {
        ListingWriter w(path, 60);
        w.setHeader([](int) { return QStringList{"H"}; });
        QVERIFY(w.open(&error));
        for (int i = 0; i < (run == 0 ? 100 : 1); ++i)
            w.record("LINHA");
        QVERIFY(w.close("-", &error));
    }
    const QByteArray good("\r\nH\r\nLINHA\r\n-\r\n\f\r\n");
    QCOMPARE(readAll(path), good);   // the second run replaced the first

    // A run that stops half-way (its rows threw) leaves the previous file
    // byte for byte and no temporary file beside it.
    QTemporaryDir own;
    const QString kept = own.filePath("RH_ABC.001");
    QVERIFY(QFile::copy(path, kept));
    // The exception leaves scope with w never closed, and the checks below require the old bytes
    // to be kept.
    try {
        ListingWriter w(kept, 60);
        w.setHeader([](int) { return QStringList{"H"}; });
        QVERIFY(w.open(&error));
        for (int i = 0; i < 5000; ++i) {
            if (i == 4000)
                throw std::runtime_error("falha na leitura");
            w.record("OUTRA LINHA");
        }
        QFAIL("the rows did not throw");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(readAll(kept), good);
    // Hidden is included so that a dot-named leftover would also be seen.
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"RH_ABC.001"});

    // A target that cannot be written leaves nothing behind either.
    QVERIFY(QFile::rename(kept, own.filePath("guardado")));
    // A directory at the target path makes the final replace fail.
    QVERIFY(QDir(own.path()).mkdir("RH_ABC.001"));   // a folder where the file should go
    ListingWriter blocked(kept, 60);
    // Either open or close may be the step that fails, and both report an error starting with Não
    // foi possível.
    if (blocked.open(&error)) {
        blocked.record("X");
        QVERIFY(!blocked.close("-", &error));
    }
    QVERIFY(error.startsWith("Não foi possível"));
    QVERIFY(QFileInfo(kept).isDir());
    // Only the renamed file remains, so nothing was left beside it.
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"guardado"});

#ifdef Q_OS_UNIX
    // A device (rh-cli --text /dev/stdout) takes the bytes directly.
    ListingWriter device("/dev/null", 60);
    // A device path is written in place rather than replaced, which is why /dev/null is still a
    // device afterwards.
    QVERIFY2(device.open(&error), qPrintable(error));
    device.record("X");
    QVERIFY2(device.close("-", &error), qPrintable(error));
    QVERIFY(QFileInfo("/dev/null").exists() && !QFileInfo("/dev/null").isFile());
#endif
}

void TestListingWriter::withoutHeader()
{
    const QString path = dir_.filePath("sem_cabecalho.txt");
    // Without setHeader there are no page breaks, even past the limit of 57, and no control line
    // is written.
    ListingWriter w(path, 57);
    w.setControlCodes(kCodes);
    QString error;
    QVERIFY(w.open(&error));
    for (int i = 0; i < 200; ++i)
        w.record("X");
    QVERIFY(w.close({}, &error));
    const auto pages = pagesOf(readAll(path));
    QCOMPARE(pages.size(), 2);   // no breaks, no control line
    QCOMPARE(pages.first().size(), 200);
    // page() stays 1 because no break happened.
    QCOMPARE(w.page(), 1);
}

QTEST_MAIN(TestListingWriter)
#include "test_listing_writer.moc"
