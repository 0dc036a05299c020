/*
 * Adapts a CandidateCursor to BatchedTableModel. cellOf maps each row's six fields to the grid's
 * columns, and setCursor gives the model a source that pulls rows from the cursor until it is
 * exhausted.
 */
#include "recruitment/candidates/candidate_query_model.h"

#include "core/short_date.h"

namespace rh {

namespace {

QVariant cellOf(const CandidateQueryRow& r, int column)
{
    switch (column) {
    case 0: return r.numero;
    case 1: return r.documento;
    case 2: return r.nome;
    case 3: return r.funcao;
    case 4: return r.indicacao;
    case 5: return short_date::text(r.nascimento);
    }
    return {};
}

}  // namespace

CandidateQueryModel::CandidateQueryModel(QObject* parent)
    : BatchedTableModel<CandidateQueryRow>({QStringLiteral("SEQ"), QStringLiteral("DOCUMENTO"), QStringLiteral("NOME"),
                                            QStringLiteral("FUNÇÃO"), QStringLiteral("INDICAÇÃO"),
                                            QStringLiteral("NASC")},
                                           &cellOf, parent)
{
    setAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

void CandidateQueryModel::setCursor(std::unique_ptr<CandidateCursor> cursor)
{
    // Shared, so the source lambda and cursor_ keep the same cursor alive. A null cursor gives a
    // source that yields no rows.
    std::shared_ptr<CandidateCursor> c(std::move(cursor));
    cursor_ = c;
    setSource([c](CandidateQueryRow& row) { return c && c->next(row); });
}

int CandidateQueryModel::statements() const
{
    return cursor_ ? cursor_->query().statements() : 0;
}

}  // namespace rh
