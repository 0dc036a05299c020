/*
 * Tests the employee profile form TT_cad_funcionario on an sqlite FormFixture dated 2024-03-10.
 * init seeds two companies, one job title, one condition and four employees: 001817 with full
 * personal data, a roster name, a photo and an identification row; 002500 in company 002; 001900
 * with job 077, which has no title; and 001950 with a photo that is not JPEG. The session starts
 * on company 001 with a rights string of 160 '1' characters, and FakeCompanies records every
 * switch the form requests. Each test types into named widgets, answers the fixture's scripted
 * prompter, then checks widget state and reads rows back with rows() or db().first().
 */
#include "core/database.h"
#include "employees/cad_funcionario.h"
#include "employees/con_funcionarios.h"
#include "employees/employee_search_model.h"
#include "employees/employee_routines.h"
#include "employees/text_blob.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/tab_ring.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/company_switch.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace rh;
using namespace rh::test;

namespace {

// The main window's company list and switch.
class FakeCompanies : public CompanySwitchHost {
public:
    // switched keeps every code the form asked to switch to, so a test can check that exactly one
    // switch happened.
    explicit FakeCompanies(Session& s) : session(s) {}
    QStringList companyItems() const override
    {
        return {QStringLiteral("001 VIAÇÃO CENTRAL"), QStringLiteral("002 EXPRESSO NORTE")};
    }
    void switchCompany(const QString& code) override
    {
        session.empresa = code;
        switched << code;
    }
    Session& session;
    QStringList switched;
};

// The company and code of the main employee, used in nearly every lookup and SQL check.
const QString kEmp = QStringLiteral("001");
const QString kCod = QStringLiteral("001817");

}  // namespace

// The profile form driven through its widgets: lookup, company check, one
// save and one deletion per page, rights, failures and closing.
class TestCadFuncionario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void lookupShowsTheEmployee();
    void unknownAndForeignEmployees();
    void searchButtonFillsTheCode();
    void photoThatIsNotJpeg();
    void identificationSave();
    void clinicalSavePickAndDelete();
    void anamnesisSaveAndDelete();
    void followUpSaveAndDelete();
    void failedSaveRollsBackAndSaysWhy();
    void rightsHidePages_data();
    void rightsHidePages();
    void closingClears();
    void tabVisitsTheWholeFormInLayoutOrder();
    void arrowKeysChooseTheDateShown();

private:
    // The default arguments capture the calling test's file and line, not this helper's, and pass
    // them to child.
    template <typename W>
    W* w(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form_.get(), name, file, line);
    }
    void lookup(const QString& typed);
    void typeInto(const char* name, const QString& text, bool enter = true);
    void click(const char* name);
    void page(TT_cad_funcionario::Pagina p);
    // Returns the first column of the first row as an int. The tests use it with COUNT(*) queries.
    int rows(const QString& sql, const QVariantList& params = {});

    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<FakeCompanies> companies_;
    std::unique_ptr<TT_cad_funcionario> form_;
};

void TestCadFuncionario::init()
{
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    Database& db = f_->db();
    addCompany(db, QStringLiteral("001"), QStringLiteral("VIAÇÃO CENTRAL"));
    addCompany(db, QStringLiteral("002"), QStringLiteral("EXPRESSO NORTE"));
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    addCondition(db, QStringLiteral("01"), QStringLiteral("ATIVO"));
    EmployeeRow e;
    e.code = kCod;
    e.name = QStringLiteral("MARIA APARECIDA");
    e.admission = QDate(2005, 6, 1);
    // With the fixture date 2024-03-10, this birth date gives the age "42 anos e 7 meses": 42 full
    // years since 2023-08-10, plus the 7 months to 2024-03-10.
    e.birth = QDate(1981, 8, 10);
    e.sex = 1;
    e.shirt = QStringLiteral("GG");
    e.trousers = QStringLiteral("44");
    // The letter O, not zero, so medida3 shows 0 because the value is not a number.
    e.shoes = QStringLiteral("4O");
    e.colour = 2;
    addEmployee(db, e);
    addRosterName(db, kEmp, kCod, QStringLiteral("CIDA"));
    addPhoto(db, kCod, sampleJpeg());
    // Identification row for 001817: turn 1 shows "Tarde" and position 2 shows "Em pé e sentado
    // (misto)" on lookup.
    db.exec(QStringLiteral("INSERT INTO FUNC_TABELA0 (T0_EMP, T0_COD, T0_LOC, T0_TUR, T0_POS) VALUES (?, ?, ?, ?, ?)"),
            {kEmp, kCod, QStringLiteral("GARAGEM"), 1, 2});
    addEmployee(db, {QStringLiteral("002"), QStringLiteral("002500"), QStringLiteral("PEDRO NORTE")});
    // Job 077 has no title row. The test expects this employee to be reported as not found.
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("001900"), QStringLiteral("SEM CARGO"), QStringLiteral("077")});
    addEmployee(db, {QStringLiteral("001"), QStringLiteral("001950"), QStringLiteral("FOTO RUIM")});
    // Bytes that are not a JPEG image, for the invalid-photo path.
    addPhoto(db, QStringLiteral("001950"), QByteArray("\x89PNG\r\n\x1a\nnot a jpeg"));

    f_->session.empresa = kEmp;
    f_->session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    // All 160 rights characters are '1', so every page and button starts allowed.
    f_->session.direitos = QString(160, u'1');
    companies_ = std::make_unique<FakeCompanies>(f_->session);
    f_->ctx().companies = companies_.get();
    form_ = std::make_unique<TT_cad_funcionario>(f_->ctx());
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestCadFuncionario::cleanup()
{
    form_.reset();
    companies_.reset();
    f_.reset();
}

