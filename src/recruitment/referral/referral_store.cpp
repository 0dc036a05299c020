/*
 * Runs the SQL behind the referral: name checks for a typed number, the lists of people that
 * become letters, and the two remark lines kept in FOLPARCA. The employee lists share
 * employeesWhere, which fixes the columns, joins and ordering and takes only an extra condition
 * and its parameters. The candidate list uses its own query with the same column order, so both
 * are decoded by personFrom. Lists built from a set of codes get an IN clause with one marker per
 * value. saveRemarks reads the old lines and updates them in one transaction, logging both
 * versions before it commits.
 */
#include "recruitment/referral/referral_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "employees/employee_job_title.h"
#include "recruitment/candidates/candidate.h"

namespace rh {

namespace {

ReferralPerson personFrom(const QSqlQuery& q)
{
    // Columns are read by position, so every query feeding this must select name, number, job
    // title, birth date, work card and series in that order; trailing padding is trimmed.
    auto s = [&q](int i) { return trimRight(q.value(i).toString()); };
    return {s(0), s(1), s(2), dateValue(q.value(3)), s(4), s(5)};
}

QString markers(qsizetype n)
{
    // One placeholder per value, joined by commas: 3 gives "?, ?, ?".
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

}  // namespace

std::optional<QString> ReferralStore::candidateName(int numero)
{
    // Because of the inner join, a candidate whose job title row is missing counts as not found.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT C_NOM FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
                                          "WHERE C_EMP = ? AND C_NUM = ?"),
                           {QString::fromLatin1(kCandidateCompany), numero});
    if (!fetchNext(q))
        return std::nullopt;
    return trimRight(q.value(0).toString());
}

std::optional<QString> ReferralStore::employeeName(const QString& empresa, const QString& codigo)
{
    // Because of the inner join, an employee whose condition code has no FOLCONDI row counts as
    // not found.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT FP_NOM FROM FOLFUNCI INNER JOIN FOLCONDI ON C_CO = FP_CON "
                                          "WHERE FP_EMP = ? AND FP_COD = ?"),
                           {empresa, codigo});
    if (!fetchNext(q))
        return std::nullopt;
    return trimRight(q.value(0).toString());
}

// Placeholders are filled in order, so params must start with the company for FP_EMP and then hold
// the condition's own values.
QList<ReferralPerson> ReferralStore::employeesWhere(const QString& condition, const QVariantList& params)
{
    // One letter per employee, with the employee's job title, however many
    // companies hold its code.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT FP_NOM, FP_COD, F_DE, FP_D13, FP_NCT, FP_SCT FROM FOLFUNCI") +
                               employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN")) +
                               QStringLiteral(" INNER JOIN FOLCONDI ON C_CO = FP_CON WHERE C_AT = 0 AND FP_EMP = ? AND ") +
                               condition + QStringLiteral(" ORDER BY FP_COD"),
                           params);
    QList<ReferralPerson> out;
    while (fetchNext(q))
        out << personFrom(q);
    return out;
}

QList<ReferralPerson> ReferralStore::admittedBetween(const QString& empresa, const QDate& de, const QDate& ate)
{
    return employeesWhere(QStringLiteral("FP_D11 BETWEEN ? AND ?"), {empresa, dateParam(de), dateParam(ate)});
}

QList<ReferralPerson> ReferralStore::examDueBetween(const QString& empresa, const QDate& de, const QDate& ate)
{
    return employeesWhere(QStringLiteral("FP_D21 BETWEEN ? AND ?"), {empresa, dateParam(de), dateParam(ate)});
}

QList<ReferralPerson> ReferralStore::employees(const QString& empresa, const QStringList& codigos)
{
    // With no codes it returns no people and sends no query, which avoids an empty IN list.
    if (codigos.isEmpty())
        return {};
    QVariantList params{empresa};
    for (const QString& c : codigos)
        params << c;
    return employeesWhere(QStringLiteral("FP_COD IN (%1)").arg(markers(codigos.size())), params);
}

QList<ReferralPerson> ReferralStore::candidates(const QList<int>& numeros)
{
    if (numeros.isEmpty())
        return {};
    // The register company fills C_EMP and the numbers follow, in the order of the markers.
    QVariantList params{QString::fromLatin1(kCandidateCompany)};
    for (int n : numeros)
        params << n;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT C_NOM, C_NUM, F_DE, C_CAR2, C_DOC1, C_DOC1A "
                                          "FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
                                          "WHERE C_EMP = ? AND C_NUM IN (%1) ORDER BY C_NUM")
                               .arg(markers(numeros.size())),
                           params);
    QList<ReferralPerson> out;
    while (fetchNext(q))
        out << personFrom(q);
    return out;
}

QStringList ReferralStore::remarks()
{
    QSqlQuery q = db_.exec(QStringLiteral("SELECT P_OBS1, P_OBS2 FROM FOLPARCA WHERE P_EMP = ?"),
                           {QString::fromLatin1(kCandidateCompany)});
    // Without the row it returns two empty strings, so callers can always read indexes 0 and 1.
    if (!fetchNext(q))
        return {QString(), QString()};
    return {q.value(0).toString(), q.value(1).toString()};
}

bool ReferralStore::saveRemarks(const QString& obs1, const QString& obs2)
{
    Transaction t(db_);
    // Read inside the transaction and before the update, so the change log gets the values being
    // replaced.
    const QStringList was = remarks();
    QSqlQuery q = db_.exec(QStringLiteral("UPDATE FOLPARCA SET P_OBS1 = ?, P_OBS2 = ? WHERE P_EMP = ?"),
                           {obs1, obs2, QString::fromLatin1(kCandidateCompany)});
    // When no row is updated it returns before commit, so neither the update nor a log entry is
    // committed.
    if (q.numRowsAffected() < 1)
        return false;
    ChangeLog(db_).record({QStringLiteral("FOLPARCA"), QString::fromLatin1(kCandidateCompany), QString()},
                          {{QStringLiteral("P_OBS1"), was.value(0)}, {QStringLiteral("P_OBS2"), was.value(1)}},
                          {{QStringLiteral("P_OBS1"), obs1}, {QStringLiteral("P_OBS2"), obs2}});
    t.commit();
    return true;
}

}  // namespace rh
