#pragma once
#include "core/money.h"

#include <QDate>
#include <QString>
#include <array>

namespace rh {

// The register company: every candidate row lives under "001".
inline constexpr const char* kCandidateCompany = "001";

// One dependant of a candidate (C_NOMn, C_NASn, C_SEXn).
struct Dependant {
    QString nom;   // name
    QDate nas;     // birth date; null when not given
    QString sex;   // "M", "F" or empty
    bool operator==(const Dependant&) const = default;
};

// A FOLCANDI row. Members are named after the registration form's fields;
// list positions are -1 when nothing was chosen.
struct Candidate {
    QString nom;              // C_NOM, upper case
    int numero = 0;           // C_NUM
    QString sit = QStringLiteral("0");  // C_SIT "0".."4"
    QDate dat;                // C_DAT, day the row was last written
    QString car1;             // C_CAR1 sex "M"/"F"/""
    QDate car2;               // C_CAR2 birth date
    QString car3;             // C_CAR3 place of birth
    int car4 = -1;            // C_CAR4 nationality position
    int car5 = -1;            // C_CAR5 marital status position
    int car6 = -1;            // C_CAR6 schooling position
    int car7 = -1;            // C_CAR7 religion position
    QString fun;              // C_FUN job title code
    Money sal;                // C_SAL expected salary
    QString end1, end2;       // C_END1 street, C_END2 district
    QString end3;             // C_END3 postal code "99.999-999"
    QString end4, end5, end6; // C_END4 city, C_END5 state, C_END6 telephone
    QString pai, mae;         // C_PAI, C_MAE
    QString con1, con2;       // C_CON1 spouse, C_CON2 spouse's occupation
    QDate con3;               // C_CON3 spouse's birth date
    QString doc1, doc1a, doc1b;   // work card number, series, state
    QString doc2, doc2a, doc2b;   // reservist certificate, category, state
    QString doc3, doc3a, doc3b;   // voter registration, zone, section
    QString doc4;             // driving licence
    QDate doc4a;              // its validity
    QString doc4b;            // its category
    QString doc5;             // PIS
    QString doc6;             // CPF, digits only
    QString doc7;             // identity card
    QString doc7a;            // identity issuing body
    QString doc8;             // Detro registration
    QDate doc8a;              // its date
    QString doc9, doc9a;      // blood type, Rh factor
    QString exf = QStringLiteral("N");  // C_EXF "S"/"N"
    QString indi;             // C_INDI indicator's name
    std::array<Dependant, 8> dependentes;
    QDate cada;               // C_CADA application date
    int fich = -1;            // C_FICH origin position
    QString end7;             // C_END7 second telephone
    QString tel3;             // C_TEL3 mobile
    QString email;            // C_EMAIL

    bool operator==(const Candidate&) const = default;
};

// One line of a candidate's history (FOLHISCA).
struct HistoryLine {
    int seq = 0;       // H_SEQ
    QString texto;     // H_EMP
    QString usuario;   // H_USU
    QString flag;      // H_FLA "S" restricted, "N" open
    bool operator==(const HistoryLine&) const = default;
};

// A reference in the company (FOLREFEM).
struct CompanyReference {
    QString nom;   // R_NOM
    QString fun;   // R_FUN
};

// A personal reference (FOLREFPE).
struct PersonalReference {
    QString nom;   // P_NOM
    QString end;   // P_END
    QString ati;   // P_ATI
    QString tel;   // P_TEL
};

// A former job (FOLEXPPR).
struct Experience {
    QString emp;   // E_EMP employer
    QString end;   // E_END
    QString tel;   // E_TEL
    QDate adm;     // E_ADM
    QString fun;   // E_FUN
    QDate dem;     // E_DEM
    QString ufu;   // E_UFU last job
    QString mot;   // E_MOT reason for leaving
    QString sin;   // E_SIN background enquiry
};

// A follow-up note (FOLACOMP); one per candidate and date.
struct FollowUp {
    QDate dat;     // A_DAT
    QString des;   // A_DES
};

// The photo key of candidate n: n with zeros to 8 digits ("00000025").
QString photoKey(int numero);

}  // namespace rh
