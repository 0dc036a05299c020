#pragma once
#include "employees/history/history_request.h"
#include "report/composite_report.h"

#include <QList>
#include <memory>

namespace rh {

class Database;
class Progress;
struct Session;

// "Histórico do Funcionário": the record card, then each wanted section
// that has rows, in the fixed order, as one document on A4 portrait.
class HistoryDocument {
public:
    // Decides the sections and creates the reports with their selections,
    // counting the sections read in `progress`. Throws DbError, and
    // Cancelled when the clerk cancelled there.
    HistoryDocument(Database& db, const Session& session, const HistoryRequest& request,
                    Progress* progress = nullptr);
    ~HistoryDocument();

    report::CompositeReport& composite() { return *composite_; }
    // The sections that print, in order.
    const QList<HistorySection>& sections() const { return sections_; }

    static QString title() { return QStringLiteral("Histórico do Funcionário"); }
    static QString readingPhase() { return QStringLiteral("Lendo o histórico... seção"); }

private:
    std::unique_ptr<report::CompositeReport> composite_;
    QList<HistorySection> sections_;
};

}  // namespace rh
