// The two export forms driven by keyboard and clicks: the order choice
// enables the fields of its order and empties the others, the fields pad
// what is typed, the run writes the files of the chosen folder and says so
// with the documented messages; a folder that cannot be written gets a
// clear message.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "exports/peoplenet/fol_people.h"
#include "exports/selection/export_controls.h"
#include "exports/spreadsheet/fol_exporta_func.h"
#include "export_fixture.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/requirements.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/tab_ring.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/remembered_folder.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace rh;
using namespace rh::test;

// Drives both export forms through widget names. Each test function gets a fresh fixture from
// init, while dir_ lives for the whole run and is emptied of files before each test.
class TestExportForms : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FormFixture> f_;
    QTemporaryDir dir_;

    // Passes the caller's file and line on to child, so a missing widget is reported at the call
    // in the test rather than here.
    template <typename W>
    static W* w(QWidget* form, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form, name, file, line);
    }

    // Both forms: the Tab ring in layout order, the folder kept per clerk,
    // the path field, and the focus on "Gerar" after the run.
    template <typename Form>
    void keysAndFolder(const QStringList& layoutOrder)
    {
        // The folder is kept per clerk, so the clerk is set before the first form is built.
        f_->session.usuario = QStringLiteral("ANA");
        auto form = std::make_unique<Form>(f_->ctx());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* diretor = w<QTreeView>(form.get(), "diretor");
        auto* caminho = w<QLineEdit>(form.get(), "caminho");
        // Nothing kept yet: Documents (or home), expanded and selected.
        QCOMPARE(QDir(form->controls().folder()), QDir(remembered_folder::defaultFolder()));
        QVERIFY(diretor->isExpanded(diretor->currentIndex()));
        QVERIFY(diretor->selectionModel()->isSelected(diretor->currentIndex()));
        QCOMPARE(caminho->text(), QDir::toNativeSeparators(form->controls().folder()));

        // Tab walks the form in layout order and round.
        QTRY_VERIFY(diretor->hasFocus());
        // The walk starts and ends on "todas_as_empresas". For example, a ring of
        // todas_as_empresas, diretor, caminho, todas_as_empresas checks that indexes 0, 1, 2 rise.
        auto* start = w<QWidget>(form.get(), "todas_as_empresas");
        focusOn(start);
        const QStringList ring = tabRing(start);
        QCOMPARE(ring.last(), QStringLiteral("todas_as_empresas"));
        int last = -1;
        for (const QString& name : ring.mid(0, ring.size() - 1)) {
            // A name missing from layoutOrder gives -1, which is never above last, so an unknown
            // stop fails with the whole ring in the message.
            const int at = int(layoutOrder.indexOf(name));
            QVERIFY2(at > last, qPrintable(name + u" in " + ring.join(u' ')));
            last = at;
        }
        // Every tab stop of the form must be in the ring, so no focusable widget is left out of
        // the walk.
        for (const QString& stop : tabStops(form.get()))
            QVERIFY2(ring.contains(stop), qPrintable(stop));

        // A folder typed in the path field is chosen in the tree; one that
        // does not exist is refused and the field shows the tree's again.
        focusOn(caminho);
        // The text is selected first so typing replaces the shown path rather than adding to it.
        caminho->selectAll();
        typeText(caminho, QDir::toNativeSeparators(dir_.path()));
        pressEnter(caminho);
        QCOMPARE(QDir(form->controls().folder()), QDir(dir_.path()));
        focusOn(caminho);
        caminho->selectAll();
        typeText(caminho, dir_.filePath(QStringLiteral("nao_existe")));
        pressEnter(caminho);
        // The missing folder produces exactly one prompt, and neither the field nor the chosen
        // folder changes.
        QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Pasta não encontrada")});
        QCOMPARE(caminho->text(), QDir::toNativeSeparators(dir_.path()));
        QCOMPARE(QDir(form->controls().folder()), QDir(dir_.path()));

        // After the run the focus is on "Gerar": typing cannot move the folder.
        f_->prompter.clear();
        focusOn(diretor);
        w<QPushButton>(form.get(), "visualizar")->click();
        QCOMPARE(f_->prompter.entries.size(), 1);
        QCOMPARE(f_->prompter.entries.first().kind, QStringLiteral("info"));
        QCOMPARE(QApplication::focusWidget(), w<QWidget>(form.get(), "visualizar"));

        // Opened again, by the same clerk: the folder of the run; by another
        // clerk: Documents.
        form = std::make_unique<Form>(f_->ctx());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QDir(form->controls().folder()), QDir(dir_.path()));
        // The form is destroyed before the clerk changes, so only one form is alive when BETO
        // opens his.
        form.reset();
        f_->session.usuario = QStringLiteral("BETO");
        form = std::make_unique<Form>(f_->ctx());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QDir(form->controls().folder()), QDir(remembered_folder::defaultFolder()));
    }

