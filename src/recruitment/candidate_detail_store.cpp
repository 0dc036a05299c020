/*
 * Reads and writes one candidate's detail tables, each keyed by the candidate number: history
 * lines, company references, personal references, work experiences and follow-ups. The readers
 * stream rows through db_ and return plain value lists. Each write runs inside a Transaction and
 * commits only after its last statement. Writes that replace rows or check for existing ones first
 * call lockCandidate in the same transaction. Text values go through text(), so null strings reach
 * the database as empty strings.
 */
#include "recruitment/candidate_detail_store.h"

#include "core/database.h"
#include "recruitment/candidate_store.h"

#include <QSqlRecord>

namespace rh {

namespace {

// Turns a null QString into an empty string. The remove methods match names with COALESCE(..., '')
// on the same basis, so a null stored name and an empty given name still meet.
QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(s);
}

}  // namespace

QList<HistoryLine> CandidateDetailStore::history(int numero)
{
    QList<HistoryLine> lines;
    // Rows come in sequence order. Only the flag column is trimmed of trailing blanks.
    QSqlQuery q = db_.stream(
        QStringLiteral("SELECT H_SEQ, H_EMP, H_USU, H_FLA FROM FOLHISCA WHERE H_NUM = ? ORDER BY H_NUM, H_SEQ"),
        {numero});
    while (fetchNext(q))
        lines << HistoryLine{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                             trimRight(q.value(3).toString())};
    return lines;
}

void CandidateDetailStore::writeHistory(int numero, const QStringList& lines, const QString& usuario,
                                        const QString& flag)
{
    // The whole history is replaced in one transaction: every old line is deleted, then the given
    // lines are inserted numbered from 1. Example: {"a", "b"} gets sequences 1 and 2; an empty
    // list leaves no history.
    Transaction t(db_);
    lockCandidate(db_, numero);
    db_.exec(QStringLiteral("DELETE FROM FOLHISCA WHERE H_NUM = ?"), {numero});
    int seq = 0;
    for (const QString& line : lines)
        db_.exec(QStringLiteral("INSERT INTO FOLHISCA (H_NUM, H_SEQ, H_EMP, H_USU, H_FLA) VALUES (?, ?, ?, ?, ?)"),
                 {numero, ++seq, text(line), text(usuario), flag});
    t.commit();
}

QList<CompanyReference> CandidateDetailStore::companyReferences(int numero)
{
    QList<CompanyReference> list;
    // There is no ORDER BY, so references come in whatever order the database returns them.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT R_NOM, R_FUN FROM FOLREFEM WHERE R_NUM = ?"), {numero});
    while (fetchNext(q))
        list << CompanyReference{q.value(0).toString(), q.value(1).toString()};
    return list;
}

QList<PersonalReference> CandidateDetailStore::personalReferences(int numero)
{
    QList<PersonalReference> list;
    QSqlQuery q = db_.stream(QStringLiteral("SELECT P_NOM, P_END, P_ATI, P_TEL FROM FOLREFPE WHERE P_NUM = ?"),
                             {numero});
    while (fetchNext(q))
        list << PersonalReference{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString()};
    return list;
}

QList<Experience> CandidateDetailStore::experiences(int numero)
{
    QList<Experience> list;
    // The admission and leaving dates (E_ADM, E_DEM) are read through dateValue; the other columns
    // are read as strings.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT E_EMP, E_END, E_TEL, E_ADM, E_FUN, E_DEM, E_UFU, E_MOT, E_SIN "
                                            "FROM FOLEXPPR WHERE E_NUM = ?"),
                             {numero});
    while (fetchNext(q))
        list << Experience{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           dateValue(q.value(3)), q.value(4).toString(), dateValue(q.value(5)),
                           q.value(6).toString(), q.value(7).toString(), q.value(8).toString()};
    return list;
}

QList<FollowUp> CandidateDetailStore::followUps(int numero)
{
    QList<FollowUp> list;
    // Follow-ups come ordered by date, and a candidate has at most one per date (see the insert
    // below).
    QSqlQuery q = db_.stream(
        QStringLiteral("SELECT A_DAT, A_DES FROM FOLACOMP WHERE A_NUM = ? ORDER BY A_NUM, A_DAT"), {numero});
    while (fetchNext(q))
        list << FollowUp{dateValue(q.value(0)), q.value(1).toString()};
    return list;
}

void CandidateDetailStore::insert(int numero, const CompanyReference& r)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLREFEM (R_NUM, R_NOM, R_FUN) VALUES (?, ?, ?)"),
             {numero, text(r.nom), text(r.fun)});
    t.commit();
}

void CandidateDetailStore::insert(int numero, const PersonalReference& r)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLREFPE (P_NUM, P_NOM, P_END, P_ATI, P_TEL) VALUES (?, ?, ?, ?, ?)"),
             {numero, text(r.nom), text(r.end), text(r.ati), text(r.tel)});
    t.commit();
}

void CandidateDetailStore::insert(int numero, const Experience& e)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLEXPPR (E_NUM, E_EMP, E_END, E_TEL, E_ADM, E_FUN, E_DEM, E_UFU, E_MOT, "
                            "E_SIN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {numero, text(e.emp), text(e.end), text(e.tel), dateParam(e.adm), text(e.fun), dateParam(e.dem),
              text(e.ufu), text(e.mot), text(e.sin)});
    t.commit();
}

bool CandidateDetailStore::hasFollowUp(int numero, const QDate& dat)
{
    // True when the candidate already has a follow-up on that date.
    return db_.first(QStringLiteral("SELECT 1 FROM FOLACOMP WHERE A_NUM = ? AND A_DAT = ?"),
                     {numero, dateParam(dat)})
        .has_value();
}

void CandidateDetailStore::insert(int numero, const FollowUp& f)
{
    Transaction t(db_);
    // The lock is taken before the existence check, inside the same transaction as the insert. A
    // date already used throws DbError, and the insert is never reached.
    lockCandidate(db_, numero);
    if (hasFollowUp(numero, f.dat))
        throw DbError(followUpExistsMessage());
    db_.exec(QStringLiteral("INSERT INTO FOLACOMP (A_NUM, A_DAT, A_DES) VALUES (?, ?, ?)"),
             {numero, dateParam(f.dat), text(f.des)});
    t.commit();
}

void CandidateDetailStore::removeCompanyReference(int numero, const QString& nom)
{
    Transaction t(db_);
    // Deletes every reference of this candidate that carries the name, not just one.
    db_.exec(QStringLiteral("DELETE FROM FOLREFEM WHERE R_NUM = ? AND COALESCE(R_NOM, '') = ?"), {numero, text(nom)});
    t.commit();
}

void CandidateDetailStore::removePersonalReference(int numero, const QString& nom)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("DELETE FROM FOLREFPE WHERE P_NUM = ? AND COALESCE(P_NOM, '') = ?"), {numero, text(nom)});
    t.commit();
}

void CandidateDetailStore::removeExperience(int numero, const QString& emp)
{
    Transaction t(db_);
    // Every experience of the candidate at that company name goes, whatever its dates.
    db_.exec(QStringLiteral("DELETE FROM FOLEXPPR WHERE E_NUM = ? AND COALESCE(E_EMP, '') = ?"), {numero, text(emp)});
    t.commit();
}

void CandidateDetailStore::removeFollowUp(int numero, const QDate& dat)
{
    Transaction t(db_);
    // Follow-ups are identified by candidate and date alone.
    db_.exec(QStringLiteral("DELETE FROM FOLACOMP WHERE A_NUM = ? AND A_DAT = ?"), {numero, dateParam(dat)});
    t.commit();
}

}  // namespace rh
