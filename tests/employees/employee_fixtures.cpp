/*
 * Builds employee test rows and a sample image. addEmployee copies every EmployeeRow field onto
 * its payroll column through addPayrollRow. addRosterName writes an attendance row whose F_NOM and
 * F_APE both carry the nickname. addPhoto inserts raw bytes into FOLIMAGE under a code. sampleJpeg
 * encodes a one-colour image in memory. The functions share no state, and each writes through the
 * Database it is given.
 */
#include "tests/employees/employee_fixtures.h"

#include "core/database.h"

#include <QBuffer>
#include <QImage>

namespace rh::test {

void addEmployee(Database& db, const EmployeeRow& e)
{
    // The optional texts (pis, shirt, trousers, shoes) pass through textOrNull and both dates
    // through dateParam; the other strings and ints go in as they are.
    addPayrollRow(db, {{QStringLiteral("FP_EMP"), e.company},
                       {QStringLiteral("FP_COD"), e.code},
                       {QStringLiteral("FP_NOM"), e.name},
                       {QStringLiteral("FP_FUN"), e.job},
                       {QStringLiteral("FP_CON"), e.condition},
                       {QStringLiteral("FP_CCU"), e.costCentre},
                       {QStringLiteral("FP_PIS"), textOrNull(e.pis)},
                       {QStringLiteral("FP_D11"), dateParam(e.admission)},
                       {QStringLiteral("FP_D13"), dateParam(e.birth)},
                       {QStringLiteral("FP_C16"), e.sex},
                       {QStringLiteral("FP_PD11"), textOrNull(e.shirt)},
                       {QStringLiteral("FP_PD21"), textOrNull(e.trousers)},
                       {QStringLiteral("FP_PD31"), textOrNull(e.shoes)},
                       {QStringLiteral("FP_F21"), e.colour}});
}

void addRosterName(Database& db, const QString& company, const QString& code, const QString& nickname)
{
    // Condition 01 and job 020 are fixed here, the same defaults EmployeeRow gives condition and
    // job.
    addAttendanceRow(db, {{QStringLiteral("F_EMP"), company},
                          {QStringLiteral("F_COD"), code},
                          {QStringLiteral("F_NOM"), nickname},
                          {QStringLiteral("F_APE"), nickname},
                          {QStringLiteral("F_CON"), QStringLiteral("01")},
                          {QStringLiteral("F_FUN"), QStringLiteral("020")}});
}

void addPhoto(Database& db, const QString& code, const QByteArray& bytes)
{
    db.exec(QStringLiteral("INSERT INTO FOLIMAGE (I_COD, I_IMA) VALUES (?, ?)"), {code, bytes});
}

QByteArray sampleJpeg()
{
    // The image is 40 by 60 in RGB32 and filled with one colour. It is encoded through a QBuffer
    // over the returned array, so no file is written.
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

}  // namespace rh::test
