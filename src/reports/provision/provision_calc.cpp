/*
 * Computes one employee's provision as pure arithmetic. compute() takes either the 13th-salary
 * path (avos from decimoAvos) or the vacation path. The vacation path runs from the base date
 * through vacationAvos and its window, then optionally leaveDays and deductLeaves, then
 * applyKinds. Amounts come from the monthly twelfth. INSS is taken on the taxable base, and IRRF
 * on that base minus the INSS. The status in Result tells whether amounts were filled.
 */
#include "reports/provision/provision_calc.h"

#include <vector>

namespace rh::provision {

// Adds each stored amount field by field.
Amounts& Amounts::operator+=(const Amounts& o)
{
    gross += o.gross;
    third += o.third;
    allowance += o.allowance;
    inss += o.inss;
    irrf += o.irrf;
    return *this;
}

// For example, base 15/01 and reference 20/04 count the ends 15/02, 15/03 and 15/04, giving 3 avos
// with window 15/02..15/05. Reference 14/02 gives 0 with a window of 15/02..15/02. An invalid base
// never enters the loop and gives 0.
int vacationAvos(const QDate& base, const QDate& reference, QDate* windowStart, QDate* windowEnd)
{
    const QDate first = base.addMonths(1);
    QDate end = first;
    int n = 0;
    // Each step adds a month to the previous end, so a base date of 31/01
    // counts on 28/02 and then on the 28th of every later month.
    while (end.isValid() && reference >= end) {
        ++n;
        end = end.addMonths(1);
    }
    if (windowStart)
        *windowStart = first;
    if (windowEnd)
        *windowEnd = end;
    return n;
}

// Events are taken in list order. With window 15/02..15/05, A 10/03 followed by R 20/03 gives 10
// days, because daysTo leaves out the return day. A lone A on 01/05 runs to 15/05, giving 14 days.
int leaveDays(const QList<LeaveEvent>& events, const QDate& windowStart, const QDate& windowEnd)
{
    // Every period counts, however many there are.
    std::vector<QDate> starts, ends;
    std::size_t nextStart = 0, nextEnd = 0;
    for (const LeaveEvent& ev : events) {
        // Only types 'A' and 'R' count. Any other event is skipped before the index adjustment.
        if (ev.type == u'A') {
            if (starts.size() <= nextStart)
                starts.resize(nextStart + 1);
            starts[nextStart++] = ev.date;
        } else if (ev.type == u'R') {
            if (ends.size() <= nextEnd)
                ends.resize(nextEnd + 1);
            ends[nextEnd++] = ev.date;
        } else {
            continue;
        }
        // A return without a start gets a period of its own.
        if (nextStart < nextEnd)
            nextStart = nextEnd;
    }
    // Both lists are padded to the same length, and an invalid date means an open end. For
    // example, R 05/03, A 10/03, R 12/03 pair as (none, 05/03) and (10/03, 12/03), because the
    // lone return pushed the next start to index 1.
    starts.resize(std::max(starts.size(), ends.size()));
    ends.resize(starts.size());

    int total = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // This skips the padded pairs where both dates are invalid, as well as a start and return
        // on the same day.
        if (starts[i] == ends[i])
            continue;
        QDate from = starts[i].isValid() ? starts[i] : windowStart;
        QDate to = ends[i].isValid() ? ends[i] : windowEnd;
        // Each period is clamped to the window. A period wholly outside the window yields days ≤ 0
        // and adds nothing.
        if (from < windowStart)
            from = windowStart;
        if (to > windowEnd)
            to = windowEnd;
        const qint64 days = from.daysTo(to);
        if (days > 0)
            total += int(days);
    }
    return total;
}

// For example, avos 5 with 45 days gives 1.5 months, below 5, so 5 − 1 = 4. With 150 days the
// result is 5.0, which is not below 5, so 0.
int deductLeaves(int avos, int days)
{
    if (days <= 0)
        return avos;
    const Money months = Money::fromInt(days) / 30;
    if (months < Money::fromInt(avos))
        return avos - int(months.raw() / Money::kScale);
    // Away for all the months counted: nothing to provision.
    return 0;
}

// Overdue only: 11 gives 0, 13 and 24 give 12, and 25 gives 24. Proportional only: 25 gives 1, 14
// gives 2, 12 gives 0 and 5 stays 5.
int applyKinds(int avos, bool vencidas, bool proporcionais)
{
    if (vencidas && !proporcionais) {
        if (avos < 12)
            return 0;
        return avos > 24 ? 24 : 12;
    }
    if (proporcionais && !vencidas) {
        if (avos >= 24)
            return avos - 24;
        if (avos >= 12)
            return avos - 12;
    }
    return avos;
}

// Admission 20/03 and reference 10/07 in the same year give 7 − 3 + 1 = 5, then 4 because the day
// is after the 15th. Admission in an earlier year gives the reference month, 7. Admission on the
// 20th of the reference month gives 0.
int decimoAvos(const QDate& admission, const QDate& reference)
{
    int n = reference.month();
    if (admission.year() == reference.year() && admission.month() <= reference.month()) {
        n = admission.month() < reference.month() ? reference.month() - admission.month() + 1 : 1;
        if (admission.day() > 15)
            --n;
    }
    return n;
}

