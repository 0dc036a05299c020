/*
 * Exercises the candidate registration form TCad_candidato through its widgets over a FormFixture
 * database. The cases cover inclusion and recall by number or by identity document (chosen by the
 * session's acesso_candidato), alteration, deletion, required fields, the restricted history, the
 * photo from a file or an image source, view mode, the company switch, and the keyboard and focus
 * rules across the tab pages. Each case first calls open() or makeFixture(), which set the session
 * user and company, the access mode and program paths inside a temporary folder. cleanup destroys
 * the form before the context and databases it was built on. Results are checked in the widgets,
 * in the scripted prompter's messages and by reading stored rows back through the stores.
 */
#include "core/database.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/history_editor.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "recruitment/photo/image_source.h"
#include "recruitment/photo/photo_box.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/company_switch.h"
#include "ui/currency_edit.h"
#include "ui/data_edit.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rh;
using namespace rh::test;

namespace {

// A scanner that hands over a fixed picture, or has no source at all.
class FakeSource : public ImageSource {
public:
    // With an image, selectSource reports a single source and acquireFirst returns the image.
    // Without one, selectSource returns nullopt, which the form reports as no device found.
    explicit FakeSource(std::optional<QImage> image) : image_(std::move(image)) {}
    std::optional<QString> selectSource(QWidget*) override
    {
        return image_ ? std::optional<QString>(QStringLiteral("fake:0")) : std::nullopt;
    }
    std::optional<QImage> acquireFirst(const QString&, QWidget*, QString*) override { return image_; }

private:
    std::optional<QImage> image_;
};

// Offers two companies and records each code it is asked to switch to, so a test can check that
// the form passes only the code and not the whole item text.
class FakeCompanies : public CompanySwitchHost {
public:
    QStringList companyItems() const override { return {QStringLiteral("001 VIAÇÃO CENTRAL"), QStringLiteral("002 EXPRESSO")}; }
    void switchCompany(const QString& code) override { switched << code; }
    QStringList switched;
};

}  // namespace

// The registration form driven through its widgets: both key modes, the
// include/recall round trip, alteration, deletion, the history rule, the
// photo, the view mode and the keyboard path through the pages.
class TestCadCandidato : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void includeAndRecallByNumber_data() { TestDatabase::addBackendRows(); }
    void includeAndRecallByNumber();
    void includeAndRecallByIdentity();
    void unknownNumberIsRefused();
    void requiredFields_data();
    void requiredFields();
    void cancellingTheInclusionClearsTheForm();
    void alterationAsksNothingAndClears();
    void storedCodesOutsideTheLists();
    void restrictedHistory();
    void historyMenuColours();
    void deletionKeepsAppointments();
    void failedInclusionKeepsNothing_data();
    void failedInclusionKeepsNothing();
    void jobTitleLookup();
    void photoFromFileAndScanner();
    void viewMode();
    void companySwitchClearsTheForm();
    void enterWalksThroughThePages();
    void keyboardOnlyInclusion();
    void tabBarAndPageStayInStep();
    void focusStaysOnThePageOfItsField();

private:
    // Finds a named child of the open form; the defaulted file and line are the caller's, passed
    // on to test::child.
    template <typename W>
    W* w(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<W>(form_.get(), name, file, line);
    }
    // A fresh fixture with the session every case starts from.
    bool makeFixture(const QString& backend);
    void open(const QString& mode, const QString& backend = QStringLiteral("sqlite"));
    void typeInto(const char* name, const QString& text);
    int storedNumber(const QString& nome);

    std::unique_ptr<FormFixture> f_;
    std::unique_ptr<Database> reader_;        // a second program's read-only connection
    std::unique_ptr<AppContext> readerCtx_;   // the form's context over it
    std::unique_ptr<TCad_candidato> form_;
    QTemporaryDir dir_;
};

// The fixture date 2024-03-10 is the inclusion date the tests later expect in dat. The session
// user is the one whose name the history lines carry.
bool TestCadCandidato::makeFixture(const QString& backend)
{
    f_ = std::make_unique<FormFixture>(backend, TestDatabase::Schema::All, QDate(2024, 3, 10));
    f_->session.usuario = QStringLiteral("ANA");
    f_->session.empresa = QStringLiteral("001");
    return f_->ok();
}

// The form was built on the fixture's context or on readerCtx_, and readerCtx_ on reader_.
// Destroying them in this order means none outlives what it refers to.
void TestCadCandidato::cleanup()
{
    form_.reset();
    readerCtx_.reset();
    reader_.reset();
    f_.reset();
}