// QTRY_VERIFY2 waits until focus has arrived before typing. Pass enter as false for notes boxes,
// where Enter would add a line break instead of moving on.
void TestCadFuncionario::typeInto(const char* name, const QString& text, bool enter)
{
    auto* e = w<QWidget>(name);
    QVERIFY2(e, name);
    focusOn(e);
    QTRY_VERIFY2(e->hasFocus(), name);
    typeText(e, text);
    if (enter)
        pressEnter(e);
}

// selectAll makes the new code replace the old one. Enter starts the lookup.
void TestCadFuncionario::lookup(const QString& typed)
{
    auto* fun = w<TTextEdit>("fun");
    focusOn(fun);
    fun->selectAll();
    typeText(fun, typed);
    pressEnter(fun);
}

void TestCadFuncionario::click(const char* name)
{
    auto* b = w<QPushButton>(name);
    // Fails the test if the button is missing or disabled, instead of letting a click on a
    // disabled button pass silently.
    QVERIFY2(b && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Pagina values are used directly as tab indices of "paginas".
void TestCadFuncionario::page(TT_cad_funcionario::Pagina p)
{
    w<QTabWidget>("paginas")->setCurrentIndex(p);
}

int TestCadFuncionario::rows(const QString& sql, const QVariantList& params)
{
    return f_->db().scalar(sql, params).toInt();
}

void TestCadFuncionario::lookupShowsTheEmployee()
{
    QVERIFY(w<TTextEdit>("fun")->hasFocus());
    // Before any lookup, "Alterar" has nothing to edit and stays disabled.
    QVERIFY(!w<QPushButton>("Alterar")->isEnabled());  // nothing shown yet
    QCOMPARE(w<QComboBox>("todas_as_empresas")->currentText(), QStringLiteral("001 VIAÇÃO CENTRAL"));
    lookup(QStringLiteral("1817"));
    // Typing "1817" gives "001817": the code is zero-padded to six digits.
    QCOMPARE(w<TTextEdit>("fun")->text(), kCod);
    QCOMPARE(f_->prompter.entries.size(), 0);
    QCOMPARE(w<QLabel>("des_fun")->text(), QStringLiteral("MARIA APARECIDA"));
    QCOMPARE(w<QLabel>("fun_fun")->text(), QStringLiteral("MOTORISTA"));
    QCOMPARE(w<QLabel>("adm_fun")->text(), QStringLiteral("01/06/2005"));
    QCOMPARE(w<QLabel>("nas_fun")->text(), QStringLiteral("10/08/1981"));
    QCOMPARE(w<QLabel>("ida_fun")->text(), QStringLiteral("42 anos e 7 meses"));
    QCOMPARE(w<QLabel>("sexo_fun")->text(), QStringLiteral("Feminino"));
    QCOMPARE(w<QLabel>("escala_fun")->text(), QStringLiteral("CIDA"));
    QCOMPARE(w<QComboBox>("medida1")->currentText(), QStringLiteral("GG"));
    QCOMPARE(w<TIntEdit>("medida2")->value(), 44);
    QCOMPARE(w<TIntEdit>("medida3")->value(), 0);  // "4O" is not a number
    QCOMPARE(w<QPushButton>("medida_cor")->text(), QStringLiteral("Amarelo"));
    // Category 2 is expected for this employee.
    QCOMPARE(form_->categoria(), 2);
    QCOMPARE(w<QLineEdit>("id_local")->text(), QStringLiteral("GARAGEM"));
    QCOMPARE(w<QComboBox>("id_turno")->currentText(), QStringLiteral("Tarde"));
    QCOMPARE(w<QComboBox>("id_posicao")->currentText(), QStringLiteral("Em pé e sentado (misto)"));
    QVERIFY(!w<QLabel>("foto")->pixmap().isNull());
    // In showing mode, editable fields use the cor_consulta() background.
    QCOMPARE(w<QLineEdit>("id_local")->palette().color(QPalette::Base), TT_cad_funcionario::cor_consulta());
    QVERIFY(w<QPushButton>("Alterar")->isEnabled());
    // On the identification page there is nothing to create, so only "Alterar" is offered.
    QVERIFY(!w<QPushButton>("Novo")->isEnabled());
    // On a dated page without rows only "&Novo" is offered.
    page(TT_cad_funcionario::DadosClinicos);
    QVERIFY(w<QPushButton>("Novo")->isEnabled());
    QVERIFY(!w<QPushButton>("Alterar")->isEnabled());
    QVERIFY(!w<QPushButton>("Excluir")->isEnabled());
}

void TestCadFuncionario::unknownAndForeignEmployees()
{
    // No prompt except the not-found message appears, and both the code field and the labels end
    // up empty.
    lookup(QStringLiteral("1900"));  // job title without a FOLFUNCA row
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Funcionário não encontrado")});
    QVERIFY(w<TTextEdit>("fun")->text().isEmpty());
    QTRY_VERIFY(w<TTextEdit>("fun")->hasFocus());
    QVERIFY(w<QLabel>("des_fun")->text().isEmpty());

    f_->prompter.clear();
    // Declining the company question leaves the session on 001 and clears the code.
    f_->prompter.answer(false);
    lookup(QStringLiteral("2500"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Funcionário pertence a empresa 002 Confirme !")});
    QVERIFY(w<TTextEdit>("fun")->text().isEmpty());
    QVERIFY(w<QLabel>("des_fun")->text().isEmpty());
    QCOMPARE(f_->session.empresa.str(), kEmp);

    f_->prompter.clear();
    // Accepting records one switch to 002, moves the company box to it and shows the employee.
    f_->prompter.answer(true);
    lookup(QStringLiteral("2500"));
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Funcionário pertence a empresa 002 Confirme !")});
    QCOMPARE(companies_->switched, QStringList{QStringLiteral("002")});
    QCOMPARE(f_->session.empresa.str(), QStringLiteral("002"));
    QCOMPARE(w<QComboBox>("todas_as_empresas")->currentText().left(3), QStringLiteral("002"));
    QCOMPARE(w<QLabel>("des_fun")->text(), QStringLiteral("PEDRO NORTE"));
    QCOMPARE(w<QLabel>("ida_fun")->text(), QString());  // no birth date, no age

    // Profile rows are written for the employee's company.
    page(TT_cad_funcionario::DadosClinicos);
    // Date "01" completes to the first of the fixture's month. Saving writes the clinical row
    // under company 002, the employee's company, not 001.
    click("Novo");
    typeInto("dc_dat", QStringLiteral("01"));
    f_->prompter.answer(true);
    click("Gravar");
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1 WHERE T1_EMP = '002' AND T1_COD = '002500'")), 1);
}

void TestCadFuncionario::searchButtonFillsTheCode()
{
    bool picked = false;
    // The single-shot timer fires only after the search dialog's modal loop is running, because
    // clicking busca_fun does not return until the dialog closes. The lambda picks row 0 and
    // presses Ok.
    QTimer::singleShot(0, this, [&picked] {
        auto* dlg = qobject_cast<TT_con_funcionarios*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        auto* grade = child<QTableView>(dlg, "grade");
        QCOMPARE(dlg->modelo().row(0).code, QStringLiteral("001817"));
        grade->setCurrentIndex(dlg->modelo().index(0, 0));
        QTest::mouseClick(child<QPushButton>(dlg, "Ok"), Qt::LeftButton);
        picked = true;
    });
    QTest::mouseClick(w<QToolButton>("busca_fun"), Qt::LeftButton);
    // picked shows that the dialog opened and the lambda ran. The session's operation code is then
    // expected to be "B".
    QVERIFY(picked);
    QCOMPARE(f_->session.operacao.str(), QStringLiteral("B"));
    QCOMPARE(w<TTextEdit>("fun")->text(), kCod);
    QCOMPARE(w<QLabel>("des_fun")->text(), QStringLiteral("MARIA APARECIDA"));
}

void TestCadFuncionario::photoThatIsNotJpeg()
{
    lookup(QStringLiteral("1950"));
    // The invalid photo is reported by a single message, while the employee's other data still
    // loads and can be edited.
    QCOMPARE(f_->prompter.texts(), QStringList{fotoInvalidaTexto(QStringLiteral("001950"))});
    QCOMPARE(w<QLabel>("des_fun")->text(), QStringLiteral("FOTO RUIM"));
    QVERIFY(w<QLabel>("foto")->pixmap().isNull());
    QVERIFY(w<QPushButton>("Alterar")->isEnabled());
}

void TestCadFuncionario::identificationSave()
{
    lookup(QStringLiteral("1817"));
    // "Alterar" switches the identification page to editing: focus moves to id_local, the
    // background returns to normal and "Gravar" is enabled.
    click("Alterar");
    QVERIFY(w<QLineEdit>("id_local")->hasFocus());
    QCOMPARE(w<QLineEdit>("id_local")->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    QVERIFY(w<QPushButton>("Gravar")->isEnabled());
    w<QLineEdit>("id_local")->selectAll();
    typeText(w<QLineEdit>("id_local"), QStringLiteral("TERMINAL SUL"));
    pressEnter(w<QLineEdit>("id_local"));
    QVERIFY(w<QComboBox>("id_turno")->hasFocus());
    // Up moves the turn from "Tarde" to "Manhã", which is saved as T0_TUR 0. Up on the position
    // box gives T0_POS 1.
    QTest::keyClick(w<QComboBox>("id_turno"), Qt::Key_Up);  // Tarde -> Manhã
    pressEnter(w<QComboBox>("id_turno"));
    QTest::keyClick(w<QComboBox>("id_posicao"), Qt::Key_Up);
    pressEnter(w<QComboBox>("id_posicao"));
    auto* medida1 = w<QComboBox>("medida1");
    QVERIFY(medida1->hasFocus());
    medida1->lineEdit()->selectAll();
    // medida1 upper-cases what is typed and accepts at most three characters, so the extra "w" is
    // dropped.
    typeText(medida1, QStringLiteral("xgz"));
    QCOMPARE(medida1->currentText(), QStringLiteral("XGZ"));
    typeText(medida1, QStringLiteral("w"));  // at most three typed characters
    QCOMPARE(medida1->currentText(), QStringLiteral("XGZ"));
    pressEnter(medida1);
    typeInto("medida2", QStringLiteral("46"));
    typeInto("medida3", QStringLiteral("39"));

    // The colour chooser blocks the rest of the form until a colour is picked.
    click("medida_cor");
    // While the colour box is open, the four main areas are disabled until a colour is picked.
    QVERIFY(w<QGroupBox>("cores")->isVisible());
    for (const char* area : {"gb_funcionario", "gb_empresa", "paginas", "barra"})
        QVERIFY2(!w<QWidget>(area)->isEnabled(), area);
    // Colour 3 shows as "Verde" and is saved in FP_F21 as 3.
    click("cor3");
    QVERIFY(!w<QGroupBox>("cores")->isVisible());
    for (const char* area : {"gb_funcionario", "gb_empresa", "paginas", "barra"})
        QVERIFY2(w<QWidget>(area)->isEnabled(), area);
    QCOMPARE(w<QPushButton>("medida_cor")->text(), QStringLiteral("Verde"));

    f_->prompter.answer(false);  // Cancel leaves everything as it is
    // The declined save leaves GARAGEM in place. The accepted save then shows the same
    // confirmation text a second time.
    click("Gravar");
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA0 WHERE T0_LOC = 'GARAGEM'")), 1);
    f_->prompter.answer(true);
    click("Gravar");
    QCOMPARE(f_->prompter.texts(), (QStringList{QStringLiteral("Você confirma os NOVOS Dados de Identificação"),
                                             QStringLiteral("Você confirma os NOVOS Dados de Identificação")}));
    const auto t0 = f_->db().first(QStringLiteral("SELECT T0_LOC, T0_TUR, T0_POS FROM FUNC_TABELA0 WHERE T0_EMP = ? AND T0_COD = ?"),
                                     {kEmp, kCod});
    QVERIFY(t0);
    QCOMPARE(t0->value(0).toString(), QStringLiteral("TERMINAL SUL"));
    QCOMPARE(t0->value(1).toInt(), 0);
    QCOMPARE(t0->value(2).toInt(), 1);
    const auto fp = f_->db().first(QStringLiteral("SELECT FP_PD11, FP_PD21, FP_PD31, FP_F21 FROM FOLFUNCI WHERE FP_EMP = ? AND FP_COD = ?"),
                                     {kEmp, kCod});
    QCOMPARE(fp->value(0).toString(), QStringLiteral("XGZ"));
    QCOMPARE(fp->value(1).toString(), QStringLiteral("46"));
    QCOMPARE(fp->value(2).toString(), QStringLiteral("39"));
    QCOMPARE(fp->value(3).toInt(), 3);
    // The lookup ran again and shows the saved data in the showing colour.
    QCOMPARE(w<QPushButton>("medida_cor")->text(), QStringLiteral("Verde"));
    // After saving, the form looks the employee up again and returns to showing mode.
    QVERIFY(!w<QPushButton>("Gravar")->isEnabled());
    QCOMPARE(w<QLineEdit>("id_local")->palette().color(QPalette::Base), TT_cad_funcionario::cor_consulta());
}

void TestCadFuncionario::clinicalSavePickAndDelete()
{
    lookup(QStringLiteral("1817"));
    page(TT_cad_funcionario::DadosClinicos);
    // The date field stays disabled until "Novo" is clicked.
    QVERIFY(!w<TDataEdit>("dc_dat")->isEnabled());
    click("Novo");
    QVERIFY(w<TDataEdit>("dc_dat")->isEnabled());
    QTRY_VERIFY(w<TDataEdit>("dc_dat")->hasFocus());
    // "0502" completes with the fixture's year to 05/02/2024. In the same way, "07" becomes
    // 07/03/2024 and "010324" becomes 01/03/2024.
    typeText(w<TDataEdit>("dc_dat"), QStringLiteral("0502"));
    pressEnter(w<TDataEdit>("dc_dat"));
    QCOMPARE(w<TDataEdit>("dc_dat")->text(), QStringLiteral("05/02/2024"));
    QVERIFY(w<QLineEdit>("dc_alt")->hasFocus());
    typeText(w<QLineEdit>("dc_alt"), QStringLiteral("1,65"));
    pressEnter(w<QLineEdit>("dc_alt"));
    typeInto("dc_pa", QStringLiteral("120x80 em repouso"));
    // dc_pa is limited to 10 characters, so "120x80 em repouso" is cut to "120x80 em ".
    QCOMPARE(w<QLineEdit>("dc_pa")->text(), QStringLiteral("120x80 em "));  // the column's width
    typeInto("dc_txt", QStringLiteral("Sem queixas"), false);
    QTest::keyClick(w<QWidget>("dc_txt"), Qt::Key_Return);
    QTest::keyClick(w<QWidget>("dc_txt"), Qt::Key_Return);
    typeText(w<QWidget>("dc_txt"), QStringLiteral("Retorno em 6 meses"));
    QTest::keyClick(w<QWidget>("dc_txt"), Qt::Key_Return);
    f_->prompter.answer(true);
    click("Gravar");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma os NOVOS Dados Clínicos ,\r\nEm: 05/02/2024 ?"));
    const auto r = f_->db().first(QStringLiteral("SELECT T1_ALT, T1_PA, T1_OBS FROM FUNC_TABELA1 WHERE T1_EMP = ? AND T1_COD = ? AND T1_DAT = ?"),
                                    {kEmp, kCod, QDate(2024, 2, 5)});
    QVERIFY(r);
    QCOMPARE(r->value(0).toString(), QStringLiteral("1,65"));
    QCOMPARE(r->value(1).toString(), QStringLiteral("120x80 em "));
    // The notes are saved with CRLF line ends plus one extra CRLF. When loaded, they come back
    // with LF and without that last break.
    QCOMPARE(r->value(2).toByteArray(), QByteArray("Sem queixas\r\n\r\nRetorno em 6 meses\r\n\r\n"));

    // A second, older row; the grid shows both and its cursor is on the newest.
    f_->db().exec(QStringLiteral("INSERT INTO FUNC_TABELA1 (T1_EMP, T1_COD, T1_DAT, T1_ALT) VALUES (?, ?, ?, ?)"),
                    {kEmp, kCod, QDate(2023, 1, 20), QStringLiteral("1,64")});
    lookup(kCod);
    auto* grade = w<QTableWidget>("dc_grade");
    QCOMPARE(grade->rowCount(), 2);
    // The grid lists dates oldest first, and the current row lands on the newest one.
    QCOMPARE(grade->currentRow(), 1);
    QCOMPARE(w<QPlainTextEdit>("dc_txt")->toPlainText(), QStringLiteral("Sem queixas\n\nRetorno em 6 meses\n"));
    QVERIFY(w<QPushButton>("Excluir")->isEnabled());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(grade->item(0, 0)).center());
    QCOMPARE(w<TDataEdit>("dc_dat")->text(), QStringLiteral("20/01/2023"));
    QCOMPARE(w<QLineEdit>("dc_alt")->text(), QStringLiteral("1,64"));
    // Clicking the older row shows that date's data, which has no notes, and returns the page to
    // read-only.
    QVERIFY(w<QPlainTextEdit>("dc_txt")->toPlainText().isEmpty());
    QVERIFY(!w<TDataEdit>("dc_dat")->isEnabled());

    f_->prompter.answer(true);
    click("Excluir");
    // Deleting removes only the date shown and removes its grid row.
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma a EXCLUSÃO dos Dados Clínicos ,\r\nEm: 20/01/2023 ?"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1")), 1);
    QCOMPARE(grade->rowCount(), 1);
    QCOMPARE(grade->item(0, 0)->text(), QStringLiteral("05/02/2024"));
}

void TestCadFuncionario::anamnesisSaveAndDelete()
{
    lookup(QStringLiteral("1817"));
    page(TT_cad_funcionario::Anamnese);
    // Starting on the second inner tab checks that "Novo" returns the anamnesis to its first tab.
    w<QTabWidget>("an_paginas")->setCurrentIndex(1);
    click("Novo");
    QCOMPARE(w<QTabWidget>("an_paginas")->currentIndex(), 0);
    QTRY_VERIFY(w<TDataEdit>("an_dat")->hasFocus());
    typeText(w<TDataEdit>("an_dat"), QStringLiteral("010324"));
    pressEnter(w<TDataEdit>("an_dat"));
    QCOMPARE(w<TDataEdit>("an_dat")->text(), QStringLiteral("01/03/2024"));
    QVERIFY(w<QLineEdit>("an_loc")->hasFocus());
    typeText(w<QLineEdit>("an_loc"), QStringLiteral("Garagem Norte"));
    w<QRadioButton>("an_tur3")->click();
    w<QRadioButton>("an_tab1_s")->click();
    typeInto("an_tab2", QStringLiteral("10 cigarros por dia"));
    auto* eti3 = w<QComboBox>("an_eti3");
    focusOn(eti3);
    // The list starts with nothing chosen, and after three Down presses the saved T2_ETI3 is 2,
    // shown as "2x".
    QTest::keyClick(eti3, Qt::Key_Down);
    QTest::keyClick(eti3, Qt::Key_Down);
    QTest::keyClick(eti3, Qt::Key_Down);
    w<QRadioButton>("an_dia1_s")->click();
    typeInto("an_med2", QStringLiteral("Metformina"));
    f_->prompter.answer(true);
    click("Gravar");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma os NOVOS Dados - Anamnese ,\r\nEm: 01/03/2024 ?"));
    const auto r = f_->db().first(
        QStringLiteral("SELECT T2_TUR, T2_LOCT, T2_TAB1, T2_TAB2, T2_ETI1, T2_ETI3, T2_ATF2, T2_DIA1, T2_MED2, T2_VIST "
                       "FROM FUNC_TABELA2 WHERE T2_EMP = ? AND T2_COD = ?"),
        {kEmp, kCod});
    QVERIFY(r);
    QCOMPARE(r->value(0).toString(), QStringLiteral("3"));
    QCOMPARE(r->value(1).toString(), QStringLiteral("Garagem Norte"));
    QCOMPARE(r->value(2).toString(), QStringLiteral("1"));
    QCOMPARE(r->value(3).toString(), QStringLiteral("10 cigarros por dia"));
    QCOMPARE(r->value(4).toString(), QStringLiteral("2"));  // "Não" is checked when the form opens
    QCOMPARE(r->value(5).toInt(), 2);
    QCOMPARE(r->value(6).toInt(), -1);                      // a list left unchosen
    QCOMPARE(r->value(7).toString(), QStringLiteral("1"));
    QCOMPARE(r->value(8).toString(), QStringLiteral("Metformina"));
    QCOMPARE(r->value(9).toInt(), -1);

    // Reloaded: the answers come back from the row.
    QCOMPARE(w<QLineEdit>("an_tab2")->text(), QStringLiteral("10 cigarros por dia"));
    QVERIFY(w<QRadioButton>("an_tab1_s")->isChecked());
    QCOMPARE(w<QComboBox>("an_eti3")->currentText(), QStringLiteral("2x"));
    // The follow-up of another date must not leak into the anamnesis prompt.
    f_->db().exec(QStringLiteral("INSERT INTO FUNC_ACOMP1 (A1_EMP, A1_COD, A1_DAT) VALUES (?, ?, ?)"),
                    {kEmp, kCod, QDate(2024, 2, 29)});
    lookup(kCod);
    page(TT_cad_funcionario::Anamnese);
    f_->prompter.answer(true);
    click("Excluir");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma a EXCLUSÃO dos Dados - Anamnese ,\r\nEm: 01/03/2024 ?"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA2")), 0);
    QCOMPARE(w<QTableWidget>("an_grade")->rowCount(), 0);
    QVERIFY(!w<QPushButton>("Excluir")->isEnabled());
}

