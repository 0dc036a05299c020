#pragma once
#include "core/app_context.h"
#include "reports/admdem/adm_dem.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class Tfol_adm_dem; }

namespace rh {

class CompanySwitch;
namespace report { class ReportDocument; }

// "Emissão dos Admitidos e Demitidos": the employees admitted or
// dismissed in a period, as the text listing FOL_<usuario>.608 or the
// banded report Tqr_adm_dem. Created from the menu for one modal run.
class Tfol_adm_dem : public QDialog {
    Q_OBJECT
public:
    using Output = std::function<bool(report::ReportDocument& doc, bool visualizar)>;
    using ListingOutput = std::function<void(const QString& path, bool visualizar)>;

    explicit Tfol_adm_dem(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_adm_dem() override;

    // What "&Visualizar" (true) and "&Imprimir" (false) do with the report
    // or the listing file; by default the preview or printer, the viewer
    // or the raw printer.
    void setOutput(Output output) { output_ = std::move(output); }
    void setListingOutput(ListingOutput output) { listingOutput_ = std::move(output); }

    // The choices on the form, as the listing reads them.
    reports::AdmDemOptions options() const;

    void FormShow();
    void comExit();
    void tipoClick();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_adm_dem> ui;
    CompanySwitch* empresas_ = nullptr;
    Output output_;
    ListingOutput listingOutput_;
};

}  // namespace rh