// Adds job title 005 for company '001' and 009 for '002' only. Mode "1" keys the form by number
// and mode "2" by identity document, as the two include-and-recall cases show.
void TestCadCandidato::open(const QString& mode, const QString& backend)
{
    QVERIFY(makeFixture(backend));
    addJobTitle(f_->db(), QStringLiteral("001"), QStringLiteral("005"), QStringLiteral("MOTORISTA"));
    addJobTitle(f_->db(), QStringLiteral("002"), QStringLiteral("009"), QStringLiteral("SÓ DA 002"));
    f_->session.acesso_candidato = mode;
    // The program paths point into the test's temporary folder.
    f_->ctx().programDir = dir_.path();
    f_->ctx().programPath = dir_.filePath("rh");
    form_ = std::make_unique<TCad_candidato>(f_->ctx());
    form_->show();
    // Waits for the window to become active, so the later focus checks see real focus changes.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Focuses the field, types into it and leaves it, so the form's checks on leaving a field run as
// they would for a user.
void TestCadCandidato::typeInto(const char* name, const QString& text)
{
    auto* e = w<QLineEdit>(name);
    QVERIFY2(e, name);
    QCoreApplication::processEvents();   // focus moves the form left pending
    focusOn(e);
    // Polls until the field has the focus. On failure the message names the field and the focused,
    // active and modal widgets of that moment.
    QTRY_VERIFY2(e->hasFocus(), qPrintable(QStringLiteral("%1 focus %2 active %3 modal %4").arg(QLatin1String(name), QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-"), QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("-"), QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QStringLiteral("-"))));
    if (!e->inputMask().isEmpty())
        e->setCursorPosition(0);   // as entering it by Enter or Tab does
    typeText(e, text);
    leave(e);
}

// Reads the number stored for a name straight from FOLCANDI, bypassing the form.
int TestCadCandidato::storedNumber(const QString& nome)
{
    return f_->db().scalar(QStringLiteral("SELECT C_NUM FROM FOLCANDI WHERE C_NOM = ?"), {nome}).toInt();
}

void TestCadCandidato::includeAndRecallByNumber()
{
    QFETCH(QString, backend);
    // Mode "1": the number field is the key and cedula is read-only.
    open(QStringLiteral("1"), backend);
    // An earlier candidate: the new one gets the highest number plus one.
    Candidate old = sampleCandidate(QStringLiteral("ANTIGO"));
    old.numero = 41;
    CandidateStore(f_->db()).insert(old);

    QTRY_VERIFY(w<TIntEdit>("numero")->hasFocus());
    QVERIFY(w<TTextEdit>("cedula")->isReadOnly());
    pressEnter(w<TIntEdit>("numero"));   // 0: a new candidate
    QVERIFY(w<QPushButton>("Incluir")->isEnabled());
    QVERIFY(!w<QPushButton>("Alterar")->isEnabled());
    QVERIFY(!w<QPushButton>("Excluir")->isEnabled());
    QTRY_VERIFY(w<QLineEdit>("nom")->hasFocus());
    // Typed in lower case, the name shows in upper case.
    typeText(w<QLineEdit>("nom"), QStringLiteral("joão da silva"));
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("JOÃO DA SILVA"));
    // Index 1 of car1 is stored as "F" and shows as FEMININO on recall.
    w<QComboBox>("car1")->setCurrentIndex(1);
    typeInto("car2", QStringLiteral("170580"));
    QCOMPARE(w<QLineEdit>("car2")->text(), QStringLiteral("17/05/1980"));
    w<QComboBox>("car6")->setCurrentIndex(8);
    // Index 18 of end5 is stored as "RJ".
    w<QComboBox>("end5")->setCurrentIndex(18);
    typeInto("end3", QStringLiteral("24020000"));
    QCOMPARE(w<QLineEdit>("end3")->displayText(), QStringLiteral("24.020-000"));
    typeInto("fun", QStringLiteral("5"));
    QCOMPARE(w<QLineEdit>("fun")->text(), QStringLiteral("005"));
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QStringLiteral("MOTORISTA"));
    // The comma is the decimal mark: 1500,5 is stored as 1500.5 and shows as 1,500.50 on recall.
    typeInto("sal", QStringLiteral("1500,5"));
    typeInto("doc6", QStringLiteral("11122233344"));
    // doc7 is upper-cased and copied into cedula.
    typeInto("doc7", QStringLiteral("mg12"));
    QCOMPARE(w<QLineEdit>("cedula")->text(), QStringLiteral("MG12"));   // mirrored
    w<QRadioButton>("sit1")->setChecked(true);
    // Situation 4 cannot be picked for a new candidate.
    QVERIFY(!w<QRadioButton>("sit4")->isEnabled());
    // The two blank lines in between are dropped: two history lines are stored, numbered 1 and 2.
    w<HistoryEditor>("hist")->setPlainText(QStringLiteral("primeira linha\n\n   \nsegunda linha"));
    // rest1 restricts the history; the lines are stored with flag S and the session user.
    w<QRadioButton>("rest1")->click();

    f_->prompter.answer(true);
    // After saving, painel_i shows the new number 42 (highest stored 41, plus one), and the pages
    // and Sair stay disabled until Ok is pressed.
    w<QPushButton>("Incluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Inclusão ?"));
    QVERIFY(w<QWidget>("painel_i")->isVisible());
    QCOMPARE(w<QLabel>("num_inc")->text(), QStringLiteral("42"));
    QVERIFY(!w<QWidget>("paginas")->isEnabled());
    QVERIFY(!w<QPushButton>("Sair")->isEnabled());

    const auto stored = CandidateStore(f_->db()).findByNumber(42);
    QVERIFY(stored);
    QCOMPARE(stored->nom, QStringLiteral("JOÃO DA SILVA"));
    QCOMPARE(stored->car1, QStringLiteral("F"));
    QCOMPARE(stored->car2, QDate(1980, 5, 17));
    // car4 was never chosen, so -1 is stored.
    QCOMPARE(stored->car4, -1);
    QCOMPARE(stored->car6, 8);
    QCOMPARE(stored->end3, QStringLiteral("24.020-000"));
    QCOMPARE(stored->end5, QStringLiteral("RJ"));
    QCOMPARE(stored->doc6, QStringLiteral("11122233344"));
    QCOMPARE(stored->sal, Money::fromString(QStringLiteral("1500.5")));
    QCOMPARE(stored->sit, QStringLiteral("1"));
    QCOMPARE(stored->exf, QStringLiteral("N"));
    // dat takes the fixture's date; cada was left empty and stays null.
    QCOMPARE(stored->dat, QDate(2024, 3, 10));
    QVERIFY(stored->cada.isNull());
    const auto history = CandidateDetailStore(f_->db()).history(42);
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(1).seq, 2);
    QCOMPARE(history.at(1).texto, QStringLiteral("segunda linha"));
    QCOMPARE(history.at(0).usuario, QStringLiteral("ANA"));
    QCOMPARE(history.at(0).flag, QStringLiteral("S"));
    // A photo row is written even with no photo, keyed by the number as eight digits: 42 gives
    // 00000042.
    QCOMPARE(countRows(f_->db(), QStringLiteral("CANIMAGE"), QStringLiteral("I_COD = ?"), QStringLiteral("00000042")), 1);

    // Ok closes the panel and keeps the candidate loaded: Alterar enabled, tab 3 enabled, number
    // 42.
    w<QPushButton>("Ok")->click();
    QVERIFY(!w<QWidget>("painel_i")->isVisible());
    QVERIFY(w<QPushButton>("Alterar")->isEnabled());
    QVERIFY(w<QTabWidget>("paginas")->isTabEnabled(3));
    QCOMPARE(w<TIntEdit>("numero")->value(), 42);

    // Cleared, then recalled by typing the number.
    w<QPushButton>("Limpar")->click();
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    // Tab 3 is enabled only while a stored candidate is loaded; Limpar disables it again.
    QVERIFY(!w<QTabWidget>("paginas")->isTabEnabled(3));
    w<TIntEdit>("numero")->clear();
    typeInto("numero", QStringLiteral("42"));
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("JOÃO DA SILVA"));
    QCOMPARE(w<QComboBox>("car1")->currentText(), QStringLiteral("FEMININO"));
    QCOMPARE(w<QComboBox>("car4")->currentIndex(), -1);
    QCOMPARE(w<QLineEdit>("car2")->text(), QStringLiteral("17/05/1980"));
    // A null date shows as TDataEdit::emptyDate().
    QCOMPARE(w<QLineEdit>("cada")->text(), TDataEdit::emptyDate());
    QCOMPARE(w<QComboBox>("end5")->currentText(), QStringLiteral("RJ"));
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QStringLiteral("MOTORISTA"));
    QCOMPARE(w<QLineEdit>("sal")->text(), QStringLiteral("1,500.50"));
    // doc6 is stored as bare digits and shows with its punctuation.
    QCOMPARE(w<QLineEdit>("doc6")->text(), QStringLiteral("111.222.333-44"));
    QVERIFY(w<QRadioButton>("sit1")->isChecked());
    QVERIFY(w<QRadioButton>("rest1")->isChecked());
    QCOMPARE(w<HistoryEditor>("hist")->toPlainText(), QStringLiteral("primeira linha\nsegunda linha"));
    QVERIFY(w<QPushButton>("Excluir")->isEnabled());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
}

