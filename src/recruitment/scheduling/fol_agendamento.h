#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_agendamento; }

namespace rh {

// "Agendamento para Teste/Entrevista", the report form: the appointments
// of a day (or of a day and time) as the banded report Tqr_agendamento,
// previewed ("&Visualizar") or printed ("&Imprimir") through the context's
// report output. The print-type controls of the text listings are shown
// but this report is always the graphic one. Created from the menu for one
// modal run.
class Tfol_agendamento : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_agendamento(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_agendamento() override;

    // Handlers, named after their component and event.
    void FormShow();
    void datExit();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_agendamento> ui;
};

}  // namespace rh
