#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui { class TT_con_ocorr; }

namespace rh {

// "Consulta Ocorrências de Frequência": the occurrence codes in a
// read-only grid ("CÓDIGO", "DESCRIÇÃO", "ABREV"). "&Ok", Enter or a
// double click on a row, while `operacao` is "B", hands the code back;
// "&Retorna" closes without a choice.
class TT_con_ocorr : public QDialog {
    Q_OBJECT
public:
    explicit TT_con_ocorr(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_ocorr() override;

    // The code chosen, after exec().
    std::optional<QString> escolhido() const { return chosen_; }

    void OkClick();

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_ocorr> ui;
    std::optional<QString> chosen_;
};

}  // namespace rh
