// Texts placed by pairs of characters: the glyphs, positions and widths
// must be exactly those of shaping the whole text, and a page drawn that
// way must show the very glyphs, in the same places, that drawing its
// texts shows.
#include "report/font_table.h"
#include "report/page.h"
#include "report/pair_shaper.h"
#include "report/report_units.h"
#include "report/text_drawer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

using namespace rh::report;

namespace {

// Capitals and small letters that kern (AV, LT, Te, Yo…), accents, digits
// and the punctuation of dates and sums.
const QString kAlphabet = QStringLiteral("AVWYTLFPKRJOÇÃÕÉÂÚavwyteoçãõéâú0123456789 .,/-:()'\"ªº°ffilÿ×÷");

QStringList sampleTexts()
{
    QStringList texts{QStringLiteral("AVATAR"), QStringLiteral("VIAÇÃO TALMERO LTDA"), QStringLiteral("Tô Yoga"),
                      QStringLiteral("1111/11/11"), QStringLiteral("R$ 1.234,50"), QStringLiteral("office fluffy"),
                      QStringLiteral("  two blanks  "), QStringLiteral("W"), QStringLiteral("L'Wy\"A\"")};
    QRandomGenerator random(20261215);
    for (int i = 0; i < 300; ++i) {
        QString s;
        const int length = 1 + int(random.bounded(24));
        for (int k = 0; k < length; ++k)
            s += kAlphabet.at(qsizetype(random.bounded(quint32(kAlphabet.size()))));
        texts << s;
    }
    return texts;
}

// The text shaped whole on one line: glyphs and positions from the start
// of its baseline.
bool shapeWhole(const QString& text, const QFont& font, const QPaintDevice* device, QList<quint32>* glyphs,
                QList<QPointF>* positions)
{
    QTextLayout layout(text, font, device);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return false;
    *glyphs = runs.front().glyphIndexes();
    *positions = runs.front().positions();
    for (QPointF& p : *positions)
        p.ry() -= line.ascent();
    return true;
}

QByteArray pdfOf(const Page& page, TextDrawer* drawer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        p.scale(writer.logicalDpiX() / kUnitsPerInch, writer.logicalDpiY() / kUnitsPerInch);
        page.paint(p, drawer);
    }
    return bytes;
}

// One glyph a PDF shows: its font, glyph, fill colour and matrix, and
// where it stands in text space.
struct Shown {
    QString what;
    double x = 0;
    double y = 0;
};

// Every glyph the page streams show, in order: the text operators Qt
// writes (BT, Tf, Tm, Td, Tj, ET) followed through, positions summed.
QList<Shown> glyphsShown(const QByteArray& pdf)
{
    QList<Shown> out;
    static const QRegularExpression start(QStringLiteral("(?<!end)stream\\r?\\n"));
    const QString text = QString::fromLatin1(pdf);
    auto m = start.globalMatch(text);
    while (m.hasNext()) {
        const auto match = m.next();
        const qsizetype from = match.capturedEnd();
        const qsizetype to = text.indexOf(QStringLiteral("endstream"), from);
        QByteArray packed = pdf.mid(from, to - from);
        if (!packed.startsWith('\x78'))
            continue;   // not compressed: no page
        packed.prepend(QByteArray::fromHex("00100000"));   // a size to start from
        const QByteArray content = qUncompress(packed);
        QString font, colour, matrix;
        QStringList operands;
        double x = 0, y = 0;
        for (const QByteArray& token : content.simplified().split(' ')) {
            const QString t = QString::fromLatin1(token);
            if (t == QLatin1String("BT") || t == QLatin1String("Tm")) {
                x = y = 0;
            } else if (t == QLatin1String("Tf")) {
                font = operands.join(QLatin1Char(' '));
            } else if (t == QLatin1String("scn")) {
                colour = operands.join(QLatin1Char(' '));
            } else if (t == QLatin1String("cm")) {
                matrix = operands.join(QLatin1Char(' '));
            } else if (t == QLatin1String("Td") && operands.size() >= 2) {
                x += operands.at(operands.size() - 2).toDouble();
                y += operands.last().toDouble();
            } else if (t == QLatin1String("Tj") && !operands.isEmpty()) {
                out.append({font + QLatin1Char(' ') + operands.last() + QLatin1Char(' ') + colour + QLatin1Char(' ')
                                + matrix,
                            x, y});
            }
            if (t.isEmpty() || !(t.front().isLetter() || t.front() == QLatin1Char('\'')))
                operands << t;
            else
                operands.clear();
        }
    }
    return out;
}

}  // namespace

class TestPdfGlyphs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesAsShaping_data();
    void placesAsShaping();
    void otherTextsAreShapedWhole();
    void pageDrawnByGlyphsIsTheSamePdf();
};

