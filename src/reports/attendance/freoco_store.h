#pragma once
#include "reports/attendance/freoco.h"

#include <QHash>
#include "core/database.h"
#include <optional>

namespace rh::reports {

// An attendance occurrence (FREOCORR).
struct Occurrence {
    QString codigo, descricao, abreviatura;
};

// The statements of the attendance by occurrence.
class FreocoStore {
public:
    explicit FreocoStore(Database& db) : db_(db) {}

    // FREOCORR ordered by code (the lookup's grid).
    QList<Occurrence> occurrences();
    // O_DE1 of a code; nothing when the code is not there.
    std::optional<QString> description(const QString& codigo);

    // The days of the company in the period whose code is one of `codes`,
    // by employee, in date order: one read for the whole listing.
    QHash<QString, QList<FreocoDay>> days(const QString& empresa, const QDate& inicio, const QDate& fim,
                                          const QStringList& codes);

    // The active employees of the company (attendance register) in the
    // order and range chosen: F_COD, F_NOM, F_DE.
    DbCursor employees(const QString& empresa, EmployeeOrder order, const EmployeeRange& range);

private:
    Database& db_;
};

}  // namespace rh::reports
