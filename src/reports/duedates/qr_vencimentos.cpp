#include "reports/duedates/qr_vencimentos.h"

#include "core/session.h"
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
    struct Column {
        double x, width;
        QString title, field;
    };
    const Column cols[] = {
        {0, 50, QStringLiteral("CODIGO"), QStringLiteral("FP_COD")},
        {54, 300, QStringLiteral("NOME"), QStringLiteral("FP_NOM")},
        {358, 200, QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE")},
        {562, 80, Vencimentos::dateTitle(options_.kind), QStringLiteral("DATA")},
    };
    Band& detail = this->detail(12);
    for (const Column& c : cols) {
        head.label(QStringLiteral("t_") + c.field.toLower(), {c.x, y + 20, c.width, 14}, c.title)
            .setFont(sansFont(7, true));
        detail.field(c.field.toLower(), {c.x, 1, c.width, 10}, c.field).setFont(sansFont(7));
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 36, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_vencimentos::select(Database& db)
{
    auto rows = std::make_shared<VencimentosStore::Rows>(
        VencimentosStore(db).select(empresa_, options_.order, options_.range));
    const QStringList fields{QStringLiteral("FP_COD"), QStringLiteral("FP_NOM"), QStringLiteral("F_DE"),
                             QStringLiteral("DATA")};
    setRowSource(std::make_unique<ListRowSource>(fields, [this, rows](QVariantList& out) {
        VencimentoRow r;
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
