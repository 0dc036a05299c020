#pragma once
#include "recruitment/record_card/record_card_store.h"
#include "report/banded_report.h"

namespace rh {

class Database;

// "Ficha de Candidato", layout 2 back: the questionnaire the candidate
// fills in by hand (the last three jobs, remarks, lawsuits, INSS benefits,
// former work in the group's companies, the declaration, the city and date
// line and the signature). It prints once, for the last candidate of the
// front pages, and not at all when the front found nobody.
class Tqr_ficha_sal2 : public report::BandedReport {
public:
    // `companies`: the register, for the short names of 001, 002 and 003
    // and the city of the current company `empresa`.
    Tqr_ficha_sal2(const QList<CardCompany>& companies, const QString& empresa);

    // Selects the candidate of the last front page (number 0: none).
    // Throws DbError.
    void select(Database& db, int numero);

    static QString title() { return QStringLiteral("Ficha de Candidato"); }
};

}  // namespace rh
