#pragma once
#include "core/app_context.h"
#include "recruitment/candidate_list/candidate_list_store.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_candidato; }

namespace rh {

class CompanySwitch;

// "Relatório de Candidatos": the candidates chosen by situation, job title,
// indicator, sex, marital status, schooling and a name to start from, in
// one of three orders, as the banded report Tqr_candidatos ("Impressão
// Gráfica") or the 132-column text listing RH_<usuario>.001 ("Impressão
// Texto"). Long-lived and modeless: the filters stay as they were left
// from one opening to the next.
class Tfol_candidato : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_candidato(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_candidato() override;

    // The selection and order as the form holds them now.
    CandidateFilter filter() const;
    CandidateListOrder order() const;

    // Handlers, named after their component and event.
    void FormShow();
    void fun1Exit();
    void consulta_funcaoClick();
    void consulta_indicadorClick();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void imprime(bool visualizar);
    void F2Press();

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_candidato> ui;
    CompanySwitch* companies_ = nullptr;
};

}  // namespace rh
