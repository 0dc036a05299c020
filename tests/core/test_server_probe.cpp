#include "core/database.h"
#include "core/host_lookup.h"
#include "tests/support/fake_pg_server.h"

#include <QCryptographicHash>
#include <QTest>
#include <thread>

using namespace rh;
using rh::test::FakePgServer;

// After a failed connection the program asks the server why, but never with
// the password: only the driver's own connection carries it, once.
class TestServerProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passwordOnlyOnTheDriversConnection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("clear text") << int(FakePgServer::Mode::AskClearTextPassword);
        QTest::newRow("md5") << int(FakePgServer::Mode::AskMd5Password);
    }
    void passwordOnlyOnTheDriversConnection()
    {
        QFETCH(int, mode);
        FakePgServer server(FakePgServer::Mode(mode), "28P01");
        const DbSettings s = server.settings();
        QString error;
        QVERIFY(!Database::open(s, QString(), &error));
        QCOMPARE(error, QStringLiteral("A senha do usuário \"clerk\" foi recusada pelo servidor."));
        // One login attempt: the driver's. The check that followed it
        // reached the server (a second connection) and sent nothing of the
        // password, neither as it is nor as a hash.
        QCOMPARE(server.passwordMessages(), 1);
        const QList<QByteArray> connections = server.received(2);
        QVERIFY2(connections.size() >= 2, QByteArray::number(connections.size()));
        const QByteArray inner =
            QCryptographicHash::hash(QByteArray(s.senha.toUtf8() + s.usuario.toUtf8()), QCryptographicHash::Md5).toHex();
        int carrying = 0;
        for (const QByteArray& bytes : connections) {
            if (bytes.contains(s.senha.toUtf8()) || bytes.contains("md5"))
                ++carrying;
            QVERIFY(!bytes.contains(inner));
        }
        QCOMPARE(carrying, 1);
    }

    // A service of another kind at the address (a web server, say) is
    // told as such, not as a server that did not answer.
    void otherProtocol()
    {
        FakePgServer server(FakePgServer::Mode::OtherProtocol, {});
        const DbSettings s = server.settings();
        QString error;
        QVERIFY(!Database::open(s, QString(), &error));
        QCOMPARE(error, QStringLiteral("O servidor 127.0.0.1 (porta %1) não fala o protocolo do PostgreSQL: outro "
                                       "serviço atende nesse endereço e porta.").arg(server.port()));
    }

    // The name service is asked within the time limit, whatever it does.
    void nameLookupKeepsTheLimit()
    {
        QList<QHostAddress> found;
        int asked = 0;
        const auto slow = [](const QString&) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            return QList<QHostAddress>{QHostAddress::LocalHost};
        };
        QCOMPARE(HostLookup::lookUp(QStringLiteral("servidor-lento"), QDeadlineTimer(300), &found, slow),
                 HostLookup::Result::TimedOut);
        QVERIFY(found.isEmpty());
        const auto quick = [&asked](const QString& name) {
            ++asked;
            return name == u"rh-servidor" ? QList<QHostAddress>{QHostAddress(QStringLiteral("10.0.0.5"))}
                                          : QList<QHostAddress>{};
        };
        QCOMPARE(HostLookup::lookUp(QStringLiteral("rh-servidor"), QDeadlineTimer(2000), &found, quick),
                 HostLookup::Result::Found);
        QCOMPARE(found, QList<QHostAddress>{QHostAddress(QStringLiteral("10.0.0.5"))});
        QCOMPARE(HostLookup::lookUp(QStringLiteral("outro"), QDeadlineTimer(2000), &found, quick),
                 HostLookup::Result::Unknown);
        // A literal address is asked of nobody.
        QCOMPARE(HostLookup::lookUp(QStringLiteral("192.168.0.9"), QDeadlineTimer(2000), &found, quick),
                 HostLookup::Result::Found);
        QCOMPARE(asked, 2);
        QCOMPARE(HostLookup::lookUp(QStringLiteral("localhost"), QDeadlineTimer(5000), &found),
                 HostLookup::Result::Found);
    }
};

QTEST_GUILESS_MAIN(TestServerProbe)
#include "test_server_probe.moc"
