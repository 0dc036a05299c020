#pragma once
#include "report/banded_report.h"
#include "reports/admdem/adm_dem.h"

namespace rh {

class Database;
struct Session;

// "Cadastro de Admitidos e Demitidos": the admissions or dismissals of a
// period on A4 portrait, with the job title, both dates and the reason,
// and "Fim de Relatório" at the end. It runs the same selection as the
// text listing. Built for one run and then discarded.
class Tqr_adm_dem : public report::BandedReport {
public:
    Tqr_adm_dem(const Session& session, const QDate& emissao, const reports::AdmDemOptions& o);

    // Reads the selection (throws DbError); the rows are pulled while the
    // pages are laid out.
    void select(Database& db);

    static QString title() { return QStringLiteral("Cadastro de Admitidos e Demitidos"); }

private:
    QString empresa_;
    reports::AdmDemOptions options_;
};

}  // namespace rh
