#include "core/database.h"
#include "core/short_date.h"
#include "schema/demo_data.h"
#include "shell/login_service.h"
#include "shell/startup.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace rh;
using namespace rh::test;

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingConfiguration();
    void connectionFailure();
    void opensAndReadsAccessMode();
    void reportFolderDefault_data();
    void reportFolderDefault();
    void demoDatabaseOpensAndLogsIn();

private:
    static void writeIni(const QString& path, const QString& banco);
};

void TestStartup::writeIni(const QString& path, const QString& banco)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Mascaras]\r\nData_gravacao=\r\nData_display = d/m/yyyy\r\n[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
                .arg(banco).toUtf8());
}

void TestStartup::missingConfiguration()
{
    QTemporaryDir dir;
    Session s;
    const auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("Parâmetros de Configuração não encontrado."));
    QVERIFY(!r.db);
}

void TestStartup::connectionFailure()
{
    QTemporaryDir dir;
    writeIni(dir.filePath(QStringLiteral("rh.ini")), QStringLiteral("nao_existe.db"));
    Session s;
    const auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY(!r.ok);
    QCOMPARE(r.title, QStringLiteral("Sistema de RH"));
    QCOMPARE(r.message, QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\n"
                                       "O arquivo de dados \"%1\" não existe.")
                            .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("nao_existe.db")))));
}

void TestStartup::opensAndReadsAccessMode()
{
    auto tdb = TestDatabase::create(QStringLiteral("sqlite"), TestDatabase::Schema::Base);
    QVERIFY(tdb);
    setGeneralParams(tdb->db(), QStringLiteral("2X"), QString(), QString(), QString());
    writeIni(QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini")), tdb->settings().banco);
    Session s;
    const auto r = startSession(QDir(tdb->baseDir()).filePath(QStringLiteral("rh.ini")), tdb->baseDir(), s,
                                QStringLiteral("January"));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(s.acesso_candidato.str(), QStringLiteral("2"));
    QCOMPARE(s.data_gravacao.str(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(s.impressora.str(), QStringLiteral("PRN"));
    // "Data_display" becomes the short date format of the run.
    QCOMPARE(short_date::text(QDate(2026, 3, 5)), QStringLiteral("5/3/2026"));
    short_date::setNotation({});
}

void TestStartup::reportFolderDefault_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("folder");
    QTest::newRow("trailing separator dropped") << "/opt/rh/" << "/opt/rh";
    const QString longPath = QStringLiteral("/srv/aplicacoes/recursos-humanos/programas/rh");
    QTest::newRow("long path kept whole") << longPath << longPath;
}

void TestStartup::reportFolderDefault()
{
    QFETCH(QString, dir);
    QFETCH(QString, folder);
    QCOMPARE(programFolderForReports(dir), QDir::toNativeSeparators(folder));
}

void TestStartup::demoDatabaseOpensAndLogsIn()
{
    // The configuration shipped for the demo, beside a small demo database.
    QTemporaryDir dir;
    demo::DemoOptions o;
    o.employeesPerCompany = 40;
    o.candidates = 10;
    const auto made = demo::createDemoDatabase(dir.filePath(QStringLiteral("rh-demo.db")), o);
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("RH_SOURCE_DIR")) + QStringLiteral("/schema/rh-demo.ini"),
                        dir.filePath(QStringLiteral("rh.ini"))));
    Session s;
    auto r = startSession(dir.filePath(QStringLiteral("rh.ini")), dir.path(), s, QStringLiteral("janeiro"));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(s.acesso_candidato.str(), QStringLiteral("1"));
    LoginService login(*r.db, s);
    QVERIFY(login.lookupCompany(QStringLiteral("001")).found);
    for (const auto& l : made.logins) {
        const auto u = login.lookupUser(l.user);
        const bool shown = u.status == LoginService::UserStatus::Found;
        const auto check = login.checkLogin(true, shown, u.paddedCode, LoginService::padPassword(l.password));
        const bool refused = l.user == u"JOAO" || l.user == u"PEDRO";
        QCOMPARE(check == LoginService::Check::Ok, !refused);
    }
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
