// The form "Emissão do Cadastro de Funcionários" driven through its widgets:
// first activation, composing and keeping a model, recalling it, the
// expression builder's messages, and the runs handing their files and
// reports to the outputs with the bytes of a run of the stored model.
#include "core/app_context.h"
#include "core/database.h"
#include "core/date_field_rule.h"
#include "report/banded_report.h"
#include "report/report_runner.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/fol_funcionario.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "ui/currency_edit.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace rh;
using rh::test::child;
using namespace rh::configurable;
using rh::test::FormFixture;
using rh::test::TestDatabase;

// Qt Test runs each private slot below as one test case, calling init before and cleanup after
// each, so every case gets a fresh FormFixture and database while the object itself, and with it
// dir_, lives through the whole run.
class TestFolFuncionario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void emptyTableDisablesOutput();
    void composeKeepAndRecall();
    void expressionMessages();
    void textRunHasTheModelsBytes();
    void graphicRuns();
    void cancelledRunKeepsTheEarlierFiles_data();
    void cancelledRunKeepsTheEarlierFiles();
    void storedValueOutOfRangeStopsTheRun();
    void reversedFilterRefused();
    void arrowKeysRecallAndButtonsActOnTheModelShown();
    void aClickOnTheShownModelRecallsItAgain();
    void attributeLineKeys();
    void expressionKeys();
    void incluirFromAnyPageKeepsTheNewModel();
    void namePromptHoldsAWholeName();
    void columnTitlesLineUpWithTheLines();
    void wholeModelNamesOnA1024Screen();

private:
    // Looks up a named child of the form through test::child, passing the caller's file and line,
    // since the __builtin_FILE and __builtin_LINE default arguments are taken at the call site and
    // not here.
    template <typename T>
    T* w(Tfol_funcionario& f, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<T>(&f, name, file, line);
    }
    void checkAttribute(Tfol_funcionario& f, const QString& column);
    void twoModels();
    // Alt+letter as the clerk types it, at the widget with the focus; a
    // button's letter clicks it after its animation.
    static void alt(Tfol_funcionario& f, Qt::Key letter)
    {
        // Keys go to the focused widget so the letter reaches whatever shortcut handling that
        // widget sees; the form itself takes the key when nothing has focus.
        QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, letter, Qt::AltModifier);
        // The following assertions read the outcome of the delayed click, so they would run too
        // early without this wait.
        QTest::qWait(200);
    }

    // Rebuilt in every init and destroyed in cleanup; every Tfol_funcionario is a local of its
    // test and is gone before cleanup runs.
    std::unique_ptr<FormFixture> f_;
    // A member, so it outlives single tests: report files written into it by one case can still be
    // there in the next.
    QTemporaryDir dir_;
};

// Seeds the tables the form reads: two employee conditions, one job title, one cost centre and
// three employees of company 001, then points the session at that company, user CLERK and the
// shared report folder.
void TestFolFuncionario::init()
{
    // The fixed date makes f_->clock.today() a known 2025-06-30, which the command-line run in
    // textRunHasTheModelsBytes uses.
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2025, 6, 30));
    // On failure QVERIFY returns from init, so the seeding below is not attempted.
    QVERIFY(f_->ok());
    Database& db = f_->db();
    test::addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    test::addCondition(db, QStringLiteral("02"), QStringLiteral("DEMITIDO"), 1);
    test::addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE) VALUES ('2010000', 'TRAFEGO')"));
    // Worked values: i = 1, 2, 3 give codes 000001 to 000003, names NOME 1 to NOME 3 and FP_D23
    // dates 2025-06-01, 2025-07-01 and 2025-08-01; only the third employee gets condition 02.
    for (int i = 1; i <= 3; ++i)
        test::addPayrollRow(db, {{QStringLiteral("FP_EMP"), QStringLiteral("001")},
                                 {QStringLiteral("FP_COD"), QStringLiteral("00000%1").arg(i)},
                                 {QStringLiteral("FP_NOM"), QStringLiteral("NOME %1").arg(i)},
                                 {QStringLiteral("FP_FUN"), QStringLiteral("020")},
                                 {QStringLiteral("FP_CON"), i == 3 ? QStringLiteral("02") : QStringLiteral("01")},
                                 {QStringLiteral("FP_CCU"), QStringLiteral("2010000")},
                                 {QStringLiteral("FP_CAT"), QStringLiteral("01")},
                                 {QStringLiteral("FP_SAT"), 1500},
                                 {QStringLiteral("FP_D23"), QDate(2025, 5 + i, 1)}});
    f_->session.empresa = QStringLiteral("001");
    f_->session.nome_empresa = QStringLiteral("EMPRESA TESTE");
    f_->session.usuario = QStringLiteral("CLERK");
    // The listing files are named after the user, e.g. FOL_CLERK.166, inside this folder.
    f_->session.pasta_relatorios = dir_.path();
    f_->prompter.clear();
}

void TestFolFuncionario::cleanup()
{
    // Releasing the fixture drops its database and prompter before the next init creates new ones.
    f_.reset();
}

// Checking an item in campos_total is what makes the form add the attribute's line; the column
// must be one that attributeIndex maps to an existing row, since QListWidget::item gives null for
// a row that is not there.
void TestFolFuncionario::checkAttribute(Tfol_funcionario& f, const QString& column)
{
    w<QListWidget>(f, "campos_total")->item(attributeIndex(column))->setCheckState(Qt::Checked);
}

