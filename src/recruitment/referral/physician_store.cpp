/*
 * Reads the physician register, one physician by code or all of them in one of three orders. Both
 * reads share the column list kColumns and the helper physicianFrom, which trims every value on
 * the right.
 */
#include "recruitment/referral/physician_store.h"

#include "core/database.h"

#include <QSqlRecord>

namespace rh {

namespace {

// The column order must match the field order of Physician, because physicianFrom fills the fields
// by position.
const char* const kColumns = "SELECT M_COD, M_NOM, M_CRM, M_END, M_BAI, M_CID, M_CEP, M_EST, M_TEL, M_EMA FROM FOLMEDIC";

Physician physicianFrom(const QSqlQuery& q)
{
    auto s = [&q](int i) { return trimRight(q.value(i).toString()); };
    return {s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9)};
}

}  // namespace

std::optional<Physician> PhysicianStore::find(const QString& codigo)
{
    QSqlQuery q = db_.exec(QLatin1String(kColumns) + QStringLiteral(" WHERE M_COD = ?"), {codigo});
    // Only the first row is used, and no row means the code is not in the register.
    if (!fetchNext(q))
        return std::nullopt;
    return physicianFrom(q);
}

QList<Physician> PhysicianStore::list(Order order)
{
    // Name and CRM orders break ties by code, so physicians with the same name keep a stable
    // order.
    const char* by = order == Order::Nome ? " ORDER BY M_NOM, M_COD" : order == Order::Crm ? " ORDER BY M_CRM, M_COD"
                                                                                           : " ORDER BY M_COD";
    QSqlQuery q = db_.exec(QLatin1String(kColumns) + QLatin1String(by));
    QList<Physician> out;
    while (fetchNext(q))
        out << physicianFrom(q);
    return out;
}

}  // namespace rh