void TestCadFuncionario::followUpSaveAndDelete()
{
    lookup(QStringLiteral("1817"));
    page(TT_cad_funcionario::Acompanhamento);
    click("Novo");
    QTRY_VERIFY(w<TDataEdit>("ac_dat")->hasFocus());
    typeText(w<TDataEdit>("ac_dat"), QStringLiteral("07"));
    pressEnter(w<TDataEdit>("ac_dat"));
    QCOMPARE(w<TDataEdit>("ac_dat")->text(), QStringLiteral("07/03/2024"));
    typeInto("ac_txt1", QStringLiteral("Dor no ombro"), false);
    // The follow-up notes sit on tabs. ac_aba5 shows the fifth box so text can be typed into it.
    click("ac_aba5");
    QVERIFY(w<QWidget>("ac_txt5")->isVisible());
    typeInto("ac_txt5", QStringLiteral("Fisioterapia 2x por semana"), false);
    f_->prompter.answer(true);
    click("Gravar");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma os NOVOS Acompanhamentos ,\r\nEm: 07/03/2024 ?"));
    // One save writes a row with that date to all seven FUNC_ACOMP tables, including those whose
    // boxes were left empty.
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_ACOMP%1 WHERE A%1_EMP = ? AND A%1_COD = ? AND A%1_DAT = ?").arg(k),
                      {kEmp, kCod, QDate(2024, 3, 7)}),
                 1);
    QCOMPARE(f_->db().scalar(QStringLiteral("SELECT A5_TEXTO FROM FUNC_ACOMP5")).toByteArray(),
             QByteArray("Fisioterapia 2x por semana\r\n"));
    QCOMPARE(w<QPlainTextEdit>("ac_txt1")->toPlainText(), QStringLiteral("Dor no ombro"));

    click("Alterar");
    // "Alterar" puts focus in the box of the tab being shown, here the fifth.
    QVERIFY(w<QWidget>("ac_txt5")->hasFocus());  // the box of the tab shown
    f_->prompter.answer(true);
    click("Excluir");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma a EXCLUSÃO dos Acompanhamentos,\r\nEm: 07/03/2024 ?"));
    // Deleting removes the date from all seven tables and clears the boxes.
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_ACOMP%1").arg(k)), 0);
    QVERIFY(w<QPlainTextEdit>("ac_txt1")->toPlainText().isEmpty());
}

