#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace rh {

// Identification extras of an employee (FUNC_TABELA0).
struct Identification {
    QString workplace;  // T0_LOC
    int shift = -1;     // T0_TUR: 0 Manhã, 1 Tarde, 2 Noite, -1 none chosen
    int posture = -1;   // T0_POS: 0 Em pé, 1 Sentado, 2 misto, -1 none chosen
    bool operator==(const Identification&) const = default;
};

// Clinical data of one collection date (FUNC_TABELA1). Texts as typed.
struct ClinicalRow {
    QDate date;             // T1_DAT
    QString height;         // T1_ALT
    QString weight;         // T1_PES
    QString bodyMassIndex;  // T1_IMC
    QString bloodPressure;  // T1_PA
    QString glucose;        // T1_GLI
    QString triglycerides;  // T1_TRI
    QString other;          // T1_OUT
    QByteArray notes;       // T1_OBS, text blob
    bool operator==(const ClinicalRow&) const = default;
};

// Anamnesis of one collection date (FUNC_TABELA2); members are named after
// their columns. Yes/no answers are "1" (Sim), "2" (Não) or empty; lists
// hold the 0-based position of the answer, -1 when none was chosen.
struct AnamnesisRow {
    QDate date;  // T2_DAT
    QString tur, loct;
    QString tab1, tab2;
    QString eti1, eti2;
    int eti3 = -1;
    QString atf1;
    int atf2 = -1;
    QString atf3;
    QString dor1;
    int dor2 = -1;
    QString son1, des1, des2, des3;
    QString col1;
    int col2 = -1;
    QString par1, par2;
    int exa1 = -1;
    QString exa2;
    int vist = -1;
    QString pre1, med1, med2, aco1, aco2, ton1, pro1, pro2, dia1;
    bool operator==(const AnamnesisRow&) const = default;

    // The text columns (yes/no answers, the shift and the remarks) and the
    // list columns, by column name, for the store and the form.
    struct TextColumn { const char* column; QString AnamnesisRow::*member; };
    struct ListColumn { const char* column; int AnamnesisRow::*member; };
    static const std::array<TextColumn, 26>& textColumns();
    static const std::array<ListColumn, 6>& listColumns();
};

// The seven follow-up texts of one date (FUNC_ACOMP1 … FUNC_ACOMP7).
inline constexpr int kFollowUpTables = 7;
using FollowUpTexts = std::array<QByteArray, kFollowUpTables>;

}  // namespace rh
