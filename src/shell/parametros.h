#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui { class Tc_parametros; }

namespace rh {

// "Cadastro de Parâmetros Gerais": how candidates are identified, the
// printer codes and folder of plain-text listings, and the two observation
// lines of the medical referral.
class Tc_parametros : public QDialog {
    Q_OBJECT
public:
    explicit Tc_parametros(AppContext& ctx, QWidget* parent = nullptr);
    ~Tc_parametros() override;

    void FormActivate();
    void normalExit();
    void condenExit();
    void AlterarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool checkCodes(QLineEdit* field, const QString& message);
    AppContext& ctx_;
    std::unique_ptr<Ui::Tc_parametros> ui;
};

}  // namespace rh
