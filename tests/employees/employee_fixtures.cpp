#include "tests/employees/employee_fixtures.h"

#include "core/database.h"

#include <QBuffer>
#include <QImage>

namespace rh::test {

void addEmployee(Database& db, const EmployeeRow& e)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCI (FP_EMP, FP_COD, FP_NOM, FP_FUN, FP_CON, FP_CCU, FP_PIS, FP_D11, FP_D13, "
                           "FP_C16, FP_PD11, FP_PD21, FP_PD31, FP_F21) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {e.company, e.code, e.name, e.job, e.condition, e.costCentre, textOrNull(e.pis), dateParam(e.admission),
             dateParam(e.birth), e.sex, textOrNull(e.shirt), textOrNull(e.trousers), textOrNull(e.shoes), e.colour});
}

void addJobTitle(Database& db, const QString& company, const QString& code, const QString& description, int group)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCA (F_EM, F_CO, F_DE, F_GR, F_VG) VALUES (?, ?, ?, ?, 0)"),
            {company, code, description, group});
}

void addCondition(Database& db, const QString& code, const QString& description, int state)
{
    db.exec(QStringLiteral("INSERT INTO FOLCONDI (C_CO, C_DE, C_AT) VALUES (?, ?, ?)"), {code, description, state});
}

void addRosterName(Database& db, const QString& company, const QString& code, const QString& nickname)
{
    db.exec(QStringLiteral("INSERT INTO FREFUNCI (F_EMP, F_COD, F_NOM, F_APE, F_CON, F_FUN) VALUES (?, ?, ?, ?, ?, ?)"),
            {company, code, nickname, nickname, QStringLiteral("01"), QStringLiteral("020")});
}

void addPhoto(Database& db, const QString& code, const QByteArray& bytes)
{
    db.exec(QStringLiteral("INSERT INTO FOLIMAGE (I_COD, I_IMA) VALUES (?, ?)"), {code, bytes});
}

QByteArray sampleJpeg()
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

}  // namespace rh::test
