/*
 * Writes attendance for the demo employees into two tables. write runs writeMonthly first, which
 * adds one FREMOVIM row per employee for each of the three whole months before today's month. It
 * then runs writeDaily, which adds one FREDIARI row per day over the last kDailyDays days for a
 * capped set of employees. Both passes walk employees_, which is held only by reference, so the
 * list's owner must outlive this object.
 */
#include "schema/demo_attendance.h"

#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/row_inserter.h"

#include <QHash>

namespace rh::demo {

namespace {

// Turns quarter hours into "H.MM" text with a decimal fraction: whole hours, a dot, then the
// remainder times 25 padded to two digits. So 7 gives "1.75", 2 gives "0.50" and 0 gives "0.00".
QString hoursText(int quarters)
{
    return QString::number(quarters / 4) + u'.' + QStringLiteral("%1").arg((quarters % 4) * 25, 2, 10, QLatin1Char('0'));
}

}  // namespace

DemoAttendance::DemoAttendance(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today)
    : db_(db), r_(random), employees_(employees), today_(today)
{
}

void DemoAttendance::write()
{
    writeMonthly();
    writeDaily();
}

void DemoAttendance::writeMonthly()
{
    QStringList cols{QStringLiteral("M_EMP"), QStringLiteral("M_COD"), QStringLiteral("M_DA1"), QStringLiteral("M_DA2")};
    for (int i = 1; i <= 20; ++i)
        cols << QStringLiteral("M_A%1").arg(i, 2, 10, QLatin1Char('0'));
    cols << QStringLiteral("M_VAG");
    RowInserter out(db_, QStringLiteral("FREMOVIM"), cols);

    // Months run back from the first of today's month, so the current month never gets a row. With
    // today in mid-May, m = 3, 2, 1 yields February, March and April, each ending the day before
    // the next first.
    const QDate thisMonth(today_.year(), today_.month(), 1);
    for (const DemoEmployee& e : employees_) {
        const bool road = e.group == Driver || e.group == Conductor;
        for (int m = 3; m >= 1; --m) {
            const QDate first = thisMonth.addMonths(-m);
            const QDate last = first.addMonths(1).addDays(-1);
            if (e.admission > last || (e.dismissal.isValid() && e.dismissal < first))
                continue;
            const bool away = e.leaveStart.isValid() && !e.leaveReturn.isValid() && e.leaveStart <= first;
            QVariantList row{e.company, e.code, first, last};
            if (away) {
                for (int i = 0; i < 20; ++i)
                    row << QStringLiteral("0.00");
                row << QStringLiteral("N");
                out.insert(row);
                continue;
            }
            // These twelve values fill M_A01 to M_A12 in the order of the FOLPARAM titles, FALTAS
            // through LICENÇAS. Late arrival is doubled before hoursText, so it always ends in .00
            // or .50. Double shifts and days off worked stay 0 outside Driver and Conductor.
            row << QString::number(r_.weighted({85, 10, 4, 1}))             // absences
                << hoursText(r_.weighted({70, 10, 8, 6, 4, 2}) * 2)          // late arrival
                << hoursText(r_.range(0, road ? 120 : 40))                   // overtime 50 %
                << hoursText(r_.chance(30) ? r_.range(0, 40) : 0)            // overtime 100 %
                << hoursText(r_.chance(25) ? r_.range(0, 160) : 0)           // night work
                << QString::number(r_.weighted({90, 10}))                    // weekly rest lost
                << QString::number(r_.weighted({85, 10, 5}))                 // medical notes
                << QString::number(r_.weighted({98, 2}))                     // suspensions
                << QString::number(road ? r_.range(0, 4) : 0)               // double shifts
                << QString::number(road ? r_.weighted({70, 20, 10}) : 0)    // days off worked
                << QString::number(r_.weighted({80, 15, 5}))                 // holidays worked
                << QStringLiteral("0");                                      // licences
            for (int i = 12; i < 20; ++i)
                row << QStringLiteral("0.00");
            row << QStringLiteral("N");
            out.insert(row);
        }
    }
    out.finish();
}

void DemoAttendance::writeDaily()
{
    RowInserter out(db_, QStringLiteral("FREDIARI"), QStringLiteral("D_EMP D_COD D_DAT D_MOV").split(u' '));
    const QDate first = today_.addDays(-kDailyDays);
    QHash<QString, int> taken;
    for (int i = 0; i < employees_.size(); ++i) {
        const DemoEmployee& e = employees_.at(i);
        if (e.state == 1 || e.admission > first)
            continue;
        // Only the first kDailyPerCompany qualifying employees of each company, in list order, get
        // daily rows; the hash starts each new company at 0.
        int& n = taken[e.company];
        if (n >= kDailyPerCompany)
            continue;
        ++n;
        for (QDate d = first; d < today_; d = d.addDays(1)) {
            if (e.dismissal.isValid() && d > e.dismissal)
                break;
            out.insert({e.company, e.code, d, dayCode(e, d, i)});
        }
    }
    out.finish();
}

QString DemoAttendance::dayCode(const DemoEmployee& e, const QDate& day, int employeeNumber)
{
    // Checks run in priority order: leave first, then condition "02" giving "06" over the last 20
    // days only, then the rest day, then a drawn code.
    if (e.leaveStart.isValid() && day >= e.leaveStart && (!e.leaveReturn.isValid() || day < e.leaveReturn))
        return e.condition == u"06" ? QStringLiteral("11") : QStringLiteral("12");
    if (e.condition == u"02" && day > today_.addDays(-20))
        return QStringLiteral("06");
    // Crews rest where (dayOfWeek + employeeNumber) % 7 == 0. Employee 3 rests on Thursday (4 +
    // 3), employee 0 on Sunday, and employees seven positions apart share a day.
    const bool offices = e.group == Administration || e.group == Maintenance;
    // Offices rest on Sundays; crews on a weekday of their own.
    if (offices ? day.dayOfWeek() == 7 : (day.dayOfWeek() + employeeNumber) % 7 == 0)
        return QStringLiteral("05");
    // The weights passed below pair with these seven codes by position. The result indexes codes,
    // so it must stay within 0..6 and both lists must keep the same length.
    static const char* const codes[] = {"01", "02", "04", "07", "09", "03", "08"};
    return QString::fromLatin1(codes[r_.weighted({900, 20, 30, 10, 20, 10, 3})]);
}

}  // namespace rh::demo
