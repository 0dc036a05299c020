#pragma once
#include "recruitment/record_card/record_card_store.h"
#include "report/banded_report.h"

namespace rh {

// "Ficha de Candidato", layout 2 front: a portrait A4 application form
// per candidate, with the approval rows of the divisions, the company and
// the job applied for marked with an "X", the number and photo, personal
// data, parents and five dependants, documents and schooling.
//
// The company boxes are those of 001, 002 and 003 captioned with their
// short names from the company register; a current company other than
// those gets a fourth box of its own, marked. The marital status
// "OUTROS" has a box "Outros"; no status marks nothing.
class Tqr_ficha_sal1 : public report::BandedReport {
public:
    Tqr_ficha_sal1(const QList<CardCompany>& companies, const QString& empresa);

    void setCandidates(const QList<CardCandidate>& candidates);
    // The number of the last candidate printed (the back page's), 0 for none.
    int lastNumber() const;

    static QString title() { return QStringLiteral("Ficha de Candidato"); }

private:
    void fill(report::Band& band, const CardCandidate& c);
    QList<CardCandidate> candidates_;
};

}  // namespace rh
