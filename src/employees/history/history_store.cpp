/*
 * Reads one employee's history rows from the personnel tables into record structs. Each list
 * method runs one parameterised query on company and employee code, ordered by date, and copies
 * columns through small helpers. The helpers right-trim text, convert dates and money, and map
 * nulls to -1 or empty strings. accidents() first runs two grouped queries and joins their
 * per-accident counts and sums in by accident number. The store holds only a Database reference
 * and keeps no state between calls.
 */
#include "employees/history/history_store.h"

#include "core/database.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace rh {

namespace {

QString text(const QSqlQuery& q, const char* column)
{
    // Only trailing spaces are removed; leading spaces are kept.
    return trimRight(q.value(QLatin1String(column)).toString());
}

QDate date(const QSqlQuery& q, const char* column)
{
    return dateValue(q.value(QLatin1String(column)));
}

Money money(const QSqlQuery& q, const char* column)
{
    return Money::fromVariant(q.value(QLatin1String(column)));
}

// Null maps to -1, which the history_texts lookups turn into empty text.
int integer(const QSqlQuery& q, const char* column, int nullValue = -1)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? nullValue : v.toInt();
}

// A number column as its digits ("12", not "12.0"); empty when null.
QString digits(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QLatin1String(column));
    if (v.isNull())
        return {};
    // The integer conversion is tried first. When it reports failure, the double value is rounded
    // instead. Example: a value held as the text "12.0" fails the integer conversion and comes
    // back as "12".
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    return QString::number(qRound64(v.toDouble()));
}

// Reads count numbered columns. Example: ("A_AV", 5) reads A_AV1 to A_AV5, each right-trimmed.
QStringList lines(const QSqlQuery& q, const char* prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << text(q, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i).toLatin1().constData());
    return out;
}

// Zero count and default total, which is what accidents() gets for an accident with no matching
// rows.
struct Sum {
    int count = 0;
    Money total;
};

// Count and sum of the victims (or other parties) of each accident number
// of the employee, in one read.
QHash<qint64, Sum> sumsByAccident(Database& db, const QString& table, const QString& prefix, const QString& company,
                                  const QString& code)
{
    QHash<qint64, Sum> out;
    const QString emp = prefix + QStringLiteral("_EMP");
    const QString aci = prefix + QStringLiteral("_ACI");
    const QString vlr = prefix + QStringLiteral("_VLR");
    // Table and column names are spliced in with arg(); the three values are bound. The subquery
    // limits the groups to this employee's accident numbers in this company, so the company is
    // bound twice.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %2, COUNT(*), SUM(%3) FROM %1 WHERE %4 = ? AND %2 IN "
                                         "(SELECT A_NUM FROM MANACIDE WHERE A_EMP = ? AND A_MOT = ?) GROUP BY %2")
                              .arg(table, aci, vlr, emp),
                          {company, company, code});
    while (fetchNext(q))
        out.insert(q.value(0).toLongLong(), Sum{q.value(1).toInt(), Money::fromVariant(q.value(2))});
    return out;
}

}  // namespace

QList<Accident> HistoryStore::accidents(const QString& company, const QString& code)
{
    // Both sums are read before the main query, so each accident row is completed by two hash
    // lookups instead of one query per accident.
    const QHash<qint64, Sum> victims = sumsByAccident(db_, QStringLiteral("MANVITIM"), QStringLiteral("V"), company, code);
    const QHash<qint64, Sum> parties = sumsByAccident(db_, QStringLiteral("MANTERCE"), QStringLiteral("T"), company, code);
    QList<Accident> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM MANACIDE WHERE A_EMP = ? AND A_MOT = ? ORDER BY A_EMP, A_MOT, A_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        Accident a;
        a.date = date(q, "A_DAT");
        a.time = text(q, "A_HOR");
        a.vehicle = text(q, "A_CAR");
        a.number = q.value(QStringLiteral("A_NUM")).toLongLong();
        a.place = text(q, "A_LOC");
        a.damage = lines(q, "A_AV", 5);
        a.version = lines(q, "A_VM", 5);
        a.fault = text(q, "A_CAU");
        // value() on a missing number returns a default Sum, so such an accident gets zero counts.
        const Sum v = victims.value(a.number);
        const Sum p = parties.value(a.number);
        a.victimCount = v.count;
        a.victimTotal = v.total;
        a.partyCount = p.count;
        a.partyTotal = p.total;
        out << a;
    }
    return out;
}

QList<Damage> HistoryStore::damages(const QString& company, const QString& code)
{
    QList<Damage> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM RECAVARI WHERE A_EMP = ? AND A_MOT = ? ORDER BY A_EMP, A_MOT, A_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        Damage d;
        d.date = date(q, "A_DAT");
        d.time = text(q, "A_HOR");
        d.line = text(q, "A_LIN");
        d.vehicle = text(q, "A_CAR");
        d.description = text(q, "A_DES");
        d.report = text(q, "A_LAU");
        d.paid = text(q, "A_PAG");
        d.amount = money(q, "A_VLR");
        out << d;
    }
    return out;
}

QList<Promotion> HistoryStore::promotions(const QString& company, const QString& code)
{
    QList<Promotion> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM FOLPROMO WHERE P_EMP = ? AND P_FUN = ? ORDER BY P_EMP, P_FUN, P_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        Promotion p;
        p.date = date(q, "P_DAT");
        p.promotion1 = text(q, "P_PR1");
        p.promotion2 = text(q, "P_PR2");
        p.justification1 = text(q, "P_JU1");
        p.justification2 = text(q, "P_JU2");
        p.authorisedBy = text(q, "P_AUT");
        out << p;
    }
    return out;
}

