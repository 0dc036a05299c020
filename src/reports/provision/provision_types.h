#pragma once
#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace rh::provision {

// The INSS and IRRF values of the tax table in force at the reference
// date (company "001"); all zero when no row is in force. Rates are
// percentages (8.00 means 8 %).
struct TaxTable {
    std::array<Money, 5> inssLimit{};
    std::array<Money, 5> inssRate{};
    std::array<Money, 5> irrfLimit{};
    std::array<Money, 5> irrfRate{};
    std::array<Money, 5> irrfDeduction{};
    Money dependantDeduction;   // T_DPD
    Money exemptionLimit;       // T_LIS
};

enum class Kind { Ferias, Decimo };

// Pay basis codes of FP_C11.
enum PayBasis { Hourly = 0, Daily = 1, Monthly = 2 };

// One leave event of FOLTROCA ("A" start of a leave, "R" return).
struct LeaveEvent {
    QDate date;
    QChar type;
};

// What the computation needs of one employee.
struct EmployeeInput {
    QString code;           // FP_COD
    QString name;           // FP_NOM
    QString costCentre;     // FP_CCU
    QString jobTitle;       // F_DE
    QDate admission;        // FP_D11
    int payBasis = -1;      // FP_C11 (-1 when empty)
    Money salary;           // FP_SAT
    int dependants = 0;     // FP_DIR
    // Monthly hours of the cost centre (FOLCCUST.C_CH); 0 when the cost
    // centre is missing or has none.
    Money costCentreHours;
    // RF_AQ2 of the last vacation period taken by the reference date;
    // invalid when there is none.
    QDate lastVacationEnd;
    // Leave events up to the reference date in date order.
    QList<LeaveEvent> leaves;
};

// The choices of the form that the computation depends on.
struct Options {
    QDate reference;
    Kind kind = Kind::Ferias;
    bool vencidas = true;        // "Férias Vencidas"
    bool proporcionais = true;   // "Férias Proporcionais"
    bool deductLeaves = true;    // "Deduz períodos de Afastamento"
    bool allowance = false;      // the company's P_ABONO is not empty
};

// The amounts of one employee.
struct Amounts {
    Money gross;       // G, "VLR BRUTO"
    Money third;       // O, "1/3"; 0 for the 13th salary
    Money allowance;   // A, "ABONO"; 0 for the 13th salary
    Money inss;        // I1
    Money irrf;        // I2
    Money net() const { return gross + third + allowance - inss - irrf; }
    Amounts& operator+=(const Amounts& o);
};

// Outcome for one employee.
struct Result {
    enum Status {
        Skipped,      // nothing listed nor stored
        AvosOnly,     // listed with the avos only (more than 32 avos)
        Computed,     // listed, totalled and stored
    };
    Status status = Skipped;
    int avos = 0;
    Amounts amounts;
};

}  // namespace rh::provision

// Its members move by their bytes: a list of a hundred thousand grows
// without moving each one.
Q_DECLARE_TYPEINFO(rh::provision::EmployeeInput, Q_RELOCATABLE_TYPE);
