/*
 * Starts a private PostgreSQL cluster that takes encrypted connections and checks how
 * `startSession` connects to it for each `SSL_Modo` and `SSL_CA` setting. `initTestCase` uses
 * openssl to make two self-signed authorities and signs a server certificate for "localhost" with
 * the first. It then runs initdb and pg_ctl as the postgres user, requires scram passwords over
 * TCP, and sets the role's password through the Unix socket. Each test writes its own
 * configuration file with `ini()` and checks either the start-up message or, on success, whether
 * the session is encrypted. `cleanupTestCase` stops the server only when `started_` shows it was
 * started.
 */
#include "core/config.h"
#include "core/database.h"
#include "startup/startup.h"
#include "tests/support/requirements.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace rh;

namespace {

// Set as the postgres role's password at the end of `initTestCase`, and written as `Senha` by
// `ini()` unless a test passes another value.
const QString kPassword = QStringLiteral("s3nha-certa");

// Runs a program; its output when it fails.
QString run(const QString& program, const QStringList& args)
{
    // Merged channels let the returned text carry stderr as well as stdout, which is where
    // openssl, initdb and pg_ctl report errors.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A timeout after 60 s, a crash or a non-zero exit all count as failure; callers treat an
    // empty result as success.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + u' ' + args.join(u' ') + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll());
    return {};
}

// Runs the given program and its arguments as the postgres user, which needs the process to be
// root; `initTestCase` requires that before calling this.
QString asPostgres(const QStringList& args)
{
    return run(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + args);
}

// A failed open stops only this helper, not the calling test, which goes on with whatever the file
// held before.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

// Encrypted connections to PostgreSQL, against a server of this test's own
// with a certificate signed by a certificate authority made here: the
// configuration's SSL_Modo and SSL_CA reach the driver, and a certificate
// that does not do is refused with its reason under the start-up message.
class TestPgSsl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void modes_data();
    void modes();
    void wrongPasswordCountsOnce();
    void passwordFromThePasswordFile();
    void serverWithoutEncryption();

private:
    // Writes `<name>.ini` into the test folder and returns its path; a port of 0 means the private
    // server's port.
    QString ini(const QString& name, const QString& host, const QString& mode, const QString& ca,
                const QString& password = kPassword, quint16 port = 0);
    // Returns -1 if the server log cannot be read, otherwise the running total of failed password
    // logins in it.
    int failedPasswords() const;

    // Created only after the requirements pass; destroying it removes the certificates, the
    // cluster data and the configuration files.
    std::unique_ptr<QTemporaryDir> dir_;
    QString bin_;
    QString data_;
    quint16 port_ = 0;
    // Lets `cleanupTestCase` skip `pg_ctl stop` when setup failed before the server came up.
    bool started_ = false;
};

