#pragma once
#include "report/banded_report.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

namespace rh {

struct Session;

// "Histórico de Alterações": one line per field of each change (date,
// time, user, company, workstation, program, table, record, row, kind,
// field, value before and after), landscape, in the order of the rows
// given (a record's history newest first, a period oldest first).
class Tqr_alteracoes : public report::BandedReport {
public:
    // `subtitle` follows the title in the page header (the record, or the
    // period).
    Tqr_alteracoes(const Session& session, const QDate& emissao, const QString& subtitle);

    // The rows of ChangeHistoryStore::streamRecord or streamPeriod.
    void setRows(QSqlQuery rows);

    static QString title() { return QStringLiteral("Histórico de Alterações"); }
};

}  // namespace rh