QList<Occurrence> HistoryStore::occurrences(const QString& company, const QString& code)
{
    QList<Occurrence> out;
    // The inner join adds the infraction text I_DE. Occurrences whose I_INF has no matching I_CO
    // in RECINFRA are not returned.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT RECINFMO.*, I_DE FROM RECINFMO INNER JOIN RECINFRA ON I_CO = I_INF "
                                          "WHERE I_EMP = ? AND I_FUN = ? ORDER BY I_EMP, I_FUN, I_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        Occurrence o;
        o.date = date(q, "I_DAT");
        o.vehicle = text(q, "I_CAR");
        o.line = text(q, "I_LIN");
        o.place = text(q, "I_LOC");
        o.infraction = text(q, "I_INF");
        o.infractionText = text(q, "I_DE");
        // Besides the joined I_DE, the five numbered description columns I_DE1 to I_DE5 are kept
        // as separate lines.
        o.description = lines(q, "I_DE", 5);
        o.measure = integer(q, "I_PUN");
        // Days are kept as digit text, empty when null.
        o.days = digits(q, "I_PRA");
        o.from = date(q, "I_INI");
        o.to = date(q, "I_FIN");
        out << o;
    }
    return out;
}

QList<Fine> HistoryStore::fines(const QString& company, const QString& code)
{
    QList<Fine> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM RECMULTA WHERE M_EMP = ? AND M_MOT = ? ORDER BY M_EMP, M_MOT, M_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        Fine f;
        f.date = date(q, "M_DAT");
        f.time = text(q, "M_HOR");
        f.code = text(q, "M_COD2");
        f.vehicleNumber = text(q, "M_NUM");
        f.plate = text(q, "M_PLA");
        f.place = text(q, "M_LOC");
        f.town = text(q, "M_MUN");
        f.description = text(q, "M_DES");
        f.amount = money(q, "M_VLR");
        f.due = date(q, "M_VEN");
        f.paid = date(q, "M_PGT");
        out << f;
    }
    return out;
}

QList<ServiceRequest> HistoryStore::serviceRequests(const QString& company, const QString& code)
{
    QList<ServiceRequest> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM MANOCORR WHERE B_EMP = ? AND B_MOT = ? ORDER BY B_EMP, B_MOT, B_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        ServiceRequest s;
        s.date = date(q, "B_DAT");
        s.number = digits(q, "B_NUM");
        s.time = text(q, "B_ENT");
        s.guide = text(q, "B_GUI");
        s.vehicle = text(q, "B_VEI");
        s.place = text(q, "B_LOC");
        s.kind = integer(q, "B_TIP");
        s.outcome = text(q, "B_EVE");
        s.description = text(q, "B_DES");
        out << s;
    }
    return out;
}

QList<DoubleShift> HistoryStore::doubleShifts(const QString& company, const QString& code)
{
    QList<DoubleShift> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM RECDOBRA WHERE D_EMP = ? AND D_FUN = ? ORDER BY D_EMP, D_FUN, D_DAT"),
                           {company, code});
    while (fetchNext(q)) {
        DoubleShift d;
        d.date = date(q, "D_DAT");
        d.shift = text(q, "D_TUR");
        d.service = integer(q, "D_SER");
        d.justification = text(q, "D_JUS");
        d.amount = money(q, "D_VLR");
        out << d;
    }
    return out;
}

QList<AttendancePeriod> HistoryStore::attendance(const QString& company, const QString& code)
{
    QList<AttendancePeriod> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM FREMOVIM WHERE M_EMP = ? AND M_COD = ? ORDER BY M_EMP, M_COD, M_DA1"),
                           {company, code});
    while (fetchNext(q)) {
        AttendancePeriod p;
        p.first = date(q, "M_DA1");
        p.last = date(q, "M_DA2");
        // The accumulator values are kept as raw QVariants, M_A01 onwards, with no conversion
        // here.
        for (int i = 1; i <= kAccumulators; ++i)
            p.values << q.value(QStringLiteral("M_A%1").arg(i, 2, 10, QLatin1Char('0')));
        out << p;
    }
    return out;
}

std::optional<QStringList> HistoryStore::accumulatorTitles(const QString& company)
{
    QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM FOLPARAM WHERE P_EMP = ?"), {company});
    // Only the first matching row is read; no row gives nullopt rather than an empty list.
    if (!fetchNext(q))
        return std::nullopt;
    QStringList titles;
    for (int i = 1; i <= kAccumulators; ++i)
        titles << q.value(QStringLiteral("P_ACU%1").arg(i, 2, 10, QLatin1Char('0'))).toString().trimmed();
    return titles;
}

QDate HistoryStore::latestRosterDate()
{
    return dateValue(db_.scalar(QStringLiteral("SELECT MAX(E_DAT) FROM ESCSEMAN")));
}

std::optional<RosterEntry> HistoryStore::rosterEntry(const QDate& day, const QString& code, int jobGroup)
{
    // Job group 3 searches E_COB; every other group, not only 2, searches E_MOT.
    const QString column = jobGroup == 3 ? QStringLiteral("E_COB") : QStringLiteral("E_MOT");
    const auto r = db_.first(QStringLiteral("SELECT E_LIN, E_CAR, E_TUR FROM ESCSEMAN WHERE E_DAT = ? AND %1 = ?").arg(column),
                             {day, code});
    if (!r)
        return std::nullopt;
    // The three columns are returned right-trimmed, in the selected order: E_LIN, E_CAR, E_TUR.
    return RosterEntry{trimRight(r->value(0).toString()), trimRight(r->value(1).toString()),
                       trimRight(r->value(2).toString())};
}

}  // namespace rh
