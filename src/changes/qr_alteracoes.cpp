/*
 * Lays out the landscape "Histórico de Alterações" report as bands. columns() defines thirteen
 * columns by title, data column, x position and width. The constructor adds the standard page
 * header, places the column titles under it with a rule below them, and places the fields in a
 * 13-unit detail band. It ends with a summary band reading "Fim de Relatório". setRows wraps the
 * given query in an SqlRowSource, which supplies the detail rows.
 */
#include "changes/qr_alteracoes.h"

#include "changes/change_history_store.h"
#include "report/column_table.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

// The kind code goes through ChangeEntry::kindText, so the wording matches the grid and the text
// listing.
QString kindOf(const PrintContext& p)
{
    ChangeEntry e;
    e.kind = p.text(QStringLiteral("AL_TIP")).trimmed();
    return e.kindText();
}

// Keeps the first eight characters of the stored time.
QString timeOf(const PrintContext& p)
{
    return p.text(QStringLiteral("AL_HOR")).left(8);
}

ColumnTable columns()
{
    ColumnTable c;
    // Each column starts two units after the previous one ends (DATA covers 0–50, HORA starts at
    // 52), except NOVO, four after ANTERIOR; the last ends at 1043. Each overflow() applies to the
    // column just added, so only ANTERIOR and NOVO wrap long values.
    c.add(QStringLiteral("DATA"), QStringLiteral("AL_DAT"), 0, 50, Qt::AlignLeft, formatDate)
        .addComputed(QStringLiteral("al_hor"), QStringLiteral("HORA"), 52, 38, timeOf)
        .add(QStringLiteral("USUÁRIO"), QStringLiteral("AL_USU"), 92, 52)
        .add(QStringLiteral("EMP"), QStringLiteral("AL_EMP"), 146, 20)
        .add(QStringLiteral("ESTAÇÃO"), QStringLiteral("AL_EST"), 168, 70)
        .add(QStringLiteral("PROGRAMA"), QStringLiteral("AL_PRG"), 240, 36)
        .add(QStringLiteral("TABELA"), QStringLiteral("AL_TAB"), 278, 84)
        .add(QStringLiteral("REGISTRO"), QStringLiteral("AL_CHA"), 364, 66)
        .add(QStringLiteral("ITEM"), QStringLiteral("AL_ITE"), 432, 54)
        .addComputed(QStringLiteral("al_tip"), QStringLiteral("TIPO"), 488, 46, kindOf)
        .add(QStringLiteral("CAMPO"), QStringLiteral("AF_CAM"), 536, 76)
        .add(QStringLiteral("ANTERIOR"), QStringLiteral("AF_ANT"), 614, 212)
        .overflow(ReportItem::Overflow::Wrap)
        .add(QStringLiteral("NOVO"), QStringLiteral("AF_NOV"), 830, 213)
        .overflow(ReportItem::Overflow::Wrap);
    return c;
}

}  // namespace

Tqr_alteracoes::Tqr_alteracoes(const Session& session, const QDate& emissao, const QString& subtitle)
    : BandedReport(title(), QPageLayout::Landscape)
{
    // The header gets 20 units below the standard header's height, for the titles and their rule.
    Band& head = StandardPageHeader(session, emissao, title() + QStringLiteral(" - ") + subtitle).addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    const ColumnTable cols = columns();
    // Titles sit from y+2 for 14 units, ending at y+16, just above the rule drawn at y+18.
    cols.placeTitles(head, y + 2, 14, sansFont(7, true));
    cols.placeFields(detail(13), 1, 11, sansFont(7));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_alteracoes::setRows(QSqlQuery rows)
{
    setRowSource(std::make_unique<SqlRowSource>(std::move(rows)));
}

}  // namespace rh
