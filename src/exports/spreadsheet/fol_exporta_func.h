#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_exporta_func; }

namespace rh {

class CompanySwitch;
class ExportControls;

// "Exportação de Funcionários (Excel)": the employees of the current
// company into the workbook "EXP_FUNC.XLS" of the chosen folder, by the
// order, ranges and condition chosen. Created from the menu for one modal
// run; stays on top.
class Tfol_exporta_func : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_exporta_func(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_exporta_func() override;

    ExportControls& controls() { return *controls_; }

    // Handlers, named after their component and event.
    void FormShow();
    void visualizarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_exporta_func> ui;
    ExportControls* controls_ = nullptr;
    CompanySwitch* empresas_ = nullptr;
};

}  // namespace rh
