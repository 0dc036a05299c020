/*
 * Reads and writes the rows that hang on a candidate number: the history lines and four detail
 * tables. Every write opens a Transaction, changes the rows and records the change through
 * ChangeLog, keyed by candidateTarget, before commit, so each row change and its log entry are
 * committed together. A throw before commit leaves the function without committing. Removals first
 * use recordDeleted to read every row that the same WHERE will delete and log each one as deleted,
 * then run the DELETE with the same parameters. writeHistory and the follow-up insert also lock
 * the candidate before reading.
 */
#include "recruitment/candidates/candidate_detail_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"

#include <QSqlRecord>

namespace rh {

namespace {

// Pairs each column name with the value at the same position. values.value(i) yields an invalid
// QVariant when values is shorter, so a missing value becomes empty rather than being read out of
// range.
FieldValues fields(const QStringList& names, const QVariantList& values)
{
    FieldValues out;
    for (int i = 0; i < names.size(); ++i)
        out << qMakePair(names[i], values.value(i));
    return out;
}

// Column lists in the order the insert functions pass their values to fields(). recordDeleted
// selects in the same order, so a deletion logs the same names as an insertion.
const QStringList kCompanyRefColumns{QStringLiteral("R_NOM"), QStringLiteral("R_FUN")};
const QStringList kPersonalRefColumns{QStringLiteral("P_NOM"), QStringLiteral("P_END"), QStringLiteral("P_ATI"),
                                      QStringLiteral("P_TEL")};
const QStringList kExperienceColumns{QStringLiteral("E_EMP"), QStringLiteral("E_END"), QStringLiteral("E_TEL"),
                                     QStringLiteral("E_ADM"), QStringLiteral("E_FUN"), QStringLiteral("E_DEM"),
                                     QStringLiteral("E_UFU"), QStringLiteral("E_MOT"), QStringLiteral("E_SIN")};

// Records, as deleted, every row of `table` the deletion `where` will remove.
void recordDeleted(Database& db, const QString& table, const QStringList& columns, const QString& where,
                   const QVariantList& params, int numero)
{
    // Rows are collected first and logged only after forEach finishes, so no ChangeLog write runs
    // while the SELECT is still being walked.
    ChangeLog log(db);
    QList<FieldValues> rows;
    db.forEach(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(QStringLiteral(", ")), table, where),
               params, [&](const DbCursor& c) {
                   QVariantList v;
                   for (int i = 0; i < columns.size(); ++i) {
                       // Date columns are recognised by their suffix and passed through dateValue,
                       // as the readers below do, so a deleted date is logged in the same form as
                       // an inserted one.
                       const bool date = columns[i].endsWith(QLatin1String("_DAT")) ||
                                         columns[i].endsWith(QLatin1String("_ADM")) ||
                                         columns[i].endsWith(QLatin1String("_DEM"));
                       v << (date ? QVariant(dateValue(c.value(i))) : c.value(i));
                   }
                   rows << fields(columns, v);
               });
    // When no row matches, nothing is logged. Each entry is keyed by the first column's shown
    // value cut to 30 characters, the same cut the inserts apply to the name or employer.
    for (const FieldValues& row : rows)
        log.record(candidateTarget(table, numero, ChangeLog::shown(row.first().second).left(30)), row, {});
}

}  // namespace

