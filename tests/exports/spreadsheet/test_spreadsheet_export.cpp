// The spreadsheet export on a small group of employees, read back cell by
// cell by an independent reader (python3-xlrd): the columns, the
// conditions, orders and ranges, an empty selection, a folder that cannot
// be written, and more rows than one sheet holds.
#include "core/database.h"
#include "exports/selection/export_file.h"
#include "exports/spreadsheet/spreadsheet_export.h"
#include "export_fixture.h"
#include "tests/support/requirements.h"
#include "tests/support/test_database.h"
#include "xls_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;
using namespace rh::test;

namespace {

// The rows of the fixture's employees of company 001, by registration.
QStringList expectedRow(const QString& code)
{
    // Each row opens with the company's 14-digit number and the registration, and has 30 cells in
    // all: 7 leading cells, 6 from common, 4 dates, 2 parents, 3 blood and situation cells and 8
    // address cells.
    QStringList r{QStringLiteral("31415926000191"), code};
    auto common = [&r](const QString& name) {
        r << QStringLiteral("112223334") << QStringLiteral("98765432100") << QStringLiteral("12345678901")
          << QStringLiteral("1234567") << QStringLiteral("00123") << QStringLiteral("RJ");
        Q_UNUSED(name);
    };
    // The address block opens and closes with an empty cell. The postal code is passed in because
    // 000002 has only its mask.
    auto address = [&r](const QString& cep) {
        r << QString() << QStringLiteral("RUA DAS FLORES 10") << QStringLiteral("CENTRO") << QString::fromUtf8("NITERÓI")
          << QStringLiteral("RJ") << cep << QStringLiteral("(21) 2620-1234") << QString();
    };
    // The parent names are the employee's name with PEDRO or MARIA in front.
    auto parents = [&r](const QString& name) { r << QStringLiteral("PEDRO ") + name << QStringLiteral("MARIA ") + name; };
    if (code == u"000001") {
        const QString n = QStringLiteral("ANA MARIA SOUZA");
        r << n << QStringLiteral("F") << QStringLiteral("ADMINISTRACAO") << QStringLiteral("ANALISTA") << QStringLiteral("ADMINISTRACAO");
        common(n);
        // Birth, admission, dismissal and a fourth date cell, which stays empty for every employee
        // here.
        r << QStringLiteral("25/12/1980") << QStringLiteral("02/03/2015") << QString() << QString();
        parents(n);
        r << QStringLiteral("AB") << QStringLiteral("N") << QStringLiteral("2");
        address(QStringLiteral("24.110-000"));
    } else if (code == u"000002") {
        const QString n = QStringLiteral("BRUNO COSTA");
        r << n << QStringLiteral("M") << QStringLiteral("OPERACAO") << QStringLiteral("MOTORISTA") << QStringLiteral("OPERACAO");
        common(n);
        r << QString() << QStringLiteral("02/03/2015") << QString() << QString();
        parents(n);
        r << QStringLiteral("B") << QStringLiteral("P") << QStringLiteral("1");
        // An empty postal code comes out as its bare mask ".   -", not as an empty cell.
        address(QStringLiteral(".   -"));
    } else if (code == u"000003") {
        const QString n = QStringLiteral("CARLOS DIAS");
        r << n << QStringLiteral("M") << QStringLiteral("MANUTENCAO") << QString::fromUtf8("MECÂNICO") << QStringLiteral("MANUTENCAO");
        common(n);
        // The dismissal cell is expected month first (03/15/2024), while birth and admission are
        // day first.
        r << QStringLiteral("25/12/1980") << QStringLiteral("02/03/2015") << QStringLiteral("03/15/2024") << QString();
        parents(n);
        r << QStringLiteral("O") << QStringLiteral("N") << QStringLiteral("3");
        address(QStringLiteral("24.110-000"));
    } else if (code == u"000005") {
        const QString n = QStringLiteral("EDUARDO FARIAS");
        r << n << QStringLiteral("M") << QStringLiteral("ADMINISTRACAO") << QStringLiteral("ANALISTA") << QStringLiteral("ADMINISTRACAO");
        common(n);
        r << QStringLiteral("25/12/1980") << QStringLiteral("02/03/2015") << QStringLiteral("11/30/2024") << QString();
        parents(n);
        r << QStringLiteral("A") << QStringLiteral("P") << QStringLiteral("3");
        address(QStringLiteral("24.110-000"));
    } else if (code == u"000009") {
        // Group, blood group and state out of their tables: left untouched.
        const QString n = QStringLiteral("IVO JARDIM");
        r << n << QStringLiteral("M") << QString() << QStringLiteral("ESTAGIARIO") << QString();
        r << QStringLiteral("112223334") << QStringLiteral("123") << QStringLiteral("12345678901")
          << QStringLiteral("1234567") << QStringLiteral("00123") << QStringLiteral("RJ");
        // No admission date, so that cell is empty.
        r << QStringLiteral("25/12/1980") << QString() << QString() << QString();
        parents(n);
        r << QString() << QString() << QString();
        address(QStringLiteral("24.110-000"));
    }
    return r;
}

}  // namespace

