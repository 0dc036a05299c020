/*
 * Lays out and feeds the due-dates report. The constructor builds the header, column titles and
 * detail fields from a ColumnTable. select then opens the store's rows and installs a row source
 * that filters them lazily. Each row is tested by Vencimentos::rule only when the layout asks for
 * the next one, so warnings about incoherent rows arrive during preview or printing, not in
 * select.
 */
#include "reports/duedates/qr_vencimentos.h"

#include "core/session.h"
#include "report/column_table.h"
#include "report/list_row_source.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"
#include "reports/duedates/vencimentos_store.h"

#include <memory>

namespace rh {

using namespace report;
using reports::Vencimentos;
using reports::VencimentoRow;
using reports::VencimentosStore;

Tqr_vencimentos::Tqr_vencimentos(const Session& session, const QDate& emissao, const QString& kindTitle,
                                 const reports::VencimentosOptions& o)
    : BandedReport(title()), empresa_(session.empresa), options_(o)
{
    // The kind comes from the title, as the form hands it over.
    options_.kind = kindTitle.isEmpty() ? 0 : kindTitle.left(1).toInt();
    Band& head = StandardPageHeader(session, emissao, QStringLiteral("Controle de Vencimentos")).addTo(*this, 38);
    const double y = StandardPageHeader::kHeight;
    head.label(QStringLiteral("tipo"), {0, y + 2, contentWidth(), 14}, kindTitle).setFont(sansFont(9, true));
    ColumnTable cols;
    cols.add(QStringLiteral("CODIGO"), QStringLiteral("FP_COD"), 0, 50)
        .add(QStringLiteral("NOME"), QStringLiteral("FP_NOM"), 54, 300)
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE"), 358, 200).overflow(ReportItem::Overflow::Shrink)
        .add(Vencimentos::dateTitle(options_.kind), QStringLiteral("DATA"), 562, 80, Qt::AlignLeft, formatDate);
    cols.placeTitles(head, y + 20, 14, sansFont(7, true));
    cols.placeFields(detail(12), 1, 10, sansFont(7));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 36, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_vencimentos::select(Database& db)
{
    // The shared pointer keeps the selection alive in the lambda after select returns. The lambda
    // also captures this, so the report must outlive its row source's use.
    auto rows = std::make_shared<VencimentosStore::Rows>(
        VencimentosStore(db).select(empresa_, options_.order, options_.range));
    const QStringList fields{QStringLiteral("FP_COD"), QStringLiteral("FP_NOM"), QStringLiteral("F_DE"),
                             QStringLiteral("DATA")};
    setRowSource(std::make_unique<ListRowSource>(fields, [this, rows](QVariantList& out) {
        VencimentoRow r;
        // Rows are consumed until one gets Print. Incoherent rows are reported (when a callback is
        // set) and skipped like Skip rows, and false signals the end.
        while (rows->next(r)) {
            QDate shown;
            switch (Vencimentos::rule(options_, r, &shown)) {
            case Vencimentos::Verdict::Print:
                out = {r.cod, r.nom, r.funcao, shown};
                return true;
            case Vencimentos::Verdict::Incoherent:
                if (incoherent_)
                    incoherent_(r.cod);
                break;
            case Vencimentos::Verdict::Skip:
                break;
            }
        }
        return false;
    }));
}

}  // namespace rh
