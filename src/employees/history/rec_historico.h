#pragma once
#include "core/app_context.h"
#include "employees/history/history_request.h"

#include <QDialog>
#include <memory>

class QCheckBox;

namespace Ui { class Trec_historico; }

namespace rh {

class CompanySwitch;
class TDataEdit;

// "Emissão dos Históricos de Funcionário (Perfil)": chooses the employee,
// the sections and their periods of the document "Histórico do
// Funcionário", previewed or printed. Long-lived and modeless.
class Trec_historico : public QDialog {
    Q_OBJECT
public:
    explicit Trec_historico(AppContext& ctx, QWidget* parent = nullptr);
    ~Trec_historico() override;

    void funExit();
    void eventoClick(HistorySection section);
    void VisualizarClick();
    void ImprimirClick();
    // The request the form makes now.
    HistoryRequest pedido() const;
    bool executa(bool visualizar);
    int grupo_funcionario() const { return grupo_; }

    QCheckBox* caixa(HistorySection section) const;
    TDataEdit* inicio(HistorySection section) const;
    TDataEdit* fim(HistorySection section) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void habilitaBotoes();

    AppContext& ctx_;
    std::unique_ptr<Ui::Trec_historico> ui;
    CompanySwitch* empresas_ = nullptr;
    int grupo_ = -1;
};

}  // namespace rh
