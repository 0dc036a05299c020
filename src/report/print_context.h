#pragma once
#include "report/row.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace rh::report {

// What a band's before-print hook and the items' expressions see: the
// current row, the page number and how many detail rows have printed. A
// hook may hide the band for this one time.
class PrintContext {
public:
    bool hasRow() const { return row_ && !row_->isEmpty(); }
    const Row& row() const { static const Row empty; return row_ ? *row_ : empty; }
    QVariant value(const QString& field) const { return row().value(field); }
    QString text(const QString& field) const { return row().text(field); }

    int pageNumber() const { return page_; }
    // Detail rows printed so far, the current one included.
    int recordNumber() const { return records_; }

    void hideBand() { hidden_ = true; }
    bool bandHidden() const { return hidden_; }

    // Set by the engine.
    void setRow(const Row* row) { row_ = row; }
    void setPageNumber(int n) { page_ = n; }
    void setRecordNumber(int n) { records_ = n; }
    void resetHidden() { hidden_ = false; }

private:
    const Row* row_ = nullptr;
    int page_ = 0;
    int records_ = 0;
    bool hidden_ = false;
};

}  // namespace rh::report
