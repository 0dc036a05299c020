#include "core/database.h"
#include "employees/employee_search_store.h"
#include "employees/employee_store.h"
#include "employees/history/history_report_store.h"
#include "employees/history/history_request.h"
#include "employees/uniforms/uniform_store.h"
#include "exports/selection/export_store.h"
#include "recruitment/referral/referral_store.h"
#include "reports/attendance/freoco_store.h"
#include "reports/configurable/selection_store.h"
#include "reports/duedates/vencimentos_store.h"
#include "reports/provision/provision_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/job_title_fixture.h"
#include "tests/support/test_database.h"

#include <QSqlQuery>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The job title group a test gives the title of a company: the company's
// number ("003" → 3), so the uniform summary shows which row it took.
int groupOf(const QString& company)
{
    return company.toInt();
}

// What every read that joins employees to job titles gives for the staff
// of `companies`: one line per employee and read, "read company/code
// title", sorted. The uniform summary gives "uniforms company group N" per
// employee counted.
QStringList titlesRead(Database& db, const QStringList& companies, const QStringList& codes)
{
    QStringList out;
    auto line = [&out](const char* read, const QString& company, const QString& code, const QString& title) {
        out << QStringLiteral("%1 %2/%3 %4").arg(QLatin1String(read), company, code, title);
    };

    // Exports: the PeopleNet companies together, then each company alone.
    ExportStore exports(db);
    exports.employees({}, QString(), [&](const ExportEmployee& e) {
        line("export", e.company, e.code, e.jobDescription);
    });
    for (const QString& c : companies)
        exports.employees({}, c, [&](const ExportEmployee& e) { line("export-company", e.company, e.code, e.jobDescription); });

    // Employee search, all companies.
    SearchFilter filter;
    filter.consolidate = true;
    auto cursor = EmployeeSearchStore(db).open(filter);
    SearchRow row;
    while (cursor->next(row))
        line("search", row.company, row.code, row.jobDescription);

    // Lookups by registration code.
    EmployeeStore employees(db);
    for (const QString& code : codes) {
        if (const auto e = employees.byCode(code))
            line("lookup", e->company, e->code, e->jobDescription);
        if (const auto e = employees.byCode(code, EmployeeStore::Join::JobTitleAndCondition))
            line("lookup-condition", e->company, e->code, e->jobDescription);
        if (const auto a = employees.attendanceByCode(code))
            line("attendance-lookup", a->company, a->code, a->jobDescription);
    }

    // Configurable report, consolidated, with the job description column.
    configurable::SelectionRequest request;
    request.consolidate = true;
    request.columns = {QStringLiteral("F_DE")};
    const auto rows = configurable::SelectionStore(db).open(request);
    while (rows->next())
        line("configurable", trimRight(rows->text(0)), trimRight(rows->text(1)),
             trimRight(rows->text(configurable::SelectionStore::FixedCount)));

    for (const QString& c : companies) {
        DbCursor fre = reports::FreocoStore(db).employees(c, reports::EmployeeOrder::Registro, {});
        while (fre.next())
            line("freoco", c, trimRight(fre.value(0).toString()), trimRight(fre.value(2).toString()));

        auto due = reports::VencimentosStore(db).select(c, reports::EmployeeOrder::Registro, {});
        reports::VencimentoRow v;
        while (due.next(v))
            line("vencimentos", c, v.cod, v.funcao);

        const auto provision = provision::ProvisionStore(db).select(c, {}, {}, provision::Order::CcRegistro,
                                                                    QDate(2025, 6, 30), false);
        for (const auto& e : provision.employees)
            line("provision", c, e.code, e.jobTitle);

        for (const ReferralPerson& p : ReferralStore(db).employees(c, codes))
            line("referral", c, p.matricula, p.funcao);

        for (const QString& code : codes) {
            HistoryRequest h;
            h.code = code;
            h.company = c;
            QSqlQuery card = HistoryReportStore(db).card(h);
            while (fetchNext(card))
                line("history-card", trimRight(card.value(0).toString()), trimRight(card.value(1).toString()),
                     trimRight(card.value(11).toString()));
        }

        for (int group = 0; group <= 4; ++group)
            for (const SizeCount& s : UniformStore(db).counts(c, UniformStore::Measure::Shirt,
                                                              UniformStore::kAllCategories, {group}))
                for (int i = 0; i < s.count; ++i)
                    out << QStringLiteral("uniforms %1 group %2").arg(c).arg(group);
    }
    out.sort();
    return out;
}

