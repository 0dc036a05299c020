// The shared pieces of the tabular reports: the date format, column table,
// fixed-width lines and the listing cut.
#include "core/money.h"
#include "report/banded_report.h"
#include "report/composite_report.h"
#include "report/report_runner.h"
#include "report/column_table.h"
#include "report/fixed_line.h"
#include "report/formatters.h"
#include "report/list_row_source.h"
#include "report/listing_writer.h"
#include "report/page_collector.h"
#include "report/report_units.h"
#include "report/text_metrics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;
using namespace rh::report;

namespace {

// Renders the document into a local PageCollector and moves its pages out before the collector
// goes away.
std::vector<Page> collect(ReportDocument& doc)
{
    PageCollector c;
    doc.render(c);
    return std::move(c.pages);
}

// Texts printed on a page with their left edge, in drawing order.
QList<QPair<QString, double>> textsOf(const Page& page)
{
    QList<QPair<QString, double>> out;
    // Only text operations count; frames and other drawing are skipped, so indexes refer to texts
    // alone.
    for (const Page::Op& op : page.ops())
        if (op.kind == Page::Op::Text)
            out << qMakePair(op.text, op.rect.left());
    return out;
}

}  // namespace

// Each slot builds its small reports or files itself, and no state is kept between slots.
class TestReportPieces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatters_data();
    void formatters();
    void columnsPlaceTitlesAndValues();
    void widerValuesShowTheyGoOn();
    void elideCutsAtTheMeasuredWidth_data();
    void elideCutsAtTheMeasuredWidth();
    void fixedLine_data();
    void fixedLine();
    void listingCutsLongLines();
    void tallBandSplitsAcrossPages();
    void progressCountsAndCancels();
};

void TestReportPieces::formatters_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("data") << QVariant(QDate(2024, 3, 5)) << "05/03/2024";
    // An ISO date string, as a database returns it, is converted to day/month/year.
    QTest::newRow("data iso do sqlite") << QVariant(QStringLiteral("2024-03-05")) << "05/03/2024";
    // A date-time keeps only its date part.
    QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(13, 0))) << "05/03/2024";
    QTest::newRow("data vazia") << QVariant(QString()) << "";
    QTest::newRow("data brasileira") << QVariant(QStringLiteral("05/03/2024")) << "05/03/2024";
    // Text that is not a date is only trimmed of blanks.
    QTest::newRow("texto que não é data") << QVariant(QStringLiteral(" A DEFINIR ")) << "A DEFINIR";
    // A null QDate gives empty text, like an empty string.
    QTest::newRow("data nula") << QVariant(QMetaType(QMetaType::QDate)) << "";
}

void TestReportPieces::formatters()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(formatDate(value), expected);
}

