#pragma once
#include "recruitment/referral/physician_store.h"
#include "recruitment/referral/referral_store.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace rh {

class Database;

// The six kinds of examination a referral is made for.
enum class ReferralKind { Admissional, Periodico, Demissional, Retorno, Mudanca, Avulsos };

// What a referral prints: the kind, the people chosen (a period or their
// numbers), the physician, the appointment date as typed and the two
// remark lines. Filled by the referral form and by rh-cli.
struct ReferralRequest {
    ReferralKind kind = ReferralKind::Admissional;
    QString consulta;            // the appointment date as typed, "dd/mm/yyyy"
    QDate de, ate;               // the period of "Admissional" and "Periódico"
    QStringList numeros;         // employee codes (6 digits) or candidate numbers
    bool candidatos = false;     // "Avulsos": the numbers are candidate numbers
    Physician medico;
    QString obs1, obs2;
};

namespace referral {

// Employee codes and candidate numbers are 6 characters with leading zeros.
QString padded(const QString& numero);
// "35 anos": the year of today minus the year of birth (day and month do
// not count); empty without a birth date.
QString idade(const QDate& nascimento, const QDate& hoje);
// "CEP 24.020-085 - RJ - (21) 2620-4411", leaving out what is blank.
QString physicianPostalLine(const Physician& m);
// "M_END - M_BAI - M_CID", leaving out what is blank.
QString physicianAddressLine(const Physician& m);
// The people of a request, as the letters print them, in letter order:
// the employees of the company `empresa` or the candidates of the register.
// Throws DbError.
QList<ReferralPerson> select(Database& db, const QString& empresa, const ReferralRequest& request);

}  // namespace referral

}  // namespace rh
