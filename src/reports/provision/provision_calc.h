#pragma once
#include "reports/provision/provision_types.h"

namespace rh::provision {

// The arithmetic of the vacation and 13th-salary provision. Every amount
// is a Money of four decimals; each product and quotient is rounded to
// four places, ties to even; INSS and IRRF are rounded to cents, ties to
// even, as their last step. Nothing here touches a database.

// Whole months from `base` to `reference`: the first month ends one
// calendar month after the base date, each further one a month after the
// previous end (a day the month lacks becomes its last day, and the
// shortened day is kept from then on). `windowStart` receives that first
// month end (J) and `windowEnd` the first month end past the reference
// date (L).
int vacationAvos(const QDate& base, const QDate& reference, QDate* windowStart = nullptr,
                 QDate* windowEnd = nullptr);

// Leave events paired into periods: a start opens the next free start, a
// return closes the next free end; a return without a start gets a period
// of its own. A period without a start begins at `windowStart`, one
// without an end stops at `windowEnd`; only the days inside the window
// count. Returns the total days of every period.
int leaveDays(const QList<LeaveEvent>& events, const QDate& windowStart, const QDate& windowEnd);

// Avos after the leave deduction: the days divided by 30 (four decimals);
// below `avos` their whole part is taken off; at or above it nothing is
// left to provision (0).
int deductLeaves(int avos, int days);

// The vacation kinds: only overdue keeps 12 or 24 (nothing below 12);
// only proportional drops the complete periods; both keep the avos.
int applyKinds(int avos, bool vencidas, bool proporcionais);

// 13th-salary avos: the month of the reference date, counted from the
// admission month in the admission year, one less when admitted after
// the 15th.
int decimoAvos(const QDate& admission, const QDate& reference);

// Monthly twelfth and daily pay by the pay basis.
Money monthlyTwelfth(const EmployeeInput& e);
Money dailyPay(const EmployeeInput& e);

// `base` × `rate` % (product and quotient rounded to four places).
Money percentOf(Money base, Money rate);

// INSS of a base: the whole base at the rate of its bracket, the base
// capped at the last limit; rounded to cents.
Money inss(Money base, const TaxTable& t);
// IRRF of a base after the dependants' deduction; a positive result is
// rounded to cents, a negative one kept.
Money irrf(Money base, int dependants, const TaxTable& t);

// The whole computation for one employee admitted by the reference date.
Result compute(const EmployeeInput& e, const Options& o, const TaxTable& t);

}  // namespace rh::provision
