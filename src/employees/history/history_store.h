#pragma once
#include "employees/history/history_records.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rh {

class Database;

// The history sources of one employee in one company, read whole (an
// employee has a few dozen rows at most), each table ordered by date.
class HistoryStore {
public:
    explicit HistoryStore(Database& db) : db_(db) {}

    // Accidents with their victims' and other parties' counts and sums
    // (victims and parties of the accident number in the same company).
    QList<Accident> accidents(const QString& company, const QString& code);
    QList<Damage> damages(const QString& company, const QString& code);
    QList<Promotion> promotions(const QString& company, const QString& code);
    QList<Occurrence> occurrences(const QString& company, const QString& code);
    QList<Fine> fines(const QString& company, const QString& code);
    QList<ServiceRequest> serviceRequests(const QString& company, const QString& code);
    QList<DoubleShift> doubleShifts(const QString& company, const QString& code);
    // FREMOVIM by first day.
    QList<AttendancePeriod> attendance(const QString& company, const QString& code);

    // The twenty accumulator titles of a company (FOLPARAM.P_ACU01 … 20,
    // trimmed); nothing when the company has no row.
    std::optional<QStringList> accumulatorTitles(const QString& company);

    // The latest roster date (greatest E_DAT); null without any row.
    QDate latestRosterDate();
    // The roster line of that date whose driver (group 2) or conductor
    // (group 3) is the code.
    std::optional<RosterEntry> rosterEntry(const QDate& date, const QString& code, int jobGroup);

private:
    Database& db_;
};

}  // namespace rh
