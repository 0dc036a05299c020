#pragma once
#include "recruitment/candidate_list/candidate_list_store.h"
#include "report/banded_report.h"

#include <QDate>

namespace rh {

class Database;
struct Session;

// "Cadastro de Candidatos", the banded candidate list: portrait A4, the
// page header with the company name and the column titles, one line per
// candidate (name, birth date, marital status, schooling, job title,
// district, telephone) and "Fim de Relatório" at the end. Built for one
// run and then discarded.
class Tqr_candidatos : public report::BandedReport {
public:
    Tqr_candidatos(const Session& session, const QDate& emissao);

    // Reads the candidates of the selection as the report prints them.
    // Throws DbError.
    void select(Database& db, const CandidateFilter& filter, CandidateListOrder order);

    static QString title() { return QStringLiteral("Cadastro de Candidatos"); }
};

}  // namespace rh