// Lines come back ordered by H_SEQ for the one number; only the flag is right-trimmed, and the
// text is returned as stored.
QList<HistoryLine> CandidateDetailStore::history(int numero)
{
    QList<HistoryLine> lines;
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
    // The candidate is locked and the old history read inside the transaction, before the DELETE,
    // so the before-image is exactly the text being replaced.
    Transaction t(db_);
    lockCandidate(db_, numero);
    // The history is recorded as one text: its lines before and after.
    const QList<HistoryLine> old = history(numero);
    FieldValues before;
    // An empty side stays empty: a first write logs no before values, and clearing the history
    // logs no after values. Example: old lines "a","b" with flag "N" and new line "c" with "S" log
    // H_EMP "a\nb" before and "c" after. The flag logged as before is the first old line's flag.
    if (!old.isEmpty()) {
        QStringList was;
        for (const HistoryLine& l : old)
            was << l.texto;
        before = {qMakePair(QStringLiteral("H_EMP"), QVariant(was.join(u'\n'))),
                  qMakePair(QStringLiteral("H_FLA"), QVariant(old.first().flag))};
    }
    FieldValues after;
    if (!lines.isEmpty())
        after = {qMakePair(QStringLiteral("H_EMP"), QVariant(lines.join(u'\n'))),
                 qMakePair(QStringLiteral("H_FLA"), QVariant(flag))};
    // The whole history is replaced: every row is deleted, then the lines are inserted numbered 1,
    // 2, 3… in list order. An empty list leaves no rows.
    db_.exec(QStringLiteral("DELETE FROM FOLHISCA WHERE H_NUM = ?"), {numero});
    int seq = 0;
    for (const QString& line : lines)
        db_.exec(QStringLiteral("INSERT INTO FOLHISCA (H_NUM, H_SEQ, H_EMP, H_USU, H_FLA) VALUES (?, ?, ?, ?, ?)"),
                 {numero, ++seq, textParam(line), textParam(usuario), flag});
    // A history restricted to its author ("S") is not shown in the change
    // history either: only that it changed.
    const bool restricted = flag == u"S" || (!old.isEmpty() && old.first().flag == u"S");
    // The values are hidden when either the new flag or the old one is "S", so lifting the
    // restriction still does not reveal the earlier text.
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLHISCA"), numero), before, after,
                          restricted ? ChangeLog::Values::Hidden : ChangeLog::Values::Shown);
    t.commit();
}

QList<CompanyReference> CandidateDetailStore::companyReferences(int numero)
{
    QList<CompanyReference> list;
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
    QSqlQuery q = db_.stream(QStringLiteral("SELECT E_EMP, E_END, E_TEL, E_ADM, E_FUN, E_DEM, E_UFU, E_MOT, E_SIN "
                                            "FROM FOLEXPPR WHERE E_NUM = ?"),
                             {numero});
    // Admission and dismissal go through dateValue. The struct takes its fields in SELECT order,
    // which differs from the column order of the grid.
    while (fetchNext(q))
        list << Experience{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           dateValue(q.value(3)), q.value(4).toString(), dateValue(q.value(5)),
                           q.value(6).toString(), q.value(7).toString(), q.value(8).toString()};
    return list;
}

QList<FollowUp> CandidateDetailStore::followUps(int numero)
{
    QList<FollowUp> list;
    // Notes are ordered by date. The follow-up insert refuses a second note on the same date, so
    // within one candidate the date picks out a single note.
    QSqlQuery q = db_.stream(
        QStringLiteral("SELECT A_DAT, A_DES FROM FOLACOMP WHERE A_NUM = ? ORDER BY A_NUM, A_DAT"), {numero});
    while (fetchNext(q))
        list << FollowUp{dateValue(q.value(0)), q.value(1).toString()};
    return list;
}

void CandidateDetailStore::insert(int numero, const CompanyReference& r)
{
    Transaction t(db_);
    // Text goes into the row through textParam, while the log receives the raw fields, keyed by
    // the name cut to 30 characters.
    db_.exec(QStringLiteral("INSERT INTO FOLREFEM (R_NUM, R_NOM, R_FUN) VALUES (?, ?, ?)"),
             {numero, textParam(r.nom), textParam(r.fun)});
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLREFEM"), numero, r.nom.left(30)), {},
                          fields(kCompanyRefColumns, {r.nom, r.fun}));
    t.commit();
}

void CandidateDetailStore::insert(int numero, const PersonalReference& r)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLREFPE (P_NUM, P_NOM, P_END, P_ATI, P_TEL) VALUES (?, ?, ?, ?, ?)"),
             {numero, textParam(r.nom), textParam(r.end), textParam(r.ati), textParam(r.tel)});
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLREFPE"), numero, r.nom.left(30)), {},
                          fields(kPersonalRefColumns, {r.nom, r.end, r.ati, r.tel}));
    t.commit();
}

