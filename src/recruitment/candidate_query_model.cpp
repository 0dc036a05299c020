/*
 * Serves candidate query rows to a Qt view from a cursor, reading them in batches of kBatch as the
 * view asks for more. setCursor resets the model and reads the first batch at once. Later batches
 * come through canFetchMore and fetchMore until the cursor reports its end. A database error while
 * reading keeps the rows already read, drops the cursor so no further fetch is tried, and reports
 * the error text through fetchFailed.
 */
#include "recruitment/candidate_query_model.h"

#include "core/short_date.h"
#include "core/database.h"

namespace rh {

CandidateQueryModel::CandidateQueryModel(QObject* parent) : QAbstractTableModel(parent) {}

CandidateQueryModel::~CandidateQueryModel() = default;

void CandidateQueryModel::setCursor(std::unique_ptr<CandidateCursor> cursor)
{
    // The reset brackets the swap so attached views drop the old rows before the new cursor takes
    // over; fetchMore runs only after endResetModel, so its inserts go into an empty model.
    beginResetModel();
    rows_.clear();
    cursor_ = std::move(cursor);
    endResetModel();
    fetchMore();
}

void CandidateQueryModel::clear()
{
    beginResetModel();
    rows_.clear();
    cursor_.reset();
    endResetModel();
}

int CandidateQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int CandidateQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant CandidateQueryModel::data(const QModelIndex& index, int role) const
{
    // A row past the end gives an empty variant instead of reading out of range.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    // Only the SEQ column is aligned, to the right; every other role but display is empty.
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const CandidateQueryRow& r = rows_.at(index.row());
    switch (index.column()) {
    case 0: return r.numero;
    case 1: return r.documento;
    case 2: return r.nome;
    case 3: return r.funcao;
    case 4: return r.indicacao;
    case 5: return short_date::text(r.nascimento);
    }
    return {};
}

QVariant CandidateQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{QStringLiteral("SEQ"),     QStringLiteral("DOCUMENTO"),
                                    QStringLiteral("NOME"),    QStringLiteral("FUNÇÃO"),
                                    QStringLiteral("INDICAÇÃO"), QStringLiteral("NASC")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool CandidateQueryModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the top level has rows, and with no cursor (after clear or a failed read) there is
    // nothing more to fetch.
    return !parent.isValid() && cursor_ && !cursor_->atEnd();
}

void CandidateQueryModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<CandidateQueryRow> batch;
    batch.reserve(kBatch);
    QString failure;
    try {
        CandidateQueryRow r;
        // Reading stops at kBatch rows or when next returns false; r is reused for each row and a
        // copy goes into the batch.
        while (batch.size() < kBatch && cursor_->next(r))
            batch << r;
    } catch (const DbError& e) {
        failure = e.text();
    }
    // Rows read before an exception are still inserted: with 100 rows shown and 10 read before the
    // error, rows 100 to 109 are added.
    if (!batch.isEmpty()) {
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + batch.size() - 1));
        rows_ += batch;
        endInsertRows();
    }
    // The cursor is dropped only after those rows are in, so canFetchMore turns false and the view
    // stops asking.
    if (!failure.isEmpty()) {
        cursor_.reset();
        Q_EMIT fetchFailed(failure);
    }
}

}  // namespace rh
