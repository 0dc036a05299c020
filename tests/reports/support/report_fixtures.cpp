#include "tests/reports/support/report_fixtures.h"

#include "core/database.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace rh::test {

void addPayrollEmployee(Database& db, const PayrollEmployee& e)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCI (FP_EMP, FP_COD, FP_NOM, FP_FUN, FP_CON, FP_CCU, FP_D11, FP_D13, "
                           "FP_D21, FP_D22, FP_D23, FP_DDE, FP_MDE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {e.company, e.code, e.name, e.job, e.condition, e.costCentre, dateParam(e.admission), dateParam(e.birth),
             dateParam(e.exam), dateParam(e.detro), dateParam(e.licence), dateParam(e.dismissal),
             textOrNull(e.reason)});
}

void addAttendanceEmployee(Database& db, const PayrollEmployee& e)
{
    db.exec(QStringLiteral("INSERT INTO FREFUNCI (F_EMP, F_COD, F_NOM, F_CON, F_FUN, F_CCU) VALUES (?, ?, ?, ?, ?, ?)"),
            {e.company, e.code, e.name, e.condition, e.job, e.costCentre});
}

void addJob(Database& db, const QString& company, const QString& code, const QString& description, int group,
            int junior)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCA (F_EM, F_CO, F_DE, F_GR, F_VG) VALUES (?, ?, ?, ?, ?)"),
            {company, code, description, group, junior});
}

void addConditionRow(Database& db, const QString& code, int state)
{
    db.exec(QStringLiteral("INSERT INTO FOLCONDI (C_CO, C_DE, C_AT) VALUES (?, ?, ?)"),
            {code, QString(QStringLiteral("CONDICAO ") + code), state});
}

void addReason(Database& db, const QString& code, const QString& description, const QString& justCause)
{
    db.exec(QStringLiteral("INSERT INTO FOLMDEMI (D_COD, D_DES, D_JUS) VALUES (?, ?, ?)"),
            {code, description, justCause});
}

void addOccurrence(Database& db, const QString& code, const QString& description)
{
    db.exec(QStringLiteral("INSERT INTO FREOCORR (O_COD, O_DE1, O_DE2) VALUES (?, ?, ?)"),
            {code, description, description.left(2)});
}

void addDay(Database& db, const QString& company, const QString& code, const QDate& day, const QString& mov)
{
    db.exec(QStringLiteral("INSERT INTO FREDIARI (D_EMP, D_COD, D_DAT, D_MOV) VALUES (?, ?, ?, ?)"),
            {company, code, dateParam(day), mov});
}

Session listingSession(const QString& folder)
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    s.usuario = QStringLiteral("ADMIN");
    s.pasta_relatorios = folder;
    s.codigo_normal = QByteArray("\x1b\x12");
    s.codigo_condensado = QByteArray("\x1b\x0f");
    return s;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString cliConfig(Database& db, const QString& baseDir, const QString& dbFile)
{
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addUser(db, QStringLiteral("ADMIN"), QStringLiteral("Administrador"), QStringLiteral("00000ADMIN"));
    setGeneralParams(db, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QString());
    const QString ini = QDir(baseDir).filePath(QStringLiteral("rh.ini"));
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("[Mascaras]\r\nData_gravacao=\r\n[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
                .arg(QDir(baseDir).absoluteFilePath(dbFile))
                .toUtf8());
    return ini;
}

}  // namespace rh::test