// With no stored model, the output buttons start disabled and the first focus is on the condition
// list, whose items read "code - text".
void TestFolFuncionario::emptyTableDisablesOutput()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    QVERIFY(!w<QPushButton>(f, "Visualizar")->isEnabled());
    QVERIFY(!w<QPushButton>(f, "Imprimir")->isEnabled());
    // The attribute list holds the same 73 entries whatever is stored, and crit1 follows the same
    // order through attributeIndex.
    QCOMPARE(w<QListWidget>(f, "campos_total")->count(), 73);
    QCOMPARE(w<QListWidget>(f, "condicao")->item(0)->text(), QStringLiteral("01 - ATIVO"));
    QCOMPARE(f.focusWidget(), w<QListWidget>(f, "condicao"));
    // Both "Habilitação" attributes give lines of their own; unchecking one
    // removes only its line.
    checkAttribute(f, QStringLiteral("FP_HAB"));
    checkAttribute(f, QStringLiteral("FP_D23"));
    w<QListWidget>(f, "campos_total")->item(attributeIndex(QStringLiteral("FP_HAB")))->setCheckState(Qt::Unchecked);
    // Layout of a line, traced: the caption is padded to 20 characters plus one space, so the
    // column name starts at position 21, then the column padded to 12, then the type, the width
    // zero-padded to three digits (10 gives 010), the decimals and a final letter.
    QCOMPARE(f.attributeLines(), QStringList{QStringLiteral("HABILITAçãO          FP_D23      D  010 , 0  C")});
    // The ruler label follows the one remaining line, a date shown as its pattern.
    QCOMPARE(w<QLabel>(f, "regua2")->text(), QStringLiteral("dd/mm/yyyy |"));
    // Without a model, nothing is selected to change or delete.
    w<QPushButton>(f, "Alterar")->setEnabled(true);
    w<QPushButton>(f, "Alterar")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Nenhum relatório selecionado !"));
}

// The name prompt answers with nothing, yet the stored name checked below is "RELATÓRIO Nº 1", so
// a cancelled prompt falls back to a numbered default name.
void TestFolFuncionario::composeKeepAndRecall()
{
    Tfol_funcionario f(f_->ctx());
    f.setNamePrompt([](const QString&) { return std::nullopt; });   // the clerk cancels
    f.show();
    // With no line chosen, Incluir only reports and stores nothing.
    w<QPushButton>(f, "Incluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Nenhum atributo selecionado !"));
    checkAttribute(f, QStringLiteral("FP_COD"));
    checkAttribute(f, QStringLiteral("FP_NOM"));
    checkAttribute(f, QStringLiteral("FP_SAT"));
    // The name moves up; the caption of the code is edited in the panel.
    auto* lines = w<QListWidget>(f, "campos_selecionados");
    // Lines are in checking order: 0 FP_COD, 1 FP_NOM, 2 FP_SAT; moving row 1 up puts FP_NOM first
    // and the current row follows it, leaving FP_COD at row 1 for the edit below.
    lines->setCurrentRow(1);
    w<QPushButton>(f, "voltar")->click();
    QCOMPARE(lines->currentRow(), 0);
    lines->setCurrentRow(1);
    // While the panel tela2 is open, the tabs and button panel are disabled so nothing else
    // changes the lines; SpeedButton1 closes it and enables them again.
    f.campos_selecionadosDblClick();
    QVERIFY(!w<QWidget>(f, "tela2")->isHidden());
    QVERIFY(!w<QTabWidget>(f, "paginas")->isEnabled());
    QVERIFY(!w<QWidget>(f, "painel_botoes")->isEnabled());
    w<QLineEdit>(f, "t_1")->setText(QStringLiteral("Registro"));
    // Index 2 of t_6 is what turns the final letter of the FP_COD line into "D".
    w<QComboBox>(f, "t_6")->setCurrentIndex(2);
    w<QPushButton>(f, "SpeedButton1")->click();
    QVERIFY(w<QWidget>(f, "tela2")->isHidden());
    QVERIFY(w<QTabWidget>(f, "paginas")->isEnabled());
    QCOMPARE(lines->item(1)->text(), QStringLiteral("Registro             FP_COD      C  006 , 0  D"));
    // A condition with a quote in its text.
    auto* crit1 = w<QComboBox>(f, "crit1");
    crit1->setCurrentIndex(attributeIndex(QStringLiteral("FP_NOM")));
    w<QComboBox>(f, "crit2")->setCurrentText(QStringLiteral(">="));
    w<QLineEdit>(f, "v_livre")->setText(QStringLiteral("NOME 2'"));
    w<QPushButton>(f, "bot_criterios")->click();
    // The single quote typed in the value stays inside the quoted literal as it was typed, giving
    // 'NOME 2'' in the hidden form.
    QCOMPARE(f.expression().hidden(), (QStringList{QStringLiteral("WHERE"), QStringLiteral("FP_NOM>='NOME 2''")}));
    // The chosen radio buttons become the stored options: res2 gives outputKind 2 and o4 gives
    // order 4; o4 also enables f7 and disables f1.
    w<QRadioButton>(f, "res2")->click();
    QVERIFY(!w<QRadioButton>(f, "resumo1")->isEnabled());
    w<QRadioButton>(f, "o4")->click();
    QVERIFY(w<QLineEdit>(f, "f7")->isEnabled());
    QVERIFY(!w<QLineEdit>(f, "f1")->isEnabled());

    // Queues a yes for the confirmation question that Incluir asks before storing.
    f_->prompter.answer(true);
    w<QPushButton>(f, "Incluir")->click();
    QCOMPARE(f_->prompter.texts().last(), QStringLiteral("Você Confirma a Inclusão ?"));
    const auto stored = ModelStore(f_->db()).load(1);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("RELATÓRIO Nº 1"));
    QCOMPARE(stored->fields.at(1).caption, QStringLiteral("Registro"));
    QCOMPARE(stored->outputKind, 2);
    QCOMPARE(stored->order, 4);
    // In the stored copy each single quote of the condition is written as a double quote, so 'NOME
    // 2'' comes back as "NOME 2"".
    QCOMPARE(f_->db().scalar(QStringLiteral("SELECT CR_TX2 FROM FOLRELAT_CRITERIOS WHERE CR_SEQ = 2")).toString(),
             QStringLiteral("FP_NOM>=\"NOME 2\"\""));
    // After the inclusion the form returns to the first page and Visualizar is enabled, since a
    // model now exists.
    QCOMPARE(w<QTabWidget>(f, "paginas")->currentIndex(), 0);
    QVERIFY(w<QPushButton>(f, "Visualizar")->isEnabled());

    // A second model with a lower number comes first on the list; after a
    // change the changed model stays selected and shown.
    ReportModel other = *stored;
    other.number = 0;
    other.name = QStringLiteral("ZERO");
    other.fields.removeLast();
    other.shown.clear();
    other.hidden.clear();
    ModelStore(f_->db()).insert(other);
    f_->prompter.answer(true);
    // Alterar reloads the list from the store; the checks show row 1, model 1, still current with
    // its three lines and two-entry expression.
    w<QPushButton>(f, "Alterar")->click();
    QCOMPARE(w<QListWidget>(f, "m1")->count(), 2);
    QCOMPARE(w<QListWidget>(f, "m1")->currentRow(), 1);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("RELATÓRIO Nº 1"));
    QCOMPARE(f.attributeLines().size(), 3);
    QCOMPARE(f.expression().shown().size(), 2);
    QVERIFY(w<QComboBox>(f, "crit0")->isEnabled());
    // Making the other model current recalls its lines, options and expression.
    w<QListWidget>(f, "m1")->setCurrentRow(0);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("ZERO"));
    QCOMPARE(f.attributeLines().size(), 2);
    QVERIFY(f.expression().isEmpty());
    QVERIFY(!w<QComboBox>(f, "crit0")->isEnabled());
    f_->prompter.answer(true);
    // Excluir removes the current model, ZERO, and model 1 remains; the second count shows that
    // load does not change the stored list.
    w<QPushButton>(f, "Excluir")->click();
    QCOMPARE(ModelStore(f_->db()).list().size(), 1);
    QVERIFY(ModelStore(f_->db()).load(1));
    QCOMPARE(ModelStore(f_->db()).list().size(), 1);
}

