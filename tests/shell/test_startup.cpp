#include "core/database.h"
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

private:
    static void writeIni(const QString& path, const QString& banco);
};

void TestStartup::writeIni(const QString& path, const QString& banco)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Mascaras]\r\nData_gravacao=\r\n[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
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
    QCOMPARE(r.message, QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados."));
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

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
