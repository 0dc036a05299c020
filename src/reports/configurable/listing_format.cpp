#include "reports/configurable/listing_format.h"

#include "core/routines.h"

namespace rh::configurable {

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
    return QStringLiteral("%1").arg(page, 4, 10, QLatin1Char('0'));
}

// Figures of a summary line: blanks for a count below 1 or a sum not above 0.
QString figures(const SummaryFigures& f, bool blankZeros)
{
    QString out;
    const int counts[4] = {f.count[0], f.count[1], f.count[2], f.totalCount()};
    const Money sums[4] = {f.sum[0], f.sum[1], f.sum[2], f.totalSum()};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        if (blankZeros && counts[i] < 1)
            out += blanks(6) + QStringLiteral("| ");
        else
            out += inteiro_alinhado(5, counts[i]) + QStringLiteral(" | ");
        if (blankZeros && sums[i] <= Money())
            out += blanks(13) + (last ? QStringLiteral("|") : QStringLiteral("| "));
        else
            out += valor_alinhado(12, sums[i]) + (last ? QStringLiteral(" |") : QStringLiteral(" | "));
    }
    return out;
}

QString fixed(const QString& text, int width)
{
    return text.trimmed().left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace

QStringList pageHeader(const QString& nomeEmpresa, const QDate& today, const QString& cabec, const QString& regua1,
                       int page)
{
    const int L = int(regua1.size());
    return {QString(brancos_direita(nomeEmpresa, 40) + QLatin1Char(' ') + blanks(L - 61) +
                    QStringLiteral("   TALMERO SOFTWARE")),
            QString(QStringLiteral("FOLHA DE PAGAMENTO    ") + blanks(L - 51) + blanks(18) +
                    today.toString(QStringLiteral("dd/MM/yyyy"))),
            QString(brancos_direita(cabec, 60) + blanks(L - 70) + QStringLiteral(" Pag ") + pageNumber(page)),
            regua1,
            QString(L > 1 ? L - 1 : 0, QLatin1Char('-'))};
}

QStringList summaryHeader(const QString& nomeEmpresa, const QDate& today, int page, int summaryKind)
{
    const QString frame = QLatin1Char('|') + QString(122, QLatin1Char('-')) + QLatin1Char('|');
    return {frame,
            QString(QStringLiteral("| ") + brancos_direita(nomeEmpresa, 40) + blanks(64) +
                    QStringLiteral("TALMERO SOFTWARE |"))
                .left(124),
            QString(QStringLiteral("| FOLHA DE PAGAMENTO").leftJustified(112, QLatin1Char(' ')) +
                    today.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" |")),
            QString(QStringLiteral("| RESUMO DO CADASTRO DE FUNCIONARIOS").leftJustified(114, QLatin1Char(' ')) +
                    QStringLiteral("Pag ") + pageNumber(page) + QStringLiteral(" |")),
            frame,
            summaryKind == 2
                ? QStringLiteral("| FUNCAO  DESCRICAO            |        ATIVO         |      DESLIGADO       |      "
                                 "AFASTADO        |        TOTAL         |")
                : QStringLiteral("| C/C     DESCRICAO            |        ATIVO         |      DESLIGADO       |      "
                                 "AFASTADO        |        TOTAL         |"),
            QStringLiteral("|------------------------------+----------------------+----------------------+--------"
                           "--------------+----------------------|"),
            QStringLiteral("|                              |  QTD  |     VALOR    |  QTD  |     VALOR    |  QTD  |  "
                           "   VALOR    |  QTD  |     VALOR    |"),
            separator()};
}

QString separator()
{
    return QStringLiteral("|------------------------------+-------+--------------+-------+--------------+-------+----"
                          "----------+-------+--------------|");
}

QString rule(const QString& regua1)
{
    const int n = int(regua1.size()) - 1;
    return n > 0 ? QString(n, QLatin1Char('-')) : QString();
}

QString summaryLine(int summaryKind, const QString& code, const QString& description, const SummaryFigures& f)
{
    const QString head = summaryKind == 2
                             ? QString(QStringLiteral("| ") + fixed(code, 3) + QLatin1Char(' ') + fixed(description, 20) +
                                       QStringLiteral("     | "))
                             : QString(QStringLiteral("| ") + fixed(code, 7) + QLatin1Char(' ') + fixed(description, 20) +
                                       QStringLiteral(" | "));
    return head + figures(f, true);
}

QString totalLine(const SummaryFigures& f)
{
    return QStringLiteral("| TOTAL") + blanks(24) + QStringLiteral("| ") + figures(f, false);
}

QString figuresLine(const QString& code, const QString& description, const SummaryFigures& f)
{
    QString out = fixed(code, 7) + QLatin1Char(' ') + fixed(description, 20);
    const int counts[4] = {f.count[0], f.count[1], f.count[2], f.totalCount()};
    const Money sums[4] = {f.sum[0], f.sum[1], f.sum[2], f.totalSum()};
    for (int i = 0; i < 4; ++i)
        out += QLatin1Char(' ') + inteiro_alinhado(5, counts[i]) + QLatin1Char(' ') + valor_alinhado(12, sums[i]);
    return out;
}

QString figuresTotalLine(const SummaryFigures& f)
{
    return QStringLiteral("TOTAL") + figuresLine(QString(), QString(), f).mid(5);
}

QStringList spacing(int n, const QString& regua1)
{
    QStringList out;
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
