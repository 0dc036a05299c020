#pragma once
#include "core/app_context.h"
#include "employees/employee_search.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>

namespace Ui { class TT_con_funcionarios; }

namespace rh {

class EmployeeSearchModel;
class TTextEdit;

// "Consulta de Funcionários": lists payroll employees by condition, ranges
// or a part of the name, in the current company or in all of them, and
// hands the chosen employee back to the form that opened it.
//
// The caller sets `operacao` ("Z" from the menu, "B" from the profile, "A"
// from the history viewer), runs exec() and, when it returns Accepted,
// takes escolhido() and fills its own registration field.
class TT_con_funcionarios : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxCondicoes = 5;

    explicit TT_con_funcionarios(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_funcionarios() override;

    // The row picked with "&Ok" or a double-click; nothing after "&Retorna".
    const std::optional<SearchRow>& escolhido() const { return escolhido_; }
    // The chosen condition codes, in list order (at most five).
    const QStringList& condicoes_escolhidas() const { return condicoes_; }
    // The filter the fields make now, ordered by a column.
    SearchFilter filtro(SearchColumn ordem) const;
    EmployeeSearchModel& modelo() { return *model_; }

    void condicaoClick();
    void sob1Change();
    void SelecionarClick();
    void consolidarClick();
    void gradeTitleClick(int column);
    void OkClick();
    void RetornaClick();
    // Runs the query, ordered by the column whose title was clicked.
    void executa(SearchColumn coluna);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ativa();
    QList<TTextEdit*> intervalos() const;

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_funcionarios> ui;
    EmployeeSearchModel* model_;
    QStringList condicoes_;
    std::optional<SearchRow> escolhido_;
    bool escolhendo_ = false;
};

}  // namespace rh
