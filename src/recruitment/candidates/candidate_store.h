#pragma once
#include "core/change_log.h"
#include "core/stale_record.h"
#include "recruitment/candidates/candidate.h"

#include <optional>

class QSqlRecord;

namespace rh {

class Database;

// The named FOLCANDI columns in storage order ("C_EMP, C_NOM, ..."), and a
// candidate read from a record holding them, for the statements of other
// candidate features that read whole candidates.
QString candidateColumns();
Candidate candidateFromRecord(const QSqlRecord& record);

// The candidate's fields as the change history compares them, and the
// history's target of a candidate's row in `table` (his number as key).
FieldValues candidateFieldValues(const Candidate& c);
ChangeTarget candidateTarget(const QString& table, int numero, const QString& item = {});

// What an alteration found when it came to write.
struct CandidateUpdate {
    SaveOutcome outcome = SaveOutcome::Written;
    Candidate stored;   // the row as stored now, when Changed

    bool written() const { return outcome == SaveOutcome::Written; }
};
// Locks the candidate's row until the transaction ends, before a save
// deletes and inserts again what hangs on him (history, photo, notes): two
// clerks saving the same candidate then run one after the other and the
// later save wins whole.
void lockCandidate(Database& db, int numero);

// The candidate rows (FOLCANDI) of the register company "001": numbering,
// look-ups, inclusion, alteration and deletion with everything attached.
class CandidateStore {
public:
    explicit CandidateStore(Database& db) : db_(db) {}

    // One plus the highest C_NUM of the whole table (all companies); 1 for
    // an empty table.
    int nextNumber();

    std::optional<Candidate> findByNumber(int numero);
    // When two candidates share the identity, the one with the lowest
    // number is taken.
    std::optional<Candidate> findByIdentity(const QString& cedula);

    // Inserts the row with all 79 columns under `c.numero` (the number the
    // clerk was shown), or under the highest number plus one, read again
    // right before the row is written, when another workstation has taken
    // that number since (or `c.numero` is 0). Other inclusions wait for the
    // number until the caller's transaction ends, so no number is given
    // twice. Returns the number stored.
    int insert(Candidate c);

    // Rewrites every column but the company, the number and the reserved
    // ones, provided the row still holds `asRead`, the candidate as the
    // clerk's form read him. Nothing is locked while a form is open: the
    // row is read again here, locked for the rest of the transaction, and
    // compared; a row another clerk changed or deleted meanwhile is left
    // as it is and the outcome says so. To overwrite another clerk's
    // change, pass the row this returned as stored.
    CandidateUpdate update(const Candidate& c, const Candidate& asRead);

    // Deletes the row, then its experience, history, references, personal
    // references, follow-up notes and photo, in one transaction. The test
    // and interview appointments stay.
    void remove(int numero);

private:
    bool numberTaken(int numero);
    void write(const Candidate& c);
    std::optional<Candidate> readOne(const QString& where, const QVariant& key);

    Database& db_;
};

}  // namespace rh