void TestCadCandidato::includeAndRecallByIdentity()
{
    open(QStringLiteral("2"));
    // Mode "2": the form starts on cedula, and numero and doc7 are read-only, since the identity
    // is the key.
    QTRY_VERIFY(w<QLineEdit>("cedula")->hasFocus());
    QVERIFY(w<TIntEdit>("numero")->isReadOnly());
    QVERIFY(w<QLineEdit>("doc7")->isReadOnly());
    typeText(w<QLineEdit>("cedula"), QStringLiteral("rj-55x"));   // only letters and digits
    leave(w<QLineEdit>("cedula"));
    QCOMPARE(w<QLineEdit>("cedula")->text(), QStringLiteral("RJ55X"));
    QCOMPARE(w<QLineEdit>("doc7")->text(), QStringLiteral("RJ55X"));
    // An identity not yet stored enables Incluir at once; Alterar has nothing to alter.
    QVERIFY(w<QPushButton>("Incluir")->isEnabled());
    QVERIFY(!w<QPushButton>("Alterar")->isEnabled());
    typeInto("nom", QStringLiteral("MARIA"));
    typeInto("fun", QStringLiteral("005"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>("Incluir")->click();
    // The first candidate in an empty table gets number 1.
    QCOMPARE(w<QLabel>("num_inc")->text(), QStringLiteral("1"));
    w<QPushButton>("Ok")->click();
    QCOMPARE(w<TIntEdit>("numero")->value(), 1);
    QVERIFY(w<QPushButton>("Alterar")->isEnabled());
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("MARIA"));

    // A blank identity recalls nothing and allows nothing.
    w<QPushButton>("Limpar")->click();
    // Blanks alone count as no identity: nothing is recalled and Incluir stays disabled.
    typeInto("cedula", QStringLiteral("   "));
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    // Recalling by identity also fills in the stored number.
    typeInto("cedula", QStringLiteral("RJ55X"));
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("MARIA"));
    QCOMPARE(w<TIntEdit>("numero")->value(), 1);
}

