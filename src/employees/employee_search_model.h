#pragma once
#include "employees/employee_search.h"

#include <QAbstractTableModel>
#include <QList>
#include <memory>

namespace rh {

class EmployeeCursor;

// The rows of the employee search grid. Rows are read from the cursor in
// batches as the view scrolls (canFetchMore/fetchMore), so the first screen
// shows without reading the whole result.
class EmployeeSearchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatch = 64;

    explicit EmployeeSearchModel(QObject* parent = nullptr);
    ~EmployeeSearchModel() override;

    // Replaces the rows by those of a new search and reads the first batch.
    void setCursor(std::unique_ptr<EmployeeCursor> cursor);
    void clear();
    // The title painted light blue (the column the rows are ordered by).
    void setHighlighted(int column);
    int highlighted() const { return highlighted_; }
    const SearchRow& row(int index) const { return rows_.at(index); }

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
    std::unique_ptr<EmployeeCursor> cursor_;
    QList<SearchRow> rows_;
    int highlighted_ = -1;
};

}  // namespace rh
