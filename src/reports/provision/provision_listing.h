#pragma once
#include "reports/provision/provision_types.h"

#include <QByteArray>
#include <functional>

namespace rh::provision {


// How the text listing looks (a run takes the kinds from its options).
struct ListingSetup {
    QString path;
    Kind kind = Kind::Ferias;
    bool vencidas = true;
    bool proporcionais = true;
    bool header = true;        // "Cabeçalho"
    bool ccTotals = false;     // "Total por Centro de Custo"
    bool grandTotal = true;    // "Total Geral"
    QByteArray controlCodes;   // normal or condensed print
    QString nomeEmpresa;
    QDate today;
    QString referenceText;     // the reference date as typed
};

// Writes the provision listing: page header (only with "Cabeçalho", and
// then page breaks when more than 57 lines are counted), one line per
// listed employee, cost-centre totals at each change of cost centre,
// the grand total with a closing rule, and a form-feed line at the end.
class ProvisionListing {
public:
    using PageFn = std::function<void(int page)>;

    explicit ProvisionListing(ListingSetup setup) : setup_(std::move(setup)) {}
    void setPageCallback(PageFn fn) { onPage_ = std::move(fn); }

    static constexpr int kPageLimit = 57;

    // `results` holds the outcome of each employee of `employees`. False
    // and the reason when the file cannot be written.
    bool write(const QList<EmployeeInput>& employees, const QList<Result>& results, QString* error);

private:
    ListingSetup setup_;
    PageFn onPage_;
};

}  // namespace rh::provision
