#pragma once
#include "schema/demo_random.h"

#include <QString>

namespace rh::demo {

// An address in the metropolitan area of Rio de Janeiro.
struct DemoAddress {
    QString street;    // "RUA DAS FLORES, 120"
    QString district;
    QString postalCode;  // "24.020-000"
    QString city;
    QString state;     // "RJ"
};

// Brazilian-looking people and documents for the demo database. The names
// are drawn from common first names and surnames; nobody real is meant.
// Document numbers carry valid check digits.
class DemoPeople {
public:
    explicit DemoPeople(DemoRandom& random) : r_(random) {}

    // Upper-case full name of at most `maxLength` characters.
    QString fullName(bool female, int maxLength = 40);
    // A name that shares the last surname of `relative` (parents).
    QString relativeName(bool female, const QString& relative, int maxLength = 40);
    QString firstName(bool female);
    DemoAddress address();
    // "(21) 2622-1234" and "(21) 99876-5432".
    QString phone();
    QString mobile();
    // "jose.silva1234@exemplo.com.br" from a name and a distinguishing number.
    static QString email(const QString& name, qint64 number);

    // CPF of 11 digits, unique for each `index` below 10^9.
    static QString cpf(qint64 index);
    // PIS/PASEP of 11 digits with its check digit.
    QString pis();
    // CNPJ punctuated as stored ("12.345.678/0001-95").
    static QString cnpj(int root8, int branch);
    // Identity card number, unique for each `index`.
    static QString rg(qint64 index);
    // Plate of a bus ("KXA-1234").
    QString plate();

    static QString cpfCheckDigits(const QString& nineDigits);
    static QString cnpjCheckDigits(const QString& twelveDigits);
    static int pisCheckDigit(const QString& tenDigits);

private:
    DemoRandom& r_;
};

}  // namespace rh::demo
