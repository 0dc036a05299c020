#pragma once
#include "report/banded_report.h"
#include "report/composite_report.h"

#include <QDate>
#include <memory>

namespace rh {
struct Session;
}

namespace rh::test {

// A candidate list as the report features build it: standard page header
// with column titles, a group per job title with a count in its footer,
// one detail line per candidate with ruled columns, "Fim de Relatório".
std::unique_ptr<report::BandedReport> candidateList(const Session& session, QDate today, int rows);

// A one-page landscape card with section bars, boxes with marks, a photo
// and a word-wrapped, growing text.
std::unique_ptr<report::BandedReport> recordCard(const Session& session, QDate today, const QString& notes);

// A deterministic candidate name for row n (accents included).
QString sampleName(int n);

}  // namespace rh::test