void TestReportPieces::columnsPlaceTitlesAndValues()
{
    ColumnTable cols;
    // Each add() places a column by left edge and width; a column can take a formatter, and
    // addComputed() takes its value from the whole print context.
    cols.add(QStringLiteral("NOME"), QStringLiteral("FP_NOM"), 0, 200)
        .add(QStringLiteral("SALÁRIO"), QStringLiteral("FP_SAL"), 300, 80, Qt::AlignRight,
             [](const QVariant& v) { return Money::fromVariant(v).format(); })
        .add(QStringLiteral("ADMISSÃO"), QStringLiteral("FP_ADM"), 400, 60, Qt::AlignLeft, formatDate)
        .addComputed(QStringLiteral("situacao"), QStringLiteral("SITUAÇÃO"), 480, 80,
                     [](const PrintContext& c) { return c.value("FP_SIT").toInt() == 0 ? "ATIVO" : "DEMITIDO"; });
    // The rightmost column starts at 480 with width 80, so its right edge is 560.
    QCOMPARE(cols.right(), 560.0);
    // The lookup ignores case: "fp_sal" finds the column added as FP_SAL.
    QCOMPARE(cols.column(QStringLiteral("fp_sal")).title, QStringLiteral("SALÁRIO"));
    // An unknown field throws instead of returning an empty column.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cols.column(QStringLiteral("fp_xxx")));

    BandedReport r(QStringLiteral("Colunas"));
    cols.placeTitles(r.columnHeader(16), 2, 12, sansFont(7, true));
    cols.placeFields(r.detail(12), 0, 12, sansFont(7));
    r.setRowSource(std::make_unique<ListRowSource>(
        QStringList{"FP_NOM", "FP_SAL", "FP_ADM", "FP_SIT"},
        QList<QVariantList>{{"ANA", QStringLiteral("1500.5"), QDate(2020, 1, 2), 0},
                            {"BRUNO", QStringLiteral("12345.678"), QVariant(), 1}}));
    // Title items are named "t_" plus the field in lower case, and value items are named after the
    // lower-case field.
    QCOMPARE(r.item(QStringLiteral("t_fp_sal")).text(), QStringLiteral("SALÁRIO"));
    QVERIFY(r.item(QStringLiteral("fp_sal")).alignment() & Qt::AlignRight);

    const auto pages = collect(r);
    QCOMPARE(pages.size(), size_t(1));
    const auto texts = textsOf(pages.front());
    QStringList words;
    for (const auto& t : texts)
        words << t.first;
    // Money is rounded to two places ("12345.678" gives "12,345.68"). FP_SIT 0 gives ATIVO and 1
    // gives DEMITIDO. BRUNO's empty date draws no text, so his row has three words.
    QCOMPARE(words, QStringList({"NOME", "SALÁRIO", "ADMISSÃO", "SITUAÇÃO",
                                 "ANA", "1,500.50", "02/01/2020", "ATIVO",
                                 "BRUNO", "12,345.68", "DEMITIDO"}));
    // Title and value of a column start at the same left edge.
    QCOMPARE(texts.at(2).second, texts.at(6).second);
    // Same for the first column: NOME at index 0 and ANA at index 4.
    QCOMPARE(texts.at(0).second, texts.at(4).second);
}

// A value wider than its column is never cut without a sign: "…" ends it,
// or its letters shrink, or it wraps and its line grows; titles shrink.
void TestReportPieces::widerValuesShowTheyGoOn()
{
    const QString longText = QStringLiteral("RESCISÃO POR ACORDO ENTRE EMPREGADO E EMPREGADOR");
    ColumnTable cols;
    // Each overflow() call applies to the column just added. A keeps the default, B shrinks, C
    // wraps, and D is wide enough for its value.
    cols.add(QStringLiteral("FUNCIONÁRIO"), QStringLiteral("A"), 0, 55)
        .add(QStringLiteral("ENCURTA"), QStringLiteral("B"), 60, 85).overflow(ReportItem::Overflow::Shrink)
        .add(QStringLiteral("QUEBRA"), QStringLiteral("C"), 150, 90).overflow(ReportItem::Overflow::Wrap)
        .add(QStringLiteral("CABE"), QStringLiteral("D"), 250, 200);
    BandedReport r(QStringLiteral("Colunas"));
    cols.placeTitles(r.columnHeader(16), 2, 12, sansFont(7, true));
    cols.placeFields(r.detail(12), 0, 12, sansFont(7));
    r.setRowSource(std::make_unique<ListRowSource>(
        QStringList{"A", "B", "C", "D"},
        QList<QVariantList>{{longText, QStringLiteral("GERENTE DE OPERAÇÕES"), longText, QStringLiteral("CURTO")}}));
    const auto pages = collect(r);
    const QFont row = sansFont(7), title = sansFont(7, true);
    QStringList texts;
    for (const Page::Op& op : pages.front().ops())
        if (op.kind == Page::Op::Text)
            texts << op.text;
    const QChar dots(0x2026);
    // The title "FUNCIONÁRIO" is whole, in smaller letters.
    QVERIFY2(texts.contains(QStringLiteral("FUNCIONÁRIO")), qPrintable(texts.join(u'|')));
    // Ellipsis: a beginning of the value, then "…", inside the column.
    const QString a = texts.at(4);
    // chopped(1).trimmed() drops the "…" and any blank left before it, so the rest must be a start
    // of the full value.
    QVERIFY2(a.endsWith(dots) && longText.startsWith(a.chopped(1).trimmed()), qPrintable(a));
    // The 0.01 allows for floating-point rounding in the measured width.
    QVERIFY(TextMetrics::width(row, a) <= 55 + 0.01);
    // Shrink: the whole value.
    QCOMPARE(texts.at(5), QStringLiteral("GERENTE DE OPERAÇÕES"));
    // Wrap: the whole value over several lines, at blanks.
    const QStringList wrapped = texts.mid(6, texts.size() - 7);
    QVERIFY(wrapped.size() > 1);
    QCOMPARE(wrapped.join(u' '), longText);
    QCOMPARE(texts.last(), QStringLiteral("CURTO"));
    // Nothing of a fitting value changes.
    QCOMPARE(TextMetrics::elide(row, QStringLiteral("CURTO"), 200), QStringLiteral("CURTO"));
    // With the last argument true, "…" is added even though the text fits.
    QCOMPARE(TextMetrics::elide(row, QStringLiteral("CURTO"), 200, true), QStringLiteral("CURTO") + dots);
    // Shrinking "FUNCIONÁRIO" into 55 points gives a smaller point size than the bold title font,
    // bounded below by kMinShrink.
    QVERIFY(TextMetrics::shrink(title, QStringLiteral("FUNCIONÁRIO"), 55, ReportItem::kMinShrink).pointSizeF()
            < title.pointSizeF());
}