// Walks the condition builder through its refusals: nothing chosen, a date with no date entered, a
// misplaced "SE" connector, and grouping that starts on a connector.
void TestFolFuncionario::expressionMessages()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    auto* attach = w<QPushButton>(f, "bot_criterios");
    attach->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Expressão condicional incompleta"));
    // A date attribute swaps the free-text value box for the date box v_data.
    w<QComboBox>(f, "crit1")->setCurrentIndex(attributeIndex(QStringLiteral("FP_D23")));
    QVERIFY(!w<QWidget>(f, "v_data")->isHidden());
    QVERIFY(w<QWidget>(f, "v_livre")->isHidden());
    w<QComboBox>(f, "crit2")->setCurrentText(QStringLiteral("<="));
    // With no date entered the date rule refuses the condition and the expression stays empty.
    attach->click();
    QCOMPARE(f_->prompter.last(), DateFieldRule::refusedMessage());
    QVERIFY(f.expression().isEmpty());
    w<TDataEdit>(f, "v_data")->setDate(QDate(2025, 7, 1));
    attach->click();
    QCOMPARE(f.expression().size(), 2);
    // "SE" is refused as the connector of a condition that is not the first.
    w<QComboBox>(f, "crit0")->setCurrentText(QStringLiteral("SE"));
    attach->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a expressão corretamente !"));
    w<QComboBox>(f, "crit0")->setCurrentText(QStringLiteral("OU"));
    // A money attribute shows the currency box, and its value goes into the hidden form bare, e.g.
    // FP_SAT>1000, while text and dates are quoted.
    w<QComboBox>(f, "crit1")->setCurrentIndex(attributeIndex(QStringLiteral("FP_SAT")));
    QCOMPARE(w<TCurrencyEdit>(f, "v_val")->displayFormat(), QStringLiteral(",0.00;(,0.00)"));
    w<QComboBox>(f, "crit2")->setCurrentText(QStringLiteral(">"));
    w<TCurrencyEdit>(f, "v_val")->setValue(1000);
    attach->click();
    QCOMPARE(f.expression().hidden().at(3), QStringLiteral("FP_SAT>1000"));
    // Grouping starts and ends on conditions.
    auto* list = w<QListWidget>(f, "crit100");
    auto* agrupar = child<QAction>(list, "agrupar");
    // Rows 0 to 2 begin on a connector, so the grouping is refused.
    for (int i : {0, 1, 2})
        list->item(i)->setSelected(true);
    QVERIFY(agrupar->isEnabled());
    agrupar->trigger();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Seleção deverá iniciar em Expressão condicional"));
    list->clearSelection();
    // Rows 1 to 3 begin and end on conditions; the group's opening bracket goes to the front of
    // row 1.
    for (int i : {1, 2, 3})
        list->item(i)->setSelected(true);
    agrupar->trigger();
    QCOMPARE(list->item(1)->text().left(1), QStringLiteral("("));
    // A double click clears the expression.
    f.crit100DblClick();
    QCOMPARE(list->count(), 0);
    QVERIFY(!w<QComboBox>(f, "crit0")->isEnabled());
}

