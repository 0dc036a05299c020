#pragma once
#include "core/app_context.h"
#include "recruitment/indicators/indicator_store.h"
#include "ui/letter_tab_lookup.h"

#include <memory>
#include <optional>

namespace Ui { class TT_con_indicador; }

namespace rh {

// "Consulta de Indicadores de Candidato": the indicators by name, with the
// letter tabs. The caller waits for it and takes the name from chosen()
// according to `operacao` ("A" indicator registration, "B" candidate
// registration, "C" candidate query, "D" candidate list; any other, as "Z"
// from the menu, takes nothing).
class TT_con_indicador : public LetterTabLookup {
    Q_OBJECT
public:
    explicit TT_con_indicador(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_indicador() override;

    // The indicator taken by "&Ok" or a double-click; nothing after "&Retorna".
    const std::optional<Indicator>& chosen() const { return chosen_; }

protected:
    QList<QStringList> loadFrom(const QString& letter) override;
    void dropRows() override { rows_.clear(); }
    void take(int row) override { chosen_ = rows_.at(row); }
    void forget() override { chosen_.reset(); }

private:
    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_indicador> ui;
    QList<Indicator> rows_;
    std::optional<Indicator> chosen_;
};

}  // namespace rh
