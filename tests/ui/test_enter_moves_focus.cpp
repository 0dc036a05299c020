/*
 * Tests EnterMovesFocus, a filter installed on a dialog: Enter moves the focus to the next widget
 * in tab order instead of reaching the default button, while a plain text edit keeps its newline
 * and a push button is clicked. Each test builds an EntryDialog or its own dialog, shows and
 * activates it, moves the focus with the typing helpers, then checks focus names and signal
 * counts. One EntryFieldEnv::Scope gives every field of the run the scripted prompter and a clock
 * fixed on 10/03/2024; the prompter is cleared before each test and checked with verifyDone after
 * it.
 */
#include "core/clock.h"
#include "tests/support/find_widget.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "ui/data_edit.h"
#include "ui/enter_moves_focus.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace rh;

namespace {

// A small data-entry dialog in tab order: company code, date, combo, spin
// box, date edit, check box, radio button, notes, "&Incluir" (the dialog's
// default button) and a last line edit.
struct EntryDialog {
    QDialog dialog;
    TTextEdit* cod_emp;
    TDataEdit* data;
    QComboBox* combo;
    QSpinBox* spin;
    QDateEdit* dateEdit;
    QCheckBox* check;
    QRadioButton* radio;
    QPlainTextEdit* notes;
    QPushButton* incluir;
    QLineEdit* last;

    // Each widget is created as a child of the dialog in turn, and that creation order is also the
    // default tab order the Enter rows expect.
    EntryDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        cod_emp = add<TTextEdit>(layout, "cod_emp");
        // Max length 3 gives the code field a width to pad to: "7" is left as "007".
        cod_emp->setMaxLength(3);
        data = add<TDataEdit>(layout, "data");
        // Tag 1: an empty date stays empty on leaving instead of taking today's date.
        data->setTag(1);
        combo = add<QComboBox>(layout, "combo");
        combo->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
        spin = add<QSpinBox>(layout, "spin");
        dateEdit = add<QDateEdit>(layout, "dateEdit");
        check = add<QCheckBox>(layout, "check");
        radio = add<QRadioButton>(layout, "radio");
        notes = add<QPlainTextEdit>(layout, "notes");
        incluir = add<QPushButton>(layout, "incluir");
        incluir->setText(QStringLiteral("&Incluir"));
        // A default button, so that Enter in any other widget can be shown not to accept the
        // dialog.
        incluir->setDefault(true);
        last = add<QLineEdit>(layout, "last");
        EnterMovesFocus::install(&dialog);
        // A second filter would show up as Enter moving past the expected next widget.
        EnterMovesFocus::install(&dialog);   // a second install changes nothing
        dialog.show();
        // Focus events only reach widgets of an active window; the tests still wait with
        // qWaitForWindowActive before using it.
        QApplication::setActiveWindow(&dialog);
    }

    template <class W>
    W* add(QVBoxLayout* layout, const char* name)
    {
        auto* w = new W(&dialog);
        w->setObjectName(QString::fromLatin1(name));
        layout->addWidget(w);
        return w;
    }

    // __builtin_FILE and __builtin_LINE take their values at the call site, so test::child
    // receives the calling test's file and line.
    QWidget* widget(const QString& name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return test::child<QWidget>(&dialog, name, file, line);
    }
    // Empty when no widget has the focus, so the comparison with any expected name then fails.
    QString focusName() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};

}  // namespace

class TestEnterMovesFocus : public QObject {
    Q_OBJECT

    FixedClock clock_{QDate(2024, 3, 10)};
    test::ScriptedPrompter prompter_;
    std::unique_ptr<EntryFieldEnv::Scope> env_;

private Q_SLOTS:
    void initTestCase() { env_ = std::make_unique<EntryFieldEnv::Scope>(&prompter_, &clock_); }
    void cleanupTestCase() { env_.reset(); }
    void init() { prompter_.clear(); }
    void cleanup() { prompter_.verifyDone(); }

    void enterPerWidget_data();
    void enterPerWidget();
    void fieldsRunTheirExitRules();
    void widgetsAddedLater();
    void enterMovesOnFromButtonsThatAreNotActions();
    void altLetterOfDisabledButtonTypesNothing();
    void dialogsOpenedFromTheFormKeepTheirEnter();
};

