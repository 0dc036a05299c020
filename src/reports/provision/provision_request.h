#pragma once
#include "reports/provision/provision_run.h"

namespace rh {
struct Session;
}

namespace rh::provision {

// The choices of the form (and of rh-cli), as the clerk made them.
struct Choices {
    QString referenceText;        // the date as typed, "dd/mm/yyyy"
    Kind kind = Kind::Ferias;     // "Férias" / "13º Salário"
    bool vencidas = true;
    bool proporcionais = true;
    bool deductLeaves = true;     // "Deduz períodos de Afastamento"
    Order order = Order::CcNome;
    QString ccFrom, ccTo;         // as typed
    bool header = true;           // "Cabeçalho"
    bool ccTotals = false;        // "Total por Centro de Custo"
    bool grandTotal = true;       // "Total Geral"
    bool condensed = true;        // "Impressão Condensada"
    bool textKind = false;        // "Impressão Texto"
    QString allowance;            // the company's P_ABONO (the hidden label `abono`)
};

// A cost-centre code completed with zeros on the right to 7 characters
// (empty stays empty).
QString completeCostCentre(const QString& typed);

// The run the choices ask for in the session: the user's rows, the listing
// "FOL_<usuario>.333" in the report folder (or `listingPath` when given).
RunRequest makeRequest(const Session& session, const QDate& today, const Choices& c,
                       const QString& listingPath = {});

}  // namespace rh::provision