void TestPgSsl::initTestCase()
{
    RH_REQUIRE(test::postgresServer());
#ifdef Q_OS_UNIX
    RH_REQUIRE(test::rootUser(QStringLiteral("to start a PostgreSQL server of the test's own (runuser -u postgres)")));
#else
    // Builds for other systems skip the whole class.
    QSKIP("Unix only");
#endif
    const QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(!bins.isEmpty(), "no PostgreSQL server installed");
    QStringList sorted = bins;
    // Version folders are sorted as numbers, so that "9" and "16" give "16" as the newest; a plain
    // string sort would put "9" last. Non-numeric names count as 0 and sort first.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    bin_ = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(sorted.last());

    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rh-ssl-XXXXXX"));
    QVERIFY(dir_->isValid());
    // Owner gets full access, others may read and enter, and group gets nothing, so the folder can
    // still be reached once `chown` hands it to postgres.
    QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QDir d(dir_->path());
    // Two certificate authorities; the server's certificate is signed by
    // the first one and names "localhost" only.
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    // Both authorities are self-signed P-256 certificates valid for two days with unencrypted
    // keys; "outra-ca" signs nothing and exists only to make verification fail.
    for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("outra-ca")}) {
        const QString failed = run(QStringLiteral("openssl"),
                                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                    QStringLiteral("-pkeyopt"), ec, QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=RH %1").arg(ca), QStringLiteral("-keyout"),
                                    d.filePath(ca + QStringLiteral(".key")), QStringLiteral("-out"), d.filePath(ca + QStringLiteral(".crt"))});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    writeFile(d.filePath(QStringLiteral("ext.cnf")), "subjectAltName=DNS:localhost\n");
    QString failed = run(QStringLiteral("openssl"),
                         {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec,
                          QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-keyout"),
                          d.filePath(QStringLiteral("server.key")), QStringLiteral("-out"), d.filePath(QStringLiteral("server.csr"))});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // `-CAcreateserial` writes a serial file next to `ca.crt`, because this authority has signed
    // nothing before.
    failed = run(QStringLiteral("openssl"),
                 {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), d.filePath(QStringLiteral("server.csr")),
                  QStringLiteral("-CA"), d.filePath(QStringLiteral("ca.crt")), QStringLiteral("-CAkey"), d.filePath(QStringLiteral("ca.key")),
                  QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                  d.filePath(QStringLiteral("ext.cnf")), QStringLiteral("-out"), d.filePath(QStringLiteral("server.crt"))});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    data_ = d.filePath(QStringLiteral("data"));
    QVERIFY(d.mkpath(QStringLiteral("data")));
    // The whole tree goes to postgres so the server can read its certificate and key and write its
    // data folder and log.
    QVERIFY(run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres"), dir_->path()}).isEmpty());
    // PostgreSQL will not start with a private key that group or others can read.
    QVERIFY(QFile::setPermissions(d.filePath(QStringLiteral("server.key")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // initdb's trust setting is replaced right below, so only socket logins stay free of a
    // password.
    failed = asPostgres({bin_ + QStringLiteral("initdb"), QStringLiteral("-D"), data_, QStringLiteral("-A"), QStringLiteral("trust"),
                         QStringLiteral("-U"), QStringLiteral("postgres")});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Over the network every login needs the password.
    writeFile(data_ + QStringLiteral("/pg_hba.conf"),
              "local all all trust\nhost all all 127.0.0.1/32 scram-sha-256\nhost all all ::1/128 scram-sha-256\n");
    {
        // Listening on port 0 takes a free port from the system; the listener is closed at the end
        // of the block, so the server can bind to that port.
        QTcpServer free;
        QVERIFY(free.listen(QHostAddress::LocalHost));
        port_ = free.serverPort();
    }
    // `-h localhost` opens TCP on loopback and `-k` puts the Unix socket in the test folder, which
    // the setup connection below uses.
    const QString options = QStringLiteral("-h localhost -p %1 -k %2 -c ssl=on -c ssl_cert_file=%3 -c ssl_key_file=%4")
                                .arg(port_)
                                .arg(dir_->path(), d.filePath(QStringLiteral("server.crt")), d.filePath(QStringLiteral("server.key")));
    // `-w` makes pg_ctl wait until the server accepts connections; the log file is the one
    // `failedPasswords()` reads.
    failed = asPostgres({bin_ + QStringLiteral("pg_ctl"), QStringLiteral("-D"), data_, QStringLiteral("-l"),
                         data_ + QStringLiteral("/server.log"), QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("start")});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    started_ = true;

    DbSettings local;
    local.protocolo = QStringLiteral("postgresql");
    // A host that is a folder path makes the client use the Unix socket there, which `pg_hba.conf`
    // trusts, so no password is needed yet.
    local.host = dir_->path();  // the socket folder: no password
    local.porta = port_;
    local.banco = QStringLiteral("postgres");
    local.usuario = QStringLiteral("postgres");
    QString error;
    auto db = Database::open(local, QString(), &error);
    QVERIFY2(db, qPrintable(error));
    // After this, every TCP login in the tests must present `kPassword` through scram.
    QVERIFY(db->execRaw(QStringLiteral("ALTER USER postgres PASSWORD '%1'").arg(kPassword)));
}

void TestPgSsl::cleanupTestCase()
{
    // Immediate mode stops the server at once, without waiting for open sessions to end.
    if (started_)
        asPostgres({bin_ + QStringLiteral("pg_ctl"), QStringLiteral("-D"), data_, QStringLiteral("-m"), QStringLiteral("immediate"),
                    QStringLiteral("stop")});
}

QString TestPgSsl::ini(const QString& name, const QString& host, const QString& mode, const QString& ca,
                       const QString& password, quint16 port)
{
    const QString path = QDir(dir_->path()).filePath(name + QStringLiteral(".ini"));
    // Lines end with CRLF. `Tempo_Conexao=5` bounds each connection attempt.
    QString text = QStringLiteral("[DataBase]\r\nProtocolo=postgresql\r\nHost=%1\r\nPorta=%2\r\nBanco_de_Dados=postgres\r\n"
                                  "Usuario=postgres\r\nTempo_Conexao=5\r\n")
                       .arg(host)
                       .arg(port ? port : port_);
    // An empty password, mode or authority leaves that key out entirely, which is how tests check
    // the no-`Senha` and default paths.
    if (!password.isEmpty())
        text += QStringLiteral("Senha=%1\r\n").arg(password);
    if (!mode.isEmpty())
        text += QStringLiteral("SSL_Modo=%1\r\n").arg(mode);
    if (!ca.isEmpty())
        text += QStringLiteral("SSL_CA=%1\r\n").arg(ca);
    // Reusing a name overwrites the earlier file.
    writeFile(path, text.toUtf8());
    return path;
}

int TestPgSsl::failedPasswords() const
{
    QFile log(data_ + QStringLiteral("/server.log"));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    // The log keeps growing across tests, so callers compare the count before and after one
    // start-up.
    return int(log.readAll().count("password authentication failed"));
}

void TestPgSsl::modes_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ca");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("reason");
    // The CA file is named relative to the program's folder.
    QTest::newRow("verify-full, right authority") << "localhost" << "verify-full" << "ca.crt" << true << "";
    QTest::newRow("verify-full, other authority")
        << "localhost" << "verify-full" << "outra-ca.crt" << false
        << "O certificado do servidor localhost (porta %1) foi recusado: não foi assinado pela autoridade "
           "certificadora do arquivo \"outra-ca.crt\" (SSL_CA), ou está vencido.";
    QTest::newRow("verify-full, other host name")
        << "127.0.0.1" << "verify-full" << "ca.crt" << false
        << "O certificado do servidor foi recusado: ele foi emitido para \"localhost\", não para \"127.0.0.1\" (o Host "
           "do arquivo de configuração).";
    // The mode is written in capitals, and the expected refusal is still the missing file, not an
    // unknown mode.
    QTest::newRow("verify-full, no authority file")
        << "localhost" << "VERIFY-FULL" << "nao-existe.crt" << false
        << "O arquivo da autoridade certificadora \"%2/nao-existe.crt\" não existe (SSL_CA).";
    QTest::newRow("verify-ca, any host name") << "127.0.0.1" << "verify-ca" << "ca.crt" << true << "";
    // require encrypts without checking the certificate, so no authority file is given.
    QTest::newRow("require") << "127.0.0.1" << "require" << "" << true << "";
    // disable connects in plain text, so pg_stat_ssl must report false.
    QTest::newRow("disable") << "127.0.0.1" << "disable" << "" << false << "";
}

void TestPgSsl::modes()
{
    QFETCH(QString, host);
    QFETCH(QString, mode);
    QFETCH(QString, ca);
    QFETCH(bool, encrypted);
    QFETCH(QString, reason);
    Session session;
    // The test folder is passed as the program's folder, which is where the relative `SSL_CA`
    // names are looked up.
    const StartupResult r = startSession(ini(QStringLiteral("rh"), host, mode, ca), dir_->path(), session,
                                         QStringLiteral("janeiro"), true);
    if (!reason.isEmpty()) {
        QVERIFY(!r.ok);
        // The expected text is a fixed header, a blank line, then the row's reason with its
        // placeholders filled in.
        const QString expected = QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\n")
                                 + QString(reason).replace(QStringLiteral("%1"), QString::number(port_))
                                       .replace(QStringLiteral("%2"), dir_->path());
        QCOMPARE(r.message, expected);
        return;
    }
    QVERIFY2(r.ok, qPrintable(r.message));
    // The server's own view of this backend decides whether the link is really encrypted, whatever
    // the client reports.
    QCOMPARE(r.db->scalar(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")).toBool(), encrypted);
}

// Together with the check that explains a failure, a wrong password is
// one failed login on the server.
void TestPgSsl::wrongPasswordCountsOnce()
{
    // The count is taken first because earlier tests already left failures in the shared log.
    const int before = failedPasswords();
    QVERIFY(before >= 0);
    Session session;
    const StartupResult r = startSession(ini(QStringLiteral("errada"), QStringLiteral("localhost"),
                                             QStringLiteral("verify-full"), QStringLiteral("ca.crt"), QStringLiteral("errada")),
                                         dir_->path(), session, QStringLiteral("janeiro"), true);
    QVERIFY(!r.ok);
    QVERIFY2(r.message.endsWith(QStringLiteral("A senha do usuário \"postgres\" foi recusada pelo servidor.")),
             qPrintable(r.message));
    // Neither the wrong password nor the file name (both "errada") may appear in what the user
    // sees.
    QVERIFY(!r.message.contains(QStringLiteral("errada")));
    // `QTRY` waits for the server to write its log line; the second check after 300 ms catches a
    // later second attempt that would raise the count to two.
    QTRY_COMPARE(failedPasswords(), before + 1);
    QTest::qWait(300);
    QCOMPARE(failedPasswords(), before + 1);
}

// Without "Senha" (and RH_DB_PASSWORD) the client library takes the
// password from its own password file.
void TestPgSsl::passwordFromThePasswordFile()
{
    const QString pgpass = QDir(dir_->path()).filePath(QStringLiteral("pgpass"));
    // pgpass lines are host:port:database:user:password; `*` matches any database.
    writeFile(pgpass, QStringLiteral("localhost:%1:*:postgres:%2\n").arg(port_).arg(kPassword).toUtf8());
    // The client library ignores a password file that group or others can read.
    QFile::setPermissions(pgpass, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray saved = qgetenv("PGPASSFILE");
    // `PGPASSFILE` points the client library at this file instead of the user's own; the previous
    // value is kept so it can be restored.
    qputenv("PGPASSFILE", pgpass.toLocal8Bit());
    Session session;
    StartupResult r = startSession(ini(QStringLiteral("sem-senha"), QStringLiteral("localhost"),
                                       QStringLiteral("verify-full"), QStringLiteral("ca.crt"), QString()),
                                   dir_->path(), session, QStringLiteral("janeiro"), true);
    QVERIFY2(r.ok, qPrintable(r.message));
    // Dropping the first connection before the second start avoids an open session carrying over.
    r.db.reset();
    // An empty password file: the reason says where a password was looked for.
    writeFile(pgpass, QByteArray());
    r = startSession(ini(QStringLiteral("sem-senha"), QStringLiteral("localhost"), QStringLiteral("verify-full"),
                         QStringLiteral("ca.crt"), QString()),
                     dir_->path(), session, QStringLiteral("janeiro"), true);
    // The environment is restored before the checks, so a failing check cannot leave it pointing
    // at the test file. A variable that was set but empty ends up unset.
    if (saved.isEmpty())
        qunsetenv("PGPASSFILE");
    else
        qputenv("PGPASSFILE", saved);
    QVERIFY(!r.ok);
    QVERIFY2(r.message.endsWith(QStringLiteral("O servidor exige uma senha para o usuário \"postgres\" e nenhuma foi "
                                               "informada (nem no arquivo de configuração, nem no arquivo de senhas do "
                                               "PostgreSQL).")),
             qPrintable(r.message));
}

// The server of the other tests takes no encrypted connections.
void TestPgSsl::serverWithoutEncryption()
{
    // Host, port and password come from the settings the other tests use; only `SSL_Modo=require`
    // is added, with no authority file.
    const DbSettings plain = test::pgSettingsFromEnv();
    Session session;
    const StartupResult r = startSession(ini(QStringLiteral("sem-ssl"), plain.host, QStringLiteral("require"), QString(),
                                             plain.senha, quint16(plain.porta)),
                                         dir_->path(), session, QStringLiteral("janeiro"), true);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.\n\nO servidor %1 (porta %2) "
                                       "não aceita conexões criptografadas (SSL), que a configuração exige "
                                       "(SSL_Modo=require).").arg(plain.host).arg(plain.porta));
}

// Generates `main`, which builds the application object and runs every private slot in order.
QTEST_MAIN(TestPgSsl)
#include "test_pg_ssl.moc"
