#pragma once
#include "recruitment/record_card/record_card_store.h"
#include "report/banded_report.h"

namespace rh {

// "Ficha de Candidato", layout 1: one landscape A4 page per candidate,
// white boxes with small captions over the values and grey section bars:
// the company (from the register of the current company), the candidate,
// parents and spouse, documents, the foreigner and FGTS / PIS boxes left
// to be filled in, remarks and the two signatures; the number and the
// photo at the top right.
class Tqr_ficha : public report::BandedReport {
public:
    explicit Tqr_ficha(const CardCompany& empresa);

    void setCandidates(const QList<CardCandidate>& candidates);

    static QString title() { return QStringLiteral("Ficha de Candidato"); }

private:
    void fill(report::Band& band, const CardCandidate& c);
    QList<CardCandidate> candidates_;
};

}  // namespace rh
