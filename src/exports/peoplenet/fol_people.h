#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_people; }

namespace rh {

class CompanySwitch;
class ExportControls;

// "Exportação de Arquivos (PeopleNet)": the checked interface files of
// companies 001 to 004, together, into the chosen folder. Created from the
// menu for one modal run; stays on top.
class Tfol_people : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_people(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_people() override;

    ExportControls& controls() { return *controls_; }

    // Handlers, named after their component and event.
    void FormShow();
    void visualizarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_people> ui;
    ExportControls* controls_ = nullptr;
    CompanySwitch* empresas_ = nullptr;
};

}  // namespace rh