// Elision decides by the text's measured width, whatever shortcut it
// takes: a text is kept whole at its own width and cut a little below it,
// wide letters, kerned pairs, accents and repeated or cached texts alike.
void TestReportPieces::elideCutsAtTheMeasuredWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("wide letters") << QStringLiteral("WWWWWWWWWWMMMMMMMMMM") << false;
    QTest::newRow("kerned pairs") << QStringLiteral("AVAVAVAV WAWAWA TYTYTY LTLT") << true;
    QTest::newRow("accents") << QStringLiteral("JOÃO GONÇALVES ÂNGELA MÜLLER") << false;
    QTest::newRow("digits") << QStringLiteral("000123 12.345,67 30/06/2025") << true;
    QTest::newRow("beyond Latin-1") << QStringLiteral("ŁÓDŹ ŒUVRE €") << false;
}

void TestReportPieces::elideCutsAtTheMeasuredWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    const QFont f = sansFont(7, bold);
    const QChar dots(0x2026);
    const double w = TextMetrics::width(f, text);
    // The first pass measures the text; the second must give the same results from what was
    // measured before.
    for (int pass = 0; pass < 2; ++pass) {   // the second pass finds the width measured
        // 0.001 above the measured width must keep the text whole.
        QCOMPARE(TextMetrics::elide(f, text, w + 0.001), text);
        // Half a point below the measured width must cut and end the text with "…".
        const QString cut = TextMetrics::elide(f, text, w - 0.5);
        QVERIFY2(cut.endsWith(dots) && cut.size() <= text.size(), qPrintable(cut));
        QVERIFY(TextMetrics::width(f, cut) <= w - 0.5 + 0.001);
    }
}

