#pragma once
#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>

namespace rh {

class Database;

// One test or interview appointment of the day list, with the candidate's
// name and job description (FOLAGENDA_CAND joined with FOLCANDI and
// FOLFUNCA).
struct Appointment {
    QString hora;        // AC_HOR "hh:mm"
    int numero = 0;      // AC_NUM
    QString nome;        // C_NOM
    QString funcao;      // F_DE
    QString status;      // AC_STA
    QString observacao;  // AC_OBS
};

// The schedule of tests and interviews (FOLAGENDA_CAND) of the register
// company "001". An appointment is the day, the time text and the
// candidate number; any number of candidates can share a day and time.
class AppointmentStore {
public:
    explicit AppointmentStore(Database& db) : db_(db) {}

    // The appointments of a day (of a day and time when `hora` is not
    // empty), by time and candidate number. Appointments of candidates no
    // longer in the register are left out. Throws DbError.
    QList<Appointment> dayList(const QDate& dia, const QString& hora = QString());
    // The same rows as a forward-only query with the columns AC_HOR,
    // AC_NUM, C_NOM, F_DE, AC_STA, AC_OBS, for the printed schedule.
    QSqlQuery streamDay(const QDate& dia, const QString& hora = QString());

    bool exists(const QDate& dia, const QString& hora, int numero);
    // Books the candidate with status "A" and an empty remark, in one
    // transaction. An appointment already there (another workstation booked
    // it since it was looked up) is left as it is: false, nothing written.
    // Throws DbError (nothing written) when the statement fails.
    bool insert(const QDate& dia, const QString& hora, int numero);
    // Cancels the appointment with that full key, in one transaction.
    void remove(const QDate& dia, const QString& hora, int numero);

private:
    Database& db_;
};

}  // namespace rh
