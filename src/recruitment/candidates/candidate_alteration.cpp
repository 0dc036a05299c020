/*
 * Reads a candidate with his history and photo, and later writes or deletes him in one
 * transaction. The write or delete happens only when the row, the history and the photo all still
 * match what was read; read supplies the snapshot that save and remove compare against.
 */
#include "recruitment/candidates/candidate_alteration.h"

#include "core/database.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/history_rule.h"
#include "recruitment/photo/candidate_photo_store.h"

namespace rh {

std::optional<CandidateAsRead> CandidateAlteration::read(int numero)
{
    std::optional<Candidate> row = CandidateStore(db_).findByNumber(numero);
    if (!row)
        return std::nullopt;
    return CandidateAsRead{*row, CandidateDetailStore(db_).history(numero), CandidatePhotoStore(db_).read(numero)};
}

SaveOutcome CandidateAlteration::save(const CandidateChange& change, const CandidateAsRead& asRead,
                                                       CandidateAsRead* storedNow)
{
    const int numero = change.row.numero;
    Transaction t(db_);
    // The row first: it stays locked until the end, so the history and the
    // photo read below cannot change either before this commits (every
    // alteration passes here first).
    const CandidateUpdate row = CandidateStore(db_).update(change.row, asRead.row);
    if (row.outcome == SaveOutcome::Gone)
        return SaveOutcome::Gone;
    CandidatePhotoStore photos(db_);
    CandidateDetailStore details(db_);
    // A written row is taken as asRead.row; otherwise row.stored carries the row another clerk
    // left.
    CandidateAsRead now{row.written() ? asRead.row : row.stored, details.history(numero), photos.read(numero)};
    // Example: another clerk added a history line after this form read. now.history then has one
    // more line, so Changed returns without commit even though the row update ran.
    if (!row.written() || now.history != asRead.history || now.photo != asRead.photo) {
        if (storedNow)
            *storedNow = std::move(now);
        return SaveOutcome::Changed;   // the row written above is rolled back
    }
    // The rule is applied to the history as stored now, under the lock, not as read; with no
    // history in the change nothing is rewritten.
    if (change.history && history_rule::load(now.history, change.history->usuario).escolhaLivre)
        details.writeHistory(numero, change.history->lines, change.history->usuario, change.history->flag);
    // The photo is written on every successful save, an empty array included.
    photos.write(numero, change.photo);
    t.commit();
    return SaveOutcome::Written;
}

SaveOutcome CandidateAlteration::remove(const CandidateAsRead& asRead, CandidateAsRead* storedNow)
{
    const int numero = asRead.row.numero;
    Transaction t(db_);
    // Unlike save, nothing updates the row first here, so the row is locked explicitly before
    // rereading.
    lockCandidate(db_, numero);
    std::optional<CandidateAsRead> now = read(numero);
    if (!now)
        return SaveOutcome::Gone;
    if (!(now->row == asRead.row) || now->history != asRead.history || now->photo != asRead.photo) {
        if (storedNow)
            *storedNow = std::move(*now);
        return SaveOutcome::Changed;
    }
    CandidateStore(db_).remove(numero);
    t.commit();
    return SaveOutcome::Written;
}

}  // namespace rh
