#pragma once
#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace rh {

// The rows other systems of the group keep about an employee, as the
// history viewer shows them, one struct per table.

// A traffic accident (MANACIDE) with the sums of its victims (MANVITIM)
// and other parties (MANTERCE).
struct Accident {
    QDate date;             // A_DAT
    QString time;           // A_HOR
    QString vehicle;        // A_CAR
    qint64 number = 0;      // A_NUM; not 0: closed
    QString place;          // A_LOC
    QStringList damage;     // A_AV1 … A_AV5
    QStringList version;    // A_VM1 … A_VM5
    QString fault;          // A_CAU
    int victimCount = 0;
    Money victimTotal;
    int partyCount = 0;
    Money partyTotal;
};

// A vehicle damage (RECAVARI).
struct Damage {
    QDate date;             // A_DAT
    QString time;           // A_HOR
    QString line;           // A_LIN
    QString vehicle;        // A_CAR
    QString description;    // A_DES
    QString report;         // A_LAU
    QString paid;           // A_PAG
    Money amount;           // A_VLR
};

// A promotion (FOLPROMO).
struct Promotion {
    QDate date;             // P_DAT
    QString promotion1, promotion2;        // P_PR1, P_PR2
    QString justification1, justification2;  // P_JU1, P_JU2
    QString authorisedBy;   // P_AUT
};

// A disciplinary occurrence (RECINFMO with RECINFRA).
struct Occurrence {
    QDate date;             // I_DAT
    QString vehicle;        // I_CAR
    QString line;           // I_LIN
    QString place;          // I_LOC
    QString infraction;     // I_INF
    QString infractionText; // I_DE of RECINFRA
    QStringList description;  // I_DE1 … I_DE5
    int measure = -1;       // I_PUN; -1 when null
    QString days;           // I_PRA as stored; empty when null
    QDate from, to;         // I_INI, I_FIN
};

// A traffic fine (RECMULTA).
struct Fine {
    QDate date;             // M_DAT
    QString time;           // M_HOR
    QString code;           // M_COD2
    QString vehicleNumber;  // M_NUM
    QString plate;          // M_PLA
    QString place;          // M_LOC
    QString town;           // M_MUN
    QString description;    // M_DES
    Money amount;           // M_VLR
    QDate due;              // M_VEN
    QDate paid;             // M_PGT
};

// A service request made on the road (MANOCORR).
struct ServiceRequest {
    QDate date;             // B_DAT
    QString number;         // B_NUM
    QString time;           // B_ENT
    QString guide;          // B_GUI
    QString vehicle;        // B_VEI
    QString place;          // B_LOC
    int kind = -1;          // B_TIP; -1 when null
    QString outcome;        // B_EVE
    QString description;    // B_DES
};

// A double shift or day off (RECDOBRA).
struct DoubleShift {
    QDate date;             // D_DAT
    QString shift;          // D_TUR
    int service = -1;       // D_SER; -1 when null
    QString justification;  // D_JUS
    Money amount;           // D_VLR
};

// The attendance accumulators of one period (FREMOVIM).
struct AttendancePeriod {
    QDate first, last;      // M_DA1, M_DA2
    QVariantList values;    // M_A01 … M_A20 as read (null stays null)
};

// The employee's line in the weekly duty roster (ESCSEMAN).
struct RosterEntry {
    QString line;           // E_LIN
    QString vehicle;        // E_CAR
    QString shift;          // E_TUR
};

inline constexpr int kAccumulators = 20;

}  // namespace rh
