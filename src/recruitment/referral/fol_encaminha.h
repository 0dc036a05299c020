#pragma once
#include "core/app_context.h"
#include "recruitment/referral/referral.h"

#include <QDialog>
#include <memory>

namespace Ui { class Tfol_encaminha; }

class QLineEdit;
class QRadioButton;

namespace rh {

class CompanySwitch;
class TTextEdit;

// "Encaminhamento de Funcionários": referral letters for the medical
// examinations of employees and candidates. The clerk chooses the kind,
// the people (an admission or due-date period, or up to four numbers),
// the physician and the appointment date; the two remark lines become the
// defaults of the next referral. Long-lived and modeless.
class Tfol_encaminha : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_encaminha(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_encaminha() override;

    // The kind chosen now.
    ReferralKind kind() const;

    // Handlers, named after their component and event.
    void FormShow();
    void kindClick();
    void medExit();
    void numberExit(TTextEdit* field);
    void consulta_medicoClick();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void clearPages();
    QList<TTextEdit*> numberFields(ReferralKind kind) const;
    QLineEdit* namePanel(TTextEdit* field) const;
    bool check();
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_encaminha> ui;
    CompanySwitch* companies_ = nullptr;
    QList<QRadioButton*> kinds_;
};

}  // namespace rh
