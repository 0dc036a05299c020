#pragma once
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/detail_sub_form.h"

#include <memory>
#include <optional>

namespace Ui { class TT_cad_refemp; }

namespace rh {

// A reference in the company (FOLREFEM): name and job.
class TT_cad_refemp : public DetailSubForm {
    Q_OBJECT
public:
    explicit TT_cad_refemp(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_refemp() override;

    // The candidate shown by the registration form and, to delete, the
    // current row of its list.
    void prepare(int numero, const QString& nome, const std::optional<CompanyReference>& row = std::nullopt);

protected:
    void clearFields() override;
    void showRow() override;
    bool insertRow(CandidateDetailStore& store, int numero) override;
    void deleteRow(CandidateDetailStore& store, int numero) override;

private:
    std::unique_ptr<Ui::TT_cad_refemp> ui;
    CompanyReference row_;
};

}  // namespace rh
