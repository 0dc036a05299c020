#include "reports/admdem/qr_adm_dem.h"

#include "core/session.h"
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

struct Column {
    double x;
    double width;
    const char* title;
    const char* field;
};

const Column kColumns[] = {
    {0, 40, "CODIGO", "FP_COD"},
    {44, 206, "NOME", "FP_NOM"},
    {254, 120, "FUNÇÃO", "F_DE"},
    {378, 56, "ADMISSÃO", "FP_D11"},
    {438, 56, "DEMISSÃO", "FP_DDE"},
    {498, 216, "MOTIVO DE DEMISSAO", "MOTIVO"},
};

}  // namespace

Tqr_adm_dem::Tqr_adm_dem(const Session& session, const QDate& emissao, const reports::AdmDemOptions& o)
    : BandedReport(title()), empresa_(session.empresa), options_(o)
{
    Band& head = StandardPageHeader(session, emissao, AdmDem::periodTitle(o)).withoutCompanyCode().addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    Band& detail = this->detail(12);
    for (const Column& c : kColumns) {
        const QString name = QString::fromLatin1(c.field).toLower();
        head.label(QStringLiteral("t_") + name, {c.x, y + 2, c.width, 14}, QString::fromUtf8(c.title))
            .setFont(sansFont(7, true));
        detail.field(name, {c.x, 1, c.width, 10}, QString::fromLatin1(c.field)).setFont(sansFont(7));
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_adm_dem::select(Database& db)
{
    auto rows = std::make_shared<AdmDemStore::Rows>(AdmDemStore(db).select(empresa_, options_));
    const QStringList fields{QStringLiteral("FP_COD"), QStringLiteral("FP_NOM"), QStringLiteral("F_DE"),
                             QStringLiteral("FP_D11"), QStringLiteral("FP_DDE"), QStringLiteral("MOTIVO")};
    setRowSource(std::make_unique<ListRowSource>(fields, [rows](QVariantList& out) {
        AdmDemRow r;
        if (!rows->next(r))
            return false;
        out = {r.cod, r.nom, r.funcao, r.admissao, r.demissao, AdmDem::reasonText(r)};
        return true;
    }));
}

}  // namespace rh
