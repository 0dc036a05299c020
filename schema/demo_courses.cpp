/*
 * Generates the course attendance of the demo employees in FOLMOVCURSOS. planSessions first fixes,
 * for every catalogue course, kSessions sessions with dates, school and instructor; write then
 * gives some employees up to three courses of their group, each in one random session, keeping
 * only sessions that fall inside their employment. Rows of one employee are numbered in order of
 * session start. All choices come from r_, and planSessions must run before any session lookup.
 */
#include "schema/demo_courses.h"

#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/demo_people.h"
#include "schema/row_inserter.h"

#include <algorithm>

namespace rh::demo {

namespace {

// External courses take their school from this list; internal ones always use the company's own
// training centre.
const char16_t* const kSchools[] = {u"SEST SENAT - NITERÓI", u"SENAI - SÃO GONÇALO", u"CORPO DE BOMBEIROS MILITAR - RJ",
                                    u"SENAC RIO", u"ESCOLA TÉCNICA DE TRANSPORTES"};

const char16_t* const kRemarks[] = {u"APROVEITAMENTO EXCELENTE", u"PARTICIPOU DE TODAS AS AULAS",
                                    u"RECICLAGEM OBRIGATÓRIA", u"CERTIFICADO ENTREGUE AO RH"};

}  // namespace

DemoCourses::DemoCourses(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today)
    : db_(db), r_(random), employees_(employees), today_(today)
{
}

// sessions_ is filled in the same order as DemoCatalogue::courses(), so a course index selects its
// list of sessions.
void DemoCourses::planSessions()
{
    DemoPeople people(r_);
    const QList<DemoCourse>& courses = DemoCatalogue::courses();
    for (int c = 0; c < courses.size(); ++c) {
        QList<Session> list;
        // The workload is split into 8-hour days, rounded up, with at least one day: 20 hours
        // gives (20 + 7) / 8 = 3 days, 0 hours gives 1.
        const int days = qMax(1, (courses.at(c).hours + 7) / 8);
        for (int k = 0; k < kSessions; ++k) {
            Session s;
            // Session k starts 30 + 150k days before today_, plus up to 60 more, so session 9 can
            // begin as far back as 1440 days.
            QDate start = today_.addDays(-30 - k * 150 - r_.range(0, 60));
            // dayOfWeek runs from 1 (Monday) to 7, so a Thursday (4) moves back 3 days to its
            // week's Monday.
            start = start.addDays(1 - start.dayOfWeek());  // a Monday
            s.first = start;
            s.last = start.addDays(days - 1);
            s.school = courses.at(c).type == 0 ? QStringLiteral("CENTRO DE TREINAMENTO DA EMPRESA")
                                               : QString::fromUtf16(r_.pick(kSchools));
            s.instructor = people.fullName(r_.chance(40));
            list << s;
        }
        sessions_ << list;
    }
}

void DemoCourses::write()
{
    // Sessions must exist before the lookups below.
    planSessions();
    RowInserter out(db_, QStringLiteral("FOLMOVCURSOS"),
                    QStringLiteral("M_EMP M_FUN M_SEQ M_CUR M_ENT M_INS M_DA1 M_DA2 M_CHO M_CON M_DE1 M_DE2").split(u' '));
    const QList<DemoCourse>& courses = DemoCatalogue::courses();
    for (const DemoEmployee& e : employees_) {
        // Only employees for whom r_.chance(35) holds take any course.
        if (!r_.chance(35))
            continue;
        QList<int> offered = DemoCatalogue::coursesOfGroup(e.group);
        // The window closes at the dismissal date when that is already past, otherwise at today_.
        const QDate end = e.dismissal.isValid() && e.dismissal < today_ ? e.dismissal : today_;
        struct Taken { int course; int session; };
        QList<Taken> taken;
        const int wanted = r_.range(1, 3);
        // takeAt removes each chosen course, so an employee never repeats one; the loop stops
        // early when the group offers fewer courses than wanted, and a drawn session outside
        // admission..end is dropped, so an employee can end with no rows.
        for (int i = 0; i < wanted && !offered.isEmpty(); ++i) {
            const int course = offered.takeAt(r_.range(0, int(offered.size()) - 1));
            const int session = r_.range(0, kSessions - 1);
            const Session& s = sessions_.at(course).at(session);
            if (s.first >= e.admission && s.last <= end)
                taken << Taken{course, session};
        }
        // Sorting by start date makes M_SEQ follow the calendar; the stable sort keeps the draw
        // order for sessions starting the same day.
        std::stable_sort(taken.begin(), taken.end(), [this](const Taken& a, const Taken& b) {
            return sessions_.at(a.course).at(a.session).first < sessions_.at(b.course).at(b.session).first;
        });
        int seq = 0;
        for (const Taken& t : taken) {
            const Session& s = sessions_.at(t.course).at(t.session);
            // The workload is always the course's hours; M_CON comes from a weighted draw over
            // five values.
            out.insert({e.company, e.code, ++seq, courses.at(t.course).code, s.school, s.instructor, s.first, s.last,
                        courses.at(t.course).hours, r_.weighted({10, 30, 40, 15, 5}),
                        r_.chance(10) ? QString::fromUtf16(r_.pick(kRemarks)) : QString(),
                        r_.chance(3) ? QStringLiteral("NOTA REVISTA PELO INSTRUTOR") : QString()});
        }
    }
    out.finish();
}

}  // namespace rh::demo
