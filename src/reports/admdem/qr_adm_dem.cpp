/*
 * Lays out the banded admissions and dismissals report and feeds it from the same store selection
 * as the text listing. The constructor places the standard page header with the period title, the
 * column titles and a rule, one detail band, and a closing "Fim de Relatório" summary. select
 * opens the query and wraps its Rows in a row source that the report pulls while it lays out
 * pages.
 */
#include "reports/admdem/qr_adm_dem.h"

#include "core/session.h"
#include "report/column_table.h"
#include "report/list_row_source.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"
#include "reports/admdem/adm_dem_store.h"

#include <memory>

namespace rh {

using namespace report;
using reports::AdmDem;
using reports::AdmDemRow;
using reports::AdmDemStore;

namespace {

// Columns are given by x offset and width in report units; FUNÇÃO shrinks its text to fit, while
// the reason wraps.
ColumnTable columns()
{
    ColumnTable c;
    c.add(QStringLiteral("CODIGO"), QStringLiteral("FP_COD"), 0, 40)
        .add(QStringLiteral("NOME"), QStringLiteral("FP_NOM"), 44, 206)
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE"), 254, 120).overflow(ReportItem::Overflow::Shrink)
        .add(QStringLiteral("ADMISSÃO"), QStringLiteral("FP_D11"), 378, 56, Qt::AlignLeft, formatDate)
        .add(QStringLiteral("DEMISSÃO"), QStringLiteral("FP_DDE"), 438, 56, Qt::AlignLeft, formatDate)
        // A reason of many words takes as many lines as it needs.
        .add(QStringLiteral("MOTIVO DE DEMISSAO"), QStringLiteral("MOTIVO"), 498, 216)
        .overflow(ReportItem::Overflow::Wrap);
    return c;
}

}  // namespace

Tqr_adm_dem::Tqr_adm_dem(const Session& session, const QDate& emissao, const reports::AdmDemOptions& o)
    : BandedReport(title()), empresa_(session.empresa), options_(o)
{
    Band& head = StandardPageHeader(session, emissao, AdmDem::periodTitle(o)).withoutCompanyCode().addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    const ColumnTable cols = columns();
    // Titles sit 2 units below the standard header and the rule 18 below it, so the 14-unit-high
    // titles fit above the rule.
    cols.placeTitles(head, y + 2, 14, sansFont(7, true));
    cols.placeFields(detail(12), 1, 10, sansFont(7));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_adm_dem::select(Database& db)
{
    // Rows is shared into the lambda so its cursor lives on with the row source after select
    // returns.
    auto rows = std::make_shared<AdmDemStore::Rows>(AdmDemStore(db).select(empresa_, options_));
    const QStringList fields{QStringLiteral("FP_COD"), QStringLiteral("FP_NOM"), QStringLiteral("F_DE"),
                             QStringLiteral("FP_D11"), QStringLiteral("FP_DDE"), QStringLiteral("MOTIVO")};
    setRowSource(std::make_unique<ListRowSource>(fields, [rows](QVariantList& out) {
        AdmDemRow r;
        if (!rows->next(r))
            return false;
        // Values follow the order of fields; reasonText joins code and description, blank when
        // there is no reason.
        out = {r.cod, r.nom, r.funcao, r.admissao, r.demissao, AdmDem::reasonText(r)};
        return true;
    }));
}

}  // namespace rh
