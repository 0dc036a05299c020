#pragma once
#include "core/stale_record.h"
#include "recruitment/candidates/candidate.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace rh {

class Database;

// The candidate as a clerk's form read him: his row, his history lines and
// his photo, as they were stored.
struct CandidateAsRead {
    Candidate row;
    QList<HistoryLine> history;
    QByteArray photo;
};

// The history an alteration writes (the registration form's history rule
// decides whether it writes one).
struct HistoryText {
    QStringList lines;
    QString usuario;   // who saves, the new owner
    QString flag;      // "S" restricted, "N" open
};

// What an alteration of the registration form writes.
struct CandidateChange {
    Candidate row;
    std::optional<HistoryText> history;
    QByteArray photo;   // JPEG bytes; empty for no photo
};

// The alteration of a candidate without losing other clerks' work. Nothing
// is locked while a form is open; when it saves, one transaction locks the
// row and compares the row, the history and the photo with what the form
// read, and writes only when all three are still as read.
class CandidateAlteration {
public:
    explicit CandidateAlteration(Database& db) : db_(db) {}

    // The candidate with his history and photo; nothing when not stored.
    std::optional<CandidateAsRead> read(int numero);

    // Writes `change` when the candidate is still `asRead`. On Changed,
    // `storedNow` (when given) receives what is stored now: saving again
    // with it as `asRead` overwrites the other clerk's change. The history
    // is never rewritten over one restricted to another user, whatever
    // `asRead` held. A failing statement throws DbError and writes nothing.
    SaveOutcome save(const CandidateChange& change, const CandidateAsRead& asRead, CandidateAsRead* storedNow = nullptr);
    // Deletes the candidate with everything that hangs on him when he is
    // still `asRead` (row, history and photo), as save() compares.
    SaveOutcome remove(const CandidateAsRead& asRead, CandidateAsRead* storedNow = nullptr);

private:
    Database& db_;
};

}  // namespace rh
