#pragma once
#include "employees/history/history_request.h"

#include <QSqlQuery>
#include <QStringList>

namespace rh {

class Database;

// The selections of the history document: the record card and each
// section's rows, by employee (in every company when consolidated), with
// the section's period and order.
class HistoryReportStore {
public:
    explicit HistoryReportStore(Database& db) : db_(db) {}

    // Rows of a section with its selection, without the two-year default
    // of the occurrences (which does not decide whether a section prints).
    int count(HistorySection section, const HistoryRequest& r);
    // The rows to print, read whole (several sections are open at once), in the section's order.
    QSqlQuery rows(HistorySection section, const HistoryRequest& r);
    // FOLFUNCI with its job title, condition, roster name (F_APE) and
    // photo (I_IMA), one row per company in the selection.
    QSqlQuery card(const HistoryRequest& r);
    // P_ACU01 … P_ACU11 of the company; blanks without a FOLPARAM row.
    QStringList attendanceTitles(const QString& company);

private:
    struct Selection {
        QString from;
        QString where;
        QVariantList params;
        QString order;
    };
    Selection selection(HistorySection section, const HistoryRequest& r, bool printing) const;
    Database& db_;
};

}  // namespace rh
