/*
 * Writes the history-source rows of one employee, plus the per-company parameter and attendance
 * rows that the history tests read. addHistoryRows inserts straight into each source table with
 * positional parameters and ties each employee row to the given company and code. Rows that hang
 * off an accident carry the fixed number 15. addAccumulatorTitles builds its column list and its
 * placeholders in loops, so the 20 accumulator columns stay aligned with their values.
 * addHistoryRows may be called for several employees on one database, because the shared
 * infraction catalogue is only written when it is still empty.
 */
#include "tests/employees/history/history_fixtures.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

namespace rh::test {

void addHistoryRows(Database& db, const QString& company, const QString& code, const QDate& recent)
{
    // One statement serves both accidents; its nineteen placeholders follow the nineteen columns
    // in order.
    const QString acc = QStringLiteral(
        "INSERT INTO MANACIDE (A_EMP, A_MOT, A_DAT, A_HOR, A_CAR, A_NUM, A_LOC, A_AV1, A_AV2, A_VM1, A_CAU, A_TIPO, "
        "A_VITIM, A_DMA, A_DPE, A_VLI, A_VPE, A_VVI, A_VAU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The first accident has number 15, which the victim and other-party rows below refer to. Its
    // four value columns, 100.50 + 200.00 + 0 + 49.50, add up to 350.00.
    db.exec(acc, {company, code, QDate(2023, 2, 10), QStringLiteral("07:30"), QStringLiteral("20123"), 15,
                  QStringLiteral("AV. BRASIL"), QStringLiteral("PARA-CHOQUE"), QStringLiteral("FAROL"),
                  QStringLiteral("O CARRO FREOU"), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("V"),
                  QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("100.50"), QStringLiteral("200.00"),
                  QStringLiteral("0"), QStringLiteral("49.50")});
    // The second accident has number 0 and empty text in two columns. None of the rows below
    // carries number 0.
    db.exec(acc, {company, code, QDate(2023, 8, 1), QStringLiteral("18:00"), QStringLiteral("20999"), 0,
                  QStringLiteral("RUA DA PRAIA"), QStringLiteral("RETROVISOR"), QString(), QString(),
                  QStringLiteral("N"), QStringLiteral("Z"), QStringLiteral("S"), QStringLiteral("N"),
                  QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    // The given company is passed twice, once for each VALUES tuple. The two victims' values add
    // up to 300.25 + 99.75 = 400.00.
    db.exec(QStringLiteral("INSERT INTO MANVITIM (V_EMP, V_ACI, V_NOM, V_VLR) VALUES (?, 15, 'A', 300.25), (?, 15, 'B', 99.75)"),
            {company, company});
    // A victim of the same number in another company is not this accident's.
    db.exec(QStringLiteral("INSERT INTO MANVITIM (V_EMP, V_ACI, V_NOM, V_VLR) VALUES ('999', 15, 'C', 1000)"));
    // The single other-party row uses accident 15 and the given company.
    db.exec(QStringLiteral("INSERT INTO MANTERCE (T_EMP, T_ACI, T_NOM, T_VLR) VALUES (?, 15, 'D', 1234.56)"), {company});
    QString longText = QStringLiteral("PARA-CHOQUE AMASSADO NA SAIDA DA GARAGEM CENTRAL DE ");  // 50 characters
    // left(50) caps the prefix at 50 characters before NITEROI is appended, so the stored
    // description runs past 50 characters.
    longText = longText.left(50) + QStringLiteral("NITEROI");
    // The damage row has a second description line, REPARO INTERNO, and the value 350.00. Company,
    // code, date and the long text are the only parameters.
    db.exec(QStringLiteral("INSERT INTO RECAVARI (A_EMP, A_MOT, A_DAT, A_HOR, A_LIN, A_CAR, A_DES, A_DES2, A_LAU, A_PAG, A_VLR) "
                           "VALUES (?, ?, ?, '10:00', '101', '20123', ?, 'REPARO INTERNO', 'IMPRUDENCIA', 'S', 350.00)"),
            {company, code, QDate(2023, 3, 5), longText});
    // The promotion date is fixed and does not depend on `recent`.
    db.exec(QStringLiteral("INSERT INTO FOLPROMO (P_EMP, P_FUN, P_DAT, P_PR1, P_PR2, P_JU1, P_JU2, P_AUT) "
                           "VALUES (?, ?, ?, 'PROMOVIDO A MOTORISTA', 'COM REAJUSTE', 'BOM DESEMPENHO', '', 'GERENCIA')"),
            {company, code, QDate(2022, 1, 3)});
    // The infraction catalogue is shared: written with the first employee.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM RECINFRA")).toInt() == 0)
        db.exec(QStringLiteral("INSERT INTO RECINFRA (I_CO, I_DE) VALUES ('001', 'ATRASO'), ('002', 'FALTA')"));
    // This INSERT lists thirteen columns but only ten placeholders, because car, line and place
    // are literals.
    const QString occ = QStringLiteral(
        "INSERT INTO RECINFMO (I_EMP, I_FUN, I_DAT, I_CAR, I_LIN, I_LOC, I_INF, I_DE1, I_DE2, I_PUN, I_PRA, I_INI, I_FIN) "
        "VALUES (?, ?, ?, '20123', '101', 'TERMINAL', ?, ?, ?, ?, ?, ?, ?)");
    // The recent occurrence uses infraction 002 with I_PUN 2 and I_PRA 3. Its I_INI and I_FIN fall
    // 2 and 4 days after `recent`: for example, a `recent` of 2024-01-10 gives 2024-01-12 and
    // 2024-01-14.
    db.exec(occ, {company, code, recent, QStringLiteral("002"), QStringLiteral("FALTOU AO SERVICO"),
                  QStringLiteral("SEM AVISO"), 2, 3, recent.addDays(2), recent.addDays(4)});
    // The older occurrence lies three years before `recent`, with infraction 001 and I_PUN 1. Its
    // second description is empty, its I_PRA is 0, and both its dates go through
    // dateParam(QDate()), so it falls outside a two-year window ending near `recent`.
    db.exec(occ, {company, code, recent.addYears(-3), QStringLiteral("001"), QStringLiteral("ATRASO NA SAIDA"), QString(),
                  1, 0, dateParam(QDate()), dateParam(QDate())});
    // The fine has a value of 130.16, falls due on 2023-06-30 and has M_PGT left NULL.
    db.exec(QStringLiteral("INSERT INTO RECMULTA (M_EMP, M_MOT, M_DAT, M_HOR, M_COD2, M_NUM, M_PLA, M_LOC, M_MUN, M_DES, "
                           "M_VLR, M_VEN, M_PGT) VALUES (?, ?, ?, '09:15', '745-50', '20123', 'KXY1234', 'PONTE', 'NITEROI', "
                           "'VELOCIDADE ACIMA DA MAXIMA', 130.16, ?, NULL)"),
            {company, code, QDate(2023, 5, 2), QDate(2023, 6, 30)});
    // The service request has number 77, B_TIP 2 and B_EVE 'I', with all values literal except
    // company, code and date.
    db.exec(QStringLiteral("INSERT INTO MANOCORR (B_EMP, B_MOT, B_DAT, B_NUM, B_ENT, B_GUI, B_VEI, B_LOC, B_TIP, B_EVE, B_DES) "
                           "VALUES (?, ?, ?, 77, '06:40', '123456', '20123', 'CENTRO', 2, 'I', 'PNEU FURADO')"),
            {company, code, QDate(2023, 4, 4)});
    // Nine columns take nine placeholders, and M_A04 is never written. In January only M_A01 2,
    // M_A03 1.5, M_A05 4 and M_A06 9 are set; February sets only M_A02 3.
    const QString att = QStringLiteral("INSERT INTO FREMOVIM (M_EMP, M_COD, M_DA1, M_DA2, M_A01, M_A02, M_A03, M_A05, M_A06) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.exec(att, {company, code, QDate(2024, 1, 1), QDate(2024, 1, 31), 2, 0, 1.5, 4, 9});
    db.exec(att, {company, code, QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 3, 0, 0, 0});
    // The three double shifts differ in D_TUR ("1" to "3") and D_SER (0 to 2), with values 120, 0
    // and 80 on consecutive January days.
    const QString dob = QStringLiteral("INSERT INTO RECDOBRA (D_EMP, D_FUN, D_DAT, D_TUR, D_SER, D_JUS, D_VLR) VALUES (?, ?, ?, ?, ?, ?, ?)");
    db.exec(dob, {company, code, QDate(2024, 1, 10), QStringLiteral("1"), 0, QStringLiteral("COBERTURA"), 120});
    db.exec(dob, {company, code, QDate(2024, 1, 11), QStringLiteral("2"), 1, QStringLiteral("FOLGA COMPENSATORIA"), 0});
    db.exec(dob, {company, code, QDate(2024, 1, 12), QStringLiteral("3"), 2, QStringLiteral("EVENTO"), 80});
}

void addAccumulatorTitles(Database& db, const QString& company, int count)
{
    // P_EMP comes first, and then values[i] always matches columns[i].
    QStringList columns{QStringLiteral("P_EMP")};
    QVariantList values{company};
    for (int i = 1; i <= 20; ++i) {
        // arg(i, 2, 10, '0') pads to two digits, so i = 7 gives P_ACU07 and i = 20 gives P_ACU20.
        columns << QStringLiteral("P_ACU%1").arg(i, 2, 10, QLatin1Char('0'));
        // Titles past `count` get three spaces rather than NULL. With count 11, P_ACU11 holds
        // "ACUM 11" and P_ACU12 to P_ACU20 hold blanks.
        values << (i <= count ? QVariant(QStringLiteral("ACUM %1").arg(i)) : QVariant(QStringLiteral("   ")));
    }
    // There is one "?" per value, 21 in all when P_EMP is counted, so the statement always binds
    // every value.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO FOLPARAM (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')), values);
}

void addAttendanceEmployee(Database& db, const QString& company, const QString& code, const QString& name,
                           const QString& nickname, const QString& job)
{
    // Unlike addRosterName, the full name and the nickname are separate here and the job is the
    // caller's; the condition stays 01.
    addAttendanceRow(db, {{QStringLiteral("F_EMP"), company},
                          {QStringLiteral("F_COD"), code},
                          {QStringLiteral("F_NOM"), name},
                          {QStringLiteral("F_APE"), nickname},
                          {QStringLiteral("F_CON"), QStringLiteral("01")},
                          {QStringLiteral("F_FUN"), job}});
}

}  // namespace rh::test
