// The form "Emissão do Cadastro de Funcionários" driven through its widgets:
// first activation, composing and keeping a model, recalling it, the
// expression builder's messages, and the runs handing their files and
// reports to the outputs with the bytes of a run of the stored model.
#include "core/app_context.h"
#include "core/database.h"
#include "report/banded_report.h"
#include "report/report_runner.h"
#include "reports/configurable/fol_funcionario.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "ui/currency_edit.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;
using rh::test::child;
using namespace rh::configurable;
using rh::test::FormFixture;
using rh::test::TestDatabase;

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
    void storedValueOutOfRangeStopsTheRun();
    void reversedFilterRefused();

private:
    template <typename T>
    T* w(Tfol_funcionario& f, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<T>(&f, name, file, line);
    }
    void checkAttribute(Tfol_funcionario& f, const QString& column);

    std::unique_ptr<FormFixture> f_;
    QTemporaryDir dir_;
};

void TestFolFuncionario::init()
{
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2025, 6, 30));
    QVERIFY(f_->ok());
    Database& db = f_->db();
    test::addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"), 0);
    test::addCondition(db, QStringLiteral("02"), QStringLiteral("DEMITIDO"), 1);
    test::addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    db.exec(QStringLiteral("INSERT INTO FOLCCUST (C_CO, C_DE) VALUES ('2010000', 'TRAFEGO')"));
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
    f_->session.pasta_relatorios = dir_.path();
    f_->prompter.clear();
}

void TestFolFuncionario::cleanup()
{
    f_.reset();
}

void TestFolFuncionario::checkAttribute(Tfol_funcionario& f, const QString& column)
{
    w<QListWidget>(f, "campos_total")->item(attributeIndex(column))->setCheckState(Qt::Checked);
}

void TestFolFuncionario::emptyTableDisablesOutput()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    QVERIFY(!w<QPushButton>(f, "Visualizar")->isEnabled());
    QVERIFY(!w<QPushButton>(f, "Imprimir")->isEnabled());
    QCOMPARE(w<QListWidget>(f, "campos_total")->count(), 73);
    QCOMPARE(w<QListWidget>(f, "condicao")->item(0)->text(), QStringLiteral("01 - ATIVO"));
    QCOMPARE(f.focusWidget(), w<QListWidget>(f, "condicao"));
    // Both "Habilitação" attributes give lines of their own; unchecking one
    // removes only its line.
    checkAttribute(f, QStringLiteral("FP_HAB"));
    checkAttribute(f, QStringLiteral("FP_D23"));
    w<QListWidget>(f, "campos_total")->item(attributeIndex(QStringLiteral("FP_HAB")))->setCheckState(Qt::Unchecked);
    QCOMPARE(f.attributeLines(), QStringList{QStringLiteral("HABILITAçãO          FP_D23      D  010 , 0  C")});
    QCOMPARE(w<QLabel>(f, "regua2")->text(), QStringLiteral("dd/mm/yyyy |"));
    // Without a model, nothing is selected to change or delete.
    w<QPushButton>(f, "Alterar")->setEnabled(true);
    w<QPushButton>(f, "Alterar")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Nenhum relatório selecionado !"));
}

