#pragma once
#include "core/app_context.h"
#include "recruitment/record_card/record_card.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_ficha; }

namespace rh {

class CompanySwitch;

// "Ficha de Candidatos": chooses the candidate (by number or by exact
// name) and the layout of the record card, then previews or prints it.
// Long-lived, shown modally.
class Tfol_ficha : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_ficha(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_ficha() override;

    // Handlers, named after their component and event.
    void FormShow();
    void o1Click();
    void o2Click();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_ficha> ui;
    CompanySwitch* companies_ = nullptr;
};

}  // namespace rh
