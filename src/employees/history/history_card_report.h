#pragma once
#include "report/banded_report.h"

#include <QDate>

namespace rh {

class Database;
struct HistoryRequest;
struct Session;

// The record card that opens the history document: page header with the
// company name and "Histórico de Funcionário", then one band per payroll
// row of the employee (several when consolidated) with the photo.
class HistoryCardReport : public report::BandedReport {
public:
    HistoryCardReport(const Session& session, const QDate& emissao);
    // Throws DbError.
    void select(Database& db, const HistoryRequest& request);

    static QString title() { return QStringLiteral("Histórico de Funcionário"); }
};

}  // namespace rh
