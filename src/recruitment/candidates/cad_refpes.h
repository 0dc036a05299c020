#pragma once
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/detail_sub_form.h"

#include <memory>
#include <optional>

namespace Ui { class TT_cad_refpes; }

namespace rh {

// A personal reference (FOLREFPE): name, address, activity and telephone.
class TT_cad_refpes : public DetailSubForm {
    Q_OBJECT
public:
    explicit TT_cad_refpes(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_refpes() override;

    // The candidate shown by the registration form and, to delete, the
    // current row of its list.
    void prepare(int numero, const QString& nome, const std::optional<PersonalReference>& row = std::nullopt);

protected:
    void clearFields() override;
    void showRow() override;
    bool insertRow(CandidateDetailStore& store, int numero) override;
    void deleteRow(CandidateDetailStore& store, int numero) override;

private:
    std::unique_ptr<Ui::TT_cad_refpes> ui;
    PersonalReference row_;
};

}  // namespace rh
