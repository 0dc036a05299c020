/*
 * Defines the two tables that pair each FUNC_TABELA2 column name with its AnamnesisRow member,
 * which the store walks to build its SELECT list, its INSERT and its change-log fields in one
 * fixed order.
 */
#include "employees/profile.h"

namespace rh {

const std::array<AnamnesisRow::TextColumn, 26>& AnamnesisRow::textColumns()
{
    // Function-local statics are built once, on the first call. The 26 text entries and 6 list
    // entries, together with T2_DAT, make the 33 columns the store reads; a new anamnesis member
    // needs its pair here and a larger array size in the header.
    static const std::array<TextColumn, 26> columns{{
        {"T2_TUR", &AnamnesisRow::tur},   {"T2_LOCT", &AnamnesisRow::loct}, {"T2_TAB1", &AnamnesisRow::tab1},
        {"T2_TAB2", &AnamnesisRow::tab2}, {"T2_ETI1", &AnamnesisRow::eti1}, {"T2_ETI2", &AnamnesisRow::eti2},
        {"T2_ATF1", &AnamnesisRow::atf1}, {"T2_ATF3", &AnamnesisRow::atf3}, {"T2_DOR1", &AnamnesisRow::dor1},
        {"T2_SON1", &AnamnesisRow::son1}, {"T2_DES1", &AnamnesisRow::des1}, {"T2_DES2", &AnamnesisRow::des2},
        {"T2_DES3", &AnamnesisRow::des3}, {"T2_COL1", &AnamnesisRow::col1}, {"T2_PAR1", &AnamnesisRow::par1},
        {"T2_PAR2", &AnamnesisRow::par2}, {"T2_EXA2", &AnamnesisRow::exa2}, {"T2_PRE1", &AnamnesisRow::pre1},
        {"T2_MED1", &AnamnesisRow::med1}, {"T2_MED2", &AnamnesisRow::med2}, {"T2_ACO1", &AnamnesisRow::aco1},
        {"T2_ACO2", &AnamnesisRow::aco2}, {"T2_TON1", &AnamnesisRow::ton1}, {"T2_PRO1", &AnamnesisRow::pro1},
        {"T2_PRO2", &AnamnesisRow::pro2}, {"T2_DIA1", &AnamnesisRow::dia1},
    }};
    return columns;
}

const std::array<AnamnesisRow::ListColumn, 6>& AnamnesisRow::listColumns()
{
    static const std::array<ListColumn, 6> columns{{
        {"T2_ETI3", &AnamnesisRow::eti3}, {"T2_ATF2", &AnamnesisRow::atf2}, {"T2_DOR2", &AnamnesisRow::dor2},
        {"T2_COL2", &AnamnesisRow::col2}, {"T2_EXA1", &AnamnesisRow::exa1}, {"T2_VIST", &AnamnesisRow::vist},
    }};
    return columns;
}

}  // namespace rh
