/*
 * Drives the password-change, general-parameters, help, message-box, schema-check and updater
 * screens through their widgets. `init` gives every test (and every data row) a fresh SQLite
 * fixture with the full schema. It adds one company and two users, one of them blocked, and points
 * the program folder at a temporary folder; `cleanup` destroys the fixture again. Tests enter text
 * into named child widgets with `type()`. They read the outcome from the fixture's scripted
 * prompter and from the database. The help tests build their own `HelpSystem`, and the updater
 * test uses its own temporary folder.
 */
#include "core/database.h"
#include "shell/check_tables.h"
#include "shell/help_system.h"
#include "shell/help_viewer.h"
#include "shell/parametros.h"
#include "shell/troca_senha.h"
#include "shell/updater.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/message_box_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace rh;
using namespace rh::test;

// Password change, general parameters, help and version update, driven
// through their widgets.
class TestShellForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void passwordChange_data();
    void passwordChange();
    void passwordChangeUnknownAndBlockedUsers();
    void parametersLoadAndSave_data();
    void parametersLoadAndSave();
    void parametersRefuseBadCodes();
    void helpBooksAndContext();
    void updater();
    void helpFromAModalFormIsUsable();
    void helpAboveAFormThatStaysOnTop();
    void messageBoxesShowTheirWholeTitle();
    void schemaScriptEditedMaximisedIsKept();

private:
    void type(QWidget* form, const char* name, const QString& text);
    QString storedPassword(const QString& user);

    std::unique_ptr<FormFixture> f_;
    // One folder for the whole test object, used as the program folder of every fixture.
    QTemporaryDir dir_;
};

void TestShellForms::init()
{
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    Database& db = f_->db();
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    // Passwords are stored upper-case and left-padded with zeros to ten characters, as the
    // `passwordChange` rows expect; the last argument marks a user as not cleared for access.
    addUser(db, QStringLiteral("ANA"), QStringLiteral("Ana Souza"), QStringLiteral("000000SOL1"));
    addUser(db, QStringLiteral("PRESO"), QStringLiteral("Preso"), QStringLiteral("0000000001"), QStringLiteral("N"));
    f_->ctx().programDir = dir_.path();
    f_->ctx().programPath = dir_.filePath(QStringLiteral("rh"));
}

void TestShellForms::cleanup()
{
    f_.reset();
}

// Enter commits the field, which is when these forms check it; the user lookup in the password
// form, for instance, happens then. A missing widget stops only this helper.
void TestShellForms::type(QWidget* form, const char* name, const QString& text)
{
    auto* e = child<QLineEdit>(form, name);
    QVERIFY2(e, name);
    focusOn(e);
    QTRY_VERIFY(e->hasFocus());
    typeText(e, text);
    pressEnter(e);
}

QString TestShellForms::storedPassword(const QString& user)
{
    // User codes are stored space-padded to ten characters, so "ANA" is looked up as "ANA       ".
    return f_->db().scalar(QStringLiteral("SELECT U_SEN FROM USUARIOS WHERE U_COD = ?"),
                             {user.leftJustified(10)}).toString();
}

void TestShellForms::passwordChange_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("new1");
    QTest::addColumn<QString>("new2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    // The current password is accepted in lower case, and "lua22" matches its confirmation
    // "LUA22", so both comparisons ignore case; the result is stored as "00000LUA22".
    QTest::newRow("changed, stored padded") << "sol1" << "lua22" << "LUA22" << "Senha alterada com sucesso !" << "00000LUA22";
    QTest::newRow("wrong current") << "SOL2" << "LUA22" << "LUA22" << "Atenção !  Sua senha não Confere." << "000000SOL1";
    QTest::newRow("confirmation differs") << "SOL1" << "LUA22" << "LUA23" << "Atenção !  Confirmação Senha divergente."
                                          << "000000SOL1";
    // Leaving both new fields untouched still succeeds and stores an empty password padded to ten
    // zeros.
    QTest::newRow("new fields left untouched") << "SOL1" << "" << "" << "Senha alterada com sucesso !" << "0000000000";
}