void TestCadFuncionario::failedSaveRollsBackAndSaysWhy()
{
    lookup(QStringLiteral("1817"));
    // Dropping the sixth follow-up table makes the save fail partway through the seven tables.
    f_->db().execDdl(QStringLiteral("DROP TABLE FUNC_ACOMP6"));
    page(TT_cad_funcionario::Acompanhamento);
    click("Novo");
    typeInto("ac_dat", QStringLiteral("07"));
    typeInto("ac_txt1", QStringLiteral("Queixa que não pode se perder"), false);
    f_->prompter.answer(true);
    click("Gravar");
    // The two entries are the confirmation and an error. No FUNC_ACOMP1 row is left and no
    // transaction is open, so the earlier writes were rolled back.
    QCOMPARE(f_->prompter.entries.size(), 2);
    QCOMPARE(f_->prompter.entries.last().kind, QStringLiteral("error"));
    QVERIFY(f_->prompter.last().startsWith(QStringLiteral("Os dados não foram gravados; nada foi alterado.")));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_ACOMP1")), 0);
    QVERIFY(!f_->db().inTransaction());
    // What was typed stays on the screen, ready for another try.
    QCOMPARE(w<QPlainTextEdit>("ac_txt1")->toPlainText(), QStringLiteral("Queixa que não pode se perder"));
    QVERIFY(w<QPushButton>("Gravar")->isEnabled());
}