void TestPdfGlyphs::placesAsShaping_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("onPdf");   // else on a 96-dpi screen
    QTest::newRow("sans 7 pdf") << sansFont(7) << true;
    QTest::newRow("sans bold 9 pdf") << sansFont(9, true) << true;
    QTest::newRow("sans italic 8 pdf") << sansFont(8, false, true) << true;
    QTest::newRow("mono 10 pdf") << monoFont(10) << true;
    QTest::newRow("sans 112 screen") << sansFont(112) << false;
    QTest::newRow("sans bold 96 screen") << sansFont(96, true) << false;
}

void TestPdfGlyphs::placesAsShaping()
{
    QFETCH(QFont, font);
    QFETCH(bool, onPdf);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    const QPaintDevice* device = onPdf ? &writer : nullptr;
    PairShaper shaper(font, device);
    const QFontMetricsF metrics(font, device);
    int placed = 0;
    for (const QString& text : sampleTexts()) {
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        QList<quint32> wholeGlyphs;
        QList<QPointF> wholePositions;
        QVERIFY(shapeWhole(text, font, device, &wholeGlyphs, &wholePositions));
        if (!shaper.place(text, glyphs, positions))
            continue;   // shaped whole instead: always right
        ++placed;
        QCOMPARE(QList<quint32>(glyphs.begin(), glyphs.end()), wholeGlyphs);
        for (size_t i = 0; i < positions.size(); ++i) {
            // Exactly: a position a 64th of a pixel off moves the glyph.
            QVERIFY2(positions[i].x() == wholePositions[qsizetype(i)].x()
                         && positions[i].y() == wholePositions[qsizetype(i)].y(),
                     qPrintable(QStringLiteral("%1: glyph %2").arg(text).arg(i)));
        }
        double width = 0;
        QVERIFY(shaper.width(text, &width));
        QCOMPARE(width, metrics.horizontalAdvance(text));
    }
    // The report fonts draw Latin-1 themselves: nearly every text goes by
    // pairs (a ligature, where the font has one, goes whole).
    QVERIFY2(placed > 250, qPrintable(QString::number(placed)));
}

void TestPdfGlyphs::otherTextsAreShapedWhole()
{
    PairShaper shaper(sansFont(8), nullptr);
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    double width = 0;
    for (const QString& text : {QStringLiteral("Fim…"), QStringLiteral("a\tb"), QStringLiteral("Ωmega"),
                                QStringLiteral("soft\u00ADhyphen"), QString()}) {
        QVERIFY2(!shaper.place(text, glyphs, positions), qPrintable(text));
        QVERIFY2(!shaper.width(text, &width), qPrintable(text));
    }
    QVERIFY(shaper.place(QStringLiteral("Fim"), glyphs, positions));
    QCOMPARE(glyphs.size(), size_t(3));
}

void TestPdfGlyphs::pageDrawnByGlyphsIsTheSamePdf()
{
    auto fonts = std::make_shared<FontTable>();
    Page page(a4Size(QPageLayout::Portrait), QPageLayout::Portrait, fonts, 1);
    const QList<QPair<QFont, QStringList>> lines{
        {sansFont(7), {QStringLiteral("AVATAR LTDA"), QStringLiteral("01/02/2025"), QStringLiteral("1.234,50")}},
        {sansFont(9, true), {QStringLiteral("VIAÇÃO TALMERO"), QStringLiteral("Fim de Relatório…")}},
        {monoFont(8), {QStringLiteral("000123"), QStringLiteral("Ωmega")}},
        {sansFont(7), {QStringLiteral("Tô Yoga"), QStringLiteral("a\tb")}}};
    double y = 60;
    for (const auto& [font, texts] : lines) {
        double x = 40.3;
        for (const QString& text : texts) {
            Page::Op op;
            op.kind = Page::Op::Text;
            op.font = qint16(fonts->indexOf(font));
            op.rect = QRectF(x, y + 0.37, 0, 0);
            op.text = text;
            op.color = x > 100 ? 0xff000080 : 0xff000000;
            page.add(op);
            x += 123.41;
        }
        y += 14.2;
    }
    // The same glyphs in the same fonts, colours and places, in the same
    // order; only how they are grouped into text objects differs.
    TextDrawer drawer;
    const QList<Shown> byText = glyphsShown(pdfOf(page, nullptr));
    const QList<Shown> byGlyphs = glyphsShown(pdfOf(page, &drawer));
    QVERIFY2(byText.size() >= 79, qPrintable(QString::number(byText.size())));   // 80 characters, one a tab
    QCOMPARE(byGlyphs.size(), byText.size());
    for (qsizetype i = 0; i < byText.size(); ++i) {
        QCOMPARE(byGlyphs[i].what, byText[i].what);
        QVERIFY2(qAbs(byGlyphs[i].x - byText[i].x) < 1e-4 && qAbs(byGlyphs[i].y - byText[i].y) < 1e-4,
                 qPrintable(QStringLiteral("glyph %1: %2,%3 against %4,%5")
                                .arg(i)
                                .arg(byGlyphs[i].x)
                                .arg(byGlyphs[i].y)
                                .arg(byText[i].x)
                                .arg(byText[i].y)));
    }
}

QTEST_MAIN(TestPdfGlyphs)
#include "test_pdf_glyphs.moc"