// The lines titlesRead() gives when each employee shows his `title`, of
// the job title group `groups` holds for his company; an employee whose
// company is not in `groups` has no job title and is left out everywhere.
QStringList expectedLines(const QList<StaffMember>& staff, const QHash<QString, int>& groups)
{
    QStringList out;
    for (const StaffMember& e : staff) {
        if (!groups.contains(e.company))
            continue;
        for (const char* read : {"export", "export-company", "search", "lookup", "lookup-condition",
                                 "attendance-lookup", "configurable", "freoco", "vencimentos", "provision", "referral",
                                 "history-card"})
            out << QStringLiteral("%1 %2/%3 %4").arg(QLatin1String(read), e.company, e.code, e.title);
        out << QStringLiteral("uniforms %1 group %2").arg(e.company).arg(groups.value(e.company));
    }
    out.sort();
    return out;
}

QStringList companiesOf(const QList<StaffMember>& staff)
{
    QStringList out;
    for (const StaffMember& e : staff)
        out << e.company;
    return out;
}

QStringList codesOf(const QList<StaffMember>& staff)
{
    QStringList out;
    for (const StaffMember& e : staff)
        out << e.code;
    return out;
}

}  // namespace

// The job title of an employee, as every report, export, search and lookup
// that joins employees to job titles reads it.
class TestEmployeeJobTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedCode_data() { TestDatabase::addBackendRows(); }
    void sharedCode();
    void rule_data();
    void rule();
};

// One code in companies 001 and 002: each employee once, with the title of
// his own company.
void TestEmployeeJobTitle::sharedCode()
{
    QFETCH(QString, backend);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    const QList<StaffMember> staff = addSharedJobCode(db);
    // The fixture's groups: 2 in company 001, 1 in 002.
    QCOMPARE(titlesRead(db, companiesOf(staff), codesOf(staff)).join(u'\n'),
             expectedLines(staff, {{QStringLiteral("001"), 2}, {QStringLiteral("002"), 1}}).join(u'\n'));
}

void TestEmployeeJobTitle::rule_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("employeeCompany");
    QTest::addColumn<QStringList>("titleCompanies");  // companies holding the employee's job code
    QTest::addColumn<QString>("expected");            // whose title he shows; empty: left out
    const struct {
        const char* name;
        const char* employee;
        QStringList holders;
        const char* expected;
    } cases[] = {
        {"own company among others", "002", {"001", "002", "003"}, "002"},
        {"own company only", "003", {"003"}, "003"},
        {"only 001", "002", {"001"}, "001"},
        {"001 before a lower company", "003", {"000", "001", "002"}, "001"},
        {"only a later company", "001", {"002"}, "002"},
        {"lowest of several others", "004", {"003", "002"}, "002"},
        {"no company holds the code", "001", {}, ""},
    };
    for (const QString& backend : TestDatabase::backends())
        for (const auto& c : cases)
            QTest::newRow(qPrintable(backend + u' ' + QLatin1String(c.name)))
                << backend << QString::fromLatin1(c.employee) << c.holders << QString::fromLatin1(c.expected);
}

void TestEmployeeJobTitle::rule()
{
    QFETCH(QString, backend);
    QFETCH(QString, employeeCompany);
    QFETCH(QStringList, titleCompanies);
    QFETCH(QString, expected);
    auto tdb = TestDatabase::create(backend);
    Database& db = tdb->db();
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    for (const QString& c : titleCompanies)
        addJobTitle(db, c, QStringLiteral("020"), QStringLiteral("FUNCAO EMPRESA ") + c, groupOf(c));
    const StaffMember e{employeeCompany, QStringLiteral("000101"), QStringLiteral("ANA SOUZA"), QStringLiteral("020"),
                        QStringLiteral("FUNCAO EMPRESA ") + expected};
    addStaffMember(db, e);

    QHash<QString, int> groups;
    if (!expected.isEmpty())
        groups.insert(employeeCompany, groupOf(expected));
    QCOMPARE(titlesRead(db, {employeeCompany}, {e.code}).join(u'\n'), expectedLines({e}, groups).join(u'\n'));
}

QTEST_MAIN(TestEmployeeJobTitle)
#include "test_employee_job_title.moc"