void CandidateDetailStore::insert(int numero, const Experience& e)
{
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO FOLEXPPR (E_NUM, E_EMP, E_END, E_TEL, E_ADM, E_FUN, E_DEM, E_UFU, E_MOT, "
                            "E_SIN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {numero, textParam(e.emp), textParam(e.end), textParam(e.tel), dateParam(e.adm), textParam(e.fun),
              dateParam(e.dem), textParam(e.ufu), textParam(e.mot), textParam(e.sin)});
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLEXPPR"), numero, e.emp.left(30)), {},
                          fields(kExperienceColumns, {e.emp, e.end, e.tel, e.adm, e.fun, e.dem, e.ufu, e.mot, e.sin}));
    t.commit();
}

bool CandidateDetailStore::hasFollowUp(int numero, const QDate& dat)
{
    // True when any row exists for that number and date. It runs on db_, so a call from insert
    // sees rows written earlier in the same transaction.
    return db_.first(QStringLiteral("SELECT 1 FROM FOLACOMP WHERE A_NUM = ? AND A_DAT = ?"),
                     {numero, dateParam(dat)})
        .has_value();
}

void CandidateDetailStore::insert(int numero, const FollowUp& f)
{
    Transaction t(db_);
    // The lock is taken before the existence check, and the throw for a duplicate date leaves
    // without reaching commit, so no row or log entry is committed.
    lockCandidate(db_, numero);
    if (hasFollowUp(numero, f.dat))
        throw DbError(followUpExistsMessage());
    db_.exec(QStringLiteral("INSERT INTO FOLACOMP (A_NUM, A_DAT, A_DES) VALUES (?, ?, ?)"),
             {numero, dateParam(f.dat), textParam(f.des)});
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLACOMP"), numero, ChangeLog::shown(f.dat)), {},
                          fields({QStringLiteral("A_DAT"), QStringLiteral("A_DES")}, {f.dat, f.des}));
    t.commit();
}

void CandidateDetailStore::removeCompanyReference(int numero, const QString& nom)
{
    Transaction t(db_);
    // COALESCE lets a null name compare as an empty string. Every matching row of the candidate is
    // removed, not just one, and the logging SELECT and the DELETE share the same condition and
    // parameters.
    recordDeleted(db_, QStringLiteral("FOLREFEM"), kCompanyRefColumns, QStringLiteral("R_NUM = ? AND COALESCE(R_NOM, '') = ?"),
                  {numero, textParam(nom)}, numero);
    db_.exec(QStringLiteral("DELETE FROM FOLREFEM WHERE R_NUM = ? AND COALESCE(R_NOM, '') = ?"),
             {numero, textParam(nom)});
    t.commit();
}

void CandidateDetailStore::removePersonalReference(int numero, const QString& nom)
{
    Transaction t(db_);
    recordDeleted(db_, QStringLiteral("FOLREFPE"), kPersonalRefColumns,
                  QStringLiteral("P_NUM = ? AND COALESCE(P_NOM, '') = ?"), {numero, textParam(nom)}, numero);
    db_.exec(QStringLiteral("DELETE FROM FOLREFPE WHERE P_NUM = ? AND COALESCE(P_NOM, '') = ?"),
             {numero, textParam(nom)});
    t.commit();
}

void CandidateDetailStore::removeExperience(int numero, const QString& emp)
{
    Transaction t(db_);
    recordDeleted(db_, QStringLiteral("FOLEXPPR"), kExperienceColumns,
                  QStringLiteral("E_NUM = ? AND COALESCE(E_EMP, '') = ?"), {numero, textParam(emp)}, numero);
    db_.exec(QStringLiteral("DELETE FROM FOLEXPPR WHERE E_NUM = ? AND COALESCE(E_EMP, '') = ?"),
             {numero, textParam(emp)});
    t.commit();
}

void CandidateDetailStore::removeFollowUp(int numero, const QDate& dat)
{
    Transaction t(db_);
    // Dates are matched through dateParam in both statements, as the insert writes them.
    recordDeleted(db_, QStringLiteral("FOLACOMP"), {QStringLiteral("A_DAT"), QStringLiteral("A_DES")},
                  QStringLiteral("A_NUM = ? AND A_DAT = ?"), {numero, dateParam(dat)}, numero);
    db_.exec(QStringLiteral("DELETE FROM FOLACOMP WHERE A_NUM = ? AND A_DAT = ?"), {numero, dateParam(dat)});
    t.commit();
}

}  // namespace rh