// 77 is refused: the field is reset to 0 and keeps the focus, and neither action is enabled.
void TestCadCandidato::unknownNumberIsRefused()
{
    open(QStringLiteral("1"));
    w<TIntEdit>("numero")->clear();
    typeInto("numero", QStringLiteral("77"));
    QCOMPARE(f_->prompter.last(), QStringLiteral("Candidato não encontrado !"));
    QCOMPARE(w<TIntEdit>("numero")->value(), 0);
    QTRY_VERIFY(w<TIntEdit>("numero")->hasFocus());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    QVERIFY(!w<QPushButton>("Alterar")->isEnabled());
}

// A name of blanks only is treated like no name at all.
void TestCadCandidato::requiredFields_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << "" << "005" << "Informe o nome do Candidato !";
    QTest::newRow("blanks only") << "   " << "005" << "Informe o nome do Candidato !";
    QTest::newRow("no job title") << "PEDRO" << "" << "Informe a Função pretendida !";
}

// The fields are set directly rather than typed, so only the checks made by Incluir run. In every
// row the focus goes to nom, even when the job title is what is missing, and nothing typed is lost
// or written.
void TestCadCandidato::requiredFields()
{
    QFETCH(QString, nome);
    QFETCH(QString, funcao);
    QFETCH(QString, message);
    open(QStringLiteral("1"));
    // An empty number opens a new candidate.
    typeInto("numero", QString());
    w<QLineEdit>("nom")->setText(nome);
    w<QLineEdit>("fun")->setText(funcao);
    w<QLineEdit>("end1")->setText(QStringLiteral("RUA A"));
    w<QPushButton>("Incluir")->click();
    QCOMPARE(f_->prompter.texts(), QStringList{message});
    QTRY_VERIFY(w<QLineEdit>("nom")->hasFocus());
    QCOMPARE(w<QLineEdit>("end1")->text(), QStringLiteral("RUA A"));   // what was typed stays
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLCANDI")), 0);
}

// Answering no clears the whole form, including name and job title, and writes nothing.
void TestCadCandidato::cancellingTheInclusionClearsTheForm()
{
    open(QStringLiteral("1"));
    typeInto("numero", QString());
    typeInto("nom", QStringLiteral("PEDRO"));
    typeInto("fun", QStringLiteral("5"));
    f_->prompter.answer(false);
    w<QPushButton>("Incluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Inclusão ?"));
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QCOMPARE(w<QLineEdit>("fun")->text(), QString());
    QVERIFY(!w<QPushButton>("Incluir")->isEnabled());
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLCANDI")), 0);
}

void TestCadCandidato::alterationAsksNothingAndClears()
{
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate();
    c.numero = 3;
    c.dat = QDate(2020, 1, 1);
    CandidateStore(f_->db()).insert(c);
    CandidatePhotoStore(f_->db()).write(3, CandidatePhoto::encodeJpeg(QImage(10, 10, QImage::Format_RGB888)));
    w<TIntEdit>("numero")->clear();
    typeInto("numero", QStringLiteral("3"));
    // Recall also loads the stored photo into the box.
    QVERIFY(!w<PhotoBox>("foto")->photo().isEmpty());
    QCOMPARE(w<QLineEdit>("indic")->text(), QStringLiteral("VEREADOR SOUZA"));
    QVERIFY(w<QCheckBox>("exf")->isChecked());
    w<QLineEdit>("nom")->setText(QStringLiteral("JOSE DA SILVA FILHO"));
    // Alterar saves without a question and clears the form and the photo box. The stored candidate
    // differs only in the new name and in dat, which takes the fixture's date; the stored photo is
    // kept.
    w<QPushButton>("Alterar")->click();
    QVERIFY(f_->prompter.entries.isEmpty());
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QCOMPARE(w<TIntEdit>("numero")->value(), 0);
    QVERIFY(w<PhotoBox>("foto")->photo().isEmpty());
    Candidate expected = c;
    expected.nom = QStringLiteral("JOSE DA SILVA FILHO");
    expected.dat = QDate(2024, 3, 10);
    QCOMPARE(*CandidateStore(f_->db()).findByNumber(3), expected);
    QVERIFY(!CandidatePhotoStore(f_->db()).read(3).isEmpty());
}

// Stored codes that no widget offers. Situation 4 shows as checked while the combos show nothing;
// saving writes back what the widgets hold, so car1 and end5 become empty and car7 -1, while sit
// keeps 4.
void TestCadCandidato::storedCodesOutsideTheLists()
{
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate();
    c.numero = 5;
    c.sit = QStringLiteral("4");
    c.car1 = QStringLiteral("X");
    c.car7 = 9;          // beyond the nine religions
    c.end5 = QStringLiteral("XX");
    CandidateStore(f_->db()).insert(c);
    typeInto("numero", QStringLiteral("5"));
    QVERIFY(w<QRadioButton>("sit4")->isChecked());
    QCOMPARE(w<QComboBox>("car1")->currentIndex(), -1);
    QCOMPARE(w<QComboBox>("car7")->currentIndex(), -1);
    QCOMPARE(w<QComboBox>("end5")->currentIndex(), -1);
    w<QPushButton>("Alterar")->click();
    const auto back = CandidateStore(f_->db()).findByNumber(5);
    QCOMPARE(back->sit, QStringLiteral("4"));
    QCOMPARE(back->car1, QString());
    QCOMPARE(back->car7, -1);
    QCOMPARE(back->end5, QString());
}

