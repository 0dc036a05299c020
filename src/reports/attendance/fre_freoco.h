#pragma once
#include "core/app_context.h"
#include "reports/attendance/freoco.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class Tfre_freoco; }

namespace rh {

class CompanySwitch;
class TTextEdit;
namespace reports { class OrderFilterGroup; }

// "Relatório da Frequência por Ocorrência": the active employees with (or
// without) up to five attendance occurrences in a period of at most 31
// days, as the text listing FOL_<usuario>.193 or the landscape report
// Tqr_freoco. Long-lived and modeless; dates and codes keep their values
// between uses.
class Tfre_freoco : public QDialog {
    Q_OBJECT
public:
    // Shows the occurrence lookup and answers the code chosen (empty: none).
    using Lookup = std::function<QString()>;

    explicit Tfre_freoco(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfre_freoco() override;

    void setLookup(Lookup lookup) { lookup_ = std::move(lookup); }

    reports::FreocoOptions options() const;

    void FormActivate();
    void dataExit();
    void ocoExit(int field);
    void bClick(int field);
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void regraDatas(bool fromCode);
    void imprime(bool visualizar);
    TTextEdit* oco(int field) const;

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfre_freoco> ui;
    reports::OrderFilterGroup* ordem_ = nullptr;
    CompanySwitch* empresas_ = nullptr;
    Lookup lookup_;
};

}  // namespace rh
