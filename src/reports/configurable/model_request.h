#pragma once
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/report_model.h"

namespace rh::configurable {

// The attribute lines of a stored model, as the recall puts them on the form.
QStringList attributeLinesOf(const ReportModel& model);

// A run of a stored model with the options models do not keep left at the
// form's defaults (no condition checked, company of the session, blank
// filters, condensed print); the grouping of alternatives applied.
ListingRequest requestFromModel(const ReportModel& model, const QString& company);

}  // namespace rh::configurable

namespace rh::configurable {

// The filter fields f1 … f12 (numbers from 1): how many characters they
// take, the zeros they are completed with when left (`fill` characters, on
// the right for a negative tag) and whether they take digits only (tag 0).
struct FilterSpec {
    int maxLength;
    int fill;
    int tag;
};
FilterSpec filterSpec(int field);
// A typed filter value completed as its field completes it.
QString completeFilter(int field, const QString& text);

}  // namespace rh::configurable