void TestShellForms::passwordChange()
{
    QFETCH(QString, current);
    QFETCH(QString, new1);
    QFETCH(QString, new2);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    TT_troca_senha form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    auto* trocar = child<QPushButton>(&form, "Trocar");
    // The button stays disabled until a known, cleared user has been entered.
    QVERIFY(!trocar->isEnabled());
    type(&form, "usu", QStringLiteral("ana"));
    // The typed code is upper-cased and padded to ten characters.
    QCOMPARE(child<QLineEdit>(&form, "usu")->text(), QStringLiteral("ANA       "));
    QCOMPARE(child<QLabel>(&form, "des_usu")->text(), QStringLiteral("Ana Souza"));
    QVERIFY(trocar->isEnabled());
    type(&form, "sen", current);
    // Rows with an empty new password skip both new fields.
    if (!new1.isEmpty()) {
        type(&form, "sen1", new1);
        type(&form, "sen2", new2);
    }
    trocar->click();
    QCOMPARE(f_->prompter.last(), message);
    QCOMPARE(storedPassword(QStringLiteral("ANA")), stored);
}

void TestShellForms::passwordChangeUnknownAndBlockedUsers()
{
    TT_troca_senha form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    type(&form, "usu", QStringLiteral("NINGUEM"));
    QVERIFY(!child<QPushButton>(&form, "Trocar")->isEnabled());
    // An unknown code produces no message at all, while a blocked user does.
    QVERIFY(f_->prompter.entries.isEmpty());
    type(&form, "usu", QStringLiteral("PRESO"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Atenção !  Usuário não encontra-se liberado para acesso"));
    QVERIFY(!child<QPushButton>(&form, "Trocar")->isEnabled());
}

void TestShellForms::parametersLoadAndSave_data()
{
    QTest::addColumn<QString>("storedAce");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("savedAce");
    QTest::newRow("1 shows code") << "1" << "ac1" << "1";
    // A stored access code of 3 selects the second option and is saved back as 2, since the third
    // option is disabled.
    QTest::newRow("3 shows RG and saves 2") << "3" << "ac2" << "2";
    QTest::newRow("2 shows RG") << "2" << "ac2" << "2";
}

void TestShellForms::parametersLoadAndSave()
{
    QFETCH(QString, storedAce);
    QFETCH(QString, checked);
    QFETCH(QString, savedAce);
    // Stored parameters are reset before the form opens, so it loads known values.
    setGeneralParams(f_->db(), storedAce, QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QStringLiteral("/tmp"));
    f_->db().exec(QStringLiteral("UPDATE FOLPARCA SET P_OBS2 = ?"), {QStringLiteral("É obrigatório comparecer na data marcada.")});
    f_->session.pasta_relatorios = QStringLiteral("/antes");
    Tc_parametros form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(child<QRadioButton>(&form, qPrintable(checked))->isChecked());
    QVERIFY(!child<QRadioButton>(&form, "ac3")->isEnabled());
    QCOMPARE(child<QLineEdit>(&form, "obs2")->text(), QStringLiteral("É obrigatório comparecer na data marcada."));
    // Clearing the normal expression must save an empty value without any complaint, as the empty
    // prompter confirms below.
    child<QLineEdit>(&form, "normal")->clear();
    type(&form, "local", QStringLiteral("/srv/listagens"));
    child<QPushButton>(&form, "Alterar")->click();
    QVERIFY(f_->prompter.entries.isEmpty());
    auto r = f_->db().first(QStringLiteral("SELECT P_ACE, P_NOR, P_LOC FROM FOLPARCA WHERE P_EMP = ?"), {QStringLiteral("001")});
    QVERIFY(r);
    QCOMPARE(r->value(0).toString(), savedAce);
    QCOMPARE(r->value(1).toString(), QString());
    QCOMPARE(r->value(2).toString(), QStringLiteral("/srv/listagens"));
    // The access code reaches the session as soon as it is saved.
    QCOMPARE(f_->session.acesso_candidato.str(), savedAce);
    // The folder reaches the session only at the next company lookup.
    QCOMPARE(f_->session.pasta_relatorios, QStringLiteral("/antes"));
}

void TestShellForms::parametersRefuseBadCodes()
{
    setGeneralParams(f_->db(), QStringLiteral("1"), QString(), QString(), QString());
    Tc_parametros form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A malformed code is refused on Enter, and focus returns to the field.
    type(&form, "normal", QStringLiteral("#2A"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Expressão Normal fora do Padrão"));
    QTRY_VERIFY(child<QLineEdit>(&form, "normal")->hasFocus());
    child<QLineEdit>(&form, "normal")->setText(QStringLiteral("#27"));
    child<QLineEdit>(&form, "conden")->setText(QStringLiteral("E"));
    // Clearing the prompter makes `last()` show only what the save produced.
    f_->prompter.clear();
    child<QPushButton>(&form, "Alterar")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Expressão Condensado fora do Padrão"));
    // The refused save writes nothing, so the condensed code keeps the empty value it was given.
    QCOMPARE(f_->db().scalar(QStringLiteral("SELECT P_CON FROM FOLPARCA")).toString(), QString());
}

void TestShellForms::helpBooksAndContext()
{
    HelpSystem help;
    QCOMPARE(help.currentBook(), QStringLiteral("RH"));
    QWidget panel;
    // The field has no context of its own; the id is found on its parent and becomes the `ctx600`
    // fragment.
    panel.setProperty("helpContext", 600);
    QLineEdit field(&panel);
    help.contextHelp(&field);
    QVERIFY(help.viewer());
    QCOMPARE(help.viewer()->currentUrl().fileName(), QStringLiteral("rh.html"));
    QCOMPARE(help.viewer()->currentUrl().fragment(), QStringLiteral("ctx600"));
    QVERIFY(help.viewer()->currentText().contains(QStringLiteral("Entrada no sistema: senha")));
    // Opening the contents switches the current book to FOLHA.
    help.contents();
    QCOMPARE(help.viewer()->currentUrl().fileName(), QStringLiteral("folha.html"));
    // After "Conteúdo" every F1 uses FOLHA.
    QMenu menu;
    menu.setProperty("helpContext", 1200);
    help.contextHelp(&menu);
    QCOMPARE(help.viewer()->currentUrl().fileName(), QStringLiteral("folha.html"));
    QCOMPARE(help.viewer()->currentUrl().fragment(), QStringLiteral("ctx1200"));
    // Help on help opens its own page without changing the current book.
    help.helpOnHelp();
    QCOMPARE(help.viewer()->currentUrl().fileName(), QStringLiteral("winhelp.html"));
    QCOMPARE(help.currentBook(), QStringLiteral("FOLHA"));
}

void TestShellForms::helpFromAModalFormIsUsable()
{
    // F1 in a modal form: the help opens above it and takes input at once
    // (modal itself); from the main window it stays modeless.
    HelpSystem help;
    QDialog form;
    form.setWindowModality(Qt::ApplicationModal);
    QLineEdit field(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QApplication::activeModalWidget(), &form);
    help.contextHelp(&field);
    QVERIFY(help.viewer()->isVisible());
    // Opened from a modal form, the viewer is modal itself and becomes the active modal widget.
    QCOMPARE(help.viewer()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), help.viewer());
    help.viewer()->close();
    form.close();
    // Processing events lets the closes take effect before the next request, which must give a
    // modeless viewer.
    QApplication::processEvents();
    help.contents();
    QCOMPARE(help.viewer()->windowModality(), Qt::NonModal);
}

void TestShellForms::helpAboveAFormThatStaysOnTop()
{
    // F1 in a form that stays on top of the others (the profile form):
    // the help stays on top too, belongs to that form and takes the keys;
    // asked from an ordinary window afterwards it no longer stays on top.
    HelpSystem help;
    // The help system has to filter the application's events to see the F1 key presses below.
    qApp->installEventFilter(&help);
    QDialog form(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QLineEdit field(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    focusOn(&field);
    QTest::keyClick(&field, Qt::Key_F1);
    QVERIFY(help.viewer());
    QVERIFY(help.viewer()->isVisible());
    QVERIFY(help.viewer()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The viewer is transient for the form, so it stays above it and is tied to it.
    QCOMPARE(help.viewer()->windowHandle()->transientParent(), form.windowHandle());
    // Activation happens asynchronously, so `QTRY` waits for it.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help.viewer()));
    help.viewer()->close();
    form.close();

    QWidget plain;
    QLineEdit other(&plain);
    plain.show();
    QVERIFY(QTest::qWaitForWindowActive(&plain));
    focusOn(&other);
    QTest::keyClick(&other, Qt::Key_F1);
    QVERIFY(help.viewer()->isVisible());
    QVERIFY(!help.viewer()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(help.viewer()->windowHandle()->transientParent(), plain.windowHandle());
    qApp->removeEventFilter(&help);
}

void TestShellForms::messageBoxesShowTheirWholeTitle()
{
    // A box whose text is shorter than its title ("Fim da Verificação"
    // under "Sistema de RH") is wide enough for the title.
    MessageBoxPrompter boxes(QStringLiteral("Sistema de Recursos Humanos"));
    int width = 0;
    int needed = 0;
    QTimer closer;
    // `info()` blocks in the box's own event loop, so a timer polling every 20 ms reads the box's
    // width and the room its title needs before accepting it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closer.stop();
            width = box->width();
            needed = box->fontMetrics().horizontalAdvance(box->windowTitle()) + MessageBoxPrompter::kTitleBarRoom;
            box->accept();
        }
    });
    closer.start(20);
    boxes.info(QStringLiteral("Fim da Verificação"));
    // A positive value proves the timer saw the box at all.
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestShellForms::schemaScriptEditedMaximisedIsKept()
{
    // Double-click on "AÇÃO" shows the script over the form; "Verificar
    // agora" stays reachable, and Esc goes back to the counters keeping
    // the edits instead of closing the form.
    Tcheck_tables form(f_->ctx());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The position before the script is shown, to compare after Esc.
    const QPoint centred = form.geometry().topLeft();
    QTest::mouseDClick(child<QLabel>(&form, "acao"), Qt::LeftButton);
    auto* script = child<QPlainTextEdit>(&form, "oracle");
    auto* verificar = child<QPushButton>(&form, "Verificar");
    QTRY_VERIFY(script->isVisible());
    QVERIFY(verificar->isVisible());
    script->setPlainText(QStringLiteral("-- editado"));
    // Tab and Shift+Tab leave the script; nothing is typed into it.
    focusOn(script);
    // Tab leaves the script instead of inserting a tab; Shift+Tab from the next widget returns to
    // it, and Shift+Tab again leaves it.
    QTest::keyClick(script, Qt::Key_Tab);
    QVERIFY(!script->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(script->hasFocus());
    QTest::keyClick(script, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!script->hasFocus());
    QCOMPARE(script->toPlainText(), QStringLiteral("-- editado"));
    // The first Esc only hides the script and keeps the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(!script->isVisible());
    QCOMPARE(script->toPlainText(), QStringLiteral("-- editado"));
    // Back to the counters where they stood.
    QTRY_COMPARE(form.geometry().topLeft(), centred);
    // The form is back at its original place and size.
    QCOMPARE(form.size(), QSize(417, 285));
    // A second Esc, from the counters, closes the form.
    QTest::keyClick(verificar, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void TestShellForms::updater()
{
    QTemporaryDir dir;
    // With no updater in the folder, launch fails and reports it with the given title.
    QVERIFY(!VersionUpdater::launch(dir.path(), dir.filePath(QStringLiteral("rh")), f_->prompter, QStringLiteral("Sistema de RH")));
    QCOMPARE(f_->prompter.last(), QStringLiteral("O aplicativo de atualização não foi encontrado, por favor entre em contato "
                                              "com o administrador do sistema."));
    QCOMPARE(f_->prompter.titles.last(), QStringLiteral("Sistema de RH"));
#ifndef Q_OS_WIN
    // A stand-in updater records the argument it was given.
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    // `updaterPath` gives the file that `launch` looks for in the program folder.
    QFile f(VersionUpdater::updaterPath(dir.path()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script writes each argument it receives followed by `|`.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n").arg(out).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The program path contains a space and a semicolon; it must arrive as one single argument.
    const QString program = dir.filePath(QStringLiteral("pasta com espaço/rh; rm -rf x"));
    f_->prompter.clear();
    QVERIFY(VersionUpdater::launch(dir.path(), program, f_->prompter, QStringLiteral("Sistema de RH")));
    auto written = [&out] {
        QFile r(out);
        return r.open(QIODevice::ReadOnly) ? QString::fromUtf8(r.readAll()) : QString();
    };
    // The launched process runs asynchronously, so `QTRY` waits for its output; exactly one
    // argument followed by `|` is expected.
    QTRY_COMPARE(written(), program + u'|');
    QVERIFY(f_->prompter.entries.isEmpty());
#endif
}

// Generates `main`, which runs every private slot with `init` and `cleanup` around each one.
QTEST_MAIN(TestShellForms)
#include "test_shell_forms.moc"
