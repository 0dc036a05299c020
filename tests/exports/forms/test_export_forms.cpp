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
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;
using namespace rh::test;

class TestExportForms : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> tdb_;
    Session session_;
    ScriptedPrompter prompter_;
    FixedClock clock_{QDate(2024, 12, 10)};
    std::unique_ptr<AppContext> ctx_;
    std::unique_ptr<EntryFieldEnv::Scope> env_;
    QTemporaryDir dir_;

    template <typename W>
    static W* w(QWidget* form, const char* name)
    {
        return form->findChild<W*>(QLatin1String(name));
    }

private Q_SLOTS:
    void init()
    {
        tdb_ = TestDatabase::create(QStringLiteral("sqlite"));
        QVERIFY(tdb_);
        buildExportFixture(tdb_->db());
        prompter_.clear();
        session_ = Session();
        session_.empresa = QStringLiteral("001");
        session_.nome_empresa = QStringLiteral("EXPRESSO");
        ctx_.reset(new AppContext{session_, tdb_->db(), prompter_, clock_, {}, {}, {}, nullptr});
        env_ = std::make_unique<EntryFieldEnv::Scope>(&prompter_, &clock_);
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
    }

    void spreadsheetForm()
    {
        Tfol_exporta_func form(*ctx_);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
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
        QCOMPARE(f1->text(), QStringLiteral("000002"));
        QVERIFY(w<TTextEdit>(&form, "f2")->hasFocus());

        // "C/Custo e Registro": f3 … f6, the typed registration emptied.
        w<QRadioButton>(&form, "o1")->click();
        QVERIFY(f1->text().isEmpty());
        QVERIFY(!f1->isEnabled());
        for (const char* n : {"f3", "f4", "f5", "f6"})
            QVERIFY(w<TTextEdit>(&form, n)->isEnabled());
        QVERIFY(!w<TTextEdit>(&form, "f7")->isEnabled());
        TTextEdit* f3 = w<TTextEdit>(&form, "f3");
        focusOn(f3);
        typeText(f3, QStringLiteral("201"));
        pressEnter(f3);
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
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Arquivo EXP_FUNC.XLS gerado com sucesso !")});
        QVERIFY(QFileInfo::exists(dir_.filePath(QStringLiteral("EXP_FUNC.XLS"))));
        QProgressBar* status = w<QProgressBar>(&form, "status");
        QCOMPARE(status->value(), status->maximum());
        QVERIFY(form.isVisible());  // the form stays open

        // The hidden list of conditions: code, a blank, the state.
        auto* condicoes = w<QWidget>(&form, "condicoes");
        QVERIFY(condicoes->isHidden());
    }

    void spreadsheetFolderThatCannotBeWritten()
    {
        Tfol_exporta_func form(*ctx_);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.controls().setFolder(dir_.path());
        QDir(dir_.path()).mkdir(QStringLiteral("sub"));
        const QString sub = dir_.filePath(QStringLiteral("sub"));
        form.controls().setFolder(sub);
        QTRY_COMPARE(QDir(form.controls().folder()), QDir(sub));
        QDir(sub).removeRecursively();
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(prompter_.entries.size(), 1);
        QCOMPARE(prompter_.entries.first().kind, QStringLiteral("warning"));
        QVERIFY(prompter_.last().startsWith(QStringLiteral("Não foi possível gravar o arquivo EXP_FUNC.XLS na pasta ")));
    }

    void peopleNetForm()
    {
        Tfol_people form(*ctx_);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.controls().setFolder(dir_.path());
        QCheckBox* consolida = w<QCheckBox>(&form, "consolida");
        QVERIFY(consolida->isChecked());
        QVERIFY(!consolida->isEnabled());
        QVERIFY(w<QLabel>(&form, "status")->text().isEmpty());
        // Here a condition choice keeps the fields.
        TTextEdit* f1 = w<TTextEdit>(&form, "f1");
        focusOn(f1);
        typeText(f1, QStringLiteral("1"));
        pressEnter(f1);
        w<QRadioButton>(&form, "c1")->click();
        QCOMPARE(f1->text(), QStringLiteral("000001"));
        w<QRadioButton>(&form, "c4")->click();

        for (const char* box : {"a2", "a3", "a4"})
            w<QCheckBox>(&form, box)->setChecked(false);
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(prompter_.texts(),
                 QStringList{QString::fromUtf8("Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\n"
                                               "Movimento Gerado:\nEmpresas\nFuncionários\nHistórico de Funcionários")});
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("EMPRESAS.TXT"), QStringLiteral("FUNCIONARIOS.TXT"),
                              QStringLiteral("HISTORICOS.TXT")}));
        QVERIFY(w<QLabel>(&form, "status")->text().isEmpty());
        // Registration from 000001: every selected employee of 001 to 004.
        QFile func(dir_.filePath(QStringLiteral("FUNCIONARIOS.TXT")));
        QVERIFY(func.open(QIODevice::ReadOnly));
        QCOMPARE(func.readAll().count("\r\n"), 6);

        // All boxes unchecked: nothing written, the message still whole.
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
        prompter_.clear();
        for (const char* box : {"a1", "a2", "a3", "a4", "a5", "a6"})
            w<QCheckBox>(&form, box)->setChecked(false);
        w<QPushButton>(&form, "visualizar")->click();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral(
                                        "Arquivo gerado com sucesso !\nNome do Arquivo: EMPRESAS.TXT\n\nMovimento Gerado:")});
        QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestExportForms)
#include "test_export_forms.moc"
