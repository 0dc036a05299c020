/*
 * Drives the login panel of TMenuPrinc with real keystrokes on a SQLite fixture database that init
 * seeds with two companies, general parameters and five users. Each test gets a fresh FormFixture
 * and window from init, destroyed again by cleanup. login types company, user and password,
 * pressing Enter after each so the field's exit rules run, and then clicks Seguir; messages reach
 * f_->prompter, and f_->session is checked after each step. The tests cover company lookup,
 * password and release rules, menu rights, log-off and the printer codes read from ROTA.TXT.
 */
#include "core/database.h"
#include "shell/menu_princ.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace rh;
using namespace rh::test;

// Drives the real login panel of the main window on a small database.
class TestLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void companyCodeIsPaddedAndLookedUp();
    void loginOutcomes_data();
    void loginOutcomes();
    void menuFollowsRights_data();
    void menuFollowsRights();
    void logOffDisablesEverything();
    void printerFileAndCompanySwitch();

private:
    // The default arguments take the caller's file and line, so a missing widget is reported at
    // the test line that asked for it.
    QLineEdit* field(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<QLineEdit>(window_.get(), name, file, line);
    }
    QLabel* label(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return test::child<QLabel>(window_.get(), name, file, line); }
    void typeInto(const char* name, const QString& text);
    void login(const QString& company, const QString& user, const QString& password);
    // Looks up a menu action by its object name; only its enabled state is read.
    bool enabled(const char* name) { return window_->menuAction(QLatin1String(name))->isEnabled(); }

    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<TMenuPrinc> window_;
    // dir_ lives as long as the test object, so files written in it, such as ROTA.TXT, stay there
    // for later tests.
    QTemporaryDir dir_;
};

void TestLogin::init()
{
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::Base, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    Database& db = f_->db();
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL LTDA"));
    addCompany(db, QStringLiteral("002"), QStringLiteral("EXPRESSO NORTE S/A"));
    // The two codes are decimal byte values joined by '+'; "#27+#18" becomes the bytes 0x1b 0x12
    // in the session.
    setGeneralParams(db, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QStringLiteral("rel"));
    // The rows of loginOutcomes show stored passwords as the typed text upper-cased and
    // left-padded with '0' to ten characters: "abc1" matches "000000ABC1" and an empty password
    // matches ten zeros.
    addUser(db, QStringLiteral("ADMIN"), QStringLiteral("Administrador"), QStringLiteral("00000ADMIN"));
    addUser(db, QStringLiteral("VAZIO"), QStringLiteral("Senha vazia"), QStringLiteral("0000000000"));
    // The last two arguments are the release flag, "S" or "N", and the number the row names call
    // U_NUM: 2 still logs in, 3 is blocked.
    addUser(db, QStringLiteral("DOIS"), QStringLiteral("Duas tentativas"), QStringLiteral("000000ABC1"), QStringLiteral("S"), 2);
    addUser(db, QStringLiteral("TRES"), QStringLiteral("Bloqueado"), QStringLiteral("000000ABC1"), QStringLiteral("S"), 3);
    addUser(db, QStringLiteral("PRESO"), QStringLiteral("Não liberado"), QStringLiteral("000000ABC1"), QStringLiteral("N"));
    f_->ctx().programDir = dir_.path();
    f_->ctx().programPath = dir_.filePath(QStringLiteral("rh"));
    // ROTA.TXT is not written here; only printerFileAndCompanySwitch creates it.
    f_->ctx().config.rota = dir_.filePath(QStringLiteral("ROTA.TXT"));
    window_ = std::make_unique<TMenuPrinc>(f_->ctx());
    window_->show();
    // Waiting for exposure and activation lets focus checks and typed keys reach the window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestLogin::cleanup()
{
    // The window was built on f_->ctx(), so it is destroyed before the fixture.
    window_.reset();
    f_.reset();
}

void TestLogin::typeInto(const char* name, const QString& text)
{
    QLineEdit* e = field(name);
    focusOn(e);
    // QTRY_VERIFY retries until focus arrives, since focus changes go through the event loop.
    QTRY_VERIFY(e->hasFocus());
    typeText(e, text);
    pressEnter(e);  // Enter moves to the next field, running the exit rules
}

void TestLogin::login(const QString& company, const QString& user, const QString& password)
{
    typeInto("cod_emp", company);
    typeInto("cod_usu", user);
    typeInto("senha2", password);
    child<QPushButton>(window_.get(), "Seguir")->click();
}

void TestLogin::companyCodeIsPaddedAndLookedUp()
{
    QVERIFY(field("cod_emp")->hasFocus());
    typeInto("cod_emp", QStringLiteral("1"));
    // "1" is left-padded with zeros to three characters on leaving the field, and the company is
    // looked up at once.
    QCOMPARE(field("cod_emp")->text(), QStringLiteral("001"));
    QCOMPARE(label("des_emp")->text(), QStringLiteral("VIAÇÃO CENTRAL LTDA"));
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("001"));
    // The company name is kept padded to 40 characters.
    QCOMPARE(f_->session.nome_empresa.str().size(), 40);
    // "#27+#18" from the general parameters: 27 and 18 become 0x1b and 0x12.
    QCOMPARE(f_->session.codigo_normal.bytes(), QByteArray("\x1b\x12"));
    QCOMPARE(f_->session.pasta_relatorios, QStringLiteral("rel"));
    QVERIFY(field("cod_usu")->hasFocus());
    auto* list = child<QComboBox>(window_.get(), "todas_as_empresas");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("001 VIAÇÃO CENTRAL LTDA"));

    // An unknown company leaves the name empty and keeps the session's company.
    typeInto("cod_emp", QStringLiteral("9"));
    QCOMPARE(label("des_emp")->text(), QString());
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("001"));
    // With no company found, Seguir shows the message and clears the company field.
    child<QPushButton>(window_.get(), "Seguir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Atenção !  Empresa não Encontrada"));
    QCOMPARE(field("cod_emp")->text(), QString());
}