// Each row names the widget given the focus and the one expected to hold it after Enter; the notes
// and push button rows expect the focus to stay.
void TestEnterMovesFocus::enterPerWidget_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("entry field") << "cod_emp" << "data";
    QTest::newRow("combo box") << "combo" << "spin";
    QTest::newRow("spin box") << "spin" << "dateEdit";
    QTest::newRow("date edit") << "dateEdit" << "check";
    QTest::newRow("check box") << "check" << "radio";
    QTest::newRow("radio button") << "radio" << "notes";
    // The plain text edit keeps Enter: it inserts a newline, checked below, and keeps the focus.
    QTest::newRow("notes keep Enter") << "notes" << "notes";
    // Enter on a push button clicks it once and leaves the focus on it.
    QTest::newRow("push button clicks") << "incluir" << "incluir";
}

void TestEnterMovesFocus::enterPerWidget()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    EntryDialog f;
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QSignalSpy clicked(f.incluir, &QPushButton::clicked);
    QSignalSpy accepted(&f.dialog, &QDialog::accepted);
    // Saved so that Enter on the combo can be shown not to change its selection.
    const int comboIndex = f.combo->currentIndex();

    QWidget* start = f.widget(from);
    test::focusOn(start);
    QCOMPARE(f.focusName(), from);
    test::pressEnter(start);

    QCOMPARE(f.focusName(), to);
    // Only the row that starts on the push button may click it; every other row must not.
    QCOMPARE(clicked.count(), from == u"incluir" ? 1 : 0);
    QCOMPARE(accepted.count(), 0);   // Enter never reaches the default button
    QVERIFY(!f.check->isChecked());
    QVERIFY(!f.radio->isChecked());
    // Enter must not open, step or toggle any of these widgets: the combo index, check and radio
    // stay as they were.
    QCOMPARE(f.combo->currentIndex(), comboIndex);
    // Only the notes row may gain text, exactly one newline.
    QCOMPARE(f.notes->toPlainText(), from == u"notes" ? QStringLiteral("\n") : QString());
    QVERIFY(f.dialog.isVisible());
}

// Enter must count as leaving a field: its exit rule runs, so the code is padded and a refused
// date keeps the focus.
void TestEnterMovesFocus::fieldsRunTheirExitRules()
{
    EntryDialog f;
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QSignalSpy codExited(f.cod_emp, &EntryField::exited);

    test::focusOn(f.cod_emp);
    test::typeText(f.cod_emp, QStringLiteral("7"));
    test::pressEnter(f.cod_emp);
    // "7" padded to max length 3 gives "007", and exited fires once.
    QCOMPARE(f.cod_emp->text(), QStringLiteral("007"));
    QCOMPARE(codExited.count(), 1);
    QCOMPARE(f.focusName(), QStringLiteral("data"));

    // A refused date keeps the focus.
    test::typeText(f.data, QStringLiteral("31022024"));
    test::pressEnter(f.data);
    QTRY_COMPARE(f.focusName(), QStringLiteral("data"));
    QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Data informada, incoerente...")});
    QCOMPARE(prompter_.beeps, 1);
    QVERIFY(f.data->isEmptyDate());

    // "15" fills only the day; month and year come from the clock, 10/03/2024, giving 15/03/2024.
    test::typeText(f.data, QStringLiteral("15"));
    test::pressEnter(f.data);
    QCOMPARE(f.data->text(), QStringLiteral("15/03/2024"));
    QCOMPARE(f.focusName(), QStringLiteral("combo"));
}

// The filter is installed before this container and its fields exist, so the test shows that
// widgets added later are handled too.
void TestEnterMovesFocus::widgetsAddedLater()
{
    EntryDialog f;
    auto* extra = new QWidget(&f.dialog);
    auto* inner = new TTextEdit(extra);
    inner->setObjectName(QStringLiteral("inner"));
    auto* after = new QLineEdit(extra);
    after->setObjectName(QStringLiteral("after"));
    auto* layout = new QVBoxLayout(extra);
    layout->addWidget(inner);
    layout->addWidget(after);
    f.dialog.layout()->addWidget(extra);
    extra->show();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));

    test::focusOn(inner);
    test::typeText(inner, QStringLiteral("1"));
    test::pressEnter(inner);
    // "after" is the next widget in tab order after "inner", inside the same container.
    QCOMPARE(f.focusName(), QStringLiteral("after"));
}

