#pragma once
#include "report/banded_report.h"
#include "reports/duedates/vencimentos.h"

#include <functional>

namespace rh {

class Database;
struct Session;

// "Cadastro de Vencimentos": the employees for whom the kind's date falls
// due, A4 portrait, under "Controle de Vencimentos" and the kind's title,
// with "Fim de Relatório" at the end. The kind is read from the first
// character of its title. Built for one run and then discarded.
class Tqr_vencimentos : public report::BandedReport {
public:
    // Told the registration code of each employee of kind 5 without a
    // birth date, as the rows are read.
    using Incoherent = std::function<void(const QString& cod)>;

    Tqr_vencimentos(const Session& session, const QDate& emissao, const QString& kindTitle,
                    const reports::VencimentosOptions& o);

    void setIncoherent(Incoherent fn) { incoherent_ = std::move(fn); }
    // Opens the selection (throws DbError); rows are tested while the
    // pages are laid out.
    void select(Database& db);

    static QString title() { return QStringLiteral("Cadastro de Vencimentos"); }

private:
    QString empresa_;
    reports::VencimentosOptions options_;
    Incoherent incoherent_;
};

}  // namespace rh