class TestSpreadsheetExport : public QObject {
    Q_OBJECT
private:
    // Runs the export for company 001 only and reads EXP_FUNC.XLS back, storing the count that run
    // returns in written. If nothing can be read, the reader's error is logged and the empty list
    // makes the caller's sheet count check fail.
    QList<XlsSheet> exportAndRead(Database& db, const ExportFilter& filter, const QString& folder, int* written = nullptr)
    {
        const int n = SpreadsheetExport::run(db, QStringLiteral("001"), filter, folder);
        if (written)
            *written = n;
        QString error;
        const QList<XlsSheet> sheets = readXls(QDir(folder).filePath(QStringLiteral("EXP_FUNC.XLS")), false, &error);
        if (sheets.isEmpty())
            qWarning() << error;
        return sheets;
    }

private Q_SLOTS:
    // Every case reads the workbook through xlrd, so the module is required before any test runs.
    void initTestCase() { RH_REQUIRE(rh::test::pythonModule(QStringLiteral("xlrd"), QStringLiteral("python3-xlrd"))); }
    void selection_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QStringList>("fields");  // f1 … f8
        QTest::addColumn<QStringList>("codes");
        const QStringList none(8, QString());
        // Fills 1-based field numbers (f1 is 1) in an otherwise empty list of eight. A field2 of 0
        // means only one field is set.
        auto with = [&none](int field, const QString& v, int field2 = 0, const QString& v2 = {}) {
            QStringList f = none;
            f[field - 1] = v;
            if (field2)
                f[field2 - 1] = v2;
            return f;
        };
        using O = ExportOrder;
        using C = ExportCondition;
        for (const QString& b : TestDatabase::backends()) {
            // newRow returns a reference. Taking its address lets each row be written as *row(...)
            // << ..., and putting the backend in the name keeps row names unique across backends.
            auto row = [&b](const char* name) { return &QTest::newRow(qPrintable(b + u' ' + QLatin1String(name))); };
            *row("todos") << b << int(O::Registro) << int(C::Todos) << none
                          << QStringList{"000001", "000002", "000003", "000005", "000009"};
            *row("ativo") << b << int(O::Registro) << int(C::Ativo) << none << QStringList{"000001", "000009"};
            *row("afastado") << b << int(O::Registro) << int(C::Afastado) << none << QStringList{"000002", "000009"};
            *row("desligado") << b << int(O::Registro) << int(C::Desligado) << none
                              << QStringList{"000003", "000005", "000009"};
            *row("registration range") << b << int(O::Registro) << int(C::Todos) << with(1, "2", 2, "3")
                                       << QStringList{"000002", "000003"};
            *row("names of two letters") << b << int(O::Nome) << int(C::Todos) << with(7, "CA", 8, "CA")
                                         << QStringList{"000003"};
            *row("name order") << b << int(O::Nome) << int(C::Todos) << with(7, "B")
                               << QStringList{"000002", "000003", "000005", "000009"};
            *row("cost centre and registration") << b << int(O::CCustoRegistro) << int(C::Todos)
                                                 << with(3, "201", 6, "3") << QStringList{"000002", "000003"};
            *row("cost centre and name") << b << int(O::CCustoNome) << int(C::Todos) << with(7, "C")
                                         << QStringList{"000003", "000005", "000009"};
            *row("cost centre order") << b << int(O::CCustoNome) << int(C::Todos) << none
                                      << QStringList{"000001", "000002", "000003", "000005", "000009"};
            *row("empty") << b << int(O::Registro) << int(C::Todos) << with(1, "900000") << QStringList{};
        }
    }

    void selection()
    {
        QFETCH(QString, backend);
        QFETCH(int, order);
        QFETCH(int, condition);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, codes);
        auto t = TestDatabase::create(backend);
        QVERIFY(t);
        buildExportFixture(t->db());
        ExportFilter f;
        f.order = ExportOrder(order);
        f.condition = ExportCondition(condition);
        f.f1 = fields[0]; f.f2 = fields[1]; f.f3 = fields[2]; f.f4 = fields[3];
        f.f5 = fields[4]; f.f6 = fields[5]; f.f7 = fields[6]; f.f8 = fields[7];
        QTemporaryDir dir;
        int written = -1;
        const QList<XlsSheet> sheets = exportAndRead(t->db(), f, dir.path(), &written);
        // Even the empty selection yields one sheet, named after the company code, with no rows.
        QCOMPARE(sheets.size(), 1);
        const XlsSheet& s = sheets.first();
        QCOMPARE(s.name, QStringLiteral("001"));
        QCOMPARE(written, codes.size());
        QCOMPARE(s.rows, codes.size());
        // Row 1 is the first employee: no header row.
        for (int r = 0; r < codes.size(); ++r) {
            QStringList cells = s.cells.at(r);
            // Trailing empty cells can be absent from what the reader returns, so each row is
            // padded to 30 before the comparison.
            while (cells.size() < 30)
                cells << QString();
            QCOMPARE(cells, expectedRow(codes.at(r)));
            // Each of the 30 cells is set in an 8-point font.
            QCOMPARE(s.fonts.at(r).size(), 30);
            for (double points : s.fonts.at(r))
                QCOMPARE(points, 8.0);
        }
    }

    void failedRunKeepsThePreviousFile()
    {
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("EXP_FUNC.XLS")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();
        // Dropping FOLCONDI makes the run throw DbError. The earlier EXP_FUNC.XLS must then stay
        // alone in the folder with its old bytes.
        t->db().exec(QStringLiteral("DROP TABLE FOLCONDI"));
        QVERIFY_THROWS_EXCEPTION(DbError, SpreadsheetExport::run(t->db(), QStringLiteral("001"), ExportFilter{}, dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EXP_FUNC.XLS")});
        // old was closed after writing, so it can be reopened here for reading.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous"));

        try {
            // A folder that does not exist raises ExportFileError, whose text names the file and
            // the folder.
            SpreadsheetExport::run(t->db(), QStringLiteral("001"), ExportFilter{}, dir.filePath(QStringLiteral("nao-existe")));
            QFAIL("no error for a missing folder");
        } catch (const ExportFileError& e) {
            QVERIFY(e.text().startsWith(QStringLiteral("Não foi possível gravar o arquivo EXP_FUNC.XLS na pasta ")));
        }
    }

    // 70,000 employees: 65,536 on sheet "001", the rest on "001 (2)".
    void rowsBeyondOneSheet()
    {
        auto t = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(t);
        buildExportFixture(t->db());
        // Only the template employee and its copies remain, so the i-th exported row has
        // registration i.
        t->db().exec(QStringLiteral("DELETE FROM FOLFUNCI"));
        // The first employee as the fixture writes it, then its copies
        // numbered 2 to 70,000 in one statement (70,000 inserts one by one
        // took most of this test's time).
        const QVariantMap first = exportEmployee(QStringLiteral("001"), QStringLiteral("000001"), QStringLiteral("FUNCIONARIO 1"));
        addPayrollRow(t->db(), first);
        const QStringList columns = first.keys();
        QStringList values;
        for (const QString& c : columns)
            values << (c == u"FP_COD"   ? QStringLiteral("printf('%06d', n.i)")
                       : c == u"FP_NOM" ? QStringLiteral("'FUNCIONARIO ' || n.i")
                       : c == u"FP_PAI" ? QStringLiteral("'PEDRO FUNCIONARIO ' || n.i")
                       : c == u"FP_MAE" ? QStringLiteral("'MARIA FUNCIONARIO ' || n.i")
                                        : QStringLiteral("t.") + c);
        // The recursive CTE yields the numbers 2 to 70,000, joined to template row 000001, so one
        // copy is inserted per number.
        t->db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
                                    "INSERT INTO FOLFUNCI (%1) SELECT %2 FROM n, FOLFUNCI t WHERE t.FP_COD = '000001'")
                         .arg(columns.join(u','), values.join(u',')));
        QTemporaryDir dir;
        QList<int> progress;
        const int n = SpreadsheetExport::run(t->db(), QStringLiteral("001"), ExportFilter{}, dir.path(),
                                             [&progress](int done, int total) {
                                                 if (progress.isEmpty())
                                                     progress << total;
                                                 progress << done;
                                             });
        QCOMPARE(n, 70000);
        QCOMPARE(progress.first(), 70000);
        QCOMPARE(progress.last(), 70000);
        QString error;
        // The three columns compared below (the small cases compare them all).
        const QList<XlsSheet> sheets = readXls(dir.filePath(QStringLiteral("EXP_FUNC.XLS")), true, &error, 3);
        QVERIFY2(sheets.size() == 2, qPrintable(error));
        QCOMPARE(sheets.at(0).name, QStringLiteral("001"));
        QCOMPARE(sheets.at(1).name, QStringLiteral("001 (2)"));
        // A sheet takes at most 65,536 rows, which leaves 4,464 rows for the second sheet.
        QCOMPARE(sheets.at(0).rows, 65536);
        QCOMPARE(sheets.at(1).rows, 70000 - 65536);
        int i = 0;
        for (const XlsSheet& s : sheets)
            for (const QStringList& cells : s.cells) {
                // i keeps counting across sheets, so the first row of "001 (2)" must be 065537.
                ++i;
                QCOMPARE(cells.value(1), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
                QCOMPARE(cells.value(2), QStringLiteral("FUNCIONARIO %1").arg(i));
                QCOMPARE(cells.value(0), QStringLiteral("31415926000191"));
            }
        QCOMPARE(i, 70000);
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "test_spreadsheet_export.moc"
