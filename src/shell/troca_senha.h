#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui { class TT_troca_senha; }

namespace rh {

// "TROCA  DE  SENHA": replaces a user's password, given the current one
// and the new one twice.
class TT_troca_senha : public QDialog {
    Q_OBJECT
public:
    explicit TT_troca_senha(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_troca_senha() override;

    void usuExit();
    void senExit(QLineEdit* field);
    void TrocarClick();
    void LimparClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::TT_troca_senha> ui;
};

}  // namespace rh
