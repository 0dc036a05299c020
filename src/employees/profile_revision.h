#pragma once
#include "core/stale_record.h"
#include "employees/profile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace rh {

class Database;
class ProfileStore;

// The profile of one employee as the profile form read it: the uniform
// columns of FOLFUNCI, the identification extras, the dated rows, and the
// follow-up texts of the one date shown.
struct ProfileAsRead {
    QString shirt, trousers, shoes;   // FP_PD11, FP_PD21, FP_PD31 as stored
    int colour = 0;                   // FP_F21
    std::optional<Identification> identification;
    QList<ClinicalRow> clinical;
    QList<AnamnesisRow> anamnesis;
    QList<QDate> followUpDates;
    std::optional<QDate> followUpShown;   // the date whose texts were read
    FollowUpTexts followUpTexts;
};

// What a save of the profile form finds stored when it comes to write. The
// form keeps nothing locked; a save locks the employee's FOLFUNCI row (every
// profile save of one employee takes that lock first), reads the part of
// the profile it is about to write, and compares it with what the form
// read, so no other clerk's save falls between the comparison and the
// write. Use inside the save's transaction.
class ProfileRevision {
public:
    enum class Part { Identification, Clinical, Anamnesis, FollowUp };

    ProfileRevision(Database& db, QString company, QString code);

    // Locks the employee and reads his profile as it is stored now (the
    // follow-up texts of `date`). Nothing when the employee is gone.
    std::optional<ProfileAsRead> readNow(const QDate& date = {});

    // Whether `part` (the rows of `date` for the dated parts) differs
    // between what the form read and `now`. A date the form did not know
    // of must still have no row; a follow-up date it knew but whose texts
    // it did not read is replaced knowingly.
    static bool changed(Part part, const QDate& date, const ProfileAsRead& asRead, const ProfileAsRead& now);

    // The save of one part over what the form read, in a transaction of its
    // own: locks and reads the profile as stored now (the follow-up texts of
    // `date`), and calls `write` with the profile's store only when `part`
    // is still as read. Gone when the employee was deleted, Changed (with
    // the stored profile in `storedNow`) when another clerk changed the
    // part; nothing is written then. DbError rolls back whole. For
    // saveOverRead (core/stale_record.h).
    SaveOutcome save(Part part, const QDate& date, const ProfileAsRead& asRead, ProfileAsRead& storedNow,
                     const std::function<void(ProfileStore&)>& write);

private:
    Database& db_;
    QString company_, code_;
};

}  // namespace rh
