/*
 * The grid's base model reads its rows in batches. reading_ is true from restart() until the
 * source ends or a read fails. A view calls canFetchMore and fetchMore. fetchMore has the subclass
 * read up to kBatch rows aside, then adds them to the kept rows between beginInsertRows and
 * endInsertRows. restart() and clear() wrap dropAll in a model reset.
 */
#include "ui/batched_table_model.h"

#include "core/database.h"

#include <QBrush>

namespace rh {

BatchedTableModelBase::BatchedTableModelBase(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles))
{
}

int BatchedTableModelBase::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no rows or columns.
    return parent.isValid() ? 0 : int(keptRows());
}

int BatchedTableModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(titles_.size());
}

QVariant BatchedTableModelBase::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= keptRows() || index.column() >= titles_.size())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && alignment_.contains(index.column()))
        return QVariant::fromValue(alignment_.value(index.column()));
    return {};
}

QVariant BatchedTableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= titles_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return titles_.at(section);
    // setTitleColours sets both colours together, so chosenColour_ holds a colour whenever
    // titleColour_ does.
    if (titleColour_ && role == Qt::BackgroundRole)
        return QBrush(section == highlighted_ ? *chosenColour_ : *titleColour_);
    if (titleColour_ && role == Qt::ForegroundRole)
        return QBrush(Qt::black);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool BatchedTableModelBase::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && reading_;
}

void BatchedTableModelBase::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QString failure;
    try {
        // readAside returns false when the source ended. That turns reading_ off, so canFetchMore
        // asks for no more rows.
        reading_ = readAside(kBatch);
    } catch (const DbError& e) {
        reading_ = false;
        failure = e.text();
    }
    // Rows read before the end or before an exception are still inserted. For example, with 64
    // rows kept and 10 aside, rows 64 to 73 are announced.
    if (asideRows() > 0) {
        beginInsertRows({}, int(keptRows()), int(keptRows() + asideRows() - 1));
        keep();
        endInsertRows();
    }
    // The signal comes only after the partial batch is in the model.
    if (!failure.isEmpty())
        Q_EMIT fetchFailed(failure);
}

void BatchedTableModelBase::clear()
{
    beginResetModel();
    dropAll();
    reading_ = false;
    endResetModel();
}

void BatchedTableModelBase::restart(const std::function<void()>& install)
{
    beginResetModel();
    dropAll();
    // install runs after dropAll has cleared the old source and while the reset is open. Views
    // therefore never see rows of two sources.
    install();
    reading_ = true;
    endResetModel();
    // The first batch is read at once instead of waiting for the view to ask.
    fetchMore();
}

void BatchedTableModelBase::setAlignment(int column, Qt::Alignment alignment)
{
    alignment_.insert(column, alignment);
}

void BatchedTableModelBase::setHighlighted(int column)
{
    highlighted_ = column;
    // Every title is announced as changed, so both the old and the new highlighted column repaint.
    if (!titles_.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(titles_.size() - 1));
}

void BatchedTableModelBase::setTitleColours(const QColor& normal, const QColor& chosen)
{
    titleColour_ = normal;
    chosenColour_ = chosen;
}

}  // namespace rh