void TestReportPieces::fixedLine_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const FixedLine& l, const QString& expected) {
        QTest::newRow(name) << l.str() << expected;
    };
    // text() trims " ANA " to "ANA" and then pads it with blanks to width 6.
    row("texto completado", FixedLine().text(QStringLiteral(" ANA "), 6).add("|"), QStringLiteral("ANA   |"));
    // text() never cuts: 7 letters in width 4 stay whole.
    row("texto longo não é cortado", FixedLine().text(QStringLiteral("ABCDEFG"), 4).add("|"),
        QStringLiteral("ABCDEFG|"));
    // fit() both cuts and pads: "ABCDEFG" becomes "ABCD" here, and "AB" becomes "AB  " in the next
    // row.
    row("fit corta", FixedLine().fit(QStringLiteral("ABCDEFG"), 4).add("|"), QStringLiteral("ABCD|"));
    row("fit completa", FixedLine().fit(QStringLiteral("AB"), 4).add("|"), QStringLiteral("AB  |"));
    row("à direita", FixedLine().right(QStringLiteral("12"), 5), QStringLiteral("   12"));
    row("código", FixedLine().code(QStringLiteral("5"), 3), QStringLiteral("005"));
    // digits() zero-pads 1817 to "001817", and keeps only the last 4 digits of 1234567, giving
    // "4567".
    row("dígitos", FixedLine().digits(1817, 6).digits(1234567, 4), QStringLiteral("0018174567"));
    // The minus sign counts in the width: -42 in 5 gives "-0042".
    row("dígitos negativos", FixedLine().digits(-42, 5), QStringLiteral("-0042"));
    row("inteiro", FixedLine().integer(1234, 7), QStringLiteral("  1,234"));
    row("inteiro negativo", FixedLine().integer(-1234567, 11), QStringLiteral(" -1,234,567"));
    // 0 in width 2 gives " 0", and 1000 needs 5 characters ("1,000") in width 3, so it overflows
    // rather than being cut.
    row("inteiro zero e largo demais", FixedLine().integer(0, 2).integer(1000, 3), QStringLiteral(" 01,000"));
    // 999.995 rounds up to "1,000.00", which is right-aligned in 9.
    row("dinheiro arredondado", FixedLine().money(Money::fromString(QStringLiteral("999.995")), 9),
        QStringLiteral(" 1,000.00"));
    row("dinheiro", FixedLine().money(Money::fromString(QStringLiteral("-1234.5")), 12),
        QStringLiteral("   -1,234.50"));
    row("data", FixedLine().date(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // An invalid date gives 10 blanks, the width of a full date, so the later columns stay
    // aligned.
    row("data vazia", FixedLine().date(QDate()).add("|"), QStringLiteral("          |"));
    row("data curta", FixedLine().date(QDate(2024, 3, 5), QStringLiteral("dd/MM")).add(" "),
        QStringLiteral("05/03 "));
    // padTo() only ever pads: "AB" becomes "AB   ", and after "|" the line already has 6
    // characters, so padTo(3) changes nothing.
    row("coluna", FixedLine().add("AB").padTo(5).add("|").padTo(3), QStringLiteral("AB   |"));
}

void TestReportPieces::fixedLine()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void TestReportPieces::listingCutsLongLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RH_T.001"));
    ListingWriter w(path, 60);
    w.setLineWidth(FixedLine::kListingWidth);
    // The 140-character header is wider than the line width, to show that headers are not cut.
    w.setHeader([](int) { return QStringList{QString(140, u'H')}; });
    QVERIFY(w.open(nullptr));
    FixedLine line;
    line.fit(QStringLiteral("NOME"), 130).add(QStringLiteral("ÇÃOXYZ"));
    // fit() makes "NOME" 130 characters, and the 6 added letters bring the line to 136.
    QCOMPARE(line.size(), 136);
    // line() keeps only the first 132 characters of the built line.
    QCOMPARE(line.line(), QString(line.str().left(132)));
    w.record(line);
    w.record(QString(131, u'x'));
    QVERIFY(w.close(QString(131, u'-'), nullptr));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Lines end in "\r\n", so splitting on '\n' leaves a "\r" at the end of each line.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.at(1), QByteArray(140, 'H') + "\r");                  // the header is not cut
    QCOMPARE(lines.at(2), QByteArray("NOME") + QByteArray(126, ' ') + "\xC7\xC3\r");   // cut at 132
    // 131 characters are under the cut, so this line is written whole.
    QCOMPARE(lines.at(3), QByteArray(131, 'x') + "\r");
}

