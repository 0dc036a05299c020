#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class Tfol_agendamento; }

namespace rh {

namespace report { class ReportDocument; }

// "Agendamento para Teste/Entrevista", the report form: the appointments
// of a day (or of a day and time) as the banded report Tqr_agendamento,
// previewed ("&Visualizar") or printed ("&Imprimir"). The print-type
// controls of the text listings are shown but this report is always the
// graphic one. Created from the menu for one modal run.
class Tfol_agendamento : public QDialog {
    Q_OBJECT
public:
    // What "&Visualizar" (true) and "&Imprimir" (false) do with the report
    // they built; by default the report engine's preview or printer.
    using Output = std::function<bool(report::ReportDocument& doc, bool visualizar)>;

    explicit Tfol_agendamento(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_agendamento() override;

    void setOutput(Output output) { output_ = std::move(output); }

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
    Output output_;
};

}  // namespace rh