// The model keeps employees whose FP_D23 is on or before 30/06/2025 or whose code is 000003.
// Traced: 000001 (01/06) passes on the date, 000003 (01/08) only on its code, and 000002 (01/07)
// fails both; it would pass if the dates were compared as text, since "01/07/2025" sorts before
// "30/06/2025".
void TestFolFuncionario::textRunHasTheModelsBytes()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("LICENÇAS");
    m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")},
                {QStringLiteral("FP_D23"), QStringLiteral("HAB"), QStringLiteral("D"), 10, 0, QStringLiteral("C")}};
    m.shown = {QStringLiteral("SE"), QStringLiteral("Habilitação          <= '30/06/2025'"), QStringLiteral("OU"),
               QStringLiteral("Nº de Registro       =  '000003'")};
    m.hidden = {QStringLiteral("WHERE"), QStringLiteral("FP_D23<='30/06/2025'"), QStringLiteral("OR"),
                QStringLiteral("FP_COD='000003'")};
    ModelStore(f_->db()).insert(m);
    Tfol_funcionario f(f_->ctx());
    QTemporaryDir out;
    // The capture records every listing and report that the outputs receive, with files going into
    // out.
    const auto capture = test::ReportCapture::install(f_->ctx(), out.path());
    f.show();
    // Index 1 of tipo_imp is the text output, as the cancelled-run cases also use it.
    w<QComboBox>(f, "tipo_imp")->setCurrentIndex(1);
    w<QCheckBox>(f, "apresentar")->setChecked(true);
    w<QPushButton>(f, "Visualizar")->click();
    // The prompter's messages are joined into the failure text so a refused run shows why.
    QVERIFY2(capture->listings.size() == 1, qPrintable(f_->prompter.texts().join(u'|')));
    QCOMPARE(capture->listingRuns, QList<bool>{true});
    QFile file(capture->listings.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray formBytes = file.readAll();
    QVERIFY(formBytes.contains("000001 01/06/2025"));
    QVERIFY(formBytes.contains("000003 01/08/2025"));
    QVERIFY(!formBytes.contains("000002 "));
    // The grouping of alternatives shows on the form.
    QCOMPARE(f.expression().hidden().at(1), QStringLiteral("(FP_D23<='30/06/2025'"));
    // A run of the stored model (as rh-cli makes it) writes the same bytes.
    ListingRequest r = requestFromModel(*ModelStore(f_->db()).load(1), QStringLiteral("001"));
    r.textKind = true;
    r.showSalaries = true;
    const ListingResult res = EmployeeListing(f_->db(), f_->session, f_->clock.today()).run(r);
    QVERIFY(res.ok);
    QFile again(res.listingPath);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), formBytes);
}

// Two prints of one wide model: the full listing, then the summary chosen with res3; the capture's
// inspect callback records the orientation of each document.
void TestFolFuncionario::graphicRuns()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("LARGA");
    // A width of 141 gives the 142-character ruler checked below, one more than the field width.
    m.fields = {{QStringLiteral("FP_NOM"), QStringLiteral("NOME"), QStringLiteral("C"), 141, 0, QStringLiteral("E")}};
    ModelStore(f_->db()).insert(m);
    Tfol_funcionario f(f_->ctx());
    const auto capture = test::ReportCapture::install(f_->ctx(), dir_.path());
    QList<bool> orientations;
    capture->inspect = [&](report::ReportDocument& doc) {
        // The cast needs the captured document to be a BandedReport; a different document type
        // would throw std::bad_cast.
        orientations << (dynamic_cast<report::BandedReport&>(doc).orientation() == QPageLayout::Landscape);
    };
    // A reference, so it shows the titles added by the runs below.
    const QStringList& titles = capture->titles;
    f.show();
    // A 142-character ruler prints landscape.
    QCOMPARE(f.regua1().size(), 142);
    w<QPushButton>(f, "Imprimir")->click();
    w<QRadioButton>(f, "res3")->click();
    w<QPushButton>(f, "Imprimir")->click();
    // The listing prints landscape and the summary portrait, and the second document carries the
    // summary title.
    QCOMPARE(orientations, (QList<bool>{true, false}));
    QCOMPARE(titles.at(1), QStringLiteral("Resumo do Cadastro de Funcionário"));
    QVERIFY2(capture->lastError.isEmpty(), qPrintable(capture->lastError));
    QVERIFY(QFileInfo(capture->pdfs.last()).size() > 0);
}

// Three cases: a text run cancelled while reading, and a graphic run cancelled while reading or
// while laying out pages.
void TestFolFuncionario::cancelledRunKeepsTheEarlierFiles_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("phase");
    QTest::newRow("text, reading") << true << EmployeeListing::readingPhase();
    QTest::newRow("graphic, reading") << false << EmployeeListing::readingPhase();
    QTest::newRow("graphic, laying out") << false << report::OutputPhase::layOut();
}

