#pragma once
#include "report/banded_report.h"
#include "reports/attendance/freoco.h"

#include <memory>

namespace rh {

class Database;
struct Session;
namespace reports { class FreocoSelection; }

// "Frequência por Ocorrência" on A4 landscape: one line per printed
// employee with the occurrence code in the column of each day of the
// period (31 columns), and the total of each code at the end. Built for
// one run and then discarded.
class Tqr_freoco : public report::BandedReport {
public:
    Tqr_freoco(const Session& session, const QDate& emissao, const reports::FreocoOptions& o);
    ~Tqr_freoco() override;

    // Reads the selection (throws DbError) and the codes' descriptions;
    // the employees are pulled while the pages are laid out.
    void select(Database& db);

    static QString title() { return QStringLiteral("Frequência por Ocorrência"); }
    // "TOTAL DE OCORRÊNCIAS 02 FALTA INJUSTIFICADA :   3"
    static QString totalText(const QString& code, const QString& description, int count);

private:
    QString empresa_;
    reports::FreocoOptions options_;
    std::shared_ptr<reports::FreocoSelection> selection_;
    QStringList descriptions_;
};

}  // namespace rh