void TestLogin::loginOutcomes_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("in");
    QTest::newRow("right password") << "admin" << "admin" << QStringList() << true;
    QTest::newRow("empty is ten zeros") << "VAZIO" << "" << QStringList() << true;
    QTest::newRow("U_NUM 2 allowed") << "DOIS" << "abc1" << QStringList() << true;
    QTest::newRow("U_NUM 3 blocked") << "TRES" << "ABC1"
                                    << QStringList{"Atenção !  Por medida de segurança, sua senha\n encontra-se bloqueada"} << false;
    QTest::newRow("wrong password") << "ADMIN" << "ADMIM" << QStringList{"Atenção !  Sua senha não Confere"} << false;
    QTest::newRow("unknown user") << "NINGUEM" << "X" << QStringList{"Atenção !  Usuario não Encontrado"} << false;
    // A user not released gets two messages, the second the same as for an unknown user.
    QTest::newRow("not released") << "PRESO" << "ABC1"
                                  << QStringList{"Atenção !  Usuário não encontra-se liberado para acesso",
                                                 "Atenção !  Usuario não Encontrado"} << false;
}

void TestLogin::loginOutcomes()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);
    QFETCH(bool, in);
    login(QStringLiteral("1"), user, password);
    QCOMPARE(f_->prompter.texts(), messages);
    QCOMPARE(window_->loggedIn(), in);
    QCOMPARE(window_->menuHeading(QStringLiteral("menu100"))->isEnabled(), in);
    if (in) {
        QCOMPARE(f_->session.usuario.str(), user.toUpper());
        // The user code is padded to ten characters, and the same text shows in painel3.
        QCOMPARE(field("cod_usu")->text().size(), 10);
        QCOMPARE(child<QLabel>(window_.get(), "painel3")->text(), field("cod_usu")->text());
    } else if (messages.last().contains(QStringLiteral("senha não Confere"))) {
        QCOMPARE(field("senha2")->text(), QString());
        QVERIFY(field("senha2")->hasFocus());
    }
}

void TestLogin::menuFollowsRights_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    // Rights are read by position: 160 characters with '1' only in position 1 enable just the
    // entries in the first list.
    QTest::newRow("only position 1") << (QStringLiteral("1") + QString(159, u'0'))
                                     << QStringList{"menu101", "rocadeSenha1", "Fim1", "AgendamentodeTesteEntrevista1",
                                                    "HistricodeFuncionriosPerfil1", "Contedo1"}
                                     << QStringList{"menu102", "menu103", "menu104", "menu201", "menu402", "menu506", "menu601"};
    QTest::newRow("profile by position 5") << QStringLiteral("00002")
                                           << QStringList{"menu103"} << QStringList{"menu101", "menu104"};
    // 140 characters of '1' grant up to position 140 and leave later entries, such as menu601,
    // off.
    QTest::newRow("short string leaves 141 off") << QString(140, u'1')
                                                 << QStringList{"menu508", "menu404"} << QStringList{"menu601"};
    // 'A' in position 1 and 'Z' in position 62 grant; the blank, '-' and '0' in positions 2 to 4
    // deny.
    QTest::newRow("letters grant, blanks and minus deny")
        << (QStringLiteral("A -0") + QString(57, u'0') + QStringLiteral("Z"))
        << QStringList{"menu101", "menu402"} << QStringList{"menu102", "menu103", "menu401"};
}