// "Cancelar" while the employees are read leaves the listing and figures
// files of the previous run as they were; while the pages are laid out, no
// document. One window follows the run, with no message at the end.
void TestFolFuncionario::cancelledRunKeepsTheEarlierFiles()
{
    QFETCH(bool, text);
    QFETCH(QString, phase);
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("NOMES");
    m.fields = {{QStringLiteral("FP_NOM"), QStringLiteral("NOME"), QStringLiteral("C"), 40, 0, QStringLiteral("E")}};
    m.outputKind = 1;
    ModelStore(f_->db()).insert(m);
    QTemporaryDir folder;
    // A folder of its own, so files that other cases left in the shared dir_ cannot change the
    // count of two at the end.
    f_->session.pasta_relatorios = folder.path();
    const QString listing = QDir(folder.path()).filePath(QStringLiteral("FOL_CLERK.166"));
    const QString figures = QDir(folder.path()).filePath(QStringLiteral("FOL_CLERK.266"));
    // Both files get known bytes first so the test can tell whether the run rewrote them.
    for (const QString& path : {listing, figures}) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
    }
    Tfol_funcionario f(f_->ctx());
    QTemporaryDir out;
    const auto capture = test::ReportCapture::install(f_->ctx(), out.path());
    f.show();
    w<QComboBox>(f, "tipo_imp")->setCurrentIndex(text ? 1 : 0);
    // The prompter presses Cancel when the progress window reaches the given phase label.
    f_->prompter.cancelAt(phase);
    w<QPushButton>(f, "Visualizar")->click();
    QCOMPARE(f_->prompter.cancels, 1);
    // The progress window's title is the form's, and its labels start at reading and end at the
    // phase where the run was stopped.
    QCOMPARE(f_->prompter.progressTitles, QStringList{f.windowTitle()});
    QCOMPARE(f_->prompter.progressLabels.first(), EmployeeListing::readingPhase());
    QCOMPARE(f_->prompter.progressLabels.last(), phase);
    QCOMPARE(f_->prompter.texts(), QStringList());
    QVERIFY(capture->listings.isEmpty());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    // Stopped while reading, nothing reached the outputs and both earlier files keep "anterior";
    // stopped while laying out, the capture counts one run with no error.
    if (phase == EmployeeListing::readingPhase()) {
        QVERIFY(capture->runs.isEmpty());
        for (const QString& path : {listing, figures}) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), QByteArray("anterior"));
        }
    } else {
        QCOMPARE(capture->runs, QList<bool>{true});
        QVERIFY(capture->lastError.isEmpty());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);   // no temporary file left
}

// A value written straight into the table, outside what the form accepts, must stop the run with a
// message and no file.
void TestFolFuncionario::storedValueOutOfRangeStopsTheRun()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("SALTO");
    m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")}};
    ModelStore(f_->db()).insert(m);
    // Written by another program: "Salto de Linhas" far beyond NUMBER(3).
    f_->db().exec(QStringLiteral("UPDATE FOLRELAT_ADICIONAIS SET AD_SAL = 2000000000 WHERE AD_NUM = 1"));
    // dir_ is shared between cases, so the listing of an earlier case is removed first; the last
    // check then sees only this run.
    QFile::remove(dir_.filePath(QStringLiteral("FOL_CLERK.166")));
    Tfol_funcionario f(f_->ctx());
    QTemporaryDir out;
    const auto capture = test::ReportCapture::install(f_->ctx(), out.path());
    f.show();
    // The field shows "1" although the stored value is far outside its range; the refusal comes
    // only when the run starts.
    QCOMPARE(w<QLineEdit>(f, "num_lin")->text(), QStringLiteral("1"));
    w<QComboBox>(f, "tipo_imp")->setCurrentIndex(1);
    w<QPushButton>(f, "Visualizar")->click();
    QVERIFY(capture->runs.isEmpty() && capture->listings.isEmpty());
    // The message names the model, the caption and column, the stored value and the range -999 to
    // 999, and nothing is emitted.
    QCOMPARE(f_->prompter.texts(),
             QStringList{QStringLiteral("O modelo 1 guarda em \"Salto de Linhas\" (AD_SAL) o valor 2000000000, fora da "
                                        "faixa de -999 a 999; nada foi emitido.")});
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("FOL_CLERK.166"))));
}

void TestFolFuncionario::reversedFilterRefused()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("FAIXA");
    m.order = 3;   // "C/Custo e Nome": f3, f5 and f7, f8
    m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")}};
    ModelStore(f_->db()).insert(m);
    Tfol_funcionario f(f_->ctx());
    QTemporaryDir out;
    const auto capture = test::ReportCapture::install(f_->ctx(), out.path());
    f.show();
    // ABREU sorts before SILVA, so the final name precedes the initial one; the run is refused and
    // the focus goes to f8 for correction.
    w<QLineEdit>(f, "f7")->setText(QStringLiteral("SILVA"));
    w<QLineEdit>(f, "f8")->setText(QStringLiteral("ABREU"));
    w<QPushButton>(f, "Visualizar")->click();
    QVERIFY(capture->runs.isEmpty() && capture->listings.isEmpty());
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Nome final anterior ao inicial")});
    QCOMPARE(f.focusWidget(), w<QLineEdit>(f, "f8"));
    // The same name at both ends is a range: every name it begins.
    f_->prompter.clear();
    w<QLineEdit>(f, "f8")->setText(QStringLiteral("SILVA"));
    // Traced: initial cost centre 2000000, final 1000000, so final is smaller; the run is refused
    // and the focus goes to f5.
    w<QLineEdit>(f, "f3")->setText(QStringLiteral("2000000"));
    w<QLineEdit>(f, "f5")->setText(QStringLiteral("1000000"));
    w<QPushButton>(f, "Visualizar")->click();
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Centro de custo final menor que o inicial")});
    QCOMPARE(f.focusWidget(), w<QLineEdit>(f, "f5"));
    QVERIFY(capture->runs.isEmpty() && capture->listings.isEmpty());
}

// Model 1 "UM": code and name, a condition, "Somente Listagem"; model 2
// "DOIS": the salary only, no condition.
void TestFolFuncionario::twoModels()
{
    ReportModel one;
    one.number = 1;
    one.name = QStringLiteral("UM");
    // outputKind 2 is what checks res2 when this model is recalled; model 2 keeps the default,
    // shown as res1.
    one.outputKind = 2;
    one.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")},
                  {QStringLiteral("FP_NOM"), QStringLiteral("NOME"), QStringLiteral("C"), 40, 0, QStringLiteral("E")}};
    one.shown = {QStringLiteral("SE"), QStringLiteral("Nº de Registro       =  '000001'")};
    one.hidden = {QStringLiteral("WHERE"), QStringLiteral("FP_COD='000001'")};
    ReportModel two;
    two.number = 2;
    two.name = QStringLiteral("DOIS");
    two.fields = {{QStringLiteral("FP_SAT"), QStringLiteral("SALARIO"), QStringLiteral("N"), 12, 2, QStringLiteral("D")}};
    ModelStore(f_->db()).insert(one);
    ModelStore(f_->db()).insert(two);
}