void TestFolFuncionario::composeKeepAndRecall()
{
    Tfol_funcionario f(f_->ctx());
    f.setNamePrompt([](const QString&) { return std::nullopt; });   // the clerk cancels
    f.show();
    w<QPushButton>(f, "Incluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Nenhum atributo selecionado !"));
    checkAttribute(f, QStringLiteral("FP_COD"));
    checkAttribute(f, QStringLiteral("FP_NOM"));
    checkAttribute(f, QStringLiteral("FP_SAT"));
    // The name moves up; the caption of the code is edited in the panel.
    auto* lines = w<QListWidget>(f, "campos_selecionados");
    lines->setCurrentRow(1);
    w<QPushButton>(f, "voltar")->click();
    QCOMPARE(lines->currentRow(), 0);
    lines->setCurrentRow(1);
    f.campos_selecionadosDblClick();
    QVERIFY(!w<QWidget>(f, "tela2")->isHidden());
    QVERIFY(!w<QTabWidget>(f, "paginas")->isEnabled());
    QVERIFY(!w<QWidget>(f, "painel_botoes")->isEnabled());
    w<QLineEdit>(f, "t_1")->setText(QStringLiteral("Registro"));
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
    QCOMPARE(f.expression().hidden(), (QStringList{QStringLiteral("WHERE"), QStringLiteral("FP_NOM>='NOME 2''")}));
    w<QRadioButton>(f, "res2")->click();
    QVERIFY(!w<QRadioButton>(f, "resumo1")->isEnabled());
    w<QRadioButton>(f, "o4")->click();
    QVERIFY(w<QLineEdit>(f, "f7")->isEnabled());
    QVERIFY(!w<QLineEdit>(f, "f1")->isEnabled());

    f_->prompter.answer(true);
    w<QPushButton>(f, "Incluir")->click();
    QCOMPARE(f_->prompter.texts().last(), QStringLiteral("Você Confirma a Inclusão ?"));
    const auto stored = ModelStore(f_->db()).load(1);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("RELATÓRIO Nº 1"));
    QCOMPARE(stored->fields.at(1).caption, QStringLiteral("Registro"));
    QCOMPARE(stored->outputKind, 2);
    QCOMPARE(stored->order, 4);
    QCOMPARE(f_->db().scalar(QStringLiteral("SELECT CR_TX2 FROM FOLRELAT_CRITERIOS WHERE CR_SEQ = 2")).toString(),
             QStringLiteral("FP_NOM>=\"NOME 2\"\""));
    QCOMPARE(w<QTabWidget>(f, "paginas")->currentIndex(), 0);
    QVERIFY(w<QPushButton>(f, "Visualizar")->isEnabled());

    // A second model with a lower number comes first on the list after a change.
    ReportModel other = *stored;
    other.number = 0;
    other.name = QStringLiteral("ZERO");
    other.fields.removeLast();
    other.shown.clear();
    other.hidden.clear();
    ModelStore(f_->db()).insert(other);
    f_->prompter.answer(true);
    w<QPushButton>(f, "Alterar")->click();
    QCOMPARE(w<QListWidget>(f, "m1")->count(), 2);
    QCOMPARE(w<QLineEdit>(f, "cabec")->text(), QStringLiteral("ZERO"));
    QCOMPARE(f.attributeLines().size(), 2);
    QVERIFY(f.expression().isEmpty());
    QVERIFY(!w<QComboBox>(f, "crit0")->isEnabled());
    // Recalling the first model brings its lines, options and expression back.
    w<QListWidget>(f, "m1")->setCurrentRow(1);
    f.m1Click();
    QCOMPARE(f.attributeLines().size(), 3);
    QVERIFY(w<QRadioButton>(f, "res2")->isChecked());
    QCOMPARE(f.expression().shown().size(), 2);
    QVERIFY(w<QComboBox>(f, "crit0")->isEnabled());
    f_->prompter.answer(true);
    w<QPushButton>(f, "Excluir")->click();
    QCOMPARE(ModelStore(f_->db()).list().size(), 1);
}

void TestFolFuncionario::expressionMessages()
{
    Tfol_funcionario f(f_->ctx());
    f.show();
    auto* attach = w<QPushButton>(f, "bot_criterios");
    attach->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Expressão condicional incompleta"));
    w<QComboBox>(f, "crit1")->setCurrentIndex(attributeIndex(QStringLiteral("FP_D23")));
    QVERIFY(!w<QWidget>(f, "v_data")->isHidden());
    QVERIFY(w<QWidget>(f, "v_livre")->isHidden());
    w<QComboBox>(f, "crit2")->setCurrentText(QStringLiteral("<="));
    attach->click();
    QCOMPARE(f_->prompter.last(), TDataEdit::refusedMessage());
    QVERIFY(f.expression().isEmpty());
    w<TDataEdit>(f, "v_data")->setDate(QDate(2025, 7, 1));
    attach->click();
    QCOMPARE(f.expression().size(), 2);
    w<QComboBox>(f, "crit0")->setCurrentText(QStringLiteral("SE"));
    attach->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Indique a expressão corretamente !"));
    w<QComboBox>(f, "crit0")->setCurrentText(QStringLiteral("OU"));
    w<QComboBox>(f, "crit1")->setCurrentIndex(attributeIndex(QStringLiteral("FP_SAT")));
    QCOMPARE(w<TCurrencyEdit>(f, "v_val")->displayFormat(), QStringLiteral(",0.00;(,0.00)"));
    w<QComboBox>(f, "crit2")->setCurrentText(QStringLiteral(">"));
    w<TCurrencyEdit>(f, "v_val")->setValue(1000);
    attach->click();
    QCOMPARE(f.expression().hidden().at(3), QStringLiteral("FP_SAT>1000"));
    // Grouping starts and ends on conditions.
    auto* list = w<QListWidget>(f, "crit100");
    auto* agrupar = child<QAction>(list, "agrupar");
    for (int i : {0, 1, 2})
        list->item(i)->setSelected(true);
    QVERIFY(agrupar->isEnabled());
    agrupar->trigger();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Seleção deverá iniciar em Expressão condicional"));
    list->clearSelection();
    for (int i : {1, 2, 3})
        list->item(i)->setSelected(true);
    agrupar->trigger();
    QCOMPARE(list->item(1)->text().left(1), QStringLiteral("("));
    // A double click clears the expression.
    f.crit100DblClick();
    QCOMPARE(list->count(), 0);
    QVERIFY(!w<QComboBox>(f, "crit0")->isEnabled());
}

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
    QString path;
    f.setTextOutput([&](const QString& p, bool visualizar) {
        QVERIFY(visualizar);
        path = p;
    });
    f.show();
    w<QComboBox>(f, "tipo_imp")->setCurrentIndex(1);
    w<QCheckBox>(f, "apresentar")->setChecked(true);
    w<QPushButton>(f, "Visualizar")->click();
    QVERIFY2(!path.isEmpty(), qPrintable(f_->prompter.texts().join(u'|')));
    QFile file(path);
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

