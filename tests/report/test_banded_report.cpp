/*
 * Tests the banded report engine by building reports in code and checking what comes out. Each
 * report is rendered either to in-memory pages through PageCollector, where the text ops and their
 * positions are inspected, or to PDF through ReportRunner, which is read back with external PDF
 * tools. The cases cover page breaks, groups, before-print hooks, auto-stretching text, composite
 * documents, an SQL row source and error reporting. All PDFs go to one temporary folder held by
 * the test object.
 */
#include "core/session.h"
#include "report/band.h"
#include "report/banded_report.h"
#include "report/composite_report.h"
#include "report/list_row_source.h"
#include "report/page_collector.h"
#include "report/print_context.h"
#include "report/report_runner.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"
#include "report/text_metrics.h"
#include "tests/report/sample_reports.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::report;
using rh::test::pdfPages;
using rh::test::pdfText;

namespace {

Session sampleSession()
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO TALMERO LTDA");
    return s;
}

// "W x H" of each page in points.
QList<QSizeF> pdfPageSizes(const QString& pdf)
{
    // Asking for pages 1 through 999 makes pdfinfo print one "Page N size" line per page. The
    // regex then takes the width and height from each line, in page order.
    const QString info = test::runProgram(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "999", pdf});
    QList<QSizeF> out;
    const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        out << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}

struct TextAt {
    QString text;
    QPointF at;
};

// Keeps only the text ops, in drawing order, each with the top-left corner of its rectangle.
QList<TextAt> textsOf(const Page& page)
{
    QList<TextAt> out;
    for (const Page::Op& op : page.ops())
        if (op.kind == Page::Op::Text)
            out << TextAt{op.text, op.rect.topLeft()};
    return out;
}

// Returns the position of the first text equal to the one given, or nullopt when no text matches.
std::optional<QPointF> positionOf(const Page& page, const QString& text)
{
    for (const TextAt& t : textsOf(page))
        if (t.text == text)
            return t.at;
    return std::nullopt;
}

std::vector<Page> collect(ReportDocument& doc)
{
    PageCollector c;
    doc.render(c);
    return std::move(c.pages);
}

// The first half of the rows, i <= n / 2, fall in group "A" and the rest in "B". For n = 6 that is
// 1–3 A and 4–6 B; for n = 4 it is 1–2 A and 3–4 B.
std::unique_ptr<ListRowSource> numbers(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QVariantList{i, QStringLiteral("linha %1").arg(i), i <= n / 2 ? "A" : "B"};
    return std::make_unique<ListRowSource>(QStringList{"N", "TEXTO", "GRUPO"}, rows);
}

// A plain listing: page header with the page number, one line per row.
std::unique_ptr<BandedReport> numberList(int n, double detailHeight = 14)
{
    auto r = std::make_unique<BandedReport>(QStringLiteral("Números"));
    r->pageHeader(30).expression("pg", {0, 0, 200, 14},
                                 [](const PrintContext& c) { return QStringLiteral("Pag %1").arg(c.pageNumber()); });
    r->detail(detailHeight).field("texto", {0, 0, 300, 14}, "TEXTO");
    r->pageFooter(20).label("rodape", {0, 2, 200, 14}, "rodapé");
    r->setRowSource(numbers(n));
    return r;
}

}  // namespace

class TestBandedReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void samplePdfReadsBack();
    void landscapeCard();
    void pageBreaksKeepEveryRowOnce();
    void groupsSeeTheirRows();
    void hookHidesAndSetsTexts();
    void wrappedTextGrowsBand();
    void compositeDocument();
    void compositeContinuous();
    void detailOnceWithoutRows();
    void sqlRowSourceStreamsAnyCase();
    void failuresAreReported();

private:
    QTemporaryDir dir_;
};

void TestBandedReport::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The PDF checks read pages back with external tools, so the suite requires them before any
    // case runs.
    RH_REQUIRE(test::pdfTools());
}

