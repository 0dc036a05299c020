/*
 * Lays out the banded report of the candidate list: a standard page header without the company
 * code, column titles under it, one 13-unit detail band per candidate, and a "Fim de Relatório"
 * summary. Rows arrive through select(), which gives a SqlRowSource the same statement the text
 * listing uses, so both prints list the same candidates in the same order.
 */
#include "recruitment/candidate_list/qr_candidatos.h"

#include "core/database.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "report/column_table.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

// Columns are given as x position and width. The coded columns show the same labels as the text
// listing, and an unknown code prints blank. The job title shrinks to fit its 120 units.
ColumnTable columns()
{
    ColumnTable c;
    c.add(QStringLiteral("NOME"), QStringLiteral("C_NOM"), 0, 188)
        .add(QStringLiteral("NASCIMENTO"), QStringLiteral("C_CAR2"), 196, 64, Qt::AlignHCenter, formatDate)
        .add(QStringLiteral("EST.CIVIL"), QStringLiteral("C_CAR5"), 266, 62, Qt::AlignLeft,
             [](const QVariant& v) { return candidate_list::estadoCivil(positionValue(v)); })
        .add(QStringLiteral("INSTRUÇÃO"), QStringLiteral("C_CAR6"), 334, 58, Qt::AlignLeft,
             [](const QVariant& v) { return candidate_list::instrucao(positionValue(v)); })
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE"), 398, 120).overflow(ReportItem::Overflow::Shrink)
        .add(QStringLiteral("BAIRRO"), QStringLiteral("C_END2"), 524, 104)
        .add(QStringLiteral("TELEFONE"), QStringLiteral("C_END6"), 634, 80);
    return c;
}

}  // namespace

Tqr_candidatos::Tqr_candidatos(const Session& session, const QDate& emissao)
    : BandedReport(title())
{
    Band& head = StandardPageHeader(session, emissao, title()).withoutCompanyCode().addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    const ColumnTable cols = columns();
    // Titles sit 2 units below the standard header, 14 units high; the rule under them is drawn at
    // 18 units below the header.
    cols.placeTitles(head, y + 2, 14, sansFont(7, true));
    Band& detail = this->detail(13);
    cols.placeFields(detail, 1, 11, sansFont(7));
    // Thin rules frame the birth date, the schooling and the district.
    for (const char* name : {"c_car2", "c_car6", "c_end2"}) {
        const ReportColumn& c = cols.column(QString::fromLatin1(name));
        // Each framed column gets a 0.4-thick rule 3 units outside its left and right edges, the
        // full 13-unit height of the band. The ant_ and dep_ prefixes keep the item names
        // distinct.
        detail.vline(QStringLiteral("ant_") + c.itemName(), c.x - 3, 0, 13, 0.4);
        detail.vline(QStringLiteral("dep_") + c.itemName(), c.x + c.width + 3, 0, 13, 0.4);
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_candidatos::select(Database& db, const CandidateFilter& filter, CandidateListOrder order)
{
    // The row source is replaced on each call, so the same report object can be selected again
    // with another filter.
    setRowSource(std::make_unique<SqlRowSource>(CandidateListStore(db).stream(filter, order)));
}

}  // namespace rh