void TestCadCandidato::restrictedHistory()
{
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate();
    c.numero = 8;
    CandidateStore(f_->db()).insert(c);
    // History lines restricted (flag S) by a user other than the session's.
    CandidateDetailStore(f_->db()).writeHistory(8, {QStringLiteral("segredo de BETO")}, QStringLiteral("BETO"),
                                                  QStringLiteral("S"));
    typeInto("numero", QStringLiteral("8"));
    auto* hist = w<HistoryEditor>("hist");
    QCOMPARE(hist->toPlainText(), QString());
    QVERIFY(w<QRadioButton>("rest1")->isChecked());
    QVERIFY(!w<QRadioButton>("rest1")->isEnabled());
    QVERIFY(!w<QRadioButton>("rest2")->isEnabled());
    // Another user's restricted history is hidden: the editor is empty, both access buttons are
    // disabled and the editor gets a distinct base colour. The alteration below does not touch
    // those lines.
    QCOMPARE(hist->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // Ana's alteration leaves Beto's history as it was.
    hist->setPlainText(QStringLiteral("texto de ANA"));
    w<QPushButton>("Alterar")->click();
    auto lines = CandidateDetailStore(f_->db()).history(8);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().texto, QStringLiteral("segredo de BETO"));
    QCOMPARE(lines.first().usuario, QStringLiteral("BETO"));

    // Beto sees it and may open it to everyone.
    f_->session.usuario = QStringLiteral("BETO");
    // Recalled by the user who wrote it, the text shows and rest2 is enabled. Choosing it and
    // altering stores flag N.
    typeInto("numero", QStringLiteral("8"));
    QCOMPARE(hist->toPlainText(), QStringLiteral("segredo de BETO"));
    QVERIFY(w<QRadioButton>("rest2")->isEnabled());
    w<QRadioButton>("rest2")->click();
    QCOMPARE(hist->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
    w<QPushButton>("Alterar")->click();
    lines = CandidateDetailStore(f_->db()).history(8);
    QCOMPARE(lines.first().flag, QStringLiteral("N"));

    // Open again, Ana reads it.
    f_->session.usuario = QStringLiteral("ANA");
    typeInto("numero", QStringLiteral("8"));
    QCOMPARE(hist->toPlainText(), QStringLiteral("segredo de BETO"));
    QVERIFY(w<QRadioButton>("rest2")->isChecked());
    // Once the flag is N, any user reads the history and may restrict it again.
    QVERIFY(w<QRadioButton>("rest1")->isEnabled());
}

void TestCadCandidato::historyMenuColours()
{
    open(QStringLiteral("1"));
    auto* hist = w<HistoryEditor>("hist");
    hist->setPlainText(QStringLiteral("abc def"));
    QTextCursor cur = hist->textCursor();
    cur.setPosition(0);
    cur.setPosition(3, QTextCursor::KeepAnchor);
    hist->setTextCursor(cur);
    // The access menu is built for the current selection, here characters 0 to 3. Triggering
    // acesso_restrito paints the selection red, and a menu built afterwards has it checked.
    std::unique_ptr<QMenu> menu(hist->createAccessMenu());
    auto* normal = child<QAction>(menu.get(), "acesso_normal");
    auto* restrito = child<QAction>(menu.get(), "acesso_restrito");
    QCOMPARE(normal->text(), QStringLiteral("Área de acesso Normal"));
    QVERIFY(normal->isChecked());
    QVERIFY(!restrito->isChecked());
    restrito->trigger();
    QCOMPARE(hist->selectionColor(), QColor(Qt::red));
    menu.reset(hist->createAccessMenu());
    QVERIFY(child<QAction>(menu.get(), "acesso_restrito")->isChecked());
    // Enter appends an empty line at the end.
    focusOn(hist);
    QTest::keyClick(hist, Qt::Key_Return);
    QCOMPARE(hist->toPlainText(), QStringLiteral("abc def\n"));
}

// Both answers clear the form; only yes deletes the candidate. The appointment row booked on
// 2024-03-20 survives the deletion.
void TestCadCandidato::deletionKeepsAppointments()
{
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate();
    c.numero = 6;
    CandidateStore(f_->db()).insert(c);
    addAppointment(f_->db(), 6, QDate(2024, 3, 20), QStringLiteral("10:00"));
    typeInto("numero", QStringLiteral("6"));
    f_->prompter.answer(false);
    w<QPushButton>("Excluir")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Exclusão ?"));
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());   // cleared in both cases
    QVERIFY(CandidateStore(f_->db()).findByNumber(6));
    typeInto("numero", QStringLiteral("6"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Exclusão ?"));
    w<QPushButton>("Excluir")->click();
    QVERIFY(!CandidateStore(f_->db()).findByNumber(6));
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLAGENDA_CAND")), 1);
}

// Two ways an inclusion fails partway: the photo table dropped, or the form writing through a
// read-only second connection to the same file.
void TestCadCandidato::failedInclusionKeepsNothing_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a table missing") << false;
    QTest::newRow("another program has the file") << true;
}

void TestCadCandidato::failedInclusionKeepsNothing()
{
    QFETCH(bool, readOnly);
    open(QStringLiteral("1"));
    if (readOnly) {
        // The second program opens the file for reading only.
        DbSettings s = f_->database().settings();
        s.readOnly = true;
        QString error;
        reader_ = Database::open(s, f_->database().baseDir(), &error);
        QVERIFY2(reader_, qPrintable(error));
        form_.reset();
        // The form is rebuilt on a context that shares the fixture's session, prompter and clock
        // but uses reader_. The fixture's own connection still makes the row counts below.
        readerCtx_.reset(new AppContext{f_->session, *reader_, f_->prompter, f_->clock, dir_.path(), dir_.filePath("rh"), {}});
        form_ = std::make_unique<TCad_candidato>(*readerCtx_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    } else {
        // With CANIMAGE gone the photo row cannot be written; the counts below show that the
        // candidate and history rows do not remain either.
        QVERIFY(f_->db().execRaw(QStringLiteral("DROP TABLE CANIMAGE")));
    }
    typeInto("numero", QString());
    typeInto("nom", QStringLiteral("PEDRO"));
    typeInto("fun", QStringLiteral("5"));
    w<HistoryEditor>("hist")->setPlainText(QStringLiteral("uma linha"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>("Incluir")->click();
    // The message starts with this fixed text, followed by the cause.
    QVERIFY(f_->prompter.last().startsWith(QStringLiteral("Não foi possível incluir o candidato: ")));
    // No number is shown for a candidate that was not saved.
    QCOMPARE(w<TIntEdit>("numero")->value(), 0);
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLCANDI")), 0);
    QCOMPARE(countRows(f_->db(), QStringLiteral("FOLHISCA")), 0);
    QVERIFY(!w<QWidget>("painel_i")->isVisible());
    // What was typed stays and Incluir stays enabled, so the inclusion can be tried again.
    QCOMPARE(w<QLineEdit>("nom")->text(), QStringLiteral("PEDRO"));
    QVERIFY(w<QPushButton>("Incluir")->isEnabled());
}

void TestCadCandidato::jobTitleLookup()
{
    open(QStringLiteral("1"));
    typeInto("fun", QStringLiteral("9"));   // a job title of company 002 only
    // The lookup uses the session's company '001', so job title 9 is refused and both the code and
    // the description are emptied.
    QCOMPARE(f_->prompter.last(), QStringLiteral("Função não encontrada"));
    QCOMPARE(w<QLineEdit>("fun")->text(), QString());
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QString());
    QTRY_VERIFY(w<QLineEdit>("fun")->hasFocus());
    // 05 is padded to 005 and fills in the description.
    typeText(w<QLineEdit>("fun"), QStringLiteral("05"));
    leave(w<QLineEdit>("fun"));
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QStringLiteral("MOTORISTA"));
    f_->prompter.clear();
    w<QLineEdit>("fun")->clear();
    // An empty code clears both fields without a message.
    typeInto("fun", QString());
    QCOMPARE(w<QLineEdit>("fun")->text(), QString());
    QCOMPARE(w<QLineEdit>("des_fun")->text(), QString());
    QVERIFY(f_->prompter.entries.isEmpty());
}

void TestCadCandidato::photoFromFileAndScanner()
{
    open(QStringLiteral("1"));
    const QString file = dir_.filePath(QStringLiteral("foto.bmp"));
    QImage picture(300, 400, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(file, "BMP"));
    QString next = file;
    // The chooser returns whatever next holds at each call, which lets the test steer the file
    // dialog's answer.
    form_->setPhotoFileChooser([&next](QWidget*) { return next; });
    w<QPushButton>("busca_foto")->click();
    QCOMPARE(w<PhotoBox>("foto")->photo().size(), QSize(300, 400));
    // The double-click shrinks the picture on screen.
    QTest::mouseDClick(w<PhotoBox>("foto"), Qt::LeftButton);
    QCOMPARE(w<PhotoBox>("foto")->photo().size(), QSize(150, 200));
    // Cancelling the dialog removes the photo shown.
    next.clear();
    w<QPushButton>("busca_foto")->click();
    QVERIFY(w<PhotoBox>("foto")->photo().isEmpty());
    // A file that is not a picture: an error, and the box stays empty.
    next = dir_.filePath(QStringLiteral("nada.jpg"));
    w<QPushButton>("busca_foto")->click();
    QVERIFY(f_->prompter.last().startsWith(QStringLiteral("Não foi possível carregar a imagem")));
    QVERIFY(w<PhotoBox>("foto")->photo().isEmpty());

    // With no source the form shows a message and attaches no picture.
    form_->setImageSource(std::make_unique<FakeSource>(std::nullopt));
    w<QPushButton>("scanner")->click();
    QCOMPARE(f_->prompter.last(), QStringLiteral("Nenhum dispositivo encontrado"));
    QImage scanned(200, 100, QImage::Format_RGB888);
    scanned.fill(Qt::white);
    form_->setImageSource(std::make_unique<FakeSource>(scanned));
    w<QPushButton>("scanner")->click();
    QCOMPARE(w<PhotoBox>("foto")->photo().size(), QSize(200, 100));
    // The scanned picture is kept as it came, not yet encoded as JPEG.
    QVERIFY(!w<PhotoBox>("foto")->photo().isJpeg());

    // Saved shrunk to 150 wide as a JPEG; a candidate without a photo gets a null row.
    typeInto("numero", QString());
    typeInto("nom", QStringLiteral("COM FOTO"));
    typeInto("fun", QStringLiteral("5"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>("Incluir")->click();
    QImage stored;
    QVERIFY(stored.loadFromData(CandidatePhotoStore(f_->db()).read(1), "JPEG"));
    // 200×100 shrunk to width 150 keeps the ratio, giving 150×75.
    QCOMPARE(stored.size(), QSize(150, 75));
    QVERIFY(w<PhotoBox>("foto")->photo().isJpeg());
    w<QPushButton>("Ok")->click();
    w<QPushButton>("Limpar")->click();
    typeInto("numero", QString());
    typeInto("nom", QStringLiteral("SEM FOTO"));
    typeInto("fun", QStringLiteral("5"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    w<QPushButton>("Incluir")->click();
    // The second candidate has no photo, yet row 00000002 exists with empty data.
    QCOMPARE(countRows(f_->db(), QStringLiteral("CANIMAGE"), QStringLiteral("I_COD = ?"), QStringLiteral("00000002")), 1);
    QVERIFY(CandidatePhotoStore(f_->db()).read(2).isEmpty());
    w<QPushButton>("Ok")->click();
    QVERIFY(w<PhotoBox>("foto")->photo().isEmpty());
}

void TestCadCandidato::viewMode()
{
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate();
    c.numero = 12;
    CandidateStore(f_->db()).insert(c);
    form_->hide();
    bool checked = false;
    // viewCandidate returns only after the form is closed, so the checks run from a zero-delay
    // timer inside it and end by clicking Sair; checked proves that the timer ran.
    QTimer::singleShot(0, this, [&] {
        checked = true;
        QCOMPARE(w<QLineEdit>("nom")->text(), c.nom);
        QVERIFY(w<QLineEdit>("nom")->isReadOnly());
        QVERIFY(w<QLineEdit>("car3")->isReadOnly());
        QVERIFY(!w<QComboBox>("car4")->isEnabled());
        QVERIFY(!w<QRadioButton>("sit0")->isEnabled());
        QVERIFY(!w<QPushButton>("re_i")->isEnabled());
        for (const char* b : {"Incluir", "Excluir", "Alterar", "Limpar"})
            QVERIFY2(!w<QPushButton>(b)->isEnabled(), b);
        QVERIFY(w<QPushButton>("Sair")->isEnabled());
        w<QPushButton>("Sair")->click();
    });
    // After viewing, the form leaves view mode with its fields emptied and editable again.
    form_->viewCandidate(12, c.doc7);
    QVERIFY(checked);
    QVERIFY(!form_->inViewMode());
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
    QVERIFY(!w<QLineEdit>("nom")->isReadOnly());
    QVERIFY(w<QComboBox>("car4")->isEnabled());
    // Situation 4 is disabled again, as for a new candidate.
    QVERIFY(!w<QRadioButton>("sit4")->isEnabled());
}

void TestCadCandidato::companySwitchClearsTheForm()
{
    QVERIFY(makeFixture(QStringLiteral("sqlite")));
    FakeCompanies companies;
    f_->session.acesso_candidato = QStringLiteral("1");
    f_->ctx().programDir = dir_.path();
    f_->ctx().programPath = dir_.filePath("rh");
    // A companies host in the context fills the todas_as_empresas combo.
    f_->ctx().companies = &companies;
    form_ = std::make_unique<TCad_candidato>(f_->ctx());
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* combo = w<QComboBox>("todas_as_empresas");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), 0);
    w<QLineEdit>("nom")->setText(QStringLiteral("ALGUEM"));
    // Activating item 1 passes only its code, 002, to switchCompany and clears what was typed.
    Q_EMIT combo->activated(1);
    QCOMPARE(companies.switched, QStringList{QStringLiteral("002")});
    QCOMPARE(w<QLineEdit>("nom")->text(), QString());
}

void TestCadCandidato::enterWalksThroughThePages()
{
    open(QStringLiteral("1"));
    auto* pages = w<QTabWidget>("paginas");
    focusOn(w<QLineEdit>("sal"));
    pressEnter(w<QLineEdit>("sal"));
    // Enter on the last field of a page shows the next page and focuses its first field.
    QCOMPARE(pages->currentIndex(), 1);
    QTRY_VERIFY(w<QLineEdit>("pai")->hasFocus());
    focusOn(w<QComboBox>("sex8"));
    pressEnter(w<QComboBox>("sex8"));
    QCOMPARE(pages->currentIndex(), 2);
    QTRY_VERIFY(w<QLineEdit>("doc1")->hasFocus());
    // Without a stored candidate the detail pages are skipped.
    focusOn(w<QLineEdit>("doc9a"));
    pressEnter(w<QLineEdit>("doc9a"));
    // From page 2 the walk jumps to page 5, because pages 3 and 4 are skipped while no candidate
    // is stored.
    QCOMPARE(pages->currentIndex(), 5);
    QTRY_VERIFY(w<QPushButton>("consulta_indicador")->hasFocus());
}

void TestCadCandidato::keyboardOnlyInclusion()
{
    open(QStringLiteral("1"));
    auto focused = [] { return QApplication::focusWidget(); };
    QTRY_COMPARE(focused(), w<QWidget>("numero"));
    pressEnter(focused());
    QTRY_COMPARE(focused(), w<QWidget>("nom"));
    typeText(focused(), QStringLiteral("ana paula"));
    pressEnter(focused());
    // Enter on nom goes straight to car1.
    QCOMPARE(focused(), w<QWidget>("car1"));
    QTest::keyClick(focused(), Qt::Key_Down);   // MASCULINO
    QTest::keyClick(focused(), Qt::Key_Down);   // FEMININO
    pressEnter(focused());
    // Six digits in day, month and year order: 010290 gives 01/02/1990.
    typeText(focused(), QStringLiteral("010290"));
    pressEnter(focused());
    QCOMPARE(w<QLineEdit>("car2")->text(), QStringLiteral("01/02/1990"));
    // Presses Enter until fun has the focus, at most 40 times, so that the fields in between do
    // not have to be named one by one.
    for (int guard = 0; focused() != w<QWidget>("fun") && guard < 40; ++guard)
        pressEnter(focused());
    typeText(focused(), QStringLiteral("5"));
    pressEnter(focused());
    QCOMPARE(focused(), w<QWidget>("sal"));
    typeText(focused(), QStringLiteral("2000"));
    f_->prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    QTest::keyClick(focused(), Qt::Key_I, Qt::AltModifier);   // "&Incluir", an animated click
    QTRY_COMPARE(f_->prompter.last(), QStringLiteral("Você Confirma a Inclusão ?"));
    QTRY_COMPARE(focused(), w<QWidget>("Ok"));
    pressEnter(focused());
    QCOMPARE(w<TIntEdit>("numero")->value(), 1);
    QVERIFY(w<QPushButton>("Alterar")->isEnabled());
    const auto stored = CandidateStore(f_->db()).findByNumber(1);
    QVERIFY(stored);
    QCOMPARE(stored->nom, QStringLiteral("ANA PAULA"));
    QCOMPARE(stored->car1, QStringLiteral("F"));
    QCOMPARE(stored->car2, QDate(1990, 2, 1));
    QCOMPARE(stored->fun, QStringLiteral("005"));
    QCOMPARE(stored->sal, Money::fromInt(2000));   // typed, never left: the shortcut took it
}

void TestCadCandidato::tabBarAndPageStayInStep()
{
    // Pages switched by Qt (a click on a tab, Ctrl+Tab, a button clearing the
    // form) and by the focus moving into another page: the tab bar always
    // names the page shown, and Enter moves into that page.
    open(QStringLiteral("1"));
    Candidate c = sampleCandidate(QStringLiteral("MARIA"));
    c.numero = 7;
    CandidateStore(f_->db()).insert(c);
    auto* pages = w<QTabWidget>("paginas");
    // True when the widget of the current page is the only page widget that is visible.
    auto inStep = [pages] {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isVisible() != (i == pages->currentIndex()))
                return false;
        return true;
    };
    w<TIntEdit>("numero")->clear();
    typeInto("numero", QStringLiteral("7"));
    QTRY_VERIFY(w<QPushButton>("Alterar")->isEnabled());

    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(5).center());
    QCOMPARE(pages->currentIndex(), 5);
    QTest::mouseClick(w<QRadioButton>("sit1"), Qt::LeftButton);
    w<QPushButton>("Alterar")->animateClick();
    // Waits for the animated click to take effect: either the alteration cleared the form and
    // disabled Alterar, or a message was shown.
    QTRY_VERIFY(!w<QPushButton>("Alterar")->isEnabled() || f_->prompter.entries.size() > 0);
    QVERIFY(inStep());

    // Ctrl+Tab and Ctrl+Shift+Tab.
    typeInto("numero", QStringLiteral("7"));
    focusOn(w<QWidget>("car3"));
    QTest::keyClick(w<QWidget>("car3"), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(inStep());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(inStep());
    // If the focus is inside the pages, it is on the page shown.
    QVERIFY(pages->currentWidget()->isAncestorOf(QApplication::focusWidget())
            || !pages->isAncestorOf(QApplication::focusWidget()));

    // "&Limpar" while another page is shown.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    focusOn(w<QWidget>("pai"));
    w<QPushButton>("Limpar")->click();
    QTRY_VERIFY(inStep());
    // Clearing the form returns to page 0.
    QCOMPARE(pages->currentIndex(), 0);

    // Shift+Tab from the first field of a page goes to the last field of the
    // page before it.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    focusOn(w<QWidget>("pai"));
    QCOMPARE(pages->currentIndex(), 1);
    QTest::keyClick(w<QWidget>("pai"), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>("sal"));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(inStep());
}

void TestCadCandidato::focusStaysOnThePageOfItsField()
{
    // Too much in Salário, left by Tab into the next page: after the message
    // the focus is back in Salário, on its page, and the father's name is
    // untouched by what is typed next.
    open(QStringLiteral("1"));
    auto* pages = w<QTabWidget>("paginas");
    auto* sal = w<QLineEdit>("sal");
    w<QLineEdit>("pai")->setText(QStringLiteral("JOSE"));
    focusOn(sal);
    // Twelve digits exceed the field's limit, which the form reports when Tab leaves the field.
    typeText(sal, QStringLiteral("123456789012"));
    QTest::keyClick(sal, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sal));
    QVERIFY(f_->prompter.last().startsWith(QStringLiteral("Valor informado, acima do limite do campo")));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(sal->isVisible());
    // The keys typed now reach sal, not pai on the next page.
    typeText(QApplication::focusWidget(), QStringLiteral("1500"));
    QCOMPARE(w<QLineEdit>("pai")->text(), QStringLiteral("JOSE"));
    QCOMPARE(sal->text(), QStringLiteral("1500"));

    // Alt+letter of a page shows it and enters its first field.
    focusOn(w<QWidget>("nom"));
    // Alt+F shows page 1 and focuses pai; Alt+D then goes back to page 0 and moves the focus into
    // it.
    QTest::keyClick(w<QWidget>("nom"), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>("pai"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), 0);
    QTRY_VERIFY(pages->widget(0)->isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(TestCadCandidato)
#include "test_cad_candidato.moc"
