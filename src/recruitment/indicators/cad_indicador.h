#pragma once
#include "core/app_context.h"
#include "recruitment/indicators/indicator_store.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui { class TCad_indicador; }

namespace rh {

// "Cadastro de Indicadores de Candidato": the persons who recommend
// candidates, by name (FOLINDIC). Long-lived and modeless; stays on top.
class TCad_indicador : public QDialog {
    Q_OBJECT
public:
    explicit TCad_indicador(AppContext& ctx, QWidget* parent = nullptr);
    ~TCad_indicador() override;

    void FormShow();
    void EcodiExit();
    void partiExit();
    void consultaClick();
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void LimparClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void setButtons(bool incluir, bool excluir, bool alterar);

    AppContext& ctx_;
    std::unique_ptr<Ui::TCad_indicador> ui;
    // The indicator shown, as read: "&Alterar" writes only over him, or asks.
    std::optional<Indicator> asRead_;
};

}  // namespace rh