// Hourly pay multiplies the cost-centre hours by the rate, and zero or negative hours give zero.
// Daily pay counts 30 days. An unknown basis gives zero.
Money monthlyTwelfth(const EmployeeInput& e)
{
    switch (e.payBasis) {
    case Hourly:
        return e.costCentreHours > Money() ? (e.costCentreHours * e.salary) / 12 : Money();
    case Daily:
        return (e.salary * 30) / 12;
    case Monthly:
        return e.salary / 12;
    default:
        return {};
    }
}

Money dailyPay(const EmployeeInput& e)
{
    switch (e.payBasis) {
    case Hourly:
        return e.costCentreHours > Money() ? (e.costCentreHours * e.salary) / 30 : Money();
    case Daily:
        return e.salary;
    case Monthly:
        return e.salary / 30;
    default:
        return {};
    }
}

Money percentOf(Money base, Money rate)
{
    return (base * rate) / 100;
}

// Bracket 0 applies up to its limit, and bracket i applies to (limit[i−1], limit[i]]. A bracket
// with a zero limit or rate is skipped. For example, with limits 1000/2000/3000/0 and rates
// 8/9/11, a base of 5000 is cut to 3000 at bracket 2, whose next limit is zero, which gives 11% of
// 3000 = 330.
Money inss(Money base, const TaxTable& t)
{
    const Money zero;
    Money b = base;
    Money result;
    if (t.inssRate[0] > zero && b <= t.inssLimit[0])
        result = percentOf(b, t.inssRate[0]);
    for (int i = 1; i < 5; ++i) {
        if (!(t.inssLimit[i] > zero && t.inssRate[i] > zero))
            continue;
        const Money next = i < 4 ? t.inssLimit[i + 1] : zero;
        // Above the last limit the base is the last limit.
        if (next == zero && b > t.inssLimit[i])
            b = t.inssLimit[i];
        if (b > t.inssLimit[i - 1] && b <= t.inssLimit[i])
            result = percentOf(b, t.inssRate[i]);
    }
    // Only a positive result is rounded to cents.
    return result > zero ? result.roundHalfEven(2) : result;
}

Money irrf(Money base, int dependants, const TaxTable& t)
{
    const Money zero;
    // For example, a base of 3000 with 2 dependants and a deduction of 200 is judged at 2600.
    // Bracket 0 also requires the base to exceed the exemption limit.
    const Money b = base - t.dependantDeduction * dependants;
    Money result;
    if (t.exemptionLimit > zero && t.irrfLimit[0] > zero && t.irrfRate[0] > zero && b > t.exemptionLimit
        && b <= t.irrfLimit[0])
        result = percentOf(b, t.irrfRate[0]) - t.irrfDeduction[0];
    for (int i = 1; i < 5; ++i) {
        if (t.irrfLimit[i] > zero && t.irrfRate[i] > zero && b > t.irrfLimit[i - 1] && b <= t.irrfLimit[i])
            result = percentOf(b, t.irrfRate[i]) - t.irrfDeduction[i];
    }
    return result > zero ? result.roundHalfEven(2) : result;
}

Result compute(const EmployeeInput& e, const Options& o, const TaxTable& t)
{
    Result r;
    // An invalid date, or an admission after the reference, returns the default Result with no
    // avos and no amounts.
    if (!e.admission.isValid() || !o.reference.isValid() || e.admission > o.reference)
        return r;
    const Money twelfth = monthlyTwelfth(e);
    if (o.kind == Kind::Decimo) {
        r.avos = decimoAvos(e.admission, o.reference);
        // Zero 13th-salary avos leave the status unset and the amounts empty.
        if (r.avos < 1)
            return r;
        Amounts& a = r.amounts;
        a.gross = twelfth * r.avos;
        a.inss = inss(a.gross, t);
        a.irrf = irrf(a.gross - a.inss, e.dependants, t);
        r.status = Result::Computed;
        return r;
    }

    // Counting starts at the end of the last vacation when there is one, otherwise at admission.
    const QDate base = e.lastVacationEnd.isValid() ? e.lastVacationEnd : e.admission;
    QDate windowStart, windowEnd;
    int n = vacationAvos(base, o.reference, &windowStart, &windowEnd);
    if (o.deductLeaves && n > 0)
        n = deductLeaves(n, leaveDays(e.leaves, windowStart, windowEnd));
    if (n == 0)
        return r;
    n = applyKinds(n, o.vencidas, o.proporcionais);
    if (n == 0)
        return r;
    r.avos = n;
    // More than 32 avos keep the count but no amounts. For example, 40 avos with both kinds chosen
    // end here, while overdue only would already have capped them at 24.
    if (n > 32) {
        r.status = Result::AvosOnly;
        return r;
    }
    Amounts& a = r.amounts;
    a.gross = twelfth * n;
    a.third = a.gross / 3;
    // The allowance is ten days of daily pay, and only when the option is on.
    a.allowance = o.allowance ? dailyPay(e) * 10 : Money();
    // The one-third and the allowance are both taxed together with the gross amount.
    const Money taxable = a.gross + a.third + a.allowance;
    a.inss = inss(taxable, t);
    a.irrf = irrf(taxable - a.inss, e.dependants, t);
    r.status = Result::Computed;
    return r;
}

}  // namespace rh::provision
