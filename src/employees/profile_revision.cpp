/*
 * Implements the stale check of profile saves. save() opens a transaction, readNow() locks the
 * employee's FOLFUNCI row and rereads the stored profile, changed() compares the part about to be
 * written with what the form read, and only then does the caller's write run and commit. Since the
 * lock comes before any read, a competing save of the same employee waits for this transaction to
 * end. On Gone or Changed the transaction is left without a commit.
 */
#include "employees/profile_revision.h"

#include "core/database.h"
#include "employees/employee_store.h"
#include "employees/profile_store.h"

namespace rh {

namespace {

template <typename Row>
std::optional<Row> ofDate(const QList<Row>& rows, const QDate& date)
{
    for (const Row& r : rows)
        if (r.date == date)
            return r;
    return std::nullopt;
}

}  // namespace

ProfileRevision::ProfileRevision(Database& db, QString company, QString code)
    : db_(db), company_(std::move(company)), code_(std::move(code))
{
}

SaveOutcome ProfileRevision::save(Part part, const QDate& date, const ProfileAsRead& asRead, ProfileAsRead& storedNow,
                                  const std::function<void(ProfileStore&)>& write)
{
    Transaction t(db_);
    // Only a follow-up save reads texts, those of its own date; the other parts pass an invalid
    // date and skip them.
    const std::optional<ProfileAsRead> now = readNow(part == Part::FollowUp ? date : QDate());
    if (!now)
        return SaveOutcome::Gone;
    if (changed(part, date, asRead, *now)) {
        storedNow = *now;
        return SaveOutcome::Changed;
    }
    ProfileStore store(db_);
    write(store);
    t.commit();
    return SaveOutcome::Written;
}

std::optional<ProfileAsRead> ProfileRevision::readNow(const QDate& date)
{
    EmployeeStore(db_).lock(company_, code_);
    const auto employee = db_.first(QStringLiteral("SELECT FP_PD11, FP_PD21, FP_PD31, FP_F21 FROM FOLFUNCI "
                                                   "WHERE FP_EMP = ? AND FP_COD = ?"),
                                    {company_, code_});
    if (!employee)
        return std::nullopt;
    ProfileAsRead now;
    now.shirt = trimRight(employee->value(0).toString());
    now.trousers = trimRight(employee->value(1).toString());
    now.shoes = trimRight(employee->value(2).toString());
    // A null colour reads as 0, the default of ProfileAsRead, so a stored null and an untouched
    // form compare equal.
    now.colour = employee->value(3).isNull() ? 0 : employee->value(3).toInt();
    ProfileStore profile(db_);
    now.identification = profile.identification(company_, code_);
    now.clinical = profile.clinicalRows(company_, code_);
    now.anamnesis = profile.anamnesisRows(company_, code_);
    now.followUpDates = profile.followUpDates(company_, code_);
    if (date.isValid()) {
        now.followUpShown = date;
        now.followUpTexts = profile.followUp(company_, code_, date);
    }
    return now;
}

bool ProfileRevision::changed(Part part, const QDate& date, const ProfileAsRead& asRead, const ProfileAsRead& now)
{
    switch (part) {
    case Part::Identification:
        return asRead.shirt != now.shirt || asRead.trousers != now.trousers || asRead.shoes != now.shoes
            || asRead.colour != now.colour || asRead.identification != now.identification;
    case Part::Clinical:
        // ofDate gives nothing for a date with no row, so a row that another clerk added or
        // deleted on that date also counts as a change.
        return ofDate(asRead.clinical, date) != ofDate(now.clinical, date);
    case Part::Anamnesis:
        return ofDate(asRead.anamnesis, date) != ofDate(now.anamnesis, date);
    case Part::FollowUp:
        // Example: the form knew two dates and saves a third; that counts as a change only if
        // someone has since stored a row on that third date.
        if (!asRead.followUpDates.contains(date))
            return now.followUpDates.contains(date);
        // A known date whose texts the form never loaded is overwritten without comparison.
        if (asRead.followUpShown != date)
            return false;
        return !now.followUpDates.contains(date) || now.followUpTexts != asRead.followUpTexts;
    }
    return false;
}

}  // namespace rh
