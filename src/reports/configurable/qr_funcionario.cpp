/*
 * Builds two banded reports from text files. Tqr_funcionario prints a listing file line by line in
 * a monospaced detail band, under the standard page header and a grey ruler. Tqr_resumo_func lays
 * out a code, a description and eight count/sum figures per line in fixed columns, with a totals
 * summary. Both read their file through readLines, which decodes it as CP1252 into one-value rows,
 * and then install a ListRowSource. open must therefore run after construction and before the
 * report is laid out.
 */
#include "reports/configurable/qr_funcionario.h"

#include "core/cp1252.h"
#include "core/file_error.h"
#include "report/list_row_source.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"

#include <QFile>

namespace rh {

using namespace report;

namespace {

// Each decoded line becomes a row holding one string. When the file cannot be opened, ok is false,
// the list is empty, and error (if given) receives the path and the file's error text.
QList<QVariantList> readLines(const QString& path, QString* error, bool* ok)
{
    QList<QVariantList> rows;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok) {
        if (error)
            *error = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, fileErrorText(f));
        return rows;
    }
    for (const QString& line : cp1252::decodeLines(f.readAll()))
        rows << QVariantList{line};
    return rows;
}

// Any character below code 32 counts, so tabs, carriage returns and form feeds are caught as well
// as printer escapes.
bool hasControlBytes(const QString& line)
{
    for (QChar c : line)
        if (c.unicode() < 32)
            return true;
    return false;
}

}  // namespace

// Orientation follows landscapeFor on the ruler, and both the ruler and the detail fonts drop from
// 6.5 to 5.8 points in portrait. For example, a 141-character ruler gives size-1 = 140, which is
// not > 140, so the page is portrait.
Tqr_funcionario::Tqr_funcionario(const Session& session, const QDate& emissao, const QString& cabec,
                                 const QString& regua1)
    : BandedReport(cabec, landscapeFor(regua1) ? QPageLayout::Landscape : QPageLayout::Portrait)
{
    Band& head = StandardPageHeader(session, emissao, cabec).addTo(*this, 14);
    const double w = contentWidth();
    // Clipping cuts a ruler wider than the content width instead of letting it run past the band.
    head.label(QStringLiteral("regua"), {0, StandardPageHeader::kHeight + 1, w, 11}, regua1)
        .setFont(monoFont(landscapeFor(regua1) ? 6.5 : 5.8))
        .setFill(QColor(215, 215, 215))
        .setClip(true);
    detail(9)
        .field(QStringLiteral("linha"), {0, 0, w, 9}, QStringLiteral("LINHA"))
        .setFont(monoFont(landscapeFor(regua1) ? 6.5 : 5.8))
        .setClip(true);
    // A zero-height summary band, since the listing has no totals.
    summary(0);
}

bool Tqr_funcionario::open(const QString& listingPath, QString* error)
{
    bool ok = false;
    QList<QVariantList> rows;
    // The filter runs before ok is checked. On failure readLines returned no rows, so nothing is
    // added and error already holds the reason.
    for (const QVariantList& row : readLines(listingPath, error, &ok))
        if (!hasControlBytes(row.at(0).toString()))
            rows << row;
    if (!ok)
        return false;
    setRowSource(std::make_unique<ListRowSource>(QStringList{QStringLiteral("LINHA")}, rows));
    return true;
}

namespace {

// Index i names row value i, detail field i and column x[i]/wd[i] in the constructor. Entries 2 to
// 9 also name the total labels "total_q0" … "total_v3".
const char* kFigureFields[] = {"CODIGO", "DESCRICAO", "Q0", "V0", "Q1", "V1", "Q2", "V2", "Q3", "V3"};

}  // namespace

QStringList Tqr_resumo_func::fields(const QString& line)
{
    // The eight figures are the eight blank-separated values after the
    // description: in the layout's positions, or in the wider fields of a
    // run whose figures did not fit them.
    QStringList out{line.mid(0, 7).trimmed(), line.mid(8, 20).trimmed()};
    // The code is taken from columns 0–6 and the description from 8–27. Figures are split on
    // blanks from column 29, and missing ones come out empty through value(i). For example, "3
    // 1500.00 0 0.00 …" gives Q0 "3", V0 "1500.00", and blank Q1 and V1.
    const QStringList figures = line.mid(29).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 8; ++i) {
        const QString v = figures.value(i);
        out << ((v == u"0" || v == u"0.00") ? QString() : v);
    }
    return out;
}

