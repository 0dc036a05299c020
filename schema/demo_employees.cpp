/*
 * Builds the demo's employees company by company and writes, for each employee, one payroll row,
 * one attendance row, up to three vacation rows, leave events and sometimes a photo row, each
 * table through its own RowInserter. write() takes the company sizes from perCompany, builds each
 * employee with makeEmployee, gives it its code and derives every row from that record. All five
 * inserters are finished only after the loop. Every value comes from the single stream r_ in a
 * fixed order of calls, so adding, removing or reordering one draw changes every later row for the
 * same seed. The finished records stay in employees_ for the later sections.
 */
#include "schema/demo_employees.h"
#include "schema/demo_text.h"

#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/demo_people.h"
#include "schema/demo_photo.h"
#include "schema/row_inserter.h"

namespace rh::demo {

namespace {

// The order of these names must match the order of the values that payrollRow returns; a column
// added here needs a value at the same position there.
QStringList payrollColumns()
{
    return QStringLiteral(
               "FP_EMP FP_COD FP_NOM FP_CON FP_CCU FP_CBO FP_FUN FP_DET FP_LOG FP_BAI FP_CEP FP_CID FP_EST "
               "FP_TEL FP_PAI FP_MAE FP_NCT FP_SCT FP_UCT FP_PIS FP_CIC FP_ID1 FP_ID2 FP_D24 FP_TIT FP_RES "
               "FP_HAB FP_D23 FP_BAN FP_NCC FP_D11 FP_D12 FP_D13 FP_D14 FP_D21 FP_D22 FP_D31 FP_D32 FP_D33 "
               "FP_DDE FP_MDE FP_C11 FP_C12 FP_C13 FP_C15 FP_C16 FP_C17 FP_COR FP_SANGUE FP_INS FP_PER "
               "FP_DF1 FP_DF2 FP_DF3 FP_DF4 FP_DF5 FP_DF6 FP_DSF FP_DIR FP_SAT FP_SAN FP_CARTAO FP_CAT "
               "FP_EMAIL FP_PD11 FP_PD21 FP_PD31 FP_F21")
        .split(u' ');
}

// Uses one draw from the stream whatever the outcome; percentYes is the chance of S.
QString yesNo(DemoRandom& r, int percentYes)
{
    return r.chance(percentYes) ? QStringLiteral("S") : QStringLiteral("N");
}

QVariant date(const QDate& d)
{
    return dateParam(d);
}

// Conditions by weight: active, on vacation, under notice, sick leave,
// accident leave, maternity leave, dismissed, disability retirement.
const char* const kConditions[] = {"01", "02", "03", "04", "05", "06", "07", "08"};
// These three tables are parallel by index. The weights add up to 1000, and the index drawn from
// them selects both the condition code and its state. makeEmployee turns state 1 into a dismissal
// date and state 2 into the start of a current leave.
const int kConditionWeights[] = {740, 50, 10, 30, 10, 10, 145, 5};
const int kConditionStates[] = {0, 0, 0, 2, 2, 2, 1, 2};

// Dismissal reasons of FOLMDEMI by weight; "" leaves the reason blank.
const char* const kReasons[] = {"01", "02", "03", "04", "05", "06", "07", ""};
// Weights add up to 100. payrollRow draws from them only for dismissed employees.
const int kReasonWeights[] = {45, 10, 30, 7, 1, 1, 4, 2};

const char* const kShirts[] = {"P", "M", "G", "GG", "XGG", "N 1", "N 2", "N 3", "N 4", "N 6"};
// Parallel to kShirts; the weights add up to 100.
const int kShirtWeights[] = {10, 30, 30, 15, 5, 2, 2, 2, 2, 2};

}  // namespace

DemoEmployees::DemoEmployees(DemoTarget& db, DemoRandom random, int total, const QDate& today)
    : db_(db), r_(random), total_(total), today_(today)
{
}

QList<int> DemoEmployees::perCompany(int total)
{
    // Worked example with the default 400: in005 = min(5, 4) = 4 and rest = 396. Integer division
    // gives a = 138, b = 99, c = 87, and company 004 takes the remainder, 72. The result is {138,
    // 99, 87, 72, 4}, whose sum is always total.
    const int in005 = qMin(5, total / 100);
    const int rest = total - in005;
    const int a = rest * 35 / 100, b = rest * 25 / 100, c = rest * 22 / 100;
    return {a, b, c, rest - a - b - c, in005};
}

void DemoEmployees::write()
{
    // All inserters stay open for the whole loop, so each employee's rows for the different tables
    // are written together. Each inserter is finished once at the end.
    RowInserter payroll(db_, QStringLiteral("FOLFUNCI"), payrollColumns());
    RowInserter attendance(db_, QStringLiteral("FREFUNCI"),
                           QStringLiteral("F_EMP F_COD F_NOM F_APE F_CON F_FUN F_CCU").split(u' '));
    RowInserter vacations(db_, QStringLiteral("FOLFERIA"),
                          QStringLiteral("RF_EMP RF_FUN RF_AQ1 RF_AQ2 RF_GO1 RF_GO2 RF_AVI RF_REC RF_DIA RF_FAL").split(u' '));
    RowInserter leaves(db_, QStringLiteral("FOLTROCA"), QStringLiteral("T_EMP T_COD T_DAT T_TIP").split(u' '));
    RowInserter photos(db_, QStringLiteral("FOLIMAGE"), QStringLiteral("I_COD I_IMA").split(u' '));

    const QList<int> sizes = perCompany(total_);
    const QList<DemoCompany>& companies = DemoCatalogue::companies();
    employees_.reserve(total_);
    int global = 0;
    for (int c = 0; c < companies.size(); ++c) {
        for (int i = 0; i < sizes.at(c); ++i) {
            DemoEmployee e = makeEmployee(companies.at(c).code, i, sizes.at(c));
            // The counter runs over all companies, so codes are unique. The first employee of 001
            // gets 1001, padded to 001001, and company 002 continues right after the last code of
            // 001.
            e.code = QStringLiteral("%1").arg(1001 + global, 6, 10, QLatin1Char('0'));
            payroll.insert(payrollRow(e, global));
            attendance.insert(attendanceRow(e));
            writeVacations(e, vacations);
            writeLeaves(e, leaves);
            // Some photos, and some rows whose photo was removed (no bytes).
            const int photo = r_.weighted({93, 6, 1});
            // Index 0 (93 of 100) writes no photo row, index 1 writes the placeholder image and
            // index 2 writes an empty byte array.
            if (photo > 0)
                photos.insert({e.code, photo == 1 ? placeholderPhoto() : QByteArray("")});
            employees_ << e;
            ++global;
        }
    }
    // Finishing happens only after every employee, because the inserters were fed in turns.
    for (RowInserter* out : {&payroll, &attendance, &vacations, &leaves, &photos})
        out->finish();
}

DemoEmployee DemoEmployees::makeEmployee(const QString& company, int index, int size)
{
    DemoEmployee e;
    e.company = company;
    // Company 005 is a services company: offices and workshop only.
    e.group = company == u"005" ? (r_.chance(50) ? Administration : Maintenance)
                                : r_.weighted({14, 12, 38, 24, 12});
    // The job is drawn among the titles of the group, weighted by each title's weight. The cost
    // centre is then drawn evenly among those allowed for that job.
    const QList<int> jobs = DemoCatalogue::jobsOfGroup(e.group, company);
    QList<int> weights;
    for (int j : jobs)
        weights << DemoCatalogue::jobTitles().at(j).weight;
    e.job = jobs.at(r_.weighted(weights.constData(), int(weights.size())));
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(e.job);
    const QStringList centres = DemoCatalogue::costCentresOf(job);
    e.costCentre = centres.at(r_.range(0, int(centres.size()) - 1));

    // Chance of a woman, in percent, indexed by the group number.
    static const int femaleShare[] = {55, 20, 6, 35, 3};
    e.female = r_.chance(femaleShare[e.group]);
    DemoPeople people(r_);
    e.name = people.fullName(e.female);

    // Registration codes follow the admission date inside a company.
    const QDate first = company == u"005" ? QDate(2015, 3, 2) : QDate(1992, 1, 6);
    // Admissions are spread evenly. Employee index starts span*index/size days after first and
    // adds 0 to step-1 random days, so a higher index nearly always means a later date. For
    // example, span 10000 and size 100 put index 10 between day 1000 and day 1099. qMax(1, …)
    // keeps a zero size or zero step from dividing by zero or giving an empty range.
    const qint64 span = first.daysTo(today_.addDays(-5));
    const qint64 step = qMax<qint64>(1, span / qMax(1, size));
    e.admission = first.addDays(span * index / qMax(1, size) + r_.range(0, int(step) - 1));
    // Keeps every admission at yesterday or earlier.
    if (e.admission > today_.addDays(-1))
        e.admission = today_.addDays(-1);

    // A man drawn for index 5, the maternity leave of the list above, gets index 3, sick leave,
    // instead.
    int c = r_.weighted(kConditionWeights, 8);
    if (c == 5 && !e.female)
        c = 3;
    e.condition = QString::fromLatin1(kConditions[c]);
    e.state = kConditionStates[c];
    // A dismissal falls within the last 1100 days and at least 30 days after admission. If that
    // window is empty because the employee was admitted within the last month, it falls back to
    // yesterday, and the check below keeps it from coming before the admission.
    if (e.state == 1) {
        const QDate from = qMax(e.admission.addDays(30), today_.addDays(-1100));
        e.dismissal = from < today_ ? r_.dateBetween(from, today_.addDays(-1)) : today_.addDays(-1);
        if (e.dismissal < e.admission)
            e.dismissal = e.admission;
    } else if (e.condition == u"03") {
        // Under notice: the dismissal date is already known.
        e.dismissal = today_.addDays(r_.range(5, 30));
    } else if (e.state == 2) {
        // A current leave starts at least 60 days after admission and within the last 500 days; if
        // that window is closed, it starts yesterday.
        const QDate from = qMax(e.admission.addDays(60), today_.addDays(-500));
        e.leaveStart = from < today_ ? r_.dateBetween(from, today_.addDays(-5)) : today_.addDays(-1);
    } else if (r_.chance(10)) {
        // Back from a leave in the last two years.
        const QDate from = qMax(e.admission.addDays(30), today_.addDays(-700));
        // An active employee gets a past leave only when at least 40 days fit before today. The
        // leave lasts 3 to 90 days and its return is capped at yesterday; writeLeaves writes such
        // a leave as an A row and an R row.
        if (from < today_.addDays(-40)) {
            e.leaveStart = r_.dateBetween(from, today_.addDays(-40));
            e.leaveReturn = qMin(today_.addDays(-1), e.leaveStart.addDays(r_.range(3, 90)));
        }
    }
    return e;
}

QVariantList DemoEmployees::payrollRow(const DemoEmployee& e, int globalIndex)
{
    DemoPeople people(r_);
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(e.job);
    const DemoAddress home = people.address();

    // Age at admission between 18 and 45, nobody older than about 66 today.
    const int yearsEmployed = int(e.admission.daysTo(today_) / 365);
    // Keeps today's age near 66 at most. For example, 30 years employed with a drawn age of 40
    // would give 70, so the age at admission becomes 36 minus 0 to 5, that is 31 to 36.
    int ageAtAdmission = r_.range(18, 45);
    if (ageAtAdmission + yearsEmployed > 66)
        ageAtAdmission = qMax(18, 66 - yearsEmployed - r_.range(0, 5));
    const QDate birth = e.admission.addYears(-ageAtAdmission).addDays(-r_.range(0, 364));

    // Drivers always drive, while operation, conductor and maintenance staff do in 35 % of cases.
    // Only those who drive can get a licence date, 95 % of them, ranging from 60 days ago to 1800
    // days ahead.
    const bool drives = e.group == Driver || ((e.group == Operation || e.group == Conductor || e.group == Maintenance) && r_.chance(35));
    const QDate licence = !drives ? QDate() : r_.chance(95) ? r_.dateBetween(today_.addDays(-60), today_.addDays(1800)) : QDate();
    // This test covers every group numbered from Operation to Conductor, so it depends on the
    // order of the group enumeration.
    const bool road = e.group >= Operation && e.group <= Conductor;
    const QDate detro = road && r_.chance(92) ? r_.dateBetween(today_.addDays(-90), today_.addDays(700)) : QDate();
    // The ID is issued 18 years after birth plus up to 3000 days, and never later than yesterday.
    const QDate idIssued = qMin(today_.addDays(-1), birth.addYears(18).addDays(r_.range(0, 3000)));

    // Only dismissed employees and those under notice get a reason; everyone else keeps an empty
    // string.
    QString reason;
    if (e.state == 1)
        reason = QString::fromLatin1(kReasons[r_.weighted(kReasonWeights, 8)]);
    else if (e.condition == u"03")
        reason = r_.chance(50) ? QStringLiteral("01") : QStringLiteral("03");

    // The month of the last pay period is the dismissal month for dismissed employees and the
    // current month otherwise.
    const QDate lastPeriod = e.state == 1 ? QDate(e.dismissal.year(), e.dismissal.month(), 1)
                                          : QDate(today_.year(), today_.month(), 1);
    // Monthly pay is rounded down to a multiple of 100, so 234567 becomes 234500. The previous pay
    // is 90 % to 97 % of it, truncated by integer division.
    qint64 pay = r_.range(job.payFrom, job.payTo);
    if (job.basis == Monthly)
        pay = pay / 100 * 100;
    const qint64 previousPay = pay * r_.range(90, 97) / 100;

    static const int schooling[] = {1, 2, 3, 10, 15, 12, 35, 10, 8, 2, 1, 1, 0};
    // Draws an index from 0 to 12. Administration staff drawn below 6 are moved up by three.
    int school = r_.weighted(schooling, 13);
    if (e.group == Administration && school < 6)
        school += 3;
    // Only maintenance staff get a nonzero value: 20 in 60 % of cases, otherwise 40 in a quarter
    // of the rest, otherwise 0.
    const int unhealthy = e.group == Maintenance ? (r_.chance(60) ? 20 : r_.chance(25) ? 40 : 0) : 0;
    const int hazard = job.code == u"042" ? 30 : 0;

    // The shirt, trouser and shoe sizes are drawn even for the unmeasured quarter, who get blanks,
    // so the stream advances the same way in both cases.
    const bool measured = r_.chance(75);
    const int shirt = r_.weighted(kShirtWeights, 10);
    const int trousers = e.female ? 36 + 2 * r_.range(0, 6) : 38 + 2 * r_.range(0, 7);
    const int shoes = e.female ? r_.range(34, 40) : r_.range(37, 45);

    // The account is 5 or 6 digits, a dash and one more digit.
    const QString accountNumber = r_.digits(r_.range(5, 6));
    const QString account = accountNumber + u'-' + r_.digits(1);
    static const char* const banks[] = {"001", "104", "237", "341", "033"};
    static const char* const issuers[] = {"IFP", "DIC", "SSP", "PC"};
    static const char* const categories[] = {"01", "02", "03", "07"};
    const int hours = (e.group == Driver || e.group == Conductor) ? 42 : 44;
    const QStringList timetables = DemoCatalogue::workingHoursOf(e.group);

    // The values of a braced list are evaluated left to right, so this list fixes both the column
    // order and the order of draws. Moving a value moves its column and changes the later random
    // values as well.
    return {
        e.company, e.code, e.name, e.condition, e.costCentre, job.cbo, job.code,
        QStringLiteral("%1").arg(r_.range(1, 99999), 6, 10, QLatin1Char('0')),
        home.street, home.district, home.postalCode, home.city, home.state,
        r_.chance(85) ? people.phone() : people.mobile(),
        people.relativeName(false, e.name), people.relativeName(true, e.name),
        r_.digits(7), QString(QStringLiteral("0") + r_.digits(4)), QStringLiteral("RJ"),
        people.pis(), DemoPeople::cpf(globalIndex), DemoPeople::rg(globalIndex),
        QString::fromLatin1(r_.pick(issuers)), date(idIssued),
        r_.digits(12), e.female ? QString() : r_.digits(12),
        licence.isValid() ? r_.digits(11) : QString(), date(licence),
        QString::fromLatin1(r_.pick(banks)), account,
        date(e.admission), date(e.admission), date(birth), date(e.admission.addDays(89)),
        date(r_.dateBetween(today_.addDays(-120), today_.addDays(300))), date(detro),
        date(e.leaveStart), date(e.leaveReturn), date(lastPeriod),
        date(e.dismissal), reason,
        int(job.basis), hours, timetables.at(r_.range(0, int(timetables.size()) - 1)),
        school, e.female ? 1 : 0, r_.weighted({35, 40, 3, 10, 2, 10}), r_.weighted({1, 40, 15, 1, 40, 3}),
        r_.weighted({34, 8, 3, 1, 36, 9, 8, 2}), unhealthy, hazard,
        yesNo(r_, 70), yesNo(r_, 50), yesNo(r_, 60), yesNo(r_, 80), yesNo(r_, 20), yesNo(r_, 40),
        r_.weighted({50, 25, 15, 10}), r_.weighted({55, 25, 12, 8}),
        money(pay), money(previousPay), r_.digits(16),
        QString::fromLatin1(categories[r_.weighted({90, 2, 4, 4})]),
        r_.chance(60) ? DemoPeople::email(e.name, globalIndex) : QString(),
        measured ? QString::fromLatin1(kShirts[shirt]) : QString(),
        measured ? QString::number(trousers) : QString(),
        measured ? QString::number(shoes) : QString(),
        r_.weighted({30, 20, 20, 15, 15}),
    };
}

QVariantList DemoEmployees::attendanceRow(const DemoEmployee& e)
{
    // The nickname is the first name alone in 60 % of cases, otherwise "FIRST L." built from the
    // initial of the last word; it is cut to 20 characters.
    const QString first = e.name.section(u' ', 0, 0);
    const QString nickname = r_.chance(60) ? first : first + u' ' + e.name.section(u' ', -1).left(1) + u'.';
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(e.job);
    return {e.company, e.code, e.name, nickname.left(20), e.condition, job.code, e.costCentre};
}

void DemoEmployees::writeVacations(const DemoEmployee& e, RowInserter& out)
{
    // The last three completed acquisition periods.
    const QDate end = e.dismissal.isValid() && e.dismissal < today_ ? e.dismissal : today_;
    // Counts the complete years before end. An employee admitted four years and two months before
    // end gets periods = 4 and rows for k = 1, 2 and 3.
    int periods = 0;
    while (e.admission.addYears(periods + 1).addDays(-1) < end)
        ++periods;
    for (int k = qMax(0, periods - 3); k < periods; ++k) {
        const QDate aq1 = e.admission.addYears(k);
        const QDate aq2 = e.admission.addYears(k + 1).addDays(-1);
        QDate go1;
        // A period that ended more than 330 days before end is taken in 97 % of cases, within 30
        // to 330 days after it ends and before end. A more recent period that ended over 30 days
        // ago is taken in 45 % of cases. Otherwise active employees have a 25 % chance of a
        // vacation scheduled ahead.
        if (aq2 < end.addDays(-330)) {
            if (r_.chance(97))
                go1 = r_.dateBetween(aq2.addDays(30), qMin(aq2.addDays(330), end.addDays(-1)));
        } else if (aq2.addDays(30) < end && r_.chance(45)) {
            go1 = r_.dateBetween(aq2.addDays(30), end.addDays(-1));
        } else if (e.state == 0 && r_.chance(25)) {
            go1 = today_.addDays(r_.range(10, 60));  // scheduled
        }
        // Each vacation lasts 30 days in 80 % of cases, otherwise 20.
        const int days = r_.chance(80) ? 30 : 20;
        QVariantList row{e.company, e.code, aq1, aq2};
        // A period without a vacation still gets four null dates and 0 days, so every row has the
        // same number of columns.
        if (go1.isValid())
            row << go1 << go1.addDays(days - 1) << go1.addDays(-30) << go1.addDays(-2) << days;
        else
            row << dateParam({}) << dateParam({}) << dateParam({}) << dateParam({}) << 0;
        row << r_.weighted({80, 10, 5, 3, 2});
        out.insert(row);
    }
}

void DemoEmployees::writeLeaves(const DemoEmployee& e, RowInserter& out)
{
    // A leave start is written as an A event, followed by an R event only when there is a return
    // date.
    if (e.leaveStart.isValid()) {
        out.insert({e.company, e.code, e.leaveStart, QStringLiteral("A")});
        if (e.leaveReturn.isValid())
            out.insert({e.company, e.code, e.leaveReturn, QStringLiteral("R")});
    } else if (e.state == 0 && e.admission < today_.addDays(-800) && r_.chance(2)) {
        // A return whose leave began before the records were kept.
        out.insert({e.company, e.code, r_.dateBetween(e.admission.addDays(30), today_.addDays(-760)), QStringLiteral("R")});
    }
}

}  // namespace rh::demo
