// Where the configuration file is looked for (beside the program, the
// user's folder, the system's), and what rh-cli --version says of it.
#include "core/config_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;

namespace {

// Creates the parent folders, then writes a minimal configuration with a [DataBase] section naming
// sqlite. Gives false if the file cannot be opened or nothing is written, so callers wrap it in
// QVERIFY.
bool touch(const QString& path)
{
    // The result of mkpath is not checked here; a folder that could not be made shows up as the
    // open below failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("[DataBase]\r\nProtocolo=sqlite\r\n") > 0;
}

}  // namespace

class TestConfigPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstFoundWins_data();
    void firstFoundWins();
    void relativeDatabaseFolder();
    void versionSaysWhichFile();
};

// Each row says which of the three places hold rh.ini and which place must win. The order is
// beside, then user, then system, so "user and system" expects User.
void TestConfigPlaces::firstFoundWins_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("system");
    QTest::addColumn<int>("place");

    QTest::newRow("all three") << true << true << true << int(ConfigPlace::BesideProgram);
    QTest::newRow("beside only") << true << false << false << int(ConfigPlace::BesideProgram);
    QTest::newRow("user and system") << false << true << true << int(ConfigPlace::User);
    QTest::newRow("system only") << false << false << true << int(ConfigPlace::System);
    QTest::newRow("none") << false << false << false << int(ConfigPlace::NotFound);
}

void TestConfigPlaces::firstFoundWins()
{
    QFETCH(bool, beside);
    QFETCH(bool, user);
    QFETCH(bool, system);
    QFETCH(int, place);
    // A fresh temporary tree per row, removed when the function returns, so no file of one row is
    // seen by the next.
    QTemporaryDir dir;
    // The program file itself is never created; the file beside it is expected as bin/rh.ini in
    // the same folder.
    const QString program = dir.filePath(QStringLiteral("bin/rh"));
    const QString userDir = dir.filePath(QStringLiteral("home/.config/rh"));
    const QString systemDir = dir.filePath(QStringLiteral("etc/rh"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    if (beside)
        QVERIFY(touch(dir.filePath(QStringLiteral("bin/rh.ini"))));
    if (user)
        QVERIFY(touch(userDir + QStringLiteral("/rh.ini")));
    if (system)
        QVERIFY(touch(systemDir + QStringLiteral("/rh.ini")));

    const ConfigChoice c = findConfig(program, userDir, systemDir);
    QCOMPARE(int(c.place), place);
    // When nothing is found, the choice still carries the path beside the program, the first place
    // looked at. So NotFound and BesideProgram share the last branch.
    const QString expected = place == int(ConfigPlace::User)     ? userDir + QStringLiteral("/rh.ini")
                             : place == int(ConfigPlace::System) ? systemDir + QStringLiteral("/rh.ini")
                                                                 : dir.filePath(QStringLiteral("bin/rh.ini"));
    // Both sides are made absolute so a path returned in another but equal form still matches.
    QCOMPARE(QFileInfo(c.path).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    const QString text = describeConfig(c);
    if (place == int(ConfigPlace::NotFound)) {
        // Every place looked at is named, in order.
        QVERIFY2(text.contains(QStringLiteral("nenhum arquivo encontrado")), qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("bin/rh.ini")) < text.indexOf(userDir));
        QVERIFY(text.indexOf(userDir) < text.indexOf(systemDir));
    } else {
        // A found file is named in the description with the platform's native separators.
        QVERIFY2(text.contains(QDir::toNativeSeparators(c.path)), qPrintable(text));
    }
}

void TestConfigPlaces::relativeDatabaseFolder()
{
    // No file is created for these paths, so the answer must follow from the paths alone.
    const QString program = QStringLiteral("/opt/x/bin");
    const QString user = QStringLiteral("/home/ana/.config/rh");
    const QString system = QStringLiteral("/etc/rh");
    // The user's and the system's files take a relative database from
    // their own folder; the file beside the program and one given on the
    // command line from the program's folder, as before.
    QCOMPARE(databaseBaseDir(user + QStringLiteral("/rh.ini"), program, user, system), user);
    QCOMPARE(databaseBaseDir(system + QStringLiteral("/rh.ini"), program, user, system), system);
    QCOMPARE(databaseBaseDir(program + QStringLiteral("/rh.ini"), program, user, system), program);
    QCOMPARE(databaseBaseDir(QStringLiteral("/srv/rh/outro.ini"), program, user, system), program);
}

void TestConfigPlaces::versionSaysWhichFile()
{
    // A copy of rh-cli in a folder of its own, so no rh.ini of the build
    // folder is beside it.
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString cli = bin + QStringLiteral("/rh-cli");
    // The copy is taken from the folder the test program runs from, where rh-cli is expected
    // beside it.
    QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rh-cli")), cli));
    const QString xdg = dir.filePath(QStringLiteral("config"));
    // Runs the copy with --version and returns what it printed. XDG_CONFIG_HOME points into the
    // temporary tree, so the user's folder becomes xdg/rh, as the file written below shows.
    const auto version = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), xdg);
        p.setProcessEnvironment(env);
        p.start(cli, {QStringLiteral("--version")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QString out = version();
    QVERIFY2(out.contains(QStringLiteral("1.09.000")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("nenhum arquivo encontrado")), qPrintable(out));

    // With a user file present, the output names its path in native form followed by " (do
    // usuário)".
    QVERIFY(touch(xdg + QStringLiteral("/rh/rh.ini")));
    out = version();
    QVERIFY2(out.contains(QDir::toNativeSeparators(xdg + QStringLiteral("/rh/rh.ini")) + QStringLiteral(" (do usuário)")),
             qPrintable(out));

    // The user file stays in place, so this run shows the file beside the program winning over it.
    QVERIFY(touch(bin + QStringLiteral("/rh.ini")));
    out = version();
    QVERIFY2(out.contains(QDir::toNativeSeparators(bin + QStringLiteral("/rh.ini")) + QStringLiteral(" (ao lado do programa)")),
             qPrintable(out));
}

// QTEST_MAIN makes the application object that applicationDirPath needs before the tests run.
QTEST_MAIN(TestConfigPlaces)
#include "test_config_places.moc"
