#pragma once
#include "report/row_source.h"

#include <QList>
#include <QVariantList>
#include <functional>

namespace rh::report {

// Rows held in memory (small reports, working tables already read) or
// produced one at a time by a function (generated rows, benchmarks).
class ListRowSource : public RowSource {
public:
    using Producer = std::function<bool(QVariantList& row)>;

    ListRowSource(QStringList fields, QList<QVariantList> rows);
    // `produce` fills the next row and answers false when there is none.
    ListRowSource(QStringList fields, Producer produce);

    QStringList fieldNames() const override { return fields_; }
    bool next() override;
    QVariant value(int column) const override { return current_.value(column); }

private:
    QStringList fields_;
    QList<QVariantList> rows_;
    Producer produce_;
    qsizetype pos_ = -1;
    QVariantList current_;
};

}  // namespace rh::report