private Q_SLOTS:
    // Test mode sends QSettings to a test location. The ".qttest" check stops clear() from being
    // run on a file outside it. Clearing first means folders kept by an earlier run cannot satisfy
    // the "nothing kept yet" checks.
    void initTestCase()
    {
        // The folders kept per clerk go to a settings file of the test run.
        QStandardPaths::setTestModeEnabled(true);
        QSettings kept(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rh"), QStringLiteral("pastas"));
        QVERIFY2(kept.fileName().contains(QStringLiteral(".qttest")), qPrintable(kept.fileName()));
        kept.clear();
    }

    void init()
    {
        // The fixture is rebuilt for each test, on SQLite, with today fixed, so prompts and
        // settings from one test never reach the next.
        f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 12, 10));
        QVERIFY(f_->ok());
        buildExportFixture(f_->db());
        f_->session.empresa = QStringLiteral("001");
        f_->session.nome_empresa = QStringLiteral("EXPRESSO");
        // dir_ outlives the test functions, so files from an earlier run must be removed before
        // the directory checks here.
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
    }

    void spreadsheetForm()
    {
        Tfol_exporta_func form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The spreadsheet form is checked to keep itself above other windows.
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QTRY_VERIFY(w<QWidget>(&form, "diretor")->hasFocus());
        form.controls().setFolder(dir_.path());
        QCOMPARE(QDir(form.controls().folder()), QDir(dir_.path()));

        // "Registro" by default: f1 and f2 only.
        QVERIFY(w<QRadioButton>(&form, "o3")->isChecked());
        QVERIFY(w<QRadioButton>(&form, "c4")->isChecked());
        QVERIFY(w<TTextEdit>(&form, "f1")->isEnabled());
        QVERIFY(!w<TTextEdit>(&form, "f3")->isEnabled());
        TTextEdit* f1 = w<TTextEdit>(&form, "f1");
        focusOn(f1);
        typeText(f1, QStringLiteral("2"));
        pressEnter(f1);
        // "2" is left-padded with zeros to six characters, and Enter moves focus to f2.
        QCOMPARE(f1->text(), QStringLiteral("000002"));
        QVERIFY(w<TTextEdit>(&form, "f2")->hasFocus());

        // "C/Custo e Registro": f3 … f6, the typed registration emptied.
        w<QRadioButton>(&form, "o1")->click();
        // Switching to o1 clears and disables f1 and enables f3 to f6.
        QVERIFY(f1->text().isEmpty());
        QVERIFY(!f1->isEnabled());
        for (const char* n : {"f3", "f4", "f5", "f6"})
            QVERIFY(w<TTextEdit>(&form, n)->isEnabled());
        QVERIFY(!w<TTextEdit>(&form, "f7")->isEnabled());
        TTextEdit* f3 = w<TTextEdit>(&form, "f3");
        focusOn(f3);
        typeText(f3, QStringLiteral("201"));
        pressEnter(f3);
        // Here the padding is on the right, with zeros to seven characters: "201" becomes
        // "2010000".
        QCOMPARE(f3->text(), QStringLiteral("2010000"));
        // A condition choice empties the fields here.
        w<QRadioButton>(&form, "c3")->click();
        QVERIFY(f3->text().isEmpty());

        // "Nome", "Desligado": CARLOS DIAS, EDUARDO FARIAS, IVO JARDIM.
        w<QRadioButton>(&form, "o4")->click();
        TTextEdit* f7 = w<TTextEdit>(&form, "f7");
        focusOn(f7);
        typeText(f7, QStringLiteral("C"));
        w<QPushButton>(&form, "visualizar")->click();
        // A run ends with a single success message naming EXP_FUNC.XLS, the file it wrote in the
        // chosen folder.
        QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Arquivo EXP_FUNC.XLS gerado com sucesso !")});
        QVERIFY(QFileInfo::exists(dir_.filePath(QStringLiteral("EXP_FUNC.XLS"))));
        QProgressBar* status = w<QProgressBar>(&form, "status");
        // The progress bar is left full after the run.
        QCOMPARE(status->value(), status->maximum());
        QVERIFY(form.isVisible());  // the form stays open

        // The hidden list of conditions: code, a blank, the state.
        auto* condicoes = w<QWidget>(&form, "condicoes");
        QVERIFY(condicoes->isHidden());
    }

    void spreadsheetFolderThatCannotBeWritten()
    {
        Tfol_exporta_func form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.controls().setFolder(dir_.path());
        // The subfolder is chosen and then deleted, so the run targets a folder that no longer
        // exists.
        QDir(dir_.path()).mkdir(QStringLiteral("sub"));
        const QString sub = dir_.filePath(QStringLiteral("sub"));
        form.controls().setFolder(sub);
        // The test waits until the form reports the subfolder as chosen before deleting it.
        QTRY_COMPARE(QDir(form.controls().folder()), QDir(sub));
        QDir(sub).removeRecursively();
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(f_->prompter.entries.size(), 1);
        // The failed write produces one warning and no success message.
        QCOMPARE(f_->prompter.entries.first().kind, QStringLiteral("warning"));
        QVERIFY(f_->prompter.last().startsWith(QStringLiteral("Não foi possível gravar o arquivo EXP_FUNC.XLS na pasta ")));
    }

    void peopleNetForm()
    {
        Tfol_people form(f_->ctx());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.controls().setFolder(dir_.path());
        QCheckBox* consolida = w<QCheckBox>(&form, "consolida");
        // The consolidation box is ticked and cannot be changed.
        QVERIFY(consolida->isChecked());
        QVERIFY(!consolida->isEnabled());
        QVERIFY(w<QLabel>(&form, "status")->text().isEmpty());
        // Here a condition choice keeps the fields.
        TTextEdit* f1 = w<TTextEdit>(&form, "f1");
        focusOn(f1);
        typeText(f1, QStringLiteral("1"));
        pressEnter(f1);
        // Clicking c1 leaves the padded "000001" in place, unlike the spreadsheet form.
        w<QRadioButton>(&form, "c1")->click();
        QCOMPARE(f1->text(), QStringLiteral("000001"));
        w<QRadioButton>(&form, "c4")->click();

        // With a1, a5 and a6 still ticked, the run writes exactly three files, and the message
        // names three movements in that order.
        for (const char* box : {"a2", "a3", "a4"})
            w<QCheckBox>(&form, box)->setChecked(false);
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(f_->prompter.texts(),
                 QStringList{QString::fromUtf8("Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\n"
                                               "Movimento Gerado:\nEmpresas\nFuncionários\nHistórico de Funcionários")});
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("EMPRESAS.TXT"), QStringLiteral("FUNCIONARIOS.TXT"),
                              QStringLiteral("HISTORICOS.TXT")}));
        QVERIFY(w<QLabel>(&form, "status")->text().isEmpty());
        // Registration from 000001: every selected employee of 001 to 004.
        QFile func(dir_.filePath(QStringLiteral("FUNCIONARIOS.TXT")));
        QVERIFY(func.open(QIODevice::ReadOnly));
        // FUNCIONARIOS.TXT has six CRLF-ended lines, one per employee selected from 000001.
        QCOMPARE(func.readAll().count("\r\n"), 6);

        // All boxes unchecked: nothing written, the message still whole.
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
        f_->prompter.clear();
        // With all six boxes unticked, no file is written, but the message still gives the
        // EMPRESAS.TXT name and the "Movimento Gerado:" header.
        for (const char* box : {"a1", "a2", "a3", "a4", "a5", "a6"})
            w<QCheckBox>(&form, box)->setChecked(false);
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral(
                                        "Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\nMovimento Gerado:")});
        QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    }

    // The spreadsheet form's stops in layout order, ending with "visualizar" and "BitBtn2".
    void spreadsheetKeysAndFolder()
    {
        keysAndFolder<Tfol_exporta_func>({QStringLiteral("todas_as_empresas"), QStringLiteral("diretor"),
                                          QStringLiteral("caminho"), QStringLiteral("o3"), QStringLiteral("o1"),
                                          QStringLiteral("o4"), QStringLiteral("o2"), QStringLiteral("c1"),
                                          QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"),
                                          QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                                          QStringLiteral("f4"), QStringLiteral("f5"), QStringLiteral("f6"),
                                          QStringLiteral("f7"), QStringLiteral("f8"), QStringLiteral("visualizar"),
                                          QStringLiteral("BitBtn2")});
    }

    // The same order as the spreadsheet form, with "consolida" and a1 to a6 added before
    // "visualizar".
    void peopleNetKeysAndFolder()
    {
        keysAndFolder<Tfol_people>({QStringLiteral("todas_as_empresas"), QStringLiteral("diretor"),
                                    QStringLiteral("caminho"), QStringLiteral("o3"), QStringLiteral("o1"),
                                    QStringLiteral("o4"), QStringLiteral("o2"), QStringLiteral("c1"),
                                    QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"),
                                    QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                                    QStringLiteral("f4"), QStringLiteral("f5"), QStringLiteral("f6"),
                                    QStringLiteral("f7"), QStringLiteral("f8"), QStringLiteral("consolida"),
                                    QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                                    QStringLiteral("a4"), QStringLiteral("a5"), QStringLiteral("a6"),
                                    QStringLiteral("visualizar"), QStringLiteral("BitBtn2")});
    }

    // rh-cli writes the very bytes the forms write, with the same choices.
    void cliWritesTheSameFiles()
    {
        // Without the rh-cli program this test cannot run.
        RH_REQUIRE(rhCli());
        const QString cli = rhCliPath();
        Database& db = f_->db();
        addUser(db, QStringLiteral("ADMIN"), QStringLiteral("Administrador"), QStringLiteral("00000ADMIN"));
        setGeneralParams(db, QStringLiteral("1"), QString(), QString(), QString());
        // The command line reads the same database through a config file. An empty path means the
        // file could not be written.
        const QString ini = writeCliConfig(f_->database().baseDir(), f_->database().settings());
        QVERIFY(!ini.isEmpty());

        QTemporaryDir formDir, cliDir;
        {
            Tfol_exporta_func form(f_->ctx());
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            form.controls().setFolder(formDir.path());
            // These choices correspond to "--order ccnome --cond desligado" in the first
            // command-line run below.
            w<QRadioButton>(&form, "o2")->click();
            w<QRadioButton>(&form, "c3")->click();
            w<QPushButton>(&form, "visualizar")->click();
            Tfol_people people(f_->ctx());
            people.show();
            QVERIFY(QTest::qWaitForWindowActive(&people));
            people.controls().setFolder(formDir.path());
            // "Nome" with "B" in f7 and a2 unticked correspond to the second run's "--order nome
            // --f7 B" and its five files.
            w<QRadioButton>(&people, "o4")->click();
            TTextEdit* f7 = w<TTextEdit>(&people, "f7");
            focusOn(f7);
            typeText(f7, QStringLiteral("B"));
            w<QCheckBox>(&people, "a2")->setChecked(false);
            w<QPushButton>(&people, "visualizar")->click();
        }
        // Two prompts, one message per form run.
        QCOMPARE(f_->prompter.entries.size(), 2);

        // Returns empty text when the process exits with 0, and otherwise stderr with "!"
        // appended, so a failure with empty stderr still reads as an error.
        auto run = [&](const QStringList& args) {
            QProcess p;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("admin"));
            p.setProcessEnvironment(e);
            p.start(cli, QStringList{"--config", ini, "--company", "1", "--user", "admin", "export"} + args);
            p.waitForFinished(60000);
            return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()) + u'!';
        };
        QCOMPARE(run({"excel", "--dir", cliDir.path(), "--order", "ccnome", "--cond", "desligado"}), QString());
        QCOMPARE(run({"peoplenet", "--dir", cliDir.path(), "--order", "nome", "--f7", "B", "--files",
                      "empresas,funcoes,centros,funcionarios,historicos"}),
                 QString());
        const QStringList names = QDir(formDir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names, (QStringList{"CENTRODECUSTO.TXT", "EMPRESAS.TXT", "EXP_FUNC.XLS", "FUNCIONARIOS.TXT",
                                     "FUNCOES.TXT", "HISTORICOS.TXT"}));
        QCOMPARE(QDir(cliDir.path()).entryList(QDir::Files, QDir::Name), names);
        // Each pair of files must match byte for byte, and be non-empty so that two empty files
        // cannot pass.
        for (const QString& n : names) {
            QFile a(QDir(formDir.path()).filePath(n)), b(QDir(cliDir.path()).filePath(n));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QVERIFY2(bytes == b.readAll(), qPrintable(n));
            QVERIFY(!bytes.isEmpty());
        }

        // A field the order does not use is refused, and nothing is written.
        QTemporaryDir none;
        // Neither refused run may leave a file in the empty folder.
        QVERIFY(!run({"excel", "--dir", none.path(), "--f3", "201"}).isEmpty());
        QVERIFY(!run({"excel", "--dir", none.path(), "--cond", "todas"}).isEmpty());
        QVERIFY(QDir(none.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestExportForms)
#include "test_export_forms.moc"