void TestFolFuncionario::graphicRuns()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("LARGA");
    m.fields = {{QStringLiteral("FP_NOM"), QStringLiteral("NOME"), QStringLiteral("C"), 141, 0, QStringLiteral("E")}};
    ModelStore(f_->db()).insert(m);
    Tfol_funcionario f(f_->ctx());
    QList<bool> orientations;
    QStringList titles;
    f.setOutput([&](report::ReportDocument& doc, bool) {
        auto& banded = dynamic_cast<report::BandedReport&>(doc);
        orientations << (banded.orientation() == QPageLayout::Landscape);
        titles << doc.documentTitle();
        QString error;
        return report::ReportRunner::writePdf(doc, dir_.filePath(QStringLiteral("out.pdf")), &error);
    });
    f.show();
    // A 142-character ruler prints landscape.
    QCOMPARE(f.regua1().size(), 142);
    w<QPushButton>(f, "Imprimir")->click();
    w<QRadioButton>(f, "res3")->click();
    w<QPushButton>(f, "Imprimir")->click();
    QCOMPARE(orientations, (QList<bool>{true, false}));
    QCOMPARE(titles.at(1), QStringLiteral("Resumo do Cadastro de Funcionário"));
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("out.pdf"))).size() > 0);
}

void TestFolFuncionario::storedValueOutOfRangeStopsTheRun()
{
    ReportModel m;
    m.number = 1;
    m.name = QStringLiteral("SALTO");
    m.fields = {{QStringLiteral("FP_COD"), QStringLiteral("REG"), QStringLiteral("C"), 6, 0, QStringLiteral("C")}};
    ModelStore(f_->db()).insert(m);
    // Written by another program: "Salto de Linhas" far beyond NUMBER(3).
    f_->db().exec(QStringLiteral("UPDATE FOLRELAT_ADICIONAIS SET AD_SAL = 2000000000 WHERE AD_NUM = 1"));
    QFile::remove(dir_.filePath(QStringLiteral("FOL_CLERK.166")));
    Tfol_funcionario f(f_->ctx());
    bool shown = false;
    f.setTextOutput([&](const QString&, bool) { shown = true; });
    f.setOutput([&](report::ReportDocument&, bool) { return shown = true; });
    f.show();
    QCOMPARE(w<QLineEdit>(f, "num_lin")->text(), QStringLiteral("1"));
    w<QComboBox>(f, "tipo_imp")->setCurrentIndex(1);
    w<QPushButton>(f, "Visualizar")->click();
    QVERIFY(!shown);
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
    bool shown = false;
    f.setTextOutput([&](const QString&, bool) { shown = true; });
    f.setOutput([&](report::ReportDocument&, bool) { return shown = true; });
    f.show();
    w<QLineEdit>(f, "f7")->setText(QStringLiteral("SILVA"));
    w<QLineEdit>(f, "f8")->setText(QStringLiteral("ABREU"));
    w<QPushButton>(f, "Visualizar")->click();
    QVERIFY(!shown);
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Nome final anterior ao inicial")});
    QCOMPARE(f.focusWidget(), w<QLineEdit>(f, "f8"));
    // The same name at both ends is a range: every name it begins.
    f_->prompter.clear();
    w<QLineEdit>(f, "f8")->setText(QStringLiteral("SILVA"));
    w<QLineEdit>(f, "f3")->setText(QStringLiteral("2000000"));
    w<QLineEdit>(f, "f5")->setText(QStringLiteral("1000000"));
    w<QPushButton>(f, "Visualizar")->click();
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Centro de custo final menor que o inicial")});
    QCOMPARE(f.focusWidget(), w<QLineEdit>(f, "f5"));
    QVERIFY(!shown);
}

QTEST_MAIN(TestFolFuncionario)
#include "test_fol_funcionario.moc"
