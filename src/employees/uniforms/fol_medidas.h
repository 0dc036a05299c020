#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui { class Tfol_medidas; }

namespace rh {

// "Medidas de Uniformes": chooses the job title groups and the uniform
// category of the summary of uniform sizes, previewed or printed.
class Tfol_medidas : public QDialog {
    Q_OBJECT
public:
    explicit Tfol_medidas(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_medidas() override;

    // The F_GR values of the checked groups.
    QList<int> grupos() const;
    // 0..4 a category, 5 "<todas as categorias>".
    int categoria() const;
    void corClick();
    void VisualizarClick();
    void ImprimirClick();
    // Builds and runs the report: preview or print.
    bool executa(bool visualizar);

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_medidas> ui;
};

}  // namespace rh
