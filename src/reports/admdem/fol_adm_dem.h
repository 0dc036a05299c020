#pragma once
#include "core/app_context.h"
#include "reports/admdem/adm_dem.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_adm_dem; }

namespace rh {

class CompanySwitch;

// "Emissão dos Admitidos e Demitidos": the employees admitted or
// dismissed in a period, as the text listing FOL_<usuario>.608 or the
// banded report Tqr_adm_dem. Created from the menu for one modal run.
class Tfol_adm_dem : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_adm_dem(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_adm_dem() override;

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
};

}  // namespace rh
