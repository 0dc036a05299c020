#pragma once
#include "core/app_context.h"

#include <QDialog>
#include <QPoint>
#include <memory>

namespace Ui { class Tcheck_tables; }

namespace rh {

// "Verificação de Tabelas e Índices": runs the upgrade script and shows
// the counters per kind of statement.
class Tcheck_tables : public QDialog {
    Q_OBJECT
public:
    explicit Tcheck_tables(AppContext& ctx, QWidget* parent = nullptr);
    ~Tcheck_tables() override;

    void VerificarClick();
    // Double-click on "AÇÃO": the script shown over the form, editable.
    void acaoDblClick();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCounters();

    AppContext& ctx_;
    std::unique_ptr<Ui::Tcheck_tables> ui;
    QPoint normalPos_;   // where the counters stood (inside the frame) before the script was shown
};

}  // namespace rh
