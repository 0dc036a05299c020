#pragma once
#include "changes/change_history_store.h"
#include "changes/change_rights.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TT_con_alteracoes;
}

namespace rh {

struct AppContext;

// "Histórico de Alterações" of one record: its changes newest first in the
// grid `grade` (Tab leaves it; Enter, or moving to a row, lists that
// change's fields in `campos` and Enter moves there), "&Visualizar" and
// "&Imprimir" through the shared report output (preview, printer, PDF),
// "&Sair". Only reads: no change can be altered or deleted here. The tables
// are those of the record the session may see (change_rights.h).
class TT_con_alteracoes : public QDialog {
    Q_OBJECT

public:
    TT_con_alteracoes(AppContext& ctx, const ChangeRecord& record, QWidget* parent = nullptr);
    ~TT_con_alteracoes() override;

    // The changes shown, in grid order.
    const QList<ChangeEntry>& entries() const { return entries_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void gradeCurrentChanged();
    void imprimirClick();
    void visualizarClick();
    void runReport(bool visualizar);

    std::unique_ptr<Ui::TT_con_alteracoes> ui;
    AppContext& ctx_;
    ChangeRecord record_;
    QList<ChangeEntry> entries_;
};

}  // namespace rh
