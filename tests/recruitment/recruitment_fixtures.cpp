/*
 * Helpers that build the rows and records the recruitment tests start from: an appointment row
 * written straight into FOLAGENDA_CAND, a sample candidate with most fields filled, and a row
 * counter. Each helper works only through the Database it is given, so the caller chooses the
 * backend and keeps ownership of the connection.
 */
#include "tests/recruitment/recruitment_fixtures.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace rh::test {

// Goes straight to SQL rather than through AppointmentStore, so a test can book a number that has
// no candidate row (the store test books 77). The company is always '001', the status 'A' and the
// note empty; the day is passed through dateParam and the time is stored as given.
void addAppointment(Database& db, int numero, const QDate& dia, const QString& hora)
{
    db.exec(QStringLiteral("INSERT INTO FOLAGENDA_CAND (AC_EMP, AC_DAT, AC_HOR, AC_NUM, AC_STA, AC_OBS) "
                           "VALUES ('001', ?, ?, ?, 'A', '')"),
            {dateParam(dia), hora, numero});
}

Candidate sampleCandidate(const QString& nome)
{
    Candidate c;
    c.nom = nome;
    c.sit = QStringLiteral("2");
    c.dat = QDate(2024, 3, 10);
    c.car1 = QStringLiteral("M");
    c.car2 = QDate(1980, 5, 17);
    c.car3 = QStringLiteral("NITERÓI");
    c.car4 = 22;
    c.car5 = 1;
    c.car6 = 8;
    c.car7 = 0;
    c.fun = QStringLiteral("005");
    c.sal = Money::fromString(QStringLiteral("1234.56"));
    c.end1 = QStringLiteral("RUA DAS FLORES, 10");
    c.end2 = QStringLiteral("CENTRO");
    c.end3 = QStringLiteral("24.020-000");
    c.end4 = QStringLiteral("NITERÓI");
    c.end5 = QStringLiteral("RJ");
    c.end6 = QStringLiteral("2622-0000");
    c.pai = QStringLiteral("ANTONIO DA SILVA");
    c.mae = QStringLiteral("MARIA DA SILVA");
    c.con1 = QStringLiteral("ANA DA SILVA");
    c.con2 = QStringLiteral("PROFESSORA");
    c.doc1 = QStringLiteral("1234567");
    c.doc1a = QStringLiteral("00012");
    c.doc1b = QStringLiteral("RJ");
    c.doc2 = QStringLiteral("R-998877");
    c.doc2a = QStringLiteral("3");
    c.doc2b = QStringLiteral("SP");
    c.doc3 = QStringLiteral("11223344");
    c.doc3a = QStringLiteral("45");
    c.doc3b = QStringLiteral("123");
    c.doc4 = QStringLiteral("0099887766");
    c.doc4a = QDate(2026, 1, 31);
    c.doc4b = QStringLiteral("D");
    c.doc5 = QStringLiteral("12345678901");
    c.doc6 = QStringLiteral("11122233344");
    c.doc7 = QStringLiteral("MG1234567");
    c.doc7a = QStringLiteral("SSP");
    c.doc8 = QStringLiteral("D-1234");
    c.doc8a = QDate(2020, 2, 29);
    c.doc9 = QStringLiteral("O");
    c.doc9a = QStringLiteral("+");
    c.exf = QStringLiteral("S");
    c.indi = QStringLiteral("VEREADOR SOUZA");
    // Only dependant slots 0 and 7 are filled. Slot 7 has a null birth date, so round trips also
    // cover an empty date inside the dependant list.
    c.dependentes[0] = {QStringLiteral("PEDRO DA SILVA"), QDate(2010, 7, 1), QStringLiteral("M")};
    c.dependentes[7] = {QStringLiteral("LUCIA DA SILVA"), QDate(), QStringLiteral("F")};
    c.cada = QDate(2024, 3, 1);
    c.fich = 2;
    c.end7 = QStringLiteral("2622-1111");
    c.tel3 = QStringLiteral("99999-0000");
    c.email = QStringLiteral("jose@exemplo.com.br");
    return c;
}

// The value is bound only when a condition is given. For example, countRows(db, "FOLAGENDA_CAND",
// "AC_NUM = ?", 5) runs SELECT COUNT(*) FROM FOLAGENDA_CAND WHERE AC_NUM = ? with [5]. With no
// condition the value is ignored. The table name and the condition are pasted into the SQL text as
// given.
int countRows(Database& db, const QString& table, const QString& where, const QVariant& value)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    QVariantList params;
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where;
        params << value;
    }
    return db.scalar(sql, params).toInt();
}

}  // namespace rh::test
