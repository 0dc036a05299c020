#pragma once
#include "core/app_context.h"
#include "reports/provision/provision_request.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_provisao; }

namespace rh {

class CompanySwitch;

// "Relatório de Provisão de Férias e 13º Salário": the reference date and
// the options of the vacation or 13th-salary provision; "&Visualizar" and
// "&Imprimir" compute it and show or print the text listing or the banded
// report. Long-lived and modeless, staying on top; keeps its options
// between uses, each activation clears the date and the cost-centre range.
class Tfol_provisao : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_provisao(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_provisao() override;

    // The choices as the form holds them.
    provision::Choices choices() const;

    // Handlers, named after their component and event.
    void FormShow();
    void comExit();
    void relatClick();
    void tipo_impChange();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_provisao> ui;
    CompanySwitch* empresas_ = nullptr;
};

}  // namespace rh