// Arrow keys on the model list recall the next model, and Alt shortcuts then act on the model
// shown, not on another.
void TestFolFuncionario::arrowKeysRecallAndButtonsActOnTheModelShown()
{
    twoModels();
    Tfol_funcionario f(f_->ctx());
    ListingRequest ran;
    QTemporaryDir out;
    const auto capture = test::ReportCapture::install(f_->ctx(), out.path());
    f.show();
    // The window must be active for key events to reach the focused list.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto* m1 = w<QListWidget>(f, "m1");
    m1->setFocus();
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("UM"));
    // The arrow key recalls model 2: its name, lines, options and no expression.
    QTest::keyClick(m1, Qt::Key_Down);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("DOIS"));
    QCOMPARE(f.attributeLines().size(), 1);
    QVERIFY(f.attributeLines().at(0).startsWith(QStringLiteral("SALARIO")));
    QVERIFY(f.expression().isEmpty());
    QVERIFY(w<QRadioButton>(f, "res1")->isChecked());
    QCOMPARE(f.request().model, 2);
    // "Alterar Relatório Atual" (Alt+R) stores model 2 as shown, with a new
    // heading, and leaves model 1 alone.
    w<QTabWidget>(f, "paginas")->setCurrentIndex(2);
    w<QLineEdit>(f, "cabec")->setText(QStringLiteral("DOIS NOVO"));
    w<QPushButton>(f, "Alterar")->setFocus();
    f_->prompter.answer(true);
    alt(f, Qt::Key_R);
    QCOMPARE(f_->prompter.texts().last(), QStringLiteral("Você Confirma a Alteração ?"));
    const auto two = ModelStore(f_->db()).load(2);
    QCOMPARE(two->name, QStringLiteral("DOIS NOVO"));
    QCOMPARE(two->fields.size(), 1);
    QCOMPARE(two->fields.at(0).column, QStringLiteral("FP_SAT"));
    const auto one = ModelStore(f_->db()).load(1);
    QCOMPARE(one->name, QStringLiteral("UM"));
    QCOMPARE(one->fields.size(), 2);
    // Model 1's fields and condition stay as inserted, so the change wrote only model 2.
    QCOMPARE(one->hidden, (QStringList{QStringLiteral("WHERE"), QStringLiteral("FP_COD='000001'")}));
    // The changed model stays selected and shown, so the next run is its own.
    QCOMPARE(m1->currentRow(), 1);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("DOIS NOVO"));
    QCOMPARE(f.request().model, 2);
    // Up again: model 1 with its condition; "Excluir" (Alt+E) deletes it.
    m1->setFocus();
    // Back on model 1, its two-entry condition and its outputKind 2 (res2) return with it.
    QTest::keyClick(m1, Qt::Key_Up);
    QCOMPARE(f.expression().size(), 2);
    QCOMPARE(f.attributeLines().size(), 2);
    QVERIFY(w<QRadioButton>(f, "res2")->isChecked());
    w<QTabWidget>(f, "paginas")->setCurrentIndex(2);
    w<QPushButton>(f, "Excluir")->setFocus();
    f_->prompter.answer(true);
    // After Excluir only model 2 remains listed, and the form shows it with its new heading.
    alt(f, Qt::Key_E);
    QVERIFY(!ModelStore(f_->db()).load(1));
    QVERIFY(ModelStore(f_->db()).load(2));
    QCOMPARE(m1->count(), 1);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("DOIS NOVO"));
}

// Clicking the model already shown reloads it from the store, dropping unsaved changes; traced,
// checking FP_SAT takes model 1 from 2 lines to 3, and the click brings it back to 2.
void TestFolFuncionario::aClickOnTheShownModelRecallsItAgain()
{
    twoModels();
    Tfol_funcionario f(f_->ctx());
    f.show();
    auto* m1 = w<QListWidget>(f, "m1");
    w<QTabWidget>(f, "paginas")->setCurrentIndex(0);
    // An unsaved change to model 1, undone by a click on its item.
    w<QListWidget>(f, "campos_total")->item(attributeIndex(QStringLiteral("FP_SAT")))->setCheckState(Qt::Checked);
    QCOMPARE(f.attributeLines().size(), 3);
    QTest::mouseClick(m1->viewport(), Qt::LeftButton, {}, m1->visualItemRect(m1->item(0)).center());
    QCOMPARE(f.attributeLines().size(), 2);
    // A click on the other item recalls that one.
    QTest::mouseClick(m1->viewport(), Qt::LeftButton, {}, m1->visualItemRect(m1->item(1)).center());
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("DOIS"));
    QCOMPARE(f.attributeLines().size(), 1);
    QCOMPARE(f.request().model, 2);
}

