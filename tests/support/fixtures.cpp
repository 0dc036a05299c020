/*
 * Inserts fixed rows into the application's tables through Database::exec with positional
 * placeholders, and writes the rh.ini that the command-line program reads. The employee-row
 * builders share insertRow, which builds the column list and placeholders from a map.
 * prepareCliLogin chains the company, user and parameter builders, then writeCliConfig, so the
 * database must already hold the tables those builders write.
 */
#include "tests/support/fixtures.h"

#include "core/config.h"
#include "core/database.h"
#include "core/routines.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace rh::test {

void addCompany(Database& db, const QString& code, const QString& name)
{
    // Every company gets the same fixed E_CGC; only its code and name vary.
    db.exec(QStringLiteral("INSERT INTO CTBEMPR2 (E_CO, E_NO, E_CGC) VALUES (?, ?, ?)"),
            {code, name, QStringLiteral("00.000.000/0001-00")});
}

void addUser(Database& db, const QString& code, const QString& name, const QString& password,
             const QString& released, int lockCount, const QString& rights)
{
    // Only the code is changed, through brancos_direita(code, 10); the other values are bound as
    // passed.
    db.exec(QStringLiteral("INSERT INTO USUARIOS (U_COD, U_NOM, U_SEN, U_LIB, U_NUM, U_SI6) VALUES (?, ?, ?, ?, ?, ?)"),
            {brancos_direita(code, 10), name, password, released, lockCount, rights});
}

void setGeneralParams(Database& db, const QString& ace, const QString& nor, const QString& con,
                      const QString& loc)
{
    // Deleting company 001's row first leaves one parameter row however often this is called.
    db.exec(QStringLiteral("DELETE FROM FOLPARCA WHERE P_EMP = ?"), {QStringLiteral("001")});
    db.exec(QStringLiteral("INSERT INTO FOLPARCA (P_EMP, P_ACE, P_NOR, P_CON, P_LOC) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("001"), ace, nor, con, loc});
}

namespace {

void insertRow(Database& db, const QString& table, const QVariantMap& columns)
{
    QStringList names;
    QVariantList values;
    // QVariantMap iterates in key order, keeping names and values aligned; keys F_NO and F_CO give
    // columns F_CO, F_NO.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        // A QDate goes through dateParam; any other value, a null variant included, is bound
        // unchanged.
        values << (it.value().typeId() == QMetaType::QDate ? dateParam(it.value().toDate()) : it.value());
    }
    // Table and column names go into the SQL text, and only the values are bound; three keys give
    // VALUES (?, ?, ?).
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
}

}  // namespace

void addPayrollRow(Database& db, const QVariantMap& columns)
{
    insertRow(db, QStringLiteral("FOLFUNCI"), columns);
}

void addAttendanceRow(Database& db, const QVariantMap& columns)
{
    insertRow(db, QStringLiteral("FREFUNCI"), columns);
}

void addJobTitle(Database& db, const QString& company, const QString& code, const QString& description, int group,
                 int junior)
{
    db.exec(QStringLiteral("INSERT INTO FOLFUNCA (F_EM, F_CO, F_DE, F_GR, F_VG) VALUES (?, ?, ?, ?, ?)"),
            {company, code, description, group, junior});
}

void addCondition(Database& db, const QString& code, const QString& description, int state)
{
    db.exec(QStringLiteral("INSERT INTO FOLCONDI (C_CO, C_DE, C_AT) VALUES (?, ?, ?)"), {code, description, state});
}

QString writeCliConfig(const QString& dir, const DbSettings& settings)
{
    const QString path = QDir(dir).filePath(QStringLiteral("rh.ini"));
    const bool sqlite = settings.protocolo.startsWith(QLatin1String("sqlite"));
    // A non-empty SQLite file name is made absolute against `dir`; other protocols keep the name
    // as given.
    const QString banco = sqlite && !settings.banco.isEmpty() ? QDir(dir).absoluteFilePath(settings.banco) : settings.banco;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // Lines end in CRLF, and a zero port is written as an empty value.
    f.write(QStringLiteral("[Mascaras]\r\nData_gravacao=\r\n[DataBase]\r\nProtocolo=%1\r\nHost=%2\r\nPorta=%3\r\n"
                           "Banco_de_Dados=%4\r\nUsuario=%5\r\nSenha=%6\r\n")
                .arg(settings.protocolo, settings.host, settings.porta ? QString::number(settings.porta) : QString(),
                     banco, settings.usuario, settings.senha)
                .toUtf8());
    // A failed write leaves f.error() set, and an empty path comes back.
    return f.error() == QFile::NoError ? path : QString();
}

QString prepareCliLogin(Database& db, const QString& dir, const DbSettings& settings, const QString& companyName)
{
    addCompany(db, QStringLiteral("001"), companyName);
    addUser(db, QStringLiteral("ADMIN"), QStringLiteral("Administrador"), QStringLiteral("00000ADMIN"));
    setGeneralParams(db, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QString());
    return writeCliConfig(dir, settings);
}

}  // namespace rh::test
