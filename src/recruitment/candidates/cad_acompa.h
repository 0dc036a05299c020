#pragma once
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/detail_sub_form.h"

#include <memory>
#include <optional>

namespace Ui { class TT_cad_acompa; }

namespace rh {

// A follow-up note (FOLACOMP), at most one per candidate and date; the date
// is today's when left empty.
class TT_cad_acompa : public DetailSubForm {
    Q_OBJECT
public:
    explicit TT_cad_acompa(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_acompa() override;

    // The candidate shown by the registration form and, to delete, the
    // current row of its list.
    void prepare(int numero, const QString& nome, const std::optional<FollowUp>& row = std::nullopt);

protected:
    void clearFields() override;
    void showRow() override;
    bool insertRow(CandidateDetailStore& store, int numero) override;
    void deleteRow(CandidateDetailStore& store, int numero) override;

private:
    std::unique_ptr<Ui::TT_cad_acompa> ui;
    FollowUp row_;
};

}  // namespace rh