void TestFolFuncionario::attributeLineKeys()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    w<QTabWidget>(f, "paginas")->setCurrentIndex(1);
    checkAttribute(f, QStringLiteral("FP_COD"));
    checkAttribute(f, QStringLiteral("FP_NOM"));
    auto* lines = w<QListWidget>(f, "campos_selecionados");
    auto* tela2 = w<QWidget>(f, "tela2");
    auto* t1 = w<QLineEdit>(f, "t_1");
    // Return and F2 both open the caption panel on the current line with focus in t_1. Traced: the
    // Return pass finds "NOME" and types "Nome Completo"; the F2 pass then finds exactly "Nome
    // Completo", so typing replaced the old caption, and "Nome" replaces it again.
    for (Qt::Key open : {Qt::Key_Return, Qt::Key_F2}) {
        lines->setFocus();
        lines->setCurrentRow(1);
        QTest::keyClick(lines, open);
        QVERIFY(!tela2->isHidden());
        QCOMPARE(f.focusWidget(), t1);
        QCOMPARE(t1->text(), open == Qt::Key_F2 ? QStringLiteral("Nome Completo") : QStringLiteral("NOME"));
        // The caption typed over, Enter through alignment to "Ok".
        QTest::keyClicks(t1, open == Qt::Key_F2 ? QStringLiteral("Nome") : QStringLiteral("Nome Completo"));
        // Return walks the focus from the caption to t_6, then to SpeedButton1, and on that button
        // closes the panel and returns the focus to the lines.
        QTest::keyClick(t1, Qt::Key_Return);
        QCOMPARE(f.focusWidget(), w<QComboBox>(f, "t_6"));
        QTest::keyClick(f.focusWidget(), Qt::Key_Return);
        QCOMPARE(f.focusWidget(), w<QPushButton>(f, "SpeedButton1"));
        QTest::keyClick(f.focusWidget(), Qt::Key_Return);
        QVERIFY(tela2->isHidden());
        QCOMPARE(f.focusWidget(), lines);
    }
    QCOMPARE(lines->item(1)->text().left(20), QStringLiteral("Nome").leftJustified(20));
    // ▲ (Alt+S) and ▼ (Alt+D) move the current line.
    lines->setCurrentRow(1);
    // Row 1 holds "Nome"; Alt+S moves it to row 0 and Alt+D moves it back to row 1.
    alt(f, Qt::Key_S);
    QVERIFY(f.attributeLines().at(0).startsWith(QStringLiteral("Nome ")));
    alt(f, Qt::Key_D);
    QVERIFY(f.attributeLines().at(1).startsWith(QStringLiteral("Nome ")));
}

void TestFolFuncionario::expressionKeys()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    w<QTabWidget>(f, "paginas")->setCurrentIndex(2);
    auto* crit0 = w<QComboBox>(f, "crit0");
    auto* crit1 = w<QComboBox>(f, "crit1");
    auto* crit2 = w<QComboBox>(f, "crit2");
    auto* value = w<QLineEdit>(f, "v_livre");
    // SE c1 E c2 OU c3, each attached with Alt+A; the focus goes back to the
    // connector for the next one.
    const QStringList connectors{QStringLiteral("SE"), QStringLiteral("E"), QStringLiteral("OU")};
    // Each attached condition adds a connector entry and a condition entry, so the sizes are 2, 4
    // and 6 after the three passes.
    for (int i = 0; i < 3; ++i) {
        crit0->setCurrentText(connectors.at(i));
        crit1->setCurrentIndex(attributeIndex(QStringLiteral("FP_COD")));
        crit2->setCurrentText(QStringLiteral("="));
        value->setFocus();
        QTest::keyClicks(value, QString::number(i + 1));
        alt(f, Qt::Key_A);
        QCOMPARE(f.expression().size(), 2 * (i + 1));
        QCOMPARE(f.focusWidget(), crit0);
        QVERIFY(crit0->isEnabled());
    }
    // Lines 1 to 3 selected from the keys; the context-menu key and Enter group them.
    auto* list = w<QListWidget>(f, "crit100");
    list->setFocus();
    list->setCurrentRow(1);
    // From row 1, two Shift+Down presses extend the selection to rows 1, 2 and 3.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(list->selectedItems().size(), 3);
    // Queued before the menu opens, so it fires once the popup's own event loop runs and presses
    // Return on it; with no popup open it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Return);
    });
    // The context-menu key reaches the list as the window system sends it
    // (the offscreen platform does not turn the key into the event).
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
    QApplication::sendEvent(list, &menuKey);
    // Traced: the connectors SE, E and OU become WHERE, AND and OR, the typed digits are quoted as
    // text values, and the brackets enclose conditions 1 and 2.
    QCOMPARE(f.expression().hidden(), (QStringList{"WHERE", "(FP_COD='1'", "AND", "FP_COD='2')", "OR", "FP_COD='3'"}));
    // Delete on a connector line removes the condition after it, the group
    // keeping its brackets.
    list->setFocus();
    list->setCurrentRow(2);
    // Row 2 is the AND connector; deleting it also drops the condition after it, and the closing
    // bracket moves onto the first condition, giving four entries and four rows.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(f.expression().hidden(), (QStringList{"WHERE", "(FP_COD='1')", "OR", "FP_COD='3'"}));
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentRow(), 2);
    // Delete on the first condition: the next one starts with "SE".
    list->setCurrentRow(1);
    // Removing the first condition takes the connector before it, and the OR that followed becomes
    // the opening "SE".
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(f.expression().shown().at(0), QStringLiteral("SE"));
    QCOMPARE(f.expression().hidden(), (QStringList{"WHERE", "FP_COD='3'"}));
    // A double click below the last line clears everything.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
    QCOMPARE(list->count(), 0);
    QVERIFY(!crit0->isEnabled());
    QCOMPARE(crit0->currentText(), QStringLiteral("SE"));
}