void TestLogin::menuFollowsRights()
{
    QFETCH(QString, rights);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    // The stored "0000000001" matches the typed "1" after padding.
    addUser(f_->db(), QStringLiteral("DIREITOS"), QStringLiteral("Direitos"), QStringLiteral("0000000001"),
            QStringLiteral("S"), 0, rights);
    login(QStringLiteral("001"), QStringLiteral("DIREITOS"), QStringLiteral("1"));
    QVERIFY(window_->loggedIn());
    for (const QString& n : on)
        QVERIFY2(enabled(qPrintable(n)), qPrintable(n));
    for (const QString& n : off)
        QVERIFY2(!enabled(qPrintable(n)), qPrintable(n));
    // Headings and Help stay enabled whatever the rights.
    for (const char* h : {"menu100", "menu200", "menu400", "menu500", "menu600", "Help1"})
        QVERIFY2(enabled(h), h);
}

void TestLogin::logOffDisablesEverything()
{
    QVERIFY(!enabled("menu100"));
    // Help is enabled even before any login.
    QVERIFY(enabled("Help1"));
    login(QStringLiteral("1"), QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    QVERIFY(window_->loggedIn());
    window_->menuAction(QStringLiteral("EfetuarLogOff1"))->trigger();
    QVERIFY(!window_->loggedIn());
    for (const char* h : {"menu100", "menu200", "menu400", "menu500", "menu600", "menu101", "menu601"})
        QVERIFY2(!enabled(h), h);
    QVERIFY(enabled("Help1"));
    // Log-off resets the company to three spaces and clears its name.
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("   "));
    QCOMPARE(f_->session.nome_empresa.str(), QString());
    QCOMPARE(field("cod_emp")->text(), QString());
    QCOMPARE(label("des_usu")->text(), QString());
    QTRY_VERIFY(field("cod_emp")->hasFocus());
    // The user stays in the session until the next login.
    QCOMPARE(f_->session.usuario.str(), QStringLiteral("ADMIN"));
}

void TestLogin::printerFileAndCompanySwitch()
{
    QFile rota(f_->ctx().config.rota);
    QVERIFY(rota.open(QIODevice::WriteOnly));
    // The first line of ROTA.TXT becomes the session's printer.
    rota.write("/dev/lp9\r\n");
    rota.close();
    login(QStringLiteral("1"), QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    QCOMPARE(f_->session.impressora.str(), QStringLiteral("/dev/lp9"));
    QCOMPARE(f_->session.codigo_normal.bytes(), QByteArray("\x1b\x12"));

    QVERIFY(rota.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The second line replaces the normal code; "2A" is not a valid code, so the condensed code
    // from the parameters, "#27+#15", is kept.
    rota.write("LPT2\r\n#27+\"E\"\r\n2A\r\n");
    rota.close();
    window_->menuAction(QStringLiteral("EfetuarLogOff1"))->trigger();
    login(QStringLiteral("1"), QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    QCOMPARE(f_->session.codigo_normal.bytes(), QByteArray("\x1b" "E"));
    QCOMPARE(f_->session.codigo_condensado.bytes(), QByteArray("\x1b\x0f"));  // invalid line ignored

    // A company switch takes the codes from the parameters again.
    window_->switchCompany(QStringLiteral("002"));
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("002"));
    QCOMPARE(f_->session.nome_empresa.str().trimmed(), QStringLiteral("EXPRESSO NORTE S/A"));
    QCOMPARE(f_->session.codigo_normal.bytes(), QByteArray("\x1b\x12"));
    QCOMPARE(f_->session.usuario.str(), QStringLiteral("ADMIN"));
}

QTEST_MAIN(TestLogin)
#include "test_login.moc"