void TestReportPieces::tallBandSplitsAcrossPages()
{
    // One record whose remark wraps into far more lines than a page holds,
    // framed, between a header and a footer on every page.
    QStringList words;
    // Zero-padded words "L001" to "L250", all different, so their order can be checked after the
    // band is split.
    for (int i = 1; i <= 250; ++i)
        words << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
    BandedReport r(QStringLiteral("Alta"));
    r.pageHeader(20).expression("pg", {0, 0, 200, 12},
                                [](const PrintContext& c) { return QStringLiteral("Pag %1").arg(c.pageNumber()); });
    r.pageFooter(20).label("rodape", {0, 4, 200, 12}, QStringLiteral("rodapé"));
    Band& d = r.detail(40);
    d.label("antes", {0, 0, 100, 12}, QStringLiteral("início"));
    // Word wrap with auto stretch makes this label, and so the band, far taller than the 40 points
    // it was given.
    d.label("obs", {0, 14, 40, 12}, words.join(u' ')).setWordWrap().setAutoStretch();
    // The frame grows with the band, which is why its pieces are counted on every page below.
    d.frame("caixa", {0, 0, 300, 40}).setStretchWithBand();
    d.label("depois", {0, 28, 100, 12}, QStringLiteral("fim da ficha"));
    r.summary(14).label("fim", {0, 0, 200, 12}, QStringLiteral("Fim de Relatório"));

    const auto pages = collect(r);
    // 250 wrapped words need at least three pages.
    QVERIFY(pages.size() >= 3);
    const double pageH = a4Size(QPageLayout::Portrait).height();
    QStringList body;
    for (const Page& p : pages) {
        const QStringList texts = p.texts();
        // The page header's expression is drawn first on each page and carries that page's own
        // number.
        QCOMPARE(texts.first(), QStringLiteral("Pag %1").arg(p.number()));
        QCOMPARE(texts.last(), QStringLiteral("rodapé"));
        body << texts.mid(1, texts.size() - 2);
        for (const Page::Op& op : p.ops()) {
            // Nothing of the band runs into the footer or off the page.
            if (op.kind == Page::Op::Text && op.text != u"rodapé")
                QVERIFY2(op.rect.top() < pageH - kMarginBottom - 20, qPrintable(op.text));
            if (op.kind == Page::Op::Rect)
                QVERIFY(op.rect.bottom() <= pageH - kMarginBottom - 20 + 0.01);
        }
    }
    // Every line once, in order, the band's last item after them.
    QCOMPARE(body, (QStringList{"início"} + words + QStringList{"fim da ficha", "Fim de Relatório"}));
    // The frame goes on over each page the band covers, open at the cuts.
    for (const Page& p : pages) {
        int frames = 0;
        for (const Page::Op& op : p.ops())
            if (op.kind == Page::Op::Rect)
                ++frames;
        const QStringList texts = p.texts();
        const bool bandHere = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith(u'L') || t == u"início" || t == u"fim da ficha";
        });
        // A page the band reaches has exactly one frame piece; a page with only the summary has
        // none.
        QCOMPARE(frames, bandHere ? 1 : 0);
    }
}

void TestReportPieces::progressCountsAndCancels()
{
    // Builds a fresh report each time, because its row source is used up by one run.
    auto numbers = [] {
        auto r = std::make_unique<BandedReport>(QStringLiteral("Números"));
        r->detail(14).field("n", {0, 0, 100, 14}, "N");
        // Gives rows 1 to 300, then returns false to end the rows.
        r->setRowSource(std::make_unique<ListRowSource>(QStringList{"N"}, [n = 0](QVariantList& row) mutable {
            if (++n > 300)
                return false;
            row = {n};
            return true;
        }));
        return r;
    };
    QTemporaryDir dir;
    QList<int> seen;
    auto r = numbers();
    QString error;
    QVERIFY2(ReportRunner::writePdf(*r, dir.filePath("todo.pdf"), &error, [&](int page) { seen << page; return true; }),
             qPrintable(error));
    // 300 rows of 14 points each need at least four pages, each one reported once.
    QVERIFY(seen.size() >= 4);
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), i + 1);

    // Cancelled at the second page: false, no message, no file left.
    seen.clear();
    r = numbers();
    // Set to a non-empty value first, to prove that cancelling clears it.
    error = QStringLiteral("?");
    const QString cancelled = dir.filePath("cancelado.pdf");
    // The callback returns false at page 2, so the writing stops after reporting pages 1 and 2.
    QVERIFY(!ReportRunner::writePdf(*r, cancelled, &error, [&](int page) { seen << page; return page < 2; }));
    QVERIFY(error.isEmpty());
    QCOMPARE(seen, QList<int>({1, 2}));
    QVERIFY(!QFile::exists(cancelled));

    // Cancelled over an earlier file: that file stays as it was.
    QVERIFY(QFile::copy(dir.filePath("todo.pdf"), cancelled));
    r = numbers();
    QVERIFY(!ReportRunner::writePdf(*r, cancelled, &error, [&](int page) { return page < 2; }));
    QFile before(dir.filePath("todo.pdf")), after(cancelled);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before.readAll());
    // Hidden entries are listed too, so no leftover file of the cancelled write is left in the
    // directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"cancelado.pdf", "todo.pdf"}));
}

QTEST_MAIN(TestReportPieces)
#include "test_report_pieces.moc"