// summaryKind 2 titles the key column FUNÇÃO; any other value gives CENTRO DE CUSTO.
Tqr_resumo_func::Tqr_resumo_func(const Session& session, const QDate& emissao, int summaryKind)
    : BandedReport(QStringLiteral("Resumo do Cadastro de Funcionário"))
{
    Band& head = StandardPageHeader(session, emissao, documentTitle()).addTo(*this, 44);
    const double y = StandardPageHeader::kHeight;
    head.label(QStringLiteral("chave"), {0, y + 2, 300, 14},
               summaryKind == 2 ? QStringLiteral("FUNÇÃO") : QStringLiteral("CENTRO DE CUSTO"))
        .setFont(sansFont(9, true));
    // Columns: code, description, then count and sum of each state.
    const double x[10] = {0, 55, 214, 249, 334, 369, 454, 489, 574, 609};
    const double wd[10] = {52, 155, 32, 82, 32, 82, 32, 82, 32, 105};
    const char16_t* states[4] = {u"ATIVO", u"DESLIGADO", u"AFASTADO", u"TOTAL"};
    head.label(QStringLiteral("t_codigo"), {x[0], y + 30, wd[0], 12}, QStringLiteral("CÓDIGO")).setFont(sansFont(7, true));
    head.label(QStringLiteral("t_descricao"), {x[1], y + 30, wd[1], 12}, QStringLiteral("DESCRIÇÃO"))
        .setFont(sansFont(7, true));
    // Each state title spans its count and sum columns plus the 3-unit gap. For ATIVO that is 214
    // + 32 + 82 + 3 = 331, ending just before DESLIGADO at 334.
    for (int s = 0; s < 4; ++s) {
        head.label(QStringLiteral("t_estado%1").arg(s), {x[2 + 2 * s], y + 17, wd[2 + 2 * s] + wd[3 + 2 * s] + 3, 12},
                   QString::fromUtf16(states[s]), Qt::AlignHCenter)
            .setFont(sansFont(7, true));
        head.label(QStringLiteral("t_qtd%1").arg(s), {x[2 + 2 * s], y + 30, wd[2 + 2 * s], 12}, QStringLiteral("QTD"),
                   Qt::AlignRight)
            .setFont(sansFont(7, true));
        head.label(QStringLiteral("t_valor%1").arg(s), {x[3 + 2 * s], y + 30, wd[3 + 2 * s], 12}, QStringLiteral("VALOR"),
                   Qt::AlignRight)
            .setFont(sansFont(7, true));
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 43, contentWidth(), 0.5);
    Band& d = detail(12);
    // Field names are the lowercased entries, bound to the uppercase row names; code and
    // description align left, figures right.
    for (int i = 0; i < 10; ++i)
        d.field(QString::fromLatin1(kFigureFields[i]).toLower(), {x[i], 1, wd[i], 10}, QString::fromLatin1(kFigureFields[i]),
                i < 2 ? Qt::AlignLeft : Qt::AlignRight)
            .setFont(sansFont(7));
    Band& sum = summary(20);
    sum.hline(QStringLiteral("linha_total"), 0, 1, contentWidth(), 0.5);
    sum.label(QStringLiteral("total"), {0, 4, 150, 12}, QStringLiteral("TOTAL")).setFont(sansFont(7, true));
    // The total labels start empty and are filled by open through setText.
    for (int i = 2; i < 10; ++i)
        sum.label(QStringLiteral("total_%1").arg(QString::fromLatin1(kFigureFields[i]).toLower()), {x[i], 4, wd[i], 12},
                  QString(), Qt::AlignRight)
            .setFont(sansFont(7, true));
}

// Unlike the listing, no line is filtered here for control bytes, and a blank line becomes a row
// of blanks.
bool Tqr_resumo_func::open(const QString& figuresPath, QString* error)
{
    bool ok = false;
    const QList<QVariantList> lines = readLines(figuresPath, error, &ok);
    if (!ok)
        return false;
    QList<QVariantList> rows;
    for (const QVariantList& l : lines) {
        const QString line = l.at(0).toString();
        const QStringList f = fields(line);
        // fields() runs before this test, so the totals get the same zero blanking. If several
        // lines start with TOTAL, the last one's values stay.
        if (line.startsWith(QLatin1String("TOTAL"))) {
            for (int i = 2; i < 10; ++i)
                setText(QStringLiteral("total_%1").arg(QString::fromLatin1(kFigureFields[i]).toLower()), f.at(i));
            continue;
        }
        QVariantList row;
        for (const QString& v : f)
            row << v;
        rows << row;
    }
    // The names follow kFigureFields, the same order in which each row's values were appended.
    QStringList names;
    for (const char* n : kFigureFields)
        names << QString::fromLatin1(n);
    setRowSource(std::make_unique<ListRowSource>(names, rows));
    return true;
}

}  // namespace rh
