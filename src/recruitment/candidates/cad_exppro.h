#pragma once
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/detail_sub_form.h"

#include <memory>
#include <optional>

namespace Ui { class TT_cad_exppro; }

namespace rh {

// A former job (FOLEXPPR); both dates may stay empty and are then stored as null.
class TT_cad_exppro : public DetailSubForm {
    Q_OBJECT
public:
    explicit TT_cad_exppro(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_exppro() override;

    // The candidate shown by the registration form and, to delete, the
    // current row of its list.
    void prepare(int numero, const QString& nome, const std::optional<Experience>& row = std::nullopt);

protected:
    void clearFields() override;
    void showRow() override;
    bool insertRow(CandidateDetailStore& store, int numero) override;
    void deleteRow(CandidateDetailStore& store, int numero) override;

private:
    std::unique_ptr<Ui::TT_cad_exppro> ui;
    Experience row_;
};

}  // namespace rh