void TestCadFuncionario::rightsHidePages_data()
{
    // Each row pairs a rights string with the expected visibility of the four pages. The
    // identification page stays visible in every row, and a two-character string hides the other
    // three pages.
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("all") << QString(160, u'1') << QList<bool>{true, true, true, true};
    QTest::newRow("only follow-up") << QStringLiteral("1100") + QString(156, u'0').replace(0, 1, u'2')
                                    << QList<bool>{true, false, false, true};
    QTest::newRow("no anamnesis") << QStringLiteral("11A0A") << QList<bool>{true, true, false, true};
    QTest::newRow("short string") << QStringLiteral("11") << QList<bool>{true, false, false, false};
}

void TestCadFuncionario::rightsHidePages()
{
    QFETCH(QString, rights);
    QFETCH(QList<bool>, visible);
    // The rights are changed while the form is hidden and Anamnese is current. The page visibility
    // is then expected to follow the new rights once the form is shown again, and the current page
    // must be a visible one.
    form_->hide();
    page(TT_cad_funcionario::Anamnese);
    f_->session.direitos = rights;
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    auto* paginas = w<QTabWidget>("paginas");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(paginas->isTabVisible(i), visible.at(i));
    QVERIFY(paginas->isTabVisible(paginas->currentIndex()));
}

