// The PeopleNet interface files on a small group of companies and
// employees, checked byte for byte: Windows-1252, CR LF, each field at its
// positions; the company filter, the codes, the open cases (values out of
// their tables, an over-long value, empty dates) and the closing message.
#include "core/database.h"
#include "exports/peoplenet/peoplenet_export.h"
#include "exports/selection/export_file.h"
#include "export_fixture.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;
using namespace rh::test;

namespace {

// Reads a whole output file. A file that cannot be opened yields the text "<missing>", so a
// comparison against it fails and shows that text rather than an empty array.
QByteArray fileBytes(const QString& dir, const char* name)
{
    QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lines of a file without their CR LF; fails when a line does not end so.
QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    // A file that ends in CR LF leaves one empty piece after the last LF. Dropping it gives one
    // entry per record, and an empty file gives an empty list.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QByteArray& l : out) {
        // Any piece without its CR makes the whole result the single entry "<no CR LF>", so the
        // size and content checks fail visibly. This includes a last line with no line end at all.
        if (!l.endsWith('\r'))
            return {"<no CR LF>"};
        l.chop(1);
    }
    return out;
}

// A value in Windows-1252, blank-filled to the width.
QByteArray field(const char* utf8, int width)
{
    // For the accented capitals used here (Í, Â, Á, Ó), Latin-1 and Windows-1252 give the same
    // single byte, so no codec is needed. For example, "PARAÍSO" becomes 7 bytes.
    QByteArray b = QString::fromUtf8(utf8).toLatin1();
    // Pads with blanks to the fixed width, and every expected value here fits its width. For
    // example, "001" at width 20 is "001" followed by 17 blanks.
    return b + QByteArray(width - b.size(), ' ');
}

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

}  // namespace

class TestPeopleNetExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One data row per database backend, so the same byte-level expectations must hold on each.
    void allFiles_data() { TestDatabase::addBackendRows(); }
    void allFiles()
    {
        QFETCH(QString, backend);
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        buildExportFixture(t->db());
        QTemporaryDir dir;
        QStringList status;
        // ExportFilter{} sets no condition and no range. The callback collects each progress text
        // so their order can be compared.
        PeopleNetExport::run(t->db(), ExportFilter{}, dir.path(), PeopleNetExport::allFiles(),
                             [&status](const QString& s) { status << s; });
        // One message per file kind, in this order, when all six files are requested.
        QCOMPARE(status, (QStringList{QStringLiteral("Aguarde... Processando empresas."),
                                      QStringLiteral("Aguarde... Processando Setores."),
                                      QString::fromUtf8("Aguarde... Processando Funções."),
                                      QStringLiteral("Aguarde... Processando Centro de Custo."),
                                      QString::fromUtf8("Aguarde... Processando Funcionários."),
                                      QString::fromUtf8("Aguarde... Processando Históricos.")}));

        // Companies 001 to 004 (never 005); the trade name of 002 is cut
        // to its 30 positions; "PARAÍSO" in Windows-1252.
        const QList<QByteArray> empresas = lines(fileBytes(dir.path(), "EMPRESAS.TXT"));
        // Four lines, because company 005 is left out.
        QCOMPARE(empresas.size(), 4);
        // The widths 20 + 20 + 60 + 30 + 14 + 580 add up to the 724 checked below. The 14-digit
        // value fills its positions with no padding.
        QCOMPARE(empresas.at(0), field("001", 20) + field("001", 20) + field("EXPRESSO PARAÍSO DO SUL LTDA", 60) +
                                     field("PARAÍSO", 30) + "31415926000191" + blanks(580));
        QCOMPARE(empresas.at(0).size(), 724);
        // The name starts at offset 40, so offsets 52 to 54 hold "A", "Í" and "S". The accented
        // letter takes one byte, where UTF-8 would take two and shift every later field.
        QCOMPARE(empresas.at(0).mid(52, 3), QByteArray("A\xCD" "S"));
        // Offsets 100 to 129 are the 30-position trade name that follows the two codes and the
        // 60-position name.
        QCOMPARE(empresas.at(1).mid(100, 30), QByteArray("ESTRELA DA GUANABARA TRANSPORT"));
        QCOMPARE(empresas.at(1).size(), 724);
        QCOMPARE(empresas.at(3).left(3), QByteArray("004"));

        const QList<QByteArray> setores = lines(fileBytes(dir.path(), "SETORES.TXT"));
        // Three sectors for each of the four companies, grouped by company.
        QCOMPARE(setores.size(), 12);
        QCOMPARE(setores.at(0), field("001", 20) + field("1", 30) + field("ADMINISTRACAO", 70));
        QCOMPARE(setores.at(1), field("001", 20) + field("2", 30) + field("OPERACAO", 70));
        QCOMPARE(setores.at(2), field("001", 20) + field("3", 30) + field("MANUTENCAO", 70));
        QCOMPARE(setores.at(11), field("004", 20) + field("3", 30) + field("MANUTENCAO", 70));

        // Each job title once for each of the four companies, by code.
        const QList<QByteArray> funcoes = lines(fileBytes(dir.path(), "FUNCOES.TXT"));
        QCOMPARE(funcoes.size(), 16);
        QCOMPARE(funcoes.at(0), field("001", 20) + field("010", 20) + field("ANALISTA", 100) + blanks(6));
        QCOMPARE(funcoes.at(3), field("004", 20) + field("010", 20) + field("ANALISTA", 100) + blanks(6));
        QCOMPARE(funcoes.at(8), field("001", 20) + field("040", 20) + field("MECÂNICO", 100) + blanks(6));

        const QList<QByteArray> centros = lines(fileBytes(dir.path(), "CENTRODECUSTO.TXT"));
        // Two cost centres for each of the four companies.
        QCOMPARE(centros.size(), 8);
        QCOMPARE(centros.at(0), field("001", 20) + field("1010000", 20) + field("DIRETORIA", 70));
        QCOMPARE(centros.at(7), field("004", 20) + field("2010000", 20) + field("TRÁFEGO", 70));

        // Employees of 001 and 002, not 005; not the dismissed one without
        // a dismissal date, nor the condition without a FOLCONDI row.
        const QList<QByteArray> func = lines(fileBytes(dir.path(), "FUNCIONARIOS.TXT"));
        QStringList codes;
        for (const QByteArray& l : func) {
            // Every employee line is 820 positions (790 + 31 - 1), whether or not its values are
            // filled.
            QCOMPARE(l.size(), 820);
            // Offsets 20 to 25 are the first six positions of the 30-position registration field.
            // The list keeps the file's order.
            codes << QString::fromLatin1(l.mid(20, 6));
        }
        QCOMPARE(codes, (QStringList{"000001", "000002", "000003", "000005", "000009", "000101"}));

        struct Pos { int from; int width; QByteArray value; };
        // Takes each expected slice by its 1-based starting position, as in the record layout. It
        // returns a message naming the first position that differs, or an empty string when all of
        // them match.
        auto check = [](const QByteArray& line, const QList<Pos>& expected) {
            for (const Pos& p : expected)
                if (line.mid(p.from - 1, p.width) != p.value)
                    return QStringLiteral("position %1: [%2] instead of [%3]")
                        .arg(p.from).arg(QString::fromLatin1(line.mid(p.from - 1, p.width)), QString::fromLatin1(p.value));
            return QString();
        };
        // Female, administration, blood group 3 ("AB", "N"), married,
        // schooling 4 → "1".
        QString fault = check(func.at(0), {
            {1, 20, field("001", 20)}, {21, 30, field("000001", 30)}, {51, 70, field("ANA MARIA SOUZA", 70)},
            {121, 1, "F"}, {122, 30, field("1", 30)}, {152, 20, field("010", 20)}, {172, 20, field("1010000", 20)},
            {192, 15, field("112223334", 15)}, {207, 11, "98765432100"}, {218, 11, "12345678901"},
            {229, 10, field("1234567", 10)}, {239, 10, field("00123", 10)}, {249, 2, "RJ"},
            {251, 10, "25/12/1980"}, {261, 10, "02/03/2015"}, {271, 10, blanks(10)}, {281, 1, "C"},
            {282, 70, field("PEDRO ANA MARIA SOUZA", 70)}, {352, 70, field("MARIA ANA MARIA SOUZA", 70)},
            {422, 2, "AB"}, {424, 1, "N"}, {425, 1, "2"}, {426, 2, "1 "}, {428, 70, field("RUA DAS FLORES 10", 70)},
            {498, 60, field("CENTRO", 60)}, {558, 60, field("NITERÓI", 60)}, {618, 2, "RJ"},
            {620, 10, "24.110-000"}, {630, 60, field("(21) 2620-1234", 60)}, {690, 100, field("func@empresa.com.br", 100)},
            {790, 31, blanks(31)}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Away: no birth date (10 blanks), blood 6 "B ", "P"; marital status
        // and schooling out of their tables ("S", "0 "); the bare mask.
        fault = check(func.at(1), {{122, 30, field("2", 30)}, {251, 10, blanks(10)}, {281, 1, "S"},
                                   {422, 3, "B P"}, {425, 1, "1"}, {426, 2, "0 "}, {620, 10, blanks(10)}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = check(func.at(2), {{122, 30, field("3", 30)}, {271, 10, "15/03/2024"}, {422, 3, "O N"}, {425, 1, "3"},
                                   {426, 2, "3 "}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Condition active, dismissal reason filled: dismissed, yet the
        // situation of his condition ("2").
        fault = check(func.at(3), {{271, 10, "30/11/2024"}, {425, 1, "2"}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Group 7, state 5, blood 8, no admission date: blanks keep the
        // positions.
        fault = check(func.at(4), {{121, 1, "M"}, {122, 30, blanks(30)}, {207, 11, field("123", 11)},
                                   {261, 10, blanks(10)}, {422, 4, blanks(4)}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        const QList<QByteArray> hist = lines(fileBytes(dir.path(), "HISTORICOS.TXT"));
        // One history record for each exported employee.
        QCOMPARE(hist.size(), 6);
        // A history record is 11 + 10 + 10 + 4 × 20 = 111 positions: CPF, admission, dismissal,
        // company, group, job and cost centre. An active employee has 10 blanks for the dismissal.
        QCOMPARE(hist.at(0), QByteArray("98765432100") + "02/03/2015" + blanks(10) + field("001", 20) + field("1", 20) +
                                 field("010", 20) + field("1010000", 20));
        QCOMPARE(hist.at(2), QByteArray("98765432100") + "02/03/2015" + "15/03/2024" + field("001", 20) +
                                 field("3", 20) + field("040", 20) + field("2010000", 20));
        // The CPF as stored (a short one shortens the line); blanks for the
        // missing admission date and the group out of the table.
        QCOMPARE(hist.at(4), QByteArray("123") + blanks(10) + blanks(10) + field("001", 20) + blanks(20) +
                                 field("099", 20) + field("2010000", 20));
        // Offset 31 is where the company field starts (11 + 10 + 10), so the last record carries
        // company 002.
        QCOMPARE(hist.at(5).mid(31, 20), field("002", 20));
    }

    void conditionsAndRanges_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("codes");
        // Registration order with no range, so only the condition selects.
        QTest::newRow("desligado") << int(ExportOrder::Registro) << int(ExportCondition::Desligado) << QString() << QString()
                                   << QStringList{"000003", "000005", "000009"};
        QTest::newRow("ativo") << int(ExportOrder::Registro) << int(ExportCondition::Ativo) << QString() << QString()
                               << QStringList{"000001", "000009", "000101"};
        // The range reaches company 005's employee, who is still left out.
        QTest::newRow("range over 005") << int(ExportOrder::Registro) << int(ExportCondition::Todos)
                                        << QStringLiteral("100") << QStringLiteral("999999") << QStringList{"000101"};
        // Name order takes its range from f7 and f8. Here "J" to "L" keeps only 000101.
        QTest::newRow("names") << int(ExportOrder::Nome) << int(ExportCondition::Todos) << QStringLiteral("J")
                               << QStringLiteral("L") << QStringList{"000101"};
    }

    void conditionsAndRanges()
    {
        QFETCH(int, order);
        QFETCH(int, condition);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, codes);
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        ExportFilter f;
        f.order = ExportOrder(order);
        f.condition = ExportCondition(condition);
        // Only the range fields of the chosen order are filled: f7 and f8 for names, f1 and f2
        // otherwise.
        if (f.order == ExportOrder::Nome) {
            f.f7 = from;
            f.f8 = to;
        } else {
            f.f1 = from;
            f.f2 = to;
        }
        QTemporaryDir dir;
        // Only these two kinds are requested, and no callback is passed.
        PeopleNetExport::run(t->db(), f, dir.path(), {PeopleNetFile::Funcionarios, PeopleNetFile::Historicos});
        QStringList got;
        for (const QByteArray& l : lines(fileBytes(dir.path(), "FUNCIONARIOS.TXT")))
            got << QString::fromLatin1(l.mid(20, 6));
        QCOMPARE(got, codes);
        // The histories follow the same selection, one record per employee.
        QCOMPARE(lines(fileBytes(dir.path(), "HISTORICOS.TXT")).size(), codes.size());
        // Requesting two kinds writes only those two files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("FUNCIONARIOS.TXT"), QStringLiteral("HISTORICOS.TXT")}));
    }

    void noFilesAndTheMessage()
    {
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        QTemporaryDir dir;
        QStringList status;
        // An empty file list sends no progress text and creates no file.
        PeopleNetExport::run(t->db(), ExportFilter{}, dir.path(), {}, [&status](const QString& s) { status << s; });
        QVERIFY(status.isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        // With no files the message still names EMPRESAS.TXT and ends at the "Movimento Gerado:"
        // heading.
        QCOMPARE(PeopleNetExport::finalMessage({}),
                 QStringLiteral("Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\nMovimento Gerado:"));
        // The listing does not follow the argument order: Historicos comes first in the call but
        // last in the text.
        QCOMPARE(PeopleNetExport::finalMessage({PeopleNetFile::Historicos, PeopleNetFile::Setores, PeopleNetFile::Funcoes}),
                 QString::fromUtf8("Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\nMovimento Gerado:\n"
                                   "setores\nFunções\nHistórico de Funcionários"));
    }

    // The folder always holds one whole export: a read that fails half-way
    // or a file that cannot be put in place replaces none of the earlier
    // files, leaves no temporary file and says that the earlier files stay.
    void failureReplacesNothing_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("read fails at the employees") << true;
        QTest::newRow("last file cannot be put in place") << false;
    }
    void failureReplacesNothing()
    {
        QFETCH(bool, readFails);
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        QTemporaryDir dir;
        QStringList names;
        for (PeopleNetFile f : PeopleNetExport::allFiles()) {
            const QString name = PeopleNetExport::fileName(f);
            // In the put-in-place case, a folder named HISTORICOS.TXT blocks the last file. That
            // name is left out of names, since entryList(QDir::Files) skips folders.
            if (!readFails && f == PeopleNetFile::Historicos) {
                QVERIFY(QDir(dir.path()).mkdir(name));   // a folder where the file should go
                continue;
            }
            QFile old(dir.filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Each earlier file holds "previous " plus its own name, so a swapped or overwritten
            // file shows up in the byte comparison.
            old.write("previous " + name.toLatin1());
            names << name;
        }
        if (readFails) {
            // Without FOLCONDI the run's read throws DbError partway through.
            t->db().exec(QStringLiteral("DROP TABLE FOLCONDI"));
            QVERIFY_THROWS_EXCEPTION(DbError, PeopleNetExport::run(t->db(), ExportFilter{}, dir.path(),
                                                                   PeopleNetExport::allFiles()));
            // The text shown for such a failure tells the user that the folder keeps its earlier
            // files.
            QVERIFY(PeopleNetExport::readFailedMessage().contains(
                QStringLiteral("os arquivos anteriores da pasta foram mantidos")));
        } else {
            QString text;
            try {
                PeopleNetExport::run(t->db(), ExportFilter{}, dir.path(), PeopleNetExport::allFiles());
            } catch (const ExportFileError& e) {
                text = e.text();
            }
            QVERIFY2(text.startsWith(QStringLiteral("Não foi possível gravar o arquivo HISTORICOS.TXT na pasta ")) &&
                         text.endsWith(QStringLiteral("nenhum arquivo foi substituído: os arquivos anteriores da pasta "
                                                      "foram mantidos.")),
                     qPrintable(text));
        }
        // Comparing the sorted names with the folder's files also shows that no temporary or extra
        // file was left behind.
        names.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), names);
        for (const QString& name : names)
            QCOMPARE(fileBytes(dir.path(), name.toLatin1().constData()), "previous " + name.toLatin1());
        // A folder that does not exist: nothing is written anywhere.
        QVERIFY_THROWS_EXCEPTION(ExportFileError, PeopleNetExport::run(t->db(), ExportFilter{},
                                                                       dir.filePath(QStringLiteral("x")),
                                                                       PeopleNetExport::allFiles()));
    }

    // A complete export replaces every earlier file.
    void successReplacesAll()
    {
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("EMPRESAS.TXT")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();
        PeopleNetExport::run(t->db(), ExportFilter{}, dir.path(), PeopleNetExport::allFiles());
        // Six files: each earlier one replaced, the others added.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 6);
        // The first bytes show the replacement: the first company code and its blanks instead of
        // "previous".
        QVERIFY(fileBytes(dir.path(), "EMPRESAS.TXT").startsWith("001 "));
    }

    // The ranges of the export's order as the fields complete them: a final
    // bound below the initial one is named with its final field.
    void reversedRanges()
    {
        ExportFilter f;
        f.f1 = QStringLiteral("200");
        f.f2 = QStringLiteral("100");
        // With the default order, f1 and f2 are the registration range, and 200 to 100 is reversed
        // at field 2.
        QVERIFY(f.reversed());
        QCOMPARE(f.reversed()->field, 2);
        QCOMPARE(f.reversed()->kind, RangeKind::Registration);
        f.order = ExportOrder::CCustoNome;   // f1, f2 are not of this order
        QVERIFY(!f.reversed());
        f.f3 = QStringLiteral("201");
        f.f5 = QStringLiteral("2");   // 2010000 to 2000000
        QCOMPARE(f.reversed()->field, 5);
        f.f5 = QStringLiteral("201");
        f.f7 = QStringLiteral("MAR");
        f.f8 = QStringLiteral("MAR");
        // Equal bounds do not count as reversed.
        QVERIFY(!f.reversed());
        f.f7 = QStringLiteral("SILVA");
        // "SILVA" down to "MAR" is reported at its final field, f8, as a name range.
        QCOMPARE(f.reversed()->field, 8);
        QCOMPARE(f.reversed()->kind, RangeKind::Name);
    }
};

QTEST_GUILESS_MAIN(TestPeopleNetExport)
#include "test_peoplenet_export.moc"
