/*
 * Assembles the history document. It first counts the rows of each wanted section and keeps those
 * that have any. Then a continuous composite gets the card, followed by one report for each kept
 * section in enum order. Progress is reported once for each section read.
 */
#include "employees/history/history_document.h"

#include "core/progress.h"

#include "employees/history/history_card_report.h"
#include "employees/history/history_report_store.h"
#include "employees/history/history_section_report.h"

namespace rh {

HistoryDocument::HistoryDocument(Database& db, const Session& session, const HistoryRequest& request,
                                 Progress* progress)
    : composite_(std::make_unique<report::CompositeReport>(title()))
{
    HistoryReportStore store(db);
    for (int i = 0; i < kHistorySections; ++i) {
        // Reports 1 to kHistorySections before each count, so a cancellation is seen before the
        // next query.
        if (progress)
            progress->check(readingPhase(), i + 1, kHistorySections);
        const auto s = HistorySection(i);
        if (history_sections::wanted(request, s) && store.count(s, request) > 0)
            sections_ << s;
    }
    // Sections follow the card on the same page when there is room.
    composite_->setContinuous(true);
    auto card = std::make_unique<HistoryCardReport>(session, request.today);
    card->select(db, request);
    composite_->add(std::move(card));
    for (HistorySection s : sections_) {
        // Only the attendance section needs the accumulator titles, which are read for the
        // request's company.
        const QStringList titles = s == HistorySection::Attendance ? store.attendanceTitles(request.company) : QStringList();
        auto section = std::make_unique<HistorySectionReport>(session, request.today, s, titles);
        section->select(db, request);
        composite_->add(std::move(section));
    }
}

HistoryDocument::~HistoryDocument() = default;

}  // namespace rh
