#pragma once
#include "recruitment/candidate_query_store.h"

#include <QAbstractTableModel>
#include <QList>
#include <memory>

namespace rh {

// The rows of the candidate query grid: "SEQ", "DOCUMENTO", "NOME",
// "FUNÇÃO", "INDICAÇÃO", "NASC". Rows are read from the cursor in batches
// as the view scrolls (canFetchMore/fetchMore), so the first screen shows
// without reading the whole result.
class CandidateQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatch = 64;
    static constexpr int kColumns = 6;

    explicit CandidateQueryModel(QObject* parent = nullptr);
    ~CandidateQueryModel() override;

    // Replaces the rows by those of a new query and reads the first batch.
    void setCursor(std::unique_ptr<CandidateCursor> cursor);
    // Empties the grid and ends the query.
    void clear();
    const CandidateQueryRow& row(int index) const { return rows_.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

Q_SIGNALS:
    // Reading further rows failed; the rows read so far stay.
    void fetchFailed(const QString& text);

private:
    std::unique_ptr<CandidateCursor> cursor_;
    QList<CandidateQueryRow> rows_;
};

}  // namespace rh