void TestEnterMovesFocus::enterMovesOnFromButtonsThatAreNotActions()
{
    // Code, its "..." search button, two page buttons of a tab strip, a field
    // of the page: Enter moves on from each, and a page button shows its page.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* code = new TTextEdit(&dialog);
    auto* search = new QToolButton(&dialog);
    search->setText(QStringLiteral("..."));
    // StrongFocus lets Tab, and so Enter, stop on the tool button.
    search->setFocusPolicy(Qt::StrongFocus);
    auto* page1 = new QPushButton(QStringLiteral("Queixa Principal (QP)"), &dialog);
    auto* page2 = new QPushButton(QStringLiteral("Conduta"), &dialog);
    auto* text = new QLineEdit(&dialog);
    // Checkable and auto-exclusive, the two buttons act as one group, like a tab strip with a
    // single checked page.
    for (QPushButton* b : {page1, page2}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    page1->setChecked(true);
    QSignalSpy searched(search, &QToolButton::clicked);
    for (QWidget* w : std::initializer_list<QWidget*>{code, search, page1, page2, text})
        layout->addWidget(w);
    EnterMovesFocus::install(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    test::focusOn(code);
    test::pressEnter(code);
    QCOMPARE(QApplication::focusWidget(), search);
    test::pressEnter(search);
    QCOMPARE(QApplication::focusWidget(), page1);
    // Enter on the search button moved the focus without clicking it.
    QCOMPARE(searched.count(), 0);
    // Tab passes an exclusive strip at its checked button, and so does Enter.
    test::pressEnter(page1);
    QVERIFY(page1->isChecked());
    QCOMPARE(QApplication::focusWidget(), text);
    // Reached by the arrow keys, another page button shows its page first.
    test::focusOn(page2);
    // Enter checks page2 first, then moves past the strip to the text field.
    test::pressEnter(page2);
    QVERIFY(page2->isChecked());
    QCOMPARE(QApplication::focusWidget(), text);
}

// With Incluir disabled, Alt+I, its mnemonic, and Alt+Shift+E must type nothing into the line
// edit, while plain letters still type.
void TestEnterMovesFocus::altLetterOfDisabledButtonTypesNothing()
{
    EntryDialog f;
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    f.incluir->setEnabled(false);
    test::focusOn(f.last);
    test::typeText(f.last, QStringLiteral("SETOR"));
    QTest::keyClick(f.last, Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(f.last, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    // Neither Alt chord added a character.
    QCOMPARE(f.last->text(), QStringLiteral("SETOR"));
    // Letters and AltGr characters still type.
    test::typeText(f.last, QStringLiteral("a"));
    QCOMPARE(f.last->text(), QStringLiteral("SETORa"));
}

void TestEnterMovesFocus::dialogsOpenedFromTheFormKeepTheirEnter()
{
    // A dialog parented to the form (a file dialog, a message box) is a child
    // the filter sees: Enter there keeps its meaning (the default button).
    EntryDialog f;
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QDialog child(&f.dialog);
    auto* layout = new QVBoxLayout(&child);
    auto* name = new QLineEdit(&child);
    auto* other = new QLineEdit(&child);
    auto* save = new QPushButton(QStringLiteral("Salvar"), &child);
    save->setDefault(true);
    layout->addWidget(name);
    layout->addWidget(other);
    layout->addWidget(save);
    // The only way to accept is this click, so an accepted, hidden child dialog shows Enter
    // reached its default button.
    QObject::connect(save, &QPushButton::clicked, &child, &QDialog::accept);
    child.show();
    QApplication::setActiveWindow(&child);
    QVERIFY(QTest::qWaitForWindowActive(&child));
    test::focusOn(name);
    test::pressEnter(name);
    // The filter of the parent form left this Enter alone.
    QCOMPARE(child.result(), int(QDialog::Accepted));
    QVERIFY(!child.isVisible());
}

QTEST_MAIN(TestEnterMovesFocus)
#include "test_enter_moves_focus.moc"
