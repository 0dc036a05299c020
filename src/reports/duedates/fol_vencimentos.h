#pragma once
#include "core/app_context.h"
#include "reports/duedates/vencimentos.h"

#include <QDialog>
#include <memory>

class QPushButton;

namespace Ui { class Tfol_vencimentos; }

namespace rh {

class CompanySwitch;

// "Emissão de Controle de Vencimentos": six kind buttons (at most one
// down), the reference fields of the kind, order and filter, and the
// banded report Tqr_vencimentos previewed or printed. Long-lived, shown
// modally and on top.
class Tfol_vencimentos : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_vencimentos(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_vencimentos() override;

    reports::VencimentosOptions options() const;

    void FormActivate();
    void itemClick(int kind, bool down);
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostraCampos();
    void imprime(bool visualizar);
    QList<QPushButton*> items() const;

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_vencimentos> ui;
    CompanySwitch* empresas_ = nullptr;
};

}  // namespace rh
