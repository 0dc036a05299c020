/*
 * Turns the clerk's form choices and the session into a RunRequest: the computation options, the
 * trimmed company and user, the cost-centre bounds completed to seven characters, and the listing
 * setup with its path, print control codes and company name. The reference text is parsed here but
 * only checked later, by ProvisionRun::check.
 */
#include "reports/provision/provision_request.h"

#include "core/session.h"
#include "report/listing_writer.h"

namespace rh::provision {

QString completeCostCentre(const QString& typed)
{
    const QString t = typed.trimmed();
    // Zeros go on the right, so "12" becomes "1200000"; a code of seven or more characters is left
    // whole, since leftJustified does not truncate by default.
    return t.isEmpty() ? t : t.leftJustified(7, QLatin1Char('0'));
}

RunRequest makeRequest(const Session& session, const QDate& today, const Choices& c, const QString& listingPath)
{
    RunRequest r;
    // Empty or malformed text gives an invalid QDate, which ProvisionRun::check rejects before
    // anything is read or cleared.
    r.options.reference = QDate::fromString(c.referenceText.trimmed(), QStringLiteral("dd/MM/yyyy"));
    r.options.kind = c.kind;
    r.options.vencidas = c.vencidas;
    r.options.proporcionais = c.proporcionais;
    r.options.deductLeaves = c.deductLeaves;
    r.options.allowance = !c.allowance.trimmed().isEmpty();
    r.empresa = session.empresa.str().trimmed();
    r.usuario = session.usuario.str().trimmed();
    r.ccFrom = completeCostCentre(c.ccFrom);
    r.ccTo = completeCostCentre(c.ccTo);
    r.order = c.order;
    r.textKind = c.textKind;
    ListingSetup& l = r.listing;
    l.path = listingPath.isEmpty() ? report::ListingWriter::fileName(session, QStringLiteral("FOL"), QStringLiteral("333"))
                                   : listingPath;
    l.kind = c.kind;
    l.vencidas = c.vencidas;
    l.proporcionais = c.proporcionais;
    l.header = c.header;
    l.ccTotals = c.ccTotals;
    l.grandTotal = c.grandTotal;
    l.controlCodes = c.condensed ? session.codigo_condensado.bytes() : session.codigo_normal.bytes();
    l.nomeEmpresa = session.nome_empresa.str();
    l.today = today;
    l.referenceText = c.referenceText.trimmed();
    return r;
}

}  // namespace rh::provision
