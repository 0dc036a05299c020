#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace rh {

// A read-only grid whose rows come from a query in batches as the view
// scrolls (canFetchMore/fetchMore), so the first screen shows without
// reading the whole result. A failed read keeps the rows read so far,
// ends the reading and emits fetchFailed with the error's text.
// The rows themselves live in BatchedTableModel<Row> below.
class BatchedTableModelBase : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatch = 64;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    // Empties the grid and ends the reading.
    void clear();
    // Cells of this column aligned so (left and centred by default).
    void setAlignment(int column, Qt::Alignment alignment);
    // The title painted in the chosen colour (the column the rows are
    // ordered by); -1 for none. Titles are painted only once colours are set.
    void setHighlighted(int column);
    int highlighted() const { return highlighted_; }
    void setTitleColours(const QColor& normal, const QColor& chosen);

Q_SIGNALS:
    // Reading further rows failed; the rows read so far stay.
    void fetchFailed(const QString& text);

protected:
    explicit BatchedTableModelBase(QStringList titles, QObject* parent);
    // Rows kept, and the text of one cell.
    virtual qsizetype keptRows() const = 0;
    virtual QVariant cell(qsizetype row, int column) const = 0;
    // Reads up to `max` rows aside (throws DbError); false when the source
    // ended. keep() then appends them to the kept rows.
    virtual bool readAside(int max) = 0;
    virtual qsizetype asideRows() const = 0;
    virtual void keep() = 0;
    // Drops the kept rows and the source.
    virtual void dropAll() = 0;
    // Starts reading a new source: the grid is emptied and the first batch read.
    void restart(const std::function<void()>& install);

private:
    QStringList titles_;
    QHash<int, Qt::Alignment> alignment_;
    bool reading_ = false;
    int highlighted_ = -1;
    std::optional<QColor> titleColour_, chosenColour_;
};

// The typed rows: `Source` gives the next row (false at the end, DbError on
// a failed read), `Cell` the text of a column of a row.
template <typename Row>
class BatchedTableModel : public BatchedTableModelBase {
public:
    using Source = std::function<bool(Row&)>;
    using Cell = std::function<QVariant(const Row&, int column)>;

    BatchedTableModel(QStringList titles, Cell cell, QObject* parent = nullptr)
        : BatchedTableModelBase(std::move(titles), parent), cell_(std::move(cell))
    {
    }

    // Replaces the rows by those of a new source and reads the first batch.
    void setSource(Source source)
    {
        restart([this, &source] { source_ = std::move(source); });
    }
    const Row& row(qsizetype index) const { return rows_.at(index); }

protected:
    qsizetype keptRows() const override { return rows_.size(); }
    QVariant cell(qsizetype row, int column) const override { return cell_(rows_.at(row), column); }
    bool readAside(int max) override
    {
        Row r;
        while (aside_.size() < max) {
            if (!source_ || !source_(r))
                return false;
            aside_ << r;
        }
        return true;
    }
    qsizetype asideRows() const override { return aside_.size(); }
    void keep() override
    {
        rows_ += aside_;
        aside_.clear();
    }
    void dropAll() override
    {
        rows_.clear();
        aside_.clear();
        source_ = nullptr;
    }

private:
    Cell cell_;
    Source source_;
    QList<Row> rows_;
    QList<Row> aside_;
};

}  // namespace rh