void TestCadFuncionario::closingClears()
{
    lookup(QStringLiteral("1817"));
    page(TT_cad_funcionario::DadosClinicos);
    click("Novo");
    typeInto("dc_dat", QStringLiteral("01"));
    typeInto("dc_alt", QStringLiteral("1,70"));
    // "Sair" hides the form, discards the unsaved clinical row and resets the fields, the grid and
    // the buttons.
    click("Sair");
    QVERIFY(!form_->isVisible());
    QVERIFY(w<TTextEdit>("fun")->text().isEmpty());
    QVERIFY(w<QLabel>("des_fun")->text().isEmpty());
    QVERIFY(w<QLineEdit>("dc_alt")->text().isEmpty());
    QCOMPARE(w<QTableWidget>("dc_grade")->rowCount(), 0);
    QVERIFY(!w<TDataEdit>("dc_dat")->isEnabled());
    for (const char* b : {"Novo", "Alterar", "Gravar", "Excluir"})
        QVERIFY2(!w<QPushButton>(b)->isEnabled(), b);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1")), 0);
    // Opened again, the form is ready for a new code.
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_VERIFY(w<TTextEdit>("fun")->hasFocus());
}

void TestCadFuncionario::tabVisitsTheWholeFormInLayoutOrder()
{
    // One order through the form: the employee, the page, the buttons, and
    // round to the code again; Shift+Tab walks it back.
    lookup(kCod);
    QTRY_VERIFY(w<QPushButton>("Alterar")->isEnabled());
    focusOn(w<QWidget>("fun"));
    QStringList order;
    // The guard caps the walk at 60 presses in case Tab never comes back to "fun".
    for (int guard = 0; guard < 60; ++guard) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        order << stopName(f);
        if (f == w<QWidget>("fun"))
            break;
    }
    QVERIFY2(order.last() == QStringLiteral("fun"), qPrintable(order.join(u' ')));
    // The search button is the first stop after the code field, and the expected names must appear
    // in this relative order.
    QVERIFY2(order.indexOf(QStringLiteral("busca_fun")) == 0, qPrintable(order.join(u' ')));
    const QStringList expected = {QStringLiteral("todas_as_empresas"), QStringLiteral("paginas"), QStringLiteral("id_local"),
                                  QStringLiteral("id_turno"), QStringLiteral("id_posicao"),
                                  QStringLiteral("medida1"), QStringLiteral("medida_cor"),
                                  QStringLiteral("Alterar"), QStringLiteral("Sair")};
    int last = -1;
    for (const QString& name : expected) {
        const int at = order.indexOf(name);
        QVERIFY2(at > last, qPrintable(name + u" in " + order.join(u' ')));
        last = at;
    }
    // Every widget tabStops reports must be reached by the Tab walk.
    for (const QString& stop : tabStops(form_.get()))
        QVERIFY2(order.contains(stop), qPrintable(stop));
    // Back from the code to the last button; from the page's first field to
    // the tab strip, and on to the company box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>("Sair"));
    focusOn(w<QWidget>("id_local"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w<QTabWidget>("paginas")->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>("todas_as_empresas"));

    // A page with notes: Tab leaves the notes for the buttons.
    page(TT_cad_funcionario::DadosClinicos);
    click("Novo");
    QTRY_VERIFY(w<QWidget>("dc_dat")->hasFocus());
    focusOn(w<QWidget>("dc_txt"));
    // Tab in the notes box moves focus to the button bar and types no tab character into the
    // notes.
    QTest::keyClick(w<QWidget>("dc_txt"), Qt::Key_Tab);
    QVERIFY(w<QPlainTextEdit>("dc_txt")->toPlainText().isEmpty());
    QVERIFY2(w<QPushButton>("Novo")->parentWidget()->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
}

void TestCadFuncionario::arrowKeysChooseTheDateShown()
{
    // Two clinical dates: the arrow keys move the highlight and the page
    // shows the highlighted one, which is the one "&Excluir" deletes.
    for (const auto& [date, height] : {std::pair{QDate(2023, 1, 10), QStringLiteral("1,70")},
                                       std::pair{QDate(2024, 2, 20), QStringLiteral("1,72")}})
        f_->db().exec(QStringLiteral("INSERT INTO FUNC_TABELA1 (T1_EMP, T1_COD, T1_DAT, T1_ALT) VALUES (?, ?, ?, ?)"),
                        {kEmp, kCod, date, height});
    lookup(kCod);
    page(TT_cad_funcionario::DadosClinicos);
    auto* grade = w<QTableWidget>("dc_grade");
    QTRY_COMPARE(grade->rowCount(), 2);
    // The page first shows the newest date, whose height is 1,72.
    QCOMPARE(w<QLineEdit>("dc_alt")->text(), QStringLiteral("1,72"));
    focusOn(grade);
    // Up highlights the older row and the page shows that date's data, so "Excluir" deletes
    // 2023-01-10 and keeps 2024-02-20.
    QTest::keyClick(grade, Qt::Key_Up);
    QCOMPARE(grade->currentRow(), 0);
    QCOMPARE(w<TDataEdit>("dc_dat")->text(), QStringLiteral("10/01/2023"));
    QCOMPARE(w<QLineEdit>("dc_alt")->text(), QStringLiteral("1,70"));
    f_->prompter.answer(true);
    click("Excluir");
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você confirma a EXCLUSÃO dos Dados Clínicos ,\r\nEm: 10/01/2023 ?"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1 WHERE T1_DAT = ?"), {QDate(2023, 1, 10)}), 0);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM FUNC_TABELA1 WHERE T1_DAT = ?"), {QDate(2024, 2, 20)}), 1);
}

QTEST_MAIN(TestCadFuncionario)
#include "test_cad_funcionario.moc"
