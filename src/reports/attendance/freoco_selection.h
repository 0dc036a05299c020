#pragma once
#include "reports/attendance/freoco.h"

#include <QHash>
#include "core/database.h"

namespace rh::reports {

// The employees the listing and the report print, one at a time: the
// days of the period are read once, then the employees in their order;
// each is counted against the code fields and passed on when printed.
// The counts per code field and the grand total cover the printed
// employees only.
class FreocoSelection {
public:
    // Reads the days and opens the employees (throws DbError).
    FreocoSelection(Database& db, const QString& empresa, FreocoOptions o);

    bool next(FreocoEmployee& e);

    const FreocoOptions& options() const { return o_; }
    int total() const { return total_; }
    int porCodigo(int field) const { return porCodigo_.at(field); }

private:
    FreocoOptions o_;
    QHash<QString, QList<FreocoDay>> days_;
    DbCursor employees_;
    int total_ = 0;
    std::array<int, 5> porCodigo_{};
};

}  // namespace rh::reports
