/*
 * Writes the admissions and dismissals text listing. It streams the store's selection row by row
 * into a ListingWriter that breaks pages at AdmDem::kPageLimit lines, repeats AdmDem::header on
 * each page and closes with a rule of kWidth dashes.
 */
#include "reports/admdem/adm_dem_listing.h"

#include "core/session.h"
#include "report/listing_writer.h"
#include "reports/admdem/adm_dem_store.h"

namespace rh::reports {

QString AdmDemListing::fileName(const Session& session)
{
    return report::ListingWriter::fileName(session, QStringLiteral("FOL"), QStringLiteral("608"));
}

bool AdmDemListing::write(Database& db, const Session& session, const QDate& hoje, const AdmDemOptions& o,
                          const QString& path, const std::function<void(int)>& onPage, QString* error)
{
    AdmDemStore::Rows rows = AdmDemStore(db).select(session.empresa, o);
    report::ListingWriter w(path, AdmDem::kPageLimit);
    // The condensed box picks the session's condensed control codes; otherwise the normal ones are
    // written.
    w.setControlCodes(o.condensada ? session.codigo_condensado.bytes() : session.codigo_normal.bytes());
    const QString nome = session.nome_empresa;
    // The header lambda captures nome, hoje and o by reference, so the writer must not outlive
    // this call.
    w.setHeader([&](int page) { return AdmDem::header(nome, hoje, o, page); });
    if (onPage)
        w.setPageCallback(onPage);
    if (!w.open(error))
        return false;
    AdmDemRow r;
    // Each employee row counts as one line toward the page limit.
    while (rows.next(r))
        w.record(AdmDem::line(r), 1);
    return w.close(QString(AdmDem::kWidth, QLatin1Char('-')), error);
}

}  // namespace rh::reports