void TestFolFuncionario::incluirFromAnyPageKeepsTheNewModel()
{
    twoModels();
    Tfol_funcionario f(f_->ctx());
    f.setNamePrompt([](const QString&) { return QStringLiteral("TRÊS"); });
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    checkAttribute(f, QStringLiteral("FP_CCU"));
    // Alt+N from each of the three pages stores a new model numbered 3, 4 and 5; model 1 is shown
    // at the start with two lines, and checking FP_CCU gives the 3 lines each new model keeps.
    for (int page : {0, 1, 2}) {
        w<QTabWidget>(f, "paginas")->setCurrentIndex(page);
        w<QTabWidget>(f, "paginas")->setFocus();
        f_->prompter.answer(true);
        alt(f, Qt::Key_N);
        const int n = 3 + page;
        QVERIFY2(ModelStore(f_->db()).load(n), qPrintable(QString::number(page)));
        // The new model is the one selected and shown.
        QCOMPARE(w<QListWidget>(f, "m1")->currentRow(), n - 1);
        QCOMPARE(f.request().model, n);
        QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("TRÊS"));
        QCOMPARE(f.attributeLines().size(), 3);
    }
}

// Uses the form's own name prompt, with no setNamePrompt, to check its length limit and sizes.
void TestFolFuncionario::namePromptHoldsAWholeName()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    checkAttribute(f, QStringLiteral("FP_COD"));
    const QString name = QStringLiteral("RELAÇÃO DE MOTORISTAS E COBRADORES POR CENTRO DE CUSTO E FUNÇÃO");
    int fieldWidth = 0, needed = 0, dialogWidth = 0, titleWidth = 0, maxLength = 0;
    // Runs once the modal prompt's event loop starts; if no prompt with a line edit is open it
    // returns, the measures stay 0 and the checks below fail.
    QTimer::singleShot(0, [&] {
        QWidget* prompt = QApplication::activeModalWidget();
        auto* field = prompt ? prompt->findChild<QLineEdit*>() : nullptr;
        if (!field)
            return;
        maxLength = field->maxLength();
        fieldWidth = field->width();
        needed = field->fontMetrics().horizontalAdvance(name.left(60));
        dialogWidth = prompt->width();
        titleWidth = prompt->fontMetrics().horizontalAdvance(prompt->windowTitle());
        field->selectAll();
        // The name typed is longer than 60 characters; maxLength 60 keeps its first 60, which are
        // what gets stored and shown.
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    f_->prompter.answer(true);
    w<QPushButton>(f, "Incluir")->click();
    QCOMPARE(maxLength, 60);
    QVERIFY2(fieldWidth >= needed, qPrintable(QStringLiteral("%1 < %2").arg(fieldWidth).arg(needed)));
    // The dialog must be more than 100 pixels wider than its title's text.
    QVERIFY(dialogWidth > titleWidth + 100);
    QCOMPARE(ModelStore(f_->db()).load(1)->name, name.left(60));
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), name.left(60));
}

// The first ink column of a widget's picture, in form coordinates.
static int firstInk(QWidget* widget, const QRect& area, QWidget* form)
{
    const QImage img = widget->grab(area).toImage();
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 100)
                return widget->mapTo(form, area.topLeft() + QPoint(x, 0)).x();
    return -1;
}

void TestFolFuncionario::columnTitlesLineUpWithTheLines()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    w<QTabWidget>(f, "paginas")->setCurrentIndex(1);
    // "DESCRIçãO DA FUNçãO" starts with the same letter as the title "DESCRIÇÃO".
    checkAttribute(f, QStringLiteral("F_DE"));
    auto* lines = w<QListWidget>(f, "campos_selecionados");
    lines->clearSelection();
    lines->setCurrentItem(nullptr);
    auto* titles = w<QLabel>(f, "titulos");
    const int title = firstInk(titles, titles->rect(), &f);
    const int line = firstInk(lines->viewport(), lines->visualItemRect(lines->item(0)), &f);
    QVERIFY(title > 0);
    // The first letter of the title label and of the line must start within one pixel of each
    // other in form coordinates.
    QVERIFY2(qAbs(title - line) <= 1, qPrintable(QStringLiteral("title at %1, line at %2").arg(title).arg(line)));
}

// A 60-character model name must show whole in the model list and in cabec when the form is at its
// minimum size.
void TestFolFuncionario::wholeModelNamesOnA1024Screen()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("RELAÇÃO DE MOTORISTAS E COBRADORES POR CENTRO DE CUSTO E FUNÇÃO").left(60);
    QCOMPARE(m.name.size(), 60);
    m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")}};
    ModelStore(f_->db()).insert(m);
    Tfol_funcionario f(f_->ctx());
    f.show();
    // The form at its smallest still fits a 1024×768 screen with its frame.
    const QSize least = f.minimumSizeHint();
    // 1010×700 is the limit checked for a 1024×768 screen once the window frame is added.
    QVERIFY2(least.width() <= 1010 && least.height() <= 700,
             qPrintable(QStringLiteral("%1×%2").arg(least.width()).arg(least.height())));
    f.resize(least);
    QTest::qWait(20);
    auto* m1 = w<QListWidget>(f, "m1");
    const QString item = m1->item(0)->text();
    // The list item is the model number padded to three digits, then " - " and the name, e.g. "001
    // - " for model 1.
    QCOMPARE(item, QStringLiteral("001 - ") + m.name);
    // The measured text width must be below the viewport's width, so the item fits without being
    // cut.
    QVERIFY(m1->fontMetrics().horizontalAdvance(item) < m1->viewport()->width());
    auto* cabec = w<QLineEdit>(f, "cabec");
    QCOMPARE(cabec->text(), m.name);
    QVERIFY(cabec->fontMetrics().horizontalAdvance(m.name) < cabec->width());
}

// QTEST_MAIN creates one instance of the test class and runs its slots; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFolFuncionario)
#include "test_fol_funcionario.moc"
