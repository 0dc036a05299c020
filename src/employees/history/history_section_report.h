#pragma once
#include "employees/history/history_request.h"
#include "report/banded_report.h"

#include <QDate>
#include <QStringList>

namespace rh {

class Database;
struct Session;

// One section of the history document: its title bar and column titles,
// then one band per row (growing where the section's texts need it).
class HistorySectionReport : public report::BandedReport {
public:
    // `titles`: the eleven accumulator titles of the attendance section.
    HistorySectionReport(const Session& session, const QDate& emissao, HistorySection section,
                         const QStringList& titles = {});
    // Throws DbError.
    void select(Database& db, const HistoryRequest& request);

    HistorySection section() const { return section_; }
    // The section's printed title ("CURSOS REALIZADOS" …).
    static QString sectionTitle(HistorySection section);

    // The occurrence details wrapped to the description width (591 units of
    // 7-point Arial), at most six lines, and the heights that follow:
    // description 14, 26, 39, 52, 65 or 78 units, band 19 more.
    struct Wrapped {
        QString text;
        int lines = 1;
        double descriptionHeight = 14;
        double bandHeight = 33;
    };
    static Wrapped wrapDetails(const QStringList& lines);

private:
    void courses();
    void accidents();
    void damages();
    void occurrences();
    void fines();
    void lawsuits();
    void attendance(const QStringList& titles);
    void doubleShifts();
    report::Band& columns(double extra = 0);

    HistorySection section_;
};

}  // namespace rh
