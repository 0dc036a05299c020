/*
 * Builds the fixed-width text lines of the employee listing and of its summary. Page headers take
 * their padding from the ruler length, while summary headers, separators and figure lines take
 * their column widths from a FieldWidths set. figureWidths widens the 5/12 layout until every row
 * and the total fit, and the caller passes that same set to summaryHeader, separator, summaryLine,
 * totalLine and the figures lines so that every column lines up. SummaryFigures accumulates
 * per-state counts and sums, and the local Figures view appends the totals as a fourth pair.
 */
#include "reports/configurable/listing_format.h"

#include "core/routines.h"

namespace rh::configurable {

// Only the three state pairs are added, because totals are never stored and are always recomputed
// from them.
SummaryFigures& SummaryFigures::operator+=(const SummaryFigures& o)
{
    for (int i = 0; i < 3; ++i) {
        count[i] += o.count[i];
        sum[i] += o.sum[i];
    }
    return *this;
}

namespace listing {

namespace {

QString blanks(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString pageNumber(int page)
{
    // Zero-padded to four digits, so page 7 prints as "0007".
    return QStringLiteral("%1").arg(page, 4, 10, QLatin1Char('0'));
}

using report::FieldWidths;

// The four counts and four sums of a row, in the order of the figure fields.
struct Figures {
    // Pair i uses widths w[2i] for the count and w[2i+1] for the sum; pair 3 holds the totals.
    int counts[4];
    Money sums[4];
    explicit Figures(const SummaryFigures& f)
        : counts{f.count[0], f.count[1], f.count[2], f.totalCount()}, sums{f.sum[0], f.sum[1], f.sum[2], f.totalSum()}
    {
    }
};

// Figures of a summary line: blanks for a count below 1 or a sum not above 0.
QString figures(const SummaryFigures& row, bool blankZeros, const FieldWidths& w)
{
    const Figures f(row);
    QString out;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const int cw = w[2 * i], sw = w[2 * i + 1];
        // With blankZeros, cw + 1 blanks stand in for the count and the space after it, so an
        // empty figure still leaves the bar where a printed one would.
        if (blankZeros && f.counts[i] < 1)
            out += blanks(cw + 1) + QStringLiteral("| ");
        else
            out += inteiro_alinhado(cw, f.counts[i]) + QStringLiteral(" | ");
        // The last sum closes with a bare "|" so the line ends on the frame rather than on a
        // trailing blank.
        if (blankZeros && f.sums[i] <= Money())
            out += blanks(sw + 1) + (last ? QStringLiteral("|") : QStringLiteral("| "));
        else
            out += valor_alinhado(sw, f.sums[i]) + (last ? QStringLiteral(" |") : QStringLiteral(" | "));
    }
    return out;
}

// A title of the layout's text widened by `growth` blanks, half on each side.
QString widened(const QString& title, int growth)
{
    // An odd growth puts the extra blank on the right: a growth of 5 gives 2 blanks before and 3
    // after.
    return blanks(growth / 2) + title + blanks(growth - growth / 2);
}

QString fixed(const QString& text, int width)
{
    // The text is trimmed, then cut or padded to exactly `width`: "  ABCDEFGH" at width 7 gives
    // "ABCDEFG".
    return text.trimmed().left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace

QStringList pageHeader(const QString& nomeEmpresa, const QDate& today, const QString& cabec, const QString& regua1,
                       int page)
{
    // The right-hand parts move with L. When L − 61, L − 51 or L − 70 is not positive, blanks()
    // adds nothing, and the rule is empty for L ≤ 1. For L = 80, the first line gets 19 blanks
    // before "   TALMERO SOFTWARE".
    const int L = int(regua1.size());
    return {QString(brancos_direita(nomeEmpresa, 40) + QLatin1Char(' ') + blanks(L - 61) +
                    QStringLiteral("   TALMERO SOFTWARE")),
            QString(QStringLiteral("FOLHA DE PAGAMENTO    ") + blanks(L - 51) + blanks(18) +
                    today.toString(QStringLiteral("dd/MM/yyyy"))),
            QString(brancos_direita(cabec, 60) + blanks(L - 70) + QStringLiteral(" Pag ") + pageNumber(page)),
            regua1,
            QString(L > 1 ? L - 1 : 0, QLatin1Char('-'))};
}

FieldWidths figureLayout()
{
    return FieldWidths({5, 12, 5, 12, 5, 12, 5, 12});
}

FieldWidths figureWidths(const QList<SummaryFigures>& rows, const SummaryFigures& total)
{
    FieldWidths w = figureLayout();
    // Each of the eight slots grows to its widest formatted figure. The total is fitted too, since
    // it usually holds the largest numbers.
    auto fit = [&w](const SummaryFigures& row) {
        const Figures f(row);
        for (int i = 0; i < 4; ++i) {
            w.fit(2 * i, formata_valor(f.counts[i], 0));
            w.fit(2 * i + 1, f.sums[i].format());
        }
    };
    for (const SummaryFigures& r : rows)
        fit(r);
    fit(total);
    return w;
}

QStringList summaryHeader(const QString& nomeEmpresa, const QDate& today, int page, int summaryKind,
                          const FieldWidths& w)
{
    // g is the sum of all widening, so the 122 inner dashes (124 characters with the bars) grow
    // with the figure columns.
    const int g = w.growth();
    const QString frame = QLatin1Char('|') + QString(122 + g, QLatin1Char('-')) + QLatin1Char('|');
    static const char16_t* const states[4] = {u"        ATIVO         ", u"      DESLIGADO       ",
                                              u"      AFASTADO        ", u"        TOTAL         "};
    QString titles = summaryKind == 2 ? QStringLiteral("| FUNCAO  DESCRICAO            |")
                                      : QStringLiteral("| C/C     DESCRICAO            |");
    QString rules = QStringLiteral("|------------------------------+");
    QString columns = QStringLiteral("|                              |");
    for (int i = 0; i < 4; ++i) {
        // Each state title is centred over its count and sum columns together. Its underline spans
        // both widths plus 5, the same span separator() draws as w + 2, "+", w + 2.
        const int cg = w.growth(2 * i), sg = w.growth(2 * i + 1);
        const QString end = i == 3 ? QStringLiteral("|") : QStringLiteral("+");
        titles += widened(QString::fromUtf16(states[i]), cg + sg) + QLatin1Char('|');
        rules += QString(w[2 * i] + w[2 * i + 1] + 5, QLatin1Char('-')) + end;
        columns += blanks(cg) + QStringLiteral("  QTD  |") + blanks(sg) + QStringLiteral("     VALOR    |");
    }
    // The company line is cut to the frame width, 124 + g, so that it cannot push past the right
    // bar.
    return {frame,
            QString(QStringLiteral("| ") + brancos_direita(nomeEmpresa, 40) + blanks(64 + g) +
                    QStringLiteral("TALMERO SOFTWARE |"))
                .left(124 + g),
            QString(QStringLiteral("| FOLHA DE PAGAMENTO").leftJustified(112 + g, QLatin1Char(' ')) +
                    today.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" |")),
            QString(QStringLiteral("| RESUMO DO CADASTRO DE FUNCIONARIOS").leftJustified(114 + g, QLatin1Char(' ')) +
                    QStringLiteral("Pag ") + pageNumber(page) + QStringLiteral(" |")),
            frame,
            titles,
            rules,
            columns,
            separator(w)};
}

QString separator(const FieldWidths& w)
{
    QString out = QStringLiteral("|------------------------------+");
    for (int i = 0; i < 4; ++i)
        out += QString(w[2 * i] + 2, QLatin1Char('-')) + QLatin1Char('+') + QString(w[2 * i + 1] + 2, QLatin1Char('-')) +
               (i == 3 ? QLatin1Char('|') : QLatin1Char('+'));
    return out;
}

QString rule(const QString& regua1)
{
    // Empty when the ruler has one character or none.
    const int n = int(regua1.size()) - 1;
    return n > 0 ? QString(n, QLatin1Char('-')) : QString();
}

QString summaryLine(int summaryKind, const QString& code, const QString& description, const SummaryFigures& f,
                    const FieldWidths& w)
{
    // Both heads are 33 characters wide: kind 2 pads its 3-character code with five extra blanks
    // to match the 7-character code. The bar therefore falls under the "+" of the header's first
    // column.
    const QString head = summaryKind == 2
                             ? QString(QStringLiteral("| ") + fixed(code, 3) + QLatin1Char(' ') + fixed(description, 20) +
                                       QStringLiteral("     | "))
                             : QString(QStringLiteral("| ") + fixed(code, 7) + QLatin1Char(' ') + fixed(description, 20) +
                                       QStringLiteral(" | "));
    return head + figures(f, true, w);
}

QString totalLine(const SummaryFigures& f, const FieldWidths& w)
{
    // "| TOTAL", 24 blanks and "| " give the same 33-character head, and zeros are printed here
    // rather than blanked.
    return QStringLiteral("| TOTAL") + blanks(24) + QStringLiteral("| ") + figures(f, false, w);
}

QString figuresLine(const QString& code, const QString& description, const SummaryFigures& row, const FieldWidths& w)
{
    QString out = fixed(code, 7) + QLatin1Char(' ') + fixed(description, 20);
    const Figures f(row);
    for (int i = 0; i < 4; ++i)
        out += QLatin1Char(' ') + inteiro_alinhado(w[2 * i], f.counts[i]) + QLatin1Char(' ') +
               valor_alinhado(w[2 * i + 1], f.sums[i]);
    return out;
}

QString figuresTotalLine(const SummaryFigures& f, const FieldWidths& w)
{
    // A blank code makes the line start with 7 blanks, and "TOTAL" replaces the first five of them
    // without changing the width.
    return QStringLiteral("TOTAL") + figuresLine(QString(), QString(), f, w).mid(5);
}

QStringList spacing(int n, const QString& regua1)
{
    QStringList out;
    // Zero or one gives no lines and 2 gives only the rule. From 3 up, n − 1 blank lines precede
    // the rule, so 3 gives two blanks and then the rule.
    if (n <= 1)
        return out;
    if (n >= 3)
        for (int i = 0; i < n - 1; ++i)
            out << QStringLiteral(" ");
    out << rule(regua1);
    return out;
}

}  // namespace listing

}  // namespace rh::configurable
