#pragma once
#include "recruitment/candidates/candidate_query_store.h"
#include "ui/batched_table_model.h"

#include <memory>

namespace rh {

// The rows of the candidate query grid: "SEQ", "DOCUMENTO", "NOME",
// "FUNÇÃO", "INDICAÇÃO", "NASC", read in batches as the view scrolls.
class CandidateQueryModel : public BatchedTableModel<CandidateQueryRow> {
public:
    static constexpr int kColumns = 6;

    explicit CandidateQueryModel(QObject* parent = nullptr);

    // Replaces the rows by those of a new query and reads the first batch.
    void setCursor(std::unique_ptr<CandidateCursor> cursor);
    // Statements the query has run so far (its pages).
    int statements() const;

private:
    std::shared_ptr<CandidateCursor> cursor_;
};

}  // namespace rh
