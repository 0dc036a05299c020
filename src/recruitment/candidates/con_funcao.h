#pragma once
#include "core/app_context.h"
#include "employees/job_title_store.h"
#include "ui/letter_tab_lookup.h"

#include <memory>
#include <optional>

namespace Ui { class TT_con_funcao; }

namespace rh {

// "Consulta de Cargos e Funções": the job titles of company "001" by
// description, with the letter tabs. The caller creates it, waits for it
// and fills its own field from chosen() according to `operacao`.
class TT_con_funcao : public LetterTabLookup {
    Q_OBJECT
public:
    explicit TT_con_funcao(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_funcao() override;

    // The job title taken by "&Ok" or a double-click; nothing after "&Retorna".
    const std::optional<JobTitle>& chosen() const { return chosen_; }

protected:
    QList<QStringList> loadFrom(const QString& letter) override;
    void dropRows() override { rows_.clear(); }
    void take(int row) override { chosen_ = rows_.at(row); }
    void forget() override { chosen_.reset(); }

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_funcao> ui;
    QList<JobTitle> rows_;
    std::optional<JobTitle> chosen_;
};

}  // namespace rh
