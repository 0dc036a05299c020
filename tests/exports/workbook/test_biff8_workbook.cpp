// The workbook writer read back by an independent reader (python3-xlrd):
// texts, empty cells, fonts, sheet names, the shared strings split over
// several records, full sheets and files large enough to need the extra
// allocation sectors of the compound document.
#include "exports/workbook/biff8_workbook.h"
#include "exports/workbook/shared_strings.h"
#include "tests/support/requirements.h"
#include "xls_reader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;
using namespace rh::workbook;
using rh::test::readXls;
using rh::test::XlsSheet;

class TestBiff8Workbook : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    QString save(const Biff8Workbook& wb, const QString& name)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !wb.save(f))
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase() { RH_REQUIRE(rh::test::pythonModule(QStringLiteral("xlrd"), QStringLiteral("python3-xlrd"))); }
    void textsBlanksFontsAndWidths()
    {
        Biff8Workbook wb(8);
        wb.addSheet(QStringLiteral("001"));
        const QStringList first{QStringLiteral("31415926000191"), QStringLiteral("000123"),
                                QString::fromUtf8("JOSÉ DA CONCEIÇÃO"), QString(),
                                QString::fromUtf8("€ — “aspas”"), QStringLiteral("a")};
        const QStringList second{QStringLiteral("x"), QString(), QStringLiteral("y"), QStringLiteral("z"),
                                 QString(), QStringLiteral("000123")};
        wb.addRow(first);
        wb.addRow(second);
        const QString path = save(wb, QStringLiteral("small.xls"));
        QVERIFY(!path.isEmpty());

        QString error;
        const QList<XlsSheet> sheets = readXls(path, false, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const XlsSheet& s = sheets.first();
        QCOMPARE(s.name, QStringLiteral("001"));
        QCOMPARE(s.rows, 2);
        QCOMPARE(s.columns, 6);
        QCOMPARE(s.cells.at(0), first);
        QCOMPARE(s.cells.at(1), second);
        // Texts are text cells, empty texts formatted empty cells; every
        // cell carries the 8-point font.
        QCOMPARE(s.types.at(0), (QList<int>{1, 1, 1, 6, 1, 1}));
        QCOMPARE(s.types.at(1), (QList<int>{1, 6, 1, 1, 6, 1}));
        for (const QList<double>& row : s.fonts)
            for (double points : row)
                QCOMPARE(points, 8.0);
        // Widths follow the longest text of each column.
        QVERIFY(s.widths.at(2) > s.widths.at(0));
        QVERIFY(s.widths.at(0) > s.widths.at(1));
        QVERIFY(s.widths.at(1) > s.widths.at(5) || s.widths.at(1) == s.widths.at(5));
        QVERIFY(s.widths.at(5) > s.widths.at(3));
    }

    void emptyWorkbookHasOneEmptySheet()
    {
        Biff8Workbook wb(8);
        wb.addSheet(QStringLiteral("001"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(wb.save(buffer));
        QVERIFY(buffer.size() % 512 == 0);
        const QString path = save(wb, QStringLiteral("empty.xls"));
        const QList<XlsSheet> sheets = readXls(path);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().name, QStringLiteral("001"));
        QCOMPARE(sheets.first().rows, 0);
    }

    // Enough distinct texts, of one-byte and of two-byte characters, that
    // the shared strings continue over many records and texts are split at
    // the record boundaries.
    void sharedStringsAcrossRecords()
    {
        Biff8Workbook wb(8);
        wb.addSheet(QStringLiteral("Textos"));
        QList<QStringList> rows;
        for (int r = 0; r < 3000; ++r) {
            QStringList row;
            row << QStringLiteral("N%1 %2").arg(r).arg(QString(r % 37, u'A'));
            row << QString::fromUtf8("Ω%1 ").arg(r) + QString(r % 53, QChar(0x0416));
            row << QString::fromUtf8("Ção %1").arg(r % 50);  // repeated texts
            rows << row;
            wb.addRow(row);
        }
        const QString path = save(wb, QStringLiteral("strings.xls"));
        QString error;
        const QList<XlsSheet> sheets = readXls(path, true, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        QCOMPARE(sheets.first().name, QStringLiteral("Textos"));
        QCOMPARE(sheets.first().cells, rows);
    }

    // Each distinct text is stored once, however large the table grew
    // meanwhile; texts that differ only in length or width stay apart.
    void sharedStringsFoundAgain()
    {
        SharedStrings sst;
        const QStringList kept{QStringLiteral("A"), QStringLiteral("AB"), QString(), QStringLiteral("Ж"),
                               QStringLiteral("ÇÃO"), QStringLiteral("A ")};
        QList<quint32> first;
        for (const QString& t : kept)
            first << sst.add(t);
        QCOMPARE(sst.uniqueCount(), quint32(kept.size()));
        for (int i = 0; i < 5000; ++i)
            QCOMPARE(sst.add(QStringLiteral("TEXTO %1").arg(i)), quint32(kept.size() + i));
        for (qsizetype i = 0; i < kept.size(); ++i)
            QCOMPARE(sst.add(kept.at(i)), first.at(i));
        QCOMPARE(sst.add(QStringLiteral("TEXTO 4999")), quint32(kept.size() + 4999));
        QCOMPARE(sst.uniqueCount(), quint32(kept.size() + 5000));
        QCOMPARE(sst.totalCount(), quint32(2 * kept.size() + 5001));
    }

    // A full sheet (65,536 rows) and a second one, in a file of more than
    // 109 allocation sectors.
    void fullSheetAndLargeFile()
    {
        Biff8Workbook wb(8);
        wb.addSheet(QStringLiteral("001"));
        auto row = [](int r) {
            QStringList cells;
            for (int c = 0; c < 12; ++c)
                cells << QStringLiteral("%1-%2").arg(r).arg(c);
            return cells;
        };
        for (int r = 0; r < Biff8Workbook::kMaxRows; ++r)
            wb.addRow(row(r));
        QCOMPARE(wb.rowsInSheet(), Biff8Workbook::kMaxRows);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, wb.addRow(row(0)));
        wb.addSheet(QStringLiteral("001 (2)"));
        for (int r = 0; r < 5; ++r)
            wb.addRow(row(Biff8Workbook::kMaxRows + r));
        const QString path = save(wb, QStringLiteral("large.xls"));
        QVERIFY(QFileInfo(path).size() > 109 * 128 * 512);

        QString error;
        const QList<XlsSheet> sheets = readXls(path, true, &error);
        QVERIFY2(sheets.size() == 2, qPrintable(error));
        QCOMPARE(sheets.at(0).rows, Biff8Workbook::kMaxRows);
        QCOMPARE(sheets.at(1).name, QStringLiteral("001 (2)"));
        QCOMPARE(sheets.at(1).rows, 5);
        for (int r = 0; r < Biff8Workbook::kMaxRows; ++r)
            QCOMPARE(sheets.at(0).cells.at(r), row(r));
        for (int r = 0; r < 5; ++r)
            QCOMPARE(sheets.at(1).cells.at(r), row(Biff8Workbook::kMaxRows + r));
    }
};

QTEST_GUILESS_MAIN(TestBiff8Workbook)
#include "test_biff8_workbook.moc"
