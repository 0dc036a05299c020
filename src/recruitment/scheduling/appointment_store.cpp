/*
 * Reads and writes the FOLAGENDA_CAND rows of the register company, keyed by company, date, time
 * text and candidate number. The day list and the streamed schedule share one SELECT with an
 * optional time filter, and dayList copies the streamed rows into Appointment values. insert and
 * remove each run in their own transaction. insert checks for the key first and treats a key
 * collision as an appointment already booked.
 */
#include "recruitment/scheduling/appointment_store.h"

#include "core/database.h"
#include "core/write_lock.h"
#include "recruitment/candidates/candidate.h"

namespace rh {

namespace {

QString company()
{
    return QString::fromLatin1(kCandidateCompany);
}

// The day list: the candidate and his job title must both exist.
const char* const kDaySelect =
    "SELECT AC_HOR, AC_NUM, C_NOM, F_DE, AC_STA, AC_OBS "
    "FROM FOLAGENDA_CAND "
    "JOIN FOLCANDI ON C_EMP = AC_EMP AND C_NUM = AC_NUM "
    "JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
    "WHERE AC_EMP = ? AND AC_DAT = ?";

}  // namespace

QSqlQuery AppointmentStore::streamDay(const QDate& dia, const QString& hora)
{
    QString sql = QString::fromLatin1(kDaySelect);
    QVariantList params{company(), dateParam(dia)};
    // The time filter is added only when a time is given; an empty time lists the whole day.
    if (!hora.isEmpty()) {
        sql += QStringLiteral(" AND AC_HOR = ?");
        params << hora;
    }
    // Company and date are fixed by the WHERE clause, so the rows come out by time and then by
    // candidate number.
    sql += QStringLiteral(" ORDER BY AC_EMP, AC_DAT, AC_HOR, AC_NUM");
    return db_.stream(sql, params);
}

QList<Appointment> AppointmentStore::dayList(const QDate& dia, const QString& hora)
{
    QList<Appointment> list;
    QSqlQuery q = streamDay(dia, hora);
    while (fetchNext(q)) {
        // Column indexes follow the SELECT order in kDaySelect.
        list << Appointment{trimRight(q.value(0).toString()), q.value(1).toInt(), trimRight(q.value(2).toString()),
                            trimRight(q.value(3).toString()), trimRight(q.value(4).toString()),
                            trimRight(q.value(5).toString())};
    }
    return list;
}

bool AppointmentStore::exists(const QDate& dia, const QString& hora, int numero)
{
    return db_
        .first(QStringLiteral("SELECT AC_NUM FROM FOLAGENDA_CAND "
                              "WHERE AC_EMP = ? AND AC_DAT = ? AND AC_HOR = ? AND AC_NUM = ?"),
               {company(), dateParam(dia), hora, numero})
        .has_value();
}

bool AppointmentStore::insert(const QDate& dia, const QString& hora, int numero)
{
    Transaction t(db_);
    // Checked inside the transaction; returning here leaves it uncommitted, so nothing is written.
    if (exists(dia, hora, numero))
        return false;
    // Another clerk may book the same candidate at the same time between
    // the look-up and the insertion: the key refuses the second row, and
    // that is the appointment already booked, not a failure.
    if (!insertUnlessPresent(db_,
                             QStringLiteral("INSERT INTO FOLAGENDA_CAND (AC_EMP, AC_DAT, AC_HOR, AC_NUM, AC_STA, AC_OBS) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {company(), dateParam(dia), hora, numero, QStringLiteral("A"), QString::fromLatin1("")}))
        return false;
    t.commit();
    return true;
}

void AppointmentStore::remove(const QDate& dia, const QString& hora, int numero)
{
    Transaction t(db_);
    // Deletes by the full key, so other candidates booked at the same day and time stay in place.
    db_.exec(QStringLiteral("DELETE FROM FOLAGENDA_CAND "
                            "WHERE AC_EMP = ? AND AC_DAT = ? AND AC_HOR = ? AND AC_NUM = ?"),
             {company(), dateParam(dia), hora, numero});
    t.commit();
}

}  // namespace rh
