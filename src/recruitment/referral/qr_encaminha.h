#pragma once
#include "recruitment/referral/referral.h"
#include "report/banded_report.h"

#include <QDate>

namespace rh {

class Database;
struct Session;

// "Encaminhamento de Funcionarios": one referral letter per person, two
// letters to a portrait A4 page. Each letter names the physician, the
// company, the appointment date, the examination kind (an "X" in its box;
// none for "Avulsos"), the person with job title, age and work card, the
// two remark lines and a place for the authorising signature.
class Tqr_encaminha : public report::BandedReport {
public:
    Tqr_encaminha(const Session& session, const QDate& hoje, const ReferralRequest& request);

    // The letters of these people, in this order.
    void setPeople(const QList<ReferralPerson>& people);
    // Selects the people of the request (the company's employees or the
    // register's candidates). Throws DbError.
    void select(Database& db);
    int letterCount() const { return letters_; }

    static QString title() { return QStringLiteral("Encaminhamento de Funcionarios"); }
    static constexpr double kLetterHeight = 520;

private:
    QString empresa_;
    QDate hoje_;
    ReferralRequest request_;
    int letters_ = 0;
};

}  // namespace rh