void TestBandedReport::samplePdfReadsBack()
{
    const Session s = sampleSession();
    // Two separate reports are built because the sample generator is used up after one render, so
    // the preview and the PDF each need their own.
    auto preview = collect(*test::candidateList(s, QDate(2025, 3, 14), 150));
    auto r = test::candidateList(s, QDate(2025, 3, 14), 150);
    const QString pdf = dir_.filePath("candidatos.pdf");
    QString error;
    QVERIFY2(ReportRunner::writePdf(*r, pdf, &error), qPrintable(error));

    const int pages = pdfPages(pdf);
    QVERIFY(pages > 1);
    // Matching page counts show that the preview and the PDF paginate the same way.
    QCOMPARE(pages, int(preview.size()));
    const QString first = pdfText(pdf, 1);
    QVERIFY(first.contains("VIAÇÃO TALMERO LTDA"));
    QVERIFY(!first.contains("001 - VIAÇÃO"));   // this header shows the name alone
    QVERIFY(first.contains("Recursos Humanos"));
    QVERIFY(first.contains("Cadastro de Candidatos"));
    QVERIFY(first.contains("Talmero Software"));
    QVERIFY(first.contains(QRegularExpression("Emissão:\\s+14/03/2025")));
    QVERIFY(first.contains(QRegularExpression("Página:\\s+1\\b")));
    QVERIFY(first.contains("INSTRUÇÃO"));
    QVERIFY(first.contains(test::sampleName(0)));
    QVERIFY(!first.contains("Fim de Relatório"));
    const QString last = pdfText(pdf, pages);
    QVERIFY(last.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\b").arg(pages))));
    QVERIFY(last.contains("Fim de Relatório"));
    QVERIFY(last.contains(test::sampleName(149)));
    // Every candidate once, in order, across the pages.
    const QString all = pdfText(pdf);
    // Every seventh candidate's birth date is searched for starting from the previous hit, which
    // checks both presence and order. For example, i = 7 gives "08/08/1977".
    qsizetype from = 0;
    for (int i = 0; i < 150; i += 7) {
        const QString date = QDate(1970 + i % 30, 1 + i % 12, 1 + i % 28).toString("dd/MM/yyyy");
        const qsizetype at = all.indexOf(date + "   ", from);   // birth date column
        QVERIFY2(at >= 0, qPrintable(date));
        from = at;
    }
    // With 150 rows, the four job groups hold 38, 37, 38 and 37 candidates.
    QVERIFY(all.contains("Candidatos na função: 37"));   // 150 rows over 4 jobs: 37 or 38 each
    QVERIFY(all.contains("Candidatos na função: 38"));
    for (const QSizeF& size : pdfPageSizes(pdf))
        QVERIFY(size.width() < size.height());   // portrait
}

void TestBandedReport::landscapeCard()
{
    auto r = test::recordCard(sampleSession(), QDate(2025, 3, 14), "Sem observações.");
    // The content width is the landscape A4 width less 80.
    QCOMPARE(r->contentWidth(), a4Size(QPageLayout::Landscape).width() - 80);
    const QString pdf = dir_.filePath("ficha.pdf");
    QString error;
    QVERIFY2(ReportRunner::writePdf(*r, pdf, &error), qPrintable(error));
    QCOMPARE(pdfPages(pdf), 1);
    const auto sizes = pdfPageSizes(pdf);
    QCOMPARE(sizes.size(), 1);
    QVERIFY(qAbs(sizes[0].width() - 841.89) < 1 && qAbs(sizes[0].height() - 595.28) < 1);
    const QString text = pdfText(pdf);
    // Unlike the candidate list, the card's header keeps the company code before the name.
    QVERIFY(text.contains("001 - VIAÇÃO TALMERO LTDA"));
    QVERIFY(text.contains("DADOS PESSOAIS"));
    QVERIFY(text.contains("Sem observações."));
    // One mark, in the box of the second kind.
    auto pages = collect(*test::recordCard(sampleSession(), QDate(2025, 3, 14), {}));
    const auto marks = std::count_if(pages[0].ops().begin(), pages[0].ops().end(),
                                     [](const Page::Op& op) { return op.kind == Page::Op::Text && op.text == "X"; });
    QCOMPARE(marks, 1);
    const QPointF x = *positionOf(pages[0], "X");
    const QPointF periodic = *positionOf(pages[0], "Periódico");
    QVERIFY(x.x() < periodic.x() && periodic.x() - x.x() < 20);
    QVERIFY(std::any_of(pages[0].ops().begin(), pages[0].ops().end(),
                        [](const Page::Op& op) { return op.kind == Page::Op::Image; }));
}

void TestBandedReport::pageBreaksKeepEveryRowOnce()
{
    auto r = numberList(200);
    const auto pages = collect(*r);
    // Each page loses the two margins, the 30-high page header and the 20-high footer. The rows
    // that fit are counted in whole 14-high lines, and the expected page count is that row count
    // divided by it, rounded up.
    const double usable = a4Size(QPageLayout::Portrait).height() - kMarginTop - kMarginBottom - 30 - 20;
    const int perPage = int(usable / 14);
    QCOMPARE(int(pages.size()), (200 + perPage - 1) / perPage);
    int expected = 1;
    for (const Page& p : pages) {
        const auto texts = textsOf(p);
        // On each page the first text is the page header and the last is the footer. Everything
        // between must be the next detail lines, continuing across pages, so no row is skipped or
        // repeated.
        QCOMPARE(texts.first().text, QStringLiteral("Pag %1").arg(p.number()));
        QCOMPARE(texts.last().text, QStringLiteral("rodapé"));
        // The footer sits at the bottom of every page, the last included.
        QVERIFY(texts.last().at.y() > a4Size(QPageLayout::Portrait).height() - kMarginBottom - 20);
        for (const TextAt& t : texts.mid(1, texts.size() - 2)) {
            QCOMPARE(t.text, QStringLiteral("linha %1").arg(expected++));
            QVERIFY(t.at.y() < a4Size(QPageLayout::Portrait).height() - kMarginBottom - 20);
        }
    }
    QCOMPARE(expected, 201);

    // A band that must start its own page.
    auto fresh = numberList(3);
    // Called without a height, detail() returns the band numberList already made. Starting each
    // row on a new page gives one page per row.
    fresh->detail().setStartNewPage(true);
    QCOMPARE(int(collect(*fresh).size()), 3);
}

void TestBandedReport::groupsSeeTheirRows()
{
    BandedReport r("Grupos");
    // The group key is given in lower case while the column is "GRUPO".
    ReportGroup& g = r.addGroup(QStringLiteral("grupo"));   // column names ignore case
    g.header(14).field("gh", {0, 0, 200, 14}, "GRUPO");
    g.footer(14).expression("gf", {0, 0, 300, 14}, [](const PrintContext& c) {
        return QStringLiteral("fim %1 em %2").arg(c.text("GRUPO"), c.text("N"));
    });
    r.detail(14).field("d", {0, 0, 200, 14}, "N");
    r.summary(14).expression("s", {0, 0, 200, 14},
                             [](const PrintContext& c) { return QStringLiteral("total %1").arg(c.recordNumber()); });
    r.setRowSource(numbers(6));
    const auto pages = collect(r);
    QCOMPARE(int(pages.size()), 1);
    // The group footer sees the values of its group's last row, "fim A em 3", and the summary sees
    // the final record number, 6.
    QCOMPARE(pages[0].texts(),
             QStringList({"A", "1", "2", "3", "fim A em 3", "B", "4", "5", "6", "fim B em 6", "total 6"}));

    // A header that repeats on each page of its group.
    BandedReport rep("Repete");
    rep.pageHeader(10);
    ReportGroup& rg = rep.addGroup("GRUPO");
    rg.setRepeatHeader(true);
    rg.header(14).field("gh", {0, 0, 200, 14}, "GRUPO");
    // A 400-high detail leaves room for just two rows on a page. Group B's header is expected on
    // page two with its first row, not left behind on page one.
    rep.detail(400).field("d", {0, 0, 200, 14}, "N");
    rep.setRowSource(numbers(4));
    const auto rp = collect(rep);
    // A group header does not stay alone at the bottom of a page.
    QCOMPARE(int(rp.size()), 2);
    QCOMPARE(rp[0].texts(), QStringList({"A", "1", "2"}));
    QCOMPARE(rp[1].texts(), QStringList({"B", "3", "4"}));
}

void TestBandedReport::hookHidesAndSetsTexts()
{
    BandedReport r("Hook");
    Band& d = r.detail(14);
    d.label("par", {0, 0, 200, 14}, {});
    d.label("fixo", {210, 0, 200, 14}, "fixo");
    // Odd rows hide the whole band. The even rows still show their real record numbers, 2, 4 and
    // 6, and "fixo" is hidden on row 4 only.
    d.setBeforePrint([](Band& b, PrintContext& ctx) {
        const int n = ctx.value("N").toInt();
        if (n % 2 == 1) {
            ctx.hideBand();
            return;
        }
        b.setText("par", QStringLiteral("par %1 registro %2").arg(n).arg(ctx.recordNumber()));
        b.setVisible("fixo", n != 4);
    });
    r.setRowSource(numbers(6));
    QCOMPARE(collect(r)[0].texts(),
             QStringList({"par 2 registro 2", "fixo", "par 4 registro 4", "par 6 registro 6", "fixo"}));
    // Naming an element the band does not have throws.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, d.setText("inexistente", "x"));
}

void TestBandedReport::wrappedTextGrowsBand()
{
    const QFont font = sansFont(7);
    const QString words = QStringLiteral("advertido por escrito depois de chegar atrasado à garagem três vezes ");
    // The band is 33 high: the title fills 0–14, the description 14–28, and "abaixo" sits at 33
    // with no height. The frame covers the whole band and stretches with it.
    auto build = [&](const QString& text) {
        auto r = std::make_unique<BandedReport>("Ocorrências");
        Band& d = r->detail(33);
        d.label("titulo", {0, 0, 300, 14}, "DETALHES DA OCORRÊNCIA");
        d.label("desc", {0, 14, 300, 14}, text).setFont(font).setAutoStretch();
        d.label("abaixo", {0, 19 + 14, 300, 0}, "abaixo");   // below the description
        d.frame("moldura", {0, 0, 310, 33}).setStretchWithBand();
        r->summary(14).label("fim", {0, 0, 200, 14}, "fim");
        return r;
    };
    const auto one = collect(*build("curta"));
    const QString longText = words.repeated(6).trimmed();
    const QStringList lines = TextMetrics::wrap(font, longText, 300);
    QVERIFY(lines.size() >= 4);
    const auto many = collect(*build(longText));

    // The description (14 units high) takes as many lines as the text needs.
    const double growth = lines.size() * TextMetrics::lineHeight(font) - 14;
    QCOMPARE(positionOf(many[0], "abaixo")->y(), positionOf(one[0], "abaixo")->y() + growth);
    QCOMPARE(positionOf(many[0], "fim")->y(), positionOf(one[0], "fim")->y() + growth);
    // The wrapped lines keep every word, in order, within the width.
    QStringList printed;
    for (const TextAt& t : textsOf(many[0]))
        if (t.text != "DETALHES DA OCORRÊNCIA" && t.text != "abaixo" && t.text != "fim") {
            printed << t.text;
            QVERIFY(TextMetrics::width(font, t.text) <= 300);
        }
    QCOMPARE(printed, lines);
    // Joining the lines with single spaces gives back the original text, so wrapping breaks only
    // at spaces and loses no word.
    QCOMPARE(printed.join(' '), longText);
    // The frame grew with the band.
    for (const Page::Op& op : many[0].ops())
        if (op.kind == Page::Op::Rect)
            QCOMPARE(op.rect.height(), 33 + growth);
}

void TestBandedReport::compositeDocument()
{
    const Session s = sampleSession();
    CompositeReport doc("Histórico do Funcionário");
    // The first two reports are handed over to the document. The small list is added by reference
    // and stays owned here.
    doc.add(test::candidateList(s, QDate(2025, 3, 14), 80));
    doc.add(test::recordCard(s, QDate(2025, 3, 14), "Observação final."));
    auto small = numberList(3);
    doc.add(*small);
    const QString pdf = dir_.filePath("composto.pdf");
    QString error;
    QVERIFY2(ReportRunner::writePdf(doc, pdf, &error), qPrintable(error));
    const auto sizes = pdfPageSizes(pdf);
    // The pages are two for 80 candidates, one for the card and one for the number list.
    QCOMPARE(sizes.size(), 4);   // 80 candidates take two pages
    QVERIFY(sizes[0].width() < sizes[0].height());
    QVERIFY(sizes[1].width() < sizes[1].height());
    QVERIFY(sizes[2].width() > sizes[2].height());   // the card is landscape
    QVERIFY(sizes[3].width() < sizes[3].height());
    QVERIFY(pdfText(pdf, 2).contains("Fim de Relatório"));
    // Page numbers run through the document.
    QVERIFY(pdfText(pdf, 3).contains(QRegularExpression("Página:\\s+3\\b")));
    QVERIFY(pdfText(pdf, 3).contains("Observação final."));
    QVERIFY(!pdfText(pdf, 3).contains("rodapé"));   // the next report's footer stays off the card
    // The number list's own page header shows 4, so the page count carries on across the reports.
    QVERIFY(pdfText(pdf, 4).contains("Pag 4"));
    QVERIFY(pdfText(pdf, 4).contains("linha 3"));
}

void TestBandedReport::compositeContinuous()
{
    auto section = [](const QString& title, int rows) {
        auto r = std::make_unique<BandedReport>(title);
        r->titleBand(20).label("t", {0, 0, 300, 16}, title);
        r->detail(14).field("d", {0, 0, 300, 14}, "TEXTO");
        r->setRowSource(numbers(rows));
        return r;
    };
    CompositeReport separate("Separado");
    separate.add(section("CURSOS", 2));
    separate.add(section("AVARIAS", 2));
    // Without continuous mode, each report starts its own page.
    QCOMPARE(int(collect(separate).size()), 2);

    CompositeReport joined("Junto");
    joined.setContinuous(true);
    joined.add(section("CURSOS", 2));
    joined.add(section("AVARIAS", 2));
    const auto pages = collect(joined);
    QCOMPARE(int(pages.size()), 1);
    QCOMPARE(pages[0].texts(), QStringList({"CURSOS", "linha 1", "linha 2", "AVARIAS", "linha 1", "linha 2"}));
    // CURSOS's title band (20) and two rows (28) take 48 units, so AVARIAS follows below them on
    // the same page.
    QVERIFY(positionOf(pages[0], "AVARIAS")->y() > positionOf(pages[0], "CURSOS")->y() + 40);
}

void TestBandedReport::detailOnceWithoutRows()
{
    BandedReport r("Resumo");
    // With no row source at all, the detail band prints once.
    r.detail(20).label("x", {0, 0, 100, 14}, "única");
    r.summary(14).label("s", {0, 0, 100, 14}, "fim");
    QCOMPARE(collect(r)[0].texts(), QStringList({"única", "fim"}));

    // An empty row source prints the headers and the summary only.
    BandedReport empty("Vazio");
    StandardPageHeader(sampleSession(), QDate(2025, 1, 2), "Vazio").addTo(empty);
    empty.detail(14).field("d", {0, 0, 100, 14}, "N");
    empty.summary(14).label("s", {0, 0, 100, 14}, "Fim de Relatório");
    // An empty source still produces a page, with the header title and the summary last.
    empty.setRowSource(numbers(0));
    const auto pages = collect(empty);
    QCOMPARE(int(pages.size()), 1);
    QVERIFY(pages[0].texts().contains("Vazio"));
    QCOMPARE(pages[0].texts().last(), QStringLiteral("Fim de Relatório"));
}

void TestBandedReport::sqlRowSourceStreamsAnyCase()
{
    auto db = QSqlDatabase::addDatabase("QSQLITE", "report_rows");
    db.setDatabaseName(":memory:");
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec("create table folcandi (c_num integer, c_nom char(20), c_car2 date)"));
        // The columns are lower case while the fields ask in upper case. 'ANA   ' is stored with
        // trailing spaces, yet the expected text is "ANA".
        QVERIFY(q.exec("insert into folcandi values (1, 'ANA   ', null), (2, 'BRUNO', null)"));
        QSqlQuery sel(db);
        // The query is forward-only and is moved into the source, which reads its rows as the
        // report prints them.
        sel.setForwardOnly(true);
        QVERIFY(sel.exec("select c_num, c_nom from folcandi order by c_num"));
        BandedReport r("SQL");
        r.detail(14).field("n", {0, 0, 100, 14}, "C_NUM");
        r.detail().field("nome", {100, 0, 100, 14}, "C_NOM", Qt::AlignRight);
        r.setRowSource(std::make_unique<SqlRowSource>(std::move(sel)));
        const auto pages = collect(r);
        QCOMPARE(pages[0].texts(), QStringList({"1", "ANA", "2", "BRUNO"}));
    }
    // The connection is closed and the handle cleared before removeDatabase, because Qt expects no
    // QSqlDatabase to still refer to a connection when it is removed.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("report_rows");
}

