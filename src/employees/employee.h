#pragma once
#include <QDate>
#include <QString>

namespace rh {

// An employee of the payroll system (FOLFUNCI) as the employee forms read
// it; the job title and condition texts come from the joined tables when
// the lookup asks for them.
struct Employee {
    QString company;              // FP_EMP
    QString code;                 // FP_COD
    QString name;                 // FP_NOM
    QString condition;            // FP_CON
    QString costCentre;           // FP_CCU
    QString jobCode;              // FP_FUN
    QString pis;                  // FP_PIS
    QDate admission;              // FP_D11
    QDate birth;                  // FP_D13
    QDate dismissal;              // FP_DDE
    int sex = 0;                  // FP_C16: 0 male, any other value female
    QString shirtSize;            // FP_PD11
    QString trousersSize;         // FP_PD21, as stored
    QString shoeSize;             // FP_PD31, as stored
    int uniformColour = 0;        // FP_F21 (null reads 0)
    QString jobDescription;       // FOLFUNCA.F_DE
    int jobGroup = -1;            // FOLFUNCA.F_GR
    QString conditionDescription; // FOLCONDI.C_DE
    int conditionState = -1;      // FOLCONDI.C_AT
};

// An employee of the attendance system (FREFUNCI with its condition and
// job title).
struct AttendanceEmployee {
    QString company;         // F_EMP
    QString code;            // F_COD
    QString name;            // F_NOM
    QString rosterName;      // F_APE ("Nome na Escala")
    int conditionState = 0;  // C_AT
    QString jobDescription;  // F_DE
    int jobGroup = 0;        // F_GR
};

// The uniform columns of FOLFUNCI that the profile writes.
struct Uniform {
    QString shirt;      // FP_PD11
    int trousers = 0;   // FP_PD21, 0..99
    int shoes = 0;      // FP_PD31, 0..99
    int colour = 0;     // FP_F21, 0..4
};

// One employee condition (FOLCONDI).
struct Condition {
    QString code;         // C_CO
    QString description;  // C_DE
    int state = 0;        // C_AT
};

}  // namespace rh
