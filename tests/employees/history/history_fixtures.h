#pragma once
#include <QDate>
#include <QString>

namespace rh {
class Database;
}

namespace rh::test {

// The history-source rows of one employee: two accidents (the first closed
// with two victims and one other party, the second open), one damage, one
// promotion, two occurrences (a suspension of 3 days in `recent` and an
// older written warning), one fine, one service request, two attendance
// periods, three double shifts (one of each kind).
void addHistoryRows(Database& db, const QString& company, const QString& code, const QDate& recent);
// FOLPARAM of a company with the first `count` accumulator titles set.
void addAccumulatorTitles(Database& db, const QString& company, int count);
// An attendance register row (FREFUNCI) with job title and condition.
void addAttendanceEmployee(Database& db, const QString& company, const QString& code, const QString& name,
                           const QString& nickname, const QString& job);

}  // namespace rh::test
