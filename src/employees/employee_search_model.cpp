#include "employees/employee_search_model.h"

#include "core/short_date.h"
#include "core/database.h"
#include "employees/employee_search_store.h"

#include <QBrush>
#include <QColor>

namespace rh {

namespace {
const QColor kTitle(231, 227, 232);
const QColor kTitleChosen(193, 198, 238);
}  // namespace

EmployeeSearchModel::EmployeeSearchModel(QObject* parent) : QAbstractTableModel(parent) {}

EmployeeSearchModel::~EmployeeSearchModel() = default;

void EmployeeSearchModel::setCursor(std::unique_ptr<EmployeeCursor> cursor)
{
    beginResetModel();
    rows_.clear();
    cursor_ = std::move(cursor);
    endResetModel();
    fetchMore();
}

void EmployeeSearchModel::clear()
{
    beginResetModel();
    rows_.clear();
    cursor_.reset();
    endResetModel();
}

void EmployeeSearchModel::setHighlighted(int column)
{
    highlighted_ = column;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kSearchColumns - 1);
}

int EmployeeSearchModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int EmployeeSearchModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSearchColumns;
}

QVariant EmployeeSearchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || role != Qt::DisplayRole)
        return {};
    const SearchRow& r = rows_.at(index.row());
    switch (SearchColumn(index.column())) {
    case SearchColumn::Emp: return r.company;
    case SearchColumn::Registro: return r.code;
    case SearchColumn::Nome: return r.name;
    case SearchColumn::Con: return r.condition;
    case SearchColumn::CCusto: return r.costCentre;
    case SearchColumn::Funcao: return r.jobDescription;
    case SearchColumn::Pis: return r.pis;
    case SearchColumn::Admissao: return short_date::text(r.admission);
    }
    return {};
}

QVariant EmployeeSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kSearchColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return searchColumnTitles().at(section);
    if (role == Qt::BackgroundRole)
        return QBrush(section == highlighted_ ? kTitleChosen : kTitle);
    if (role == Qt::ForegroundRole)
        return QBrush(Qt::black);
    return {};
}

bool EmployeeSearchModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && cursor_ && !cursor_->atEnd();
}

void EmployeeSearchModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<SearchRow> batch;
    batch.reserve(kBatch);
    QString failure;
    try {
        SearchRow r;
        while (batch.size() < kBatch && cursor_->next(r))
            batch << r;
    } catch (const DbError& e) {
        failure = e.text();
    }
    if (!batch.isEmpty()) {
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + batch.size() - 1));
        rows_ += batch;
        endInsertRows();
    }
    if (!failure.isEmpty()) {
        cursor_.reset();
        Q_EMIT fetchFailed(failure);
    }
}

}  // namespace rh
