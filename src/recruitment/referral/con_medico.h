#pragma once
#include "core/app_context.h"
#include "recruitment/referral/physician_store.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui { class TT_con_medico; }

namespace rh {

// "Consulta de Médicos do Trabalho": every physician in a read-only grid
// ("CÓDIGO", "NOME", "CRM"), by code at first; clicking a column title
// reads the list again ordered by that column. "&Ok" or a double-click
// hands the current physician to the referral form when `operacao` is "A";
// "&Retorna" closes.
class TT_con_medico : public QDialog {
    Q_OBJECT
public:
    explicit TT_con_medico(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_medico() override;

    const std::optional<Physician>& chosen() const { return chosen_; }

    void FormShow();
    void gradeTitleClick(int column);
    void OkClick();
    void RetornaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load(PhysicianStore::Order order);

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_medico> ui;
    QList<Physician> rows_;
    std::optional<Physician> chosen_;
};

}  // namespace rh