void TestBandedReport::failuresAreReported()
{
    // A hook that fails (a database error while a row prints) stops the
    // output with its text.
    BandedReport r("Falha");
    // The hook throws while printing row 3.
    r.detail(14).setBeforePrint([](Band&, PrintContext& ctx) {
        if (ctx.value("N").toInt() == 3)
            throw std::runtime_error("conexão perdida");
    });
    r.setRowSource(numbers(5));
    // A good file of that name stays byte for byte, and nothing else is
    // left in the folder.
    QTemporaryDir own;
    const QString path = own.filePath("falha.pdf");
    QString error;
    // A valid PDF is written first at the same path. The failed write below must leave those bytes
    // as they were, and no other file, hidden ones included, may remain in the folder.
    QVERIFY2(ReportRunner::writePdf(*numberList(40), path, &error), qPrintable(error));
    QFile good(path);
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    good.close();
    QVERIFY(before.startsWith("%PDF"));
    QVERIFY(!ReportRunner::writePdf(r, path, &error));
    // The reported error is the exception's own message.
    QCOMPARE(error, QStringLiteral("conexão perdida"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QCOMPARE(good.readAll(), before);
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"falha.pdf"});

    // A field the rows do not have.
    BandedReport wrong("Campo");
    wrong.detail(14).field("x", {0, 0, 100, 14}, "NAO_EXISTE");
    wrong.setRowSource(numbers(1));
    // A field missing from the row source fails the write, and the error names that field.
    QVERIFY(!ReportRunner::writePdf(wrong, dir_.filePath("campo.pdf"), &error));
    QVERIFY(error.contains("NAO_EXISTE"));

    // A file that cannot be written.
    auto ok = numberList(1);
    // Because the folders in the path do not exist, the file cannot be created.
    QVERIFY(!ReportRunner::writePdf(*ok, dir_.filePath("nao/existe/x.pdf"), &error));
    QVERIFY2(error.startsWith("Não foi possível criar o arquivo"), qPrintable(error));
}

QTEST_MAIN(TestBandedReport)
#include "test_banded_report.moc"
