#pragma once
#include "reports/admdem/adm_dem.h"

#include "core/database.h"

namespace rh::reports {

// The selection of the admissions and dismissals, read in one statement:
// the employees of the company with the admission (or dismissal) date in
// the period, each with the job title of company "001" and the dismissal
// reason, in the chosen order and filter. rows.next() skips the rows the
// just-cause boxes leave out.
class AdmDemStore {
public:
    explicit AdmDemStore(Database& db) : db_(db) {}

    class Rows {
    public:
        bool next(AdmDemRow& row);
    private:
        friend class AdmDemStore;
        Rows(DbCursor q, AdmDemOptions o) : q_(std::move(q)), o_(std::move(o)) {}
        DbCursor q_;
        AdmDemOptions o_;
    };

    // Throws DbError.
    Rows select(const QString& empresa, const AdmDemOptions& o);

private:
    Database& db_;
};

}  // namespace rh::reports
