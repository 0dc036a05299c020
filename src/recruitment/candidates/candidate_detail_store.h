#pragma once
#include "recruitment/candidates/candidate.h"

#include <QList>

namespace rh {

class Database;

// What hangs on a candidate number: the history lines (FOLHISCA), the
// references in the company (FOLREFEM), the personal references
// (FOLREFPE), the former jobs (FOLEXPPR) and the follow-up notes (FOLACOMP).
class CandidateDetailStore {
public:
    explicit CandidateDetailStore(Database& db) : db_(db) {}

    // History lines in H_SEQ order.
    QList<HistoryLine> history(int numero);
    // Rewrites the whole history: one row per line, numbered from 1, each
    // with the user and the flag ("S" restricted, "N" open).
    void writeHistory(int numero, const QStringList& lines, const QString& usuario, const QString& flag);

    // The three reference lists in database order; notes by date.
    QList<CompanyReference> companyReferences(int numero);
    QList<PersonalReference> personalReferences(int numero);
    QList<Experience> experiences(int numero);
    QList<FollowUp> followUps(int numero);

    // One row each, in its own transaction.
    void insert(int numero, const CompanyReference& r);
    void insert(int numero, const PersonalReference& r);
    void insert(int numero, const Experience& e);
    // Throws DbError when the candidate already has a note on that date.
    void insert(int numero, const FollowUp& f);
    bool hasFollowUp(int numero, const QDate& dat);

    // Deletes every row of the candidate with that name, employer or date.
    void removeCompanyReference(int numero, const QString& nom);
    void removePersonalReference(int numero, const QString& nom);
    void removeExperience(int numero, const QString& emp);
    void removeFollowUp(int numero, const QDate& dat);

    static QString followUpExistsMessage() { return QStringLiteral("Já existe acompanhamento com esta data"); }

private:
    Database& db_;
};

}  // namespace rh
