/*
 * Reads and writes FOLINDIC. Each write runs in a Transaction that also writes a ChangeLog record
 * of the fields before and after, and both commit together. update and remove first lock the row
 * and compare it with the form's asRead copy through changedSinceRead, and write only when nothing
 * has changed.
 */
#include "recruitment/indicators/indicator_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "core/write_lock.h"

#include <QSqlRecord>

namespace rh {

namespace {

Indicator fromQuery(const QSqlQuery& q)
{
    // Column order follows the SELECTs: name, title, party.
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

}  // namespace

std::optional<Indicator> IndicatorStore::find(const QString& nom)
{
    QSqlQuery q = db_.stream(QStringLiteral("SELECT I_NOM, I_FUN, I_PAR FROM FOLINDIC WHERE I_NOM = ?"), {nom});
    if (!fetchNext(q))
        return std::nullopt;
    return fromQuery(q);
}

namespace {

FieldValues indicatorFields(const Indicator& i)
{
    return {{QStringLiteral("I_NOM"), i.nom}, {QStringLiteral("I_FUN"), i.fun}, {QStringLiteral("I_PAR"), i.par}};
}

ChangeTarget indicatorTarget(const QString& nom)
{
    // The change log identifies the row by its trimmed name, cut to 60 characters.
    return {QStringLiteral("FOLINDIC"), nom.trimmed().left(60), QString()};
}

}  // namespace

QList<Indicator> IndicatorStore::listFrom(const QString& letra)
{
    QString sql = QStringLiteral("SELECT I_NOM, I_FUN, I_PAR FROM FOLINDIC");
    QVariantList params;
    // "A" is the first tab and lists everything, names sorting before "A" included.
    if (!letra.isEmpty() && letra != u"A") {
        // >= lists from the letter to the end of the table, not only names starting with it: "M"
        // lists M through Z.
        sql += QStringLiteral(" WHERE I_NOM >= ?");
        params << letra;
    }
    sql += QStringLiteral(" ORDER BY I_NOM");
    QList<Indicator> list;
    QSqlQuery q = db_.stream(sql, params);
    while (fetchNext(q))
        list << fromQuery(q);
    return list;
}

void IndicatorStore::insert(const Indicator& i)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLINDIC (I_NOM, I_FUN, I_PAR) VALUES (?, ?, ?)"),
             {i.nom, textParam(i.fun), textParam(i.par)});
    // An empty before-set logs an insertion; remove() logs an empty after-set instead.
    ChangeLog(db_).record(indicatorTarget(i.nom), {}, indicatorFields(i));
    t.commit();
}

std::optional<Indicator> IndicatorStore::lockedRow(const QString& nom)
{
    // The row is locked before it is read, inside the caller's transaction, so no other writer can
    // change it between the comparison and the write.
    lockRows(db_, QStringLiteral("SELECT I_NOM FROM FOLINDIC WHERE I_NOM = ?"), {nom});
    QSqlQuery q = db_.stream(QStringLiteral("SELECT I_NOM, I_FUN, I_PAR FROM FOLINDIC WHERE I_NOM = ?"), {nom});
    if (!fetchNext(q))
        return std::nullopt;
    const Indicator now = fromQuery(q);
    // finish() tells the driver that no more rows will be fetched before the transaction issues
    // its next statement.
    q.finish();
    return now;
}

SaveOutcome IndicatorStore::update(const Indicator& i, const Indicator& asRead, Indicator* storedNow)
{
    Transaction t(db_);
    // A missing or changed row returns the outcome at once, before the UPDATE and without commit.
    if (const auto found = changedSinceRead(lockedRow(i.nom), asRead, storedNow))
        return *found;
    db_.exec(QStringLiteral("UPDATE FOLINDIC SET I_FUN = ?, I_PAR = ? WHERE I_NOM = ?"),
             {textParam(i.fun), textParam(i.par), i.nom});
    // asRead is logged as the old values; it equals the stored row, since the check above passed.
    ChangeLog(db_).record(indicatorTarget(i.nom), indicatorFields(asRead), indicatorFields(i));
    t.commit();
    return SaveOutcome::Written;
}

bool IndicatorStore::inUse(const QString& nom)
{
    return db_.first(QStringLiteral("SELECT 1 FROM FOLCANDI WHERE C_INDI = ?"), {nom}).has_value();
}

SaveOutcome IndicatorStore::remove(const Indicator& asRead, Indicator* storedNow)
{
    Transaction t(db_);
    // The same comparison as update(), keyed by the name as read.
    if (const auto found = changedSinceRead(lockedRow(asRead.nom), asRead, storedNow))
        return *found;
    // Checked again here: a candidate may have named him since the form asked.
    if (inUse(asRead.nom))
        throw DbError(inUseMessage());
    db_.exec(QStringLiteral("DELETE FROM FOLINDIC WHERE I_NOM = ?"), {asRead.nom});
    ChangeLog(db_).record(indicatorTarget(asRead.nom), indicatorFields(asRead), {});
    t.commit();
    return SaveOutcome::Written;
}

}  // namespace rh
