/*
 * Tests the entry fields TTextEdit, TDataEdit, THoraEdit, TIntEdit and TCurrencyEdit as a user
 * drives them: real key, paste, click and focus events in an active window, with the value
 * normalised or refused when the field is left. A Form puts one field between two line edits so
 * Tab has somewhere to go, and typeAndLeave enters, types and tabs away. A scoped EntryFieldEnv
 * sends messages and beeps to a scripted prompter and reads dates from a clock fixed on
 * 10/03/2024. The tests then compare text, value, focus, bold font, the exited signal and what the
 * prompter recorded.
 */
#include "core/clock.h"
#include "core/date_field_rule.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "ui/author_note.h"
#include "ui/currency_edit.h"
#include "ui/data_edit.h"
#include "ui/display_format.h"
#include "ui/entry_field_env.h"
#include "ui/hora_edit.h"
#include "ui/int_edit.h"
#include "ui/message_box_prompter.h"
#include "ui/text_edit.h"
#include "ui_entry_fields_form.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

using namespace rh;

namespace {

// A window holding one field between two plain line edits, shown and active
// so that focus events really happen.
struct Form {
    QWidget window;
    QLineEdit* before = nullptr;
    EntryField* field = nullptr;
    QLineEdit* after = nullptr;

    // The layout reparents the field to the window, which then owns it; the tab order is set
    // before, field, after so Tab from the field reaches after.
    explicit Form(EntryField* f)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        field = f;
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
        window.show();
        // Activation is only requested here; active() waits for it, since focus events only reach
        // widgets of an active window.
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }
    // Tests must check this before sending focus or keys.
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

// Enters the field, types the text (an empty text erases the selected
// contents instead) and leaves with Tab.
void typeAndLeave(EntryField* field, const QString& typed)
{
    test::focusOn(field);
    // Entering selects the whole contents (commonBehaviour checks it), so one Backspace clears
    // them.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        test::typeText(field, typed);
    // Tab is what leaves the field and runs its exit rule; processEvents then lets a queued
    // refusal and refocus run.
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

// Opens nothing itself: watches for the credits window while keys are typed,
// notes what it saw and closes it with a click.
struct NoteWatcher {
    // A timer also fires inside a nested event loop, so it can find the modal note and close it
    // even before the key that opened it returns.
    QTimer timer;
    QString title;
    bool scrolled = false;

    NoteWatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* note = qobject_cast<AuthorNote*>(QApplication::activeModalWidget());
            if (!note)
                return;
            timer.stop();
            title = note->windowTitle();
            // scrolled becomes true only if the note's scroll position grows past its value at
            // opening within 3 seconds.
            const int start = note->scrolled();
            scrolled = QTest::qWaitFor([&] { return note->scrolled() > start; }, 3000);
            // A click inside the note closes it; authorNote then checks that no modal widget is
            // left.
            QTest::mouseClick(note, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        });
        timer.start(20);
    }
    // The title is only set once a note was found, so an empty title means none opened.
    bool opened() const { return !title.isEmpty(); }
};

// Any kind not named below, such as "money", gives a TCurrencyEdit.
std::unique_ptr<EntryField> makeField(const QString& kind, int tag)
{
    std::unique_ptr<EntryField> f;
    if (kind == u"text")
        f = std::make_unique<TTextEdit>();
    else if (kind == u"date")
        f = std::make_unique<TDataEdit>();
    else if (kind == u"time")
        f = std::make_unique<THoraEdit>();
    else if (kind == u"int")
        f = std::make_unique<TIntEdit>();
    else
        f = std::make_unique<TCurrencyEdit>();
    f->setTag(tag);
    return f;
}

}  // namespace

class TestEntryFields : public QObject {
    Q_OBJECT

    FixedClock clock_{QDate(2024, 3, 10)};
    test::ScriptedPrompter prompter_;
    std::unique_ptr<EntryFieldEnv::Scope> env_;

private Q_SLOTS:
    void initTestCase() { env_ = std::make_unique<EntryFieldEnv::Scope>(&prompter_, &clock_); }
    void cleanupTestCase() { env_.reset(); }
    void init() { prompter_.clear(); }
    void cleanup() { prompter_.verifyDone(); }

    void textLeaving_data();
    void textLeaving();
    void textCodeDropsPastedLetters();
    void dateLeaving_data();
    void dateLeaving();
    void dateMaskEditing();
    void refusedDateKeepsFocusAndSkipsPassedField();
    void windowSwitchIsNotLeaving();
    void focusMovedBehindALookupUnbolds();
    void refusedDateWithRealMessageBox();
    void focusGivenBehindAMessageSelects();
    void clickSelectsWholeText_data();
    void clickSelectsWholeText();
    void currencyRefusesWhatTheColumnCannotHold();
    void timeLeaving_data();
    void timeLeaving();
    void intLeaving_data();
    void intLeaving();
    void currencyLeaving_data();
    void currencyLeaving();
    void displayFormat_data();
    void displayFormat();
    void commonBehaviour_data();
    void commonBehaviour();
    void authorNote_data();
    void authorNote();
    void authorNoteNeedsHeldKeysInTextFields();
    void promotedInFormFile();
};

// whileTyping is the text before Tab, left the text after it, once the exit rule has trimmed and
// padded.
void TestEntryFields::textLeaving_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("left");

    QTest::newRow("company 7") << 3 << 0 << "7" << "7" << "007";
    // Tag 0 drops letters as they are typed: "a1b" keeps "1", padded to "001".
    QTest::newRow("Tag 0 refuses letters") << 3 << 0 << "a1b" << "1" << "001";
    // The max length stops the fourth and fifth digits.
    QTest::newRow("MaxLength stops typing") << 3 << 0 << "12345" << "123" << "123";
    // A negative Tag pads to the right: "123" with max length 7 becomes "1230000".
    QTest::newRow("negative Tag pads right") << 7 << -1 << "123" << "123" << "1230000";
    QTest::newRow("positive Tag pads left") << 5 << 2 << "ab" << "ab" << "000ab";
    // Blanks are trimmed first, so "  " leaves an empty text that is not padded.
    QTest::newRow("blanks trimmed, empty stays empty") << 3 << 1 << "  " << "  " << "";
    // " 12 " is trimmed to "12", then padded to length 6: "000012".
    QTest::newRow("trimmed before padding") << 6 << 1 << " 12 " << " 12 " << "000012";
    // Without a max length there is no width to pad to.
    QTest::newRow("no MaxLength, no zeros") << 0 << 0 << "12" << "12" << "12";
    QTest::newRow("Tag 1 types anything") << 0 << 1 << "Joã-o 1" << "Joã-o 1" << "Joã-o 1";
}

void TestEntryFields::textLeaving()
{
    QFETCH(int, maxLength);
    QFETCH(int, tag);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, left);

    auto* edit = new TTextEdit;
    edit->setMaxLength(maxLength);
    edit->setTag(tag);
    Form form(edit);
    QVERIFY(form.active());
    QSignalSpy exited(edit, &EntryField::exited);

    test::focusOn(edit);
    test::typeText(edit, typed);
    QCOMPARE(edit->text(), whileTyping);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), left);
    QVERIFY(form.after->hasFocus());
    QCOMPARE(exited.count(), 1);
    // A normalised value is accepted without a beep.
    QCOMPARE(prompter_.beeps, 0);
}

// The tag is left unset: pasting "A-12b3" keeps only the digits "123", and leaving pads them to
// max length 6, "000123".
void TestEntryFields::textCodeDropsPastedLetters()
{
    auto* edit = new TTextEdit;
    edit->setMaxLength(6);
    Form form(edit);
    QVERIFY(form.active());
    test::focusOn(edit);
    QApplication::clipboard()->setText(QStringLiteral("A-12b3"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("123"));
    test::leave(edit);
    QCOMPARE(edit->text(), QStringLiteral("000123"));
}

// An empty left means the date is refused.
void TestEntryFields::dateLeaving_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");   // empty: refused

    // Today is 10/03/2024.
    QTest::newRow("Tag 0 empty gets today") << 0 << "" << "10/03/2024";
    QTest::newRow("Tag 1 empty stays empty") << 1 << "" << "  /  /    ";
    QTest::newRow("day alone") << 1 << "15" << "15/03/2024";
    QTest::newRow("day and month") << 1 << "1507" << "15/07/2024";
    // A lone day digit is padded: "5" becomes 05.
    QTest::newRow("lone day digit") << 1 << "5" << "05/03/2024";
    QTest::newRow("full date") << 0 << "01122023" << "01/12/2023";
    // Two-digit years: 49 and 50 are taken as 2049 and 2050, 51 as 1951, so the century changes
    // between 50 and 51.
    QTest::newRow("year 49 is 2049") << 1 << "010149" << "01/01/2049";
    QTest::newRow("year 51 is 1951") << 1 << "010151" << "01/01/1951";
    QTest::newRow("year 50 is 2050") << 1 << "311250" << "31/12/2050";
    QTest::newRow("year 00 leap") << 1 << "290200" << "29/02/2000";
    // The two literals join into "01015": the single year digit 5 becomes 2005.
    QTest::newRow("one-digit year") << 1 << "0101" "5" << "01/01/2005";
    QTest::newRow("31/02/2024 refused") << 1 << "31022024" << "";
    QTest::newRow("refused with Tag 0 too") << 0 << "31022024" << "";
    QTest::newRow("29/02/2023 refused") << 1 << "29022023" << "";
    QTest::newRow("month 13 refused") << 1 << "1513" << "";
    QTest::newRow("day 0 refused") << 1 << "00032024" << "";
    // Three year digits are refused, not completed.
    QTest::newRow("three-digit year refused") << 1 << "0101202" << "";
    // Year 0000 is refused.
    QTest::newRow("year 0000 refused") << 1 << "01010000" << "";
}

void TestEntryFields::dateLeaving()
{
    QFETCH(int, tag);
    QFETCH(QString, typed);
    QFETCH(QString, left);

    auto* edit = new TDataEdit;
    edit->setTag(tag);
    Form form(edit);
    QVERIFY(form.active());
    QSignalSpy exited(edit, &EntryField::exited);

    typeAndLeave(edit, typed);
    // Refused: one message, one beep, the field emptied to the bare mask, the focus back on it
    // (waited for, as it returns later) and no exited signal.
    if (left.isEmpty()) {
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Data informada, incoerente...")});
        QCOMPARE(prompter_.beeps, 1);
        QCOMPARE(edit->text(), QStringLiteral("  /  /    "));
        QVERIFY(edit->isEmptyDate());
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(exited.count(), 0);
    } else {
        QCOMPARE(edit->text(), left);
        QVERIFY(prompter_.entries.isEmpty());
        QCOMPARE(prompter_.beeps, 0);
        QVERIFY(form.after->hasFocus());
        QCOMPARE(exited.count(), 1);
        // The shown text and the date value agree.
        QCOMPARE(edit->date(), QDate::fromString(left, QStringLiteral("dd/MM/yyyy")));
    }
}

// The mask keeps two day, two month and four year places with fixed separators; typed digits fill
// the places from left to right and skip the separators.
void TestEntryFields::dateMaskEditing()
{
    auto* edit = new TDataEdit;
    Form form(edit);
    QVERIFY(form.active());
    QCOMPARE(edit->text(), QStringLiteral("  /  /    "));
    QVERIFY(edit->isEmptyDate());
    QVERIFY(!edit->date().isValid());

    test::focusOn(edit);
    QCOMPARE(edit->selectedText(), edit->text());
    test::typeText(edit, QStringLiteral("1"));
    QCOMPARE(edit->text(), QStringLiteral("1 /  /    "));
    test::typeText(edit, QStringLiteral("5x0"));   // the letter is not typed
    // After "1", "5" completes the day and "0" starts the month; the caret stops at 4, before the
    // blank month place.
    QCOMPARE(edit->text(), QStringLiteral("15/0 /    "));
    QCOMPARE(edit->cursorPosition(), 4);
    // From "15/0 /    " with the caret at 4, the first Backspace blanks the "0" and the second
    // passes over "/" and blanks the "5".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);      // over the separator
    QCOMPARE(edit->text(), QStringLiteral("1 /  /    "));
    // Typed from position 1: "9" ends the day, "03" the month, "2024" the year, and the last "1"
    // finds no free place.
    test::typeText(edit, QStringLiteral("90320241"));   // the last digit finds no place
    QCOMPARE(edit->text(), QStringLiteral("19/03/2024"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Delete at Home blanks the first day digit without shifting the rest.
    QCOMPARE(edit->text(), QStringLiteral(" 9/03/2024"));

    // Text set from code, also through a plain QLineEdit pointer, stays in the mask.
    QLineEdit* plain = edit;
    // setText goes through the mask even when called through the base class pointer.
    plain->setText(QString());
    QCOMPARE(edit->text(), QStringLiteral("  /  /    "));
    edit->setText(QStringLiteral("1/3/2024"));
    // Single-digit day and month are padded: "1/3/2024" becomes "01/03/2024".
    QCOMPARE(edit->text(), QStringLiteral("01/03/2024"));
    edit->setDate(QDate(2023, 12, 31));
    QCOMPARE(edit->text(), QStringLiteral("31/12/2023"));
    QCOMPARE(edit->date(), QDate(2023, 12, 31));
    // An invalid QDate empties the field.
    edit->setDate(QDate());
    QVERIFY(edit->isEmptyDate());

    // A paste keeps the digits only.
    QTest::keyClick(edit, Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("07/08/1999"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The digits "07081999" fill the places and the separators are not typed twice.
    QCOMPARE(edit->text(), QStringLiteral("07/08/1999"));
}

void TestEntryFields::refusedDateKeepsFocusAndSkipsPassedField()
{
    // The focus passes through a required time on its way back to the
    // refused date: the time must neither beep nor be refused.
    auto* date = new TDataEdit;
    date->setTag(1);
    Form form(date);
    // Tag 2 on a time refuses an empty value (see timeLeaving), so counting the focus passing
    // through it as leaving would beep and refuse it.
    auto* time = new THoraEdit(&form.window);
    time->setTag(2);
    form.window.layout()->addWidget(time);
    // The time comes right after the date in tab order, so the Tab goes there first.
    QWidget::setTabOrder(date, time);
    QVERIFY(form.active());
    QSignalSpy timeExited(time, &EntryField::exited);

    test::focusOn(date);
    test::typeText(date, QStringLiteral("31022024"));
    QTest::keyClick(date, Qt::Key_Tab);
    QTRY_VERIFY(date->hasFocus());
    QCOMPARE(prompter_.texts(), QStringList{DateFieldRule::refusedMessage()});
    QCOMPARE(prompter_.beeps, 1);
    QCOMPARE(timeExited.count(), 0);
    QVERIFY(time->isEmptyTime());
    // Bold marks the field that holds the focus; only the date has it.
    QVERIFY(date->font().bold());
    QVERIFY(!time->font().bold());
    QCOMPARE(date->selectedText(), date->text());   // what is typed next replaces it

    // The refused field can be corrected and left as usual.
    test::typeText(date, QStringLiteral("2902"));
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(date->text(), QStringLiteral("29/02/2024"));
    QVERIFY(time->hasFocus());
}

// Losing the focus to another window is not leaving: "31/02" would otherwise be completed with
// 2024 and refused.
void TestEntryFields::windowSwitchIsNotLeaving()
{
    auto* date = new TDataEdit;
    date->setTag(1);
    Form form(date);
    QVERIFY(form.active());
    test::focusOn(date);
    test::typeText(date, QStringLiteral("3102"));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&form.window);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QApplication::processEvents();

    QVERIFY(prompter_.entries.isEmpty());
    QCOMPARE(date->text(), QStringLiteral("31/02/    "));
    QVERIFY(date->hasFocus());
    // The caret is where it was, so the digit lands in the year.
    test::typeText(date, QStringLiteral("1"));   // goes on where it was
    QCOMPARE(date->text(), QStringLiteral("31/02/1   "));
}

void TestEntryFields::focusMovedBehindALookupUnbolds()
{
    // A lookup window in front; the form moves its focus to the next field
    // meanwhile (the chosen row filled it). Back in the form, only the field
    // with the focus looks focused.
    auto* code = new TTextEdit;
    code->setTag(0);
    Form form(code);
    QVERIFY(form.active());
    test::focusOn(code);
    QVERIFY(code->font().bold());
    QWidget lookup;
    lookup.show();
    QApplication::setActiveWindow(&lookup);
    QVERIFY(QTest::qWaitForWindowActive(&lookup));
    QVERIFY(code->font().bold());   // not left: the window is only behind
    // The focus is moved while the form's window is inactive, behind the lookup.
    form.before->setFocus();
    lookup.close();
    QApplication::setActiveWindow(&form.window);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QTRY_VERIFY(form.before->hasFocus());
    // The field that lost the focus while behind the lookup is no longer bold.
    QVERIFY(!code->font().bold());
    // Entered again it is bold again.
    test::focusOn(code);
    QVERIFY(code->font().bold());
}

void TestEntryFields::refusedDateWithRealMessageBox()
{
    // The desktop prompter: a modal box opens while the focus is on its way
    // to the next field; once it is closed the date has the focus again.
    MessageBoxPrompter boxes;
    // A scope of this test body, routing messages to real message boxes.
    EntryFieldEnv::Scope desktop(&boxes, &clock_);
    auto* date = new TDataEdit;
    date->setTag(0);
    Form form(date);
    QVERIFY(form.active());

    QString shown;
    QTimer closer;
    // The box is modal, so a timer closes it from inside its event loop and records its text.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closer.stop();
            shown = box->text();
            box->accept();
        }
    });
    closer.start(20);

    test::focusOn(date);
    test::typeText(date, QStringLiteral("3102"));
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(shown, QStringLiteral("Data informada, incoerente..."));
    // Activation is requested again before waiting for the date to get the focus back.
    QApplication::setActiveWindow(&form.window);
    QTRY_VERIFY(date->hasFocus());
    QVERIFY(date->isEmptyDate());
    QVERIFY(date->font().bold());
    QCOMPARE(date->selectedText(), date->text());

    // Left empty now, it takes today's date without another box.
    QTest::keyClick(date, Qt::Key_Tab);
    // Tag 0 fills the empty date with today.
    QCOMPARE(date->text(), QStringLiteral("10/03/2024"));
    QVERIFY(form.after->hasFocus());

    // Refused again and corrected at once: every digit typed after the box
    // lands in the date.
    closer.start(20);
    test::focusOn(date);
    test::typeText(date, QStringLiteral("31022024"));
    QTest::keyClick(date, Qt::Key_Tab);
    QApplication::setActiveWindow(&form.window);
    QTRY_VERIFY(date->hasFocus());
    test::typeText(date, QStringLiteral("05122026"));
    QCOMPARE(date->text(), QStringLiteral("05/12/2026"));
}

void TestEntryFields::focusGivenBehindAMessageSelects()
{
    // "Candidato não encontrado !": the form gives the number the focus
    // again while its window is still behind the message; the number comes
    // back selected, so the digits typed next replace it.
    auto* code = new TTextEdit;
    code->setMaxLength(6);
    Form form(code);
    QVERIFY(form.active());
    test::focusOn(code);
    test::typeText(code, QStringLiteral("23456"));
    test::focusOn(form.after);
    // Leaving padded "23456" to max length 6.
    QCOMPARE(code->text(), QStringLiteral("023456"));

    // Runs inside QMessageBox::warning's event loop: the number gets the focus while the form is
    // still behind the box, then the box is accepted.
    QTimer::singleShot(50, code, [code] {
        code->setFocus();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QMessageBox::warning(&form.window, QStringLiteral("RH"), QStringLiteral("Candidato não encontrado !"));
    QApplication::setActiveWindow(&form.window);
    QTRY_VERIFY(code->hasFocus());
    // Selected, so "234567" replaces the whole text instead of being cut off at max length 6.
    QCOMPARE(code->selectedText(), code->text());
    test::typeText(code, QStringLiteral("234567"));
    QCOMPARE(code->text(), QStringLiteral("234567"));
}

void TestEntryFields::clickSelectsWholeText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << "date" << "05122026" << "05/12/2026";
    QTest::newRow("full code") << "code" << "042" << "042";
}

void TestEntryFields::clickSelectsWholeText()
{
    // Entering a filled field with a click selects its text, so typing
    // replaces it instead of landing at the caret.
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    EntryField* field = nullptr;
    if (kind == u"date") {
        auto* d = new TDataEdit;
        d->setTag(1);
        field = d;
    } else {
        auto* t = new TTextEdit;
        t->setMaxLength(3);
        field = t;
    }
    Form form(field);
    QVERIFY(form.active());
    test::focusOn(field);
    // The field is filled first; leaving then pads the code "7" to "007".
    test::typeText(field, kind == u"date" ? QStringLiteral("15122026") : QStringLiteral("7"));
    test::focusOn(form.before);
    QVERIFY(!field->text().trimmed().isEmpty());

    // A click in the middle, where the caret would otherwise land inside the text.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() / 2, field->height() / 2));
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), field->text());
    test::typeText(field, typed);
    // The typed text replaced the old one entirely.
    QCOMPARE(field->text(), expected);
}

// The maximum is what the column holds; a larger entry is refused with tooLargeMessage, the focus
// returns and the earlier 1500 stays.
void TestEntryFields::currencyRefusesWhatTheColumnCannotHold()
{
    auto* money = new TCurrencyEdit;
    money->setMaximum(9999999999.99);
    Form form(money);
    QVERIFY(form.active());
    money->setValue(1500.0);

    // Seventeen nines, far beyond the maximum.
    typeAndLeave(money, QStringLiteral("99999999999999999"));
    QCOMPARE(prompter_.texts(), QStringList{TCurrencyEdit::tooLargeMessage(9999999999.99)});
    QTRY_VERIFY(money->hasFocus());
    QCOMPARE(money->value(), 1500.0);
    // Shown with thousands separators and two decimals.
    QCOMPARE(money->text(), QStringLiteral("1,500.00"));
    // money() holds the same amount as an exact Money.
    QCOMPARE(money->money(), Money::fromInt(1500));

    // The largest amount the column holds is accepted.
    prompter_.clear();
    test::typeText(money, QStringLiteral("9999999999.99"));
    QTest::keyClick(money, Qt::Key_Tab);
    // Equal to the maximum is accepted with no message.
    QVERIFY(prompter_.entries.isEmpty());
    QCOMPARE(money->money(), Money::fromString(QStringLiteral("9999999999.99")));
}

// Tag 0 takes times up to 23:59 and empty, Tag 1 any hours but minutes under 60, and Tag 2 takes
// 99:99 but refuses 24:00, 99:98 and empty.
void TestEntryFields::timeLeaving_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");   // empty: refused

    QTest::newRow("Tag 0 refuses 24:00") << 0 << "2400" << "";
    QTest::newRow("Tag 0 accepts 23:59") << 0 << "2359" << "23:59";
    QTest::newRow("Tag 0 refuses 60 minutes") << 0 << "1260" << "";
    QTest::newRow("Tag 0 accepts empty") << 0 << "" << "  :  ";
    QTest::newRow("Tag 1 accepts 36:30") << 1 << "3630" << "36:30";
    QTest::newRow("Tag 1 refuses 75 minutes") << 1 << "0575" << "";
    // "8" leaves "8 :  "; the blanks become zeros, giving 80:00, accepted by Tag 1.
    QTest::newRow("Tag 1 blanks become zeros") << 1 << "8" << "80:00";
    QTest::newRow("Tag 2 accepts 99:99") << 2 << "9999" << "99:99";
    QTest::newRow("Tag 2 refuses 24:00") << 2 << "2400" << "";
    QTest::newRow("Tag 2 refuses 99:98") << 2 << "9998" << "";
    QTest::newRow("Tag 2 refuses empty") << 2 << "" << "";
}

void TestEntryFields::timeLeaving()
{
    QFETCH(int, tag);
    QFETCH(QString, typed);
    QFETCH(QString, left);

    auto* edit = new THoraEdit;
    edit->setTag(tag);
    Form form(edit);
    QVERIFY(form.active());
    QSignalSpy exited(edit, &EntryField::exited);

    typeAndLeave(edit, typed);
    QVERIFY(prompter_.entries.isEmpty());   // a time is refused without a message
    if (left.isEmpty()) {
        // A refused time only beeps and is emptied back to the mask.
        QCOMPARE(prompter_.beeps, 1);
        QCOMPARE(edit->text(), QStringLiteral("  :  "));
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(exited.count(), 0);
    } else {
        QCOMPARE(edit->text(), left);
        QCOMPARE(prompter_.beeps, 0);
        QVERIFY(form.after->hasFocus());
        QCOMPARE(exited.count(), 1);
    }
}

// before is set with setValue; when pasted is not empty it is pasted with Ctrl+V instead of
// typing.
void TestEntryFields::intLeaving_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits") << 5 << "42" << "" << 42 << 0;
    QTest::newRow("negative") << 5 << "-7" << "" << -7 << 0;
    QTest::newRow("letters and point not typed") << 5 << "4a.2" << "" << 42 << 0;
    // Emptied: a beep and the old value 5 shown again.
    QTest::newRow("emptied keeps value") << 5 << "" << "" << 5 << 1;
    // "1.5" is not an integer, so it beeps and 5 is kept.
    QTest::newRow("pasted point beeps") << 5 << "" << "1.5" << 5 << 1;
    // The separator and the blank are dropped, giving 1234 with no beep.
    QTest::newRow("pasted separators dropped") << 5 << "" << "1,234 " << 1234 << 0;
    // Past the int range: a beep and 5 is kept.
    QTest::newRow("out of range keeps value") << 5 << "99999999999" << "" << 5 << 1;
    // A minus is only accepted in front.
    QTest::newRow("minus inside refused") << 5 << "1-2" << "" << 5 << 1;
}

void TestEntryFields::intLeaving()
{
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, value);
    QFETCH(int, beeps);

    auto* edit = new TIntEdit;
    Form form(edit);
    QVERIFY(form.active());
    // A new field shows 0.
    QCOMPARE(edit->text(), QStringLiteral("0"));
    edit->setValue(before);
    QCOMPARE(edit->text(), QString::number(before));   // at once

    if (pasted.isEmpty()) {
        typeAndLeave(edit, typed);
    } else {
        test::focusOn(edit);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(edit->value(), value);
    QCOMPARE(edit->text(), QString::number(value));
    QCOMPARE(prompter_.beeps, beeps);
    // The int field lets the focus go on even after a refusal.
    QVERIFY(form.after->hasFocus());
}

// shown is the text after leaving; negatives show in parentheses.
void TestEntryFields::currencyLeaving_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("emptied shows the old value") << 1234.5 << "" << 1234.5 << "1,234.50" << 1;
    // The comma is read as a decimal point: -12.5, shown as "(12.50)".
    QTest::newRow("minus 12 comma 5") << 0.0 << "-12,5" << -12.5 << "(12.50)" << 0;
    // The value keeps three decimals while the text shows two.
    QTest::newRow("point or comma") << 0.0 << "1234567.891" << 1234567.891 << "1,234,567.89" << 0;
    // The value stays 0.005, and the text rounds half away from zero to "0.01".
    QTest::newRow("half away from zero") << 0.0 << "0,005" << 0.005 << "0.01" << 0;
    // "-0" gives zero, shown as "0.00", not in parentheses.
    QTest::newRow("minus zero is zero") << 7.0 << "-0" << 0.0 << "0.00" << 0;
    // Two points make no number: a beep and 7 is kept.
    QTest::newRow("two points keep value") << 7.0 << "1.2.3" << 7.0 << "7.00" << 1;
    // The letter is not typed, leaving "12".
    QTest::newRow("letters not typed") << 0.0 << "1a2" << 12.0 << "12.00" << 0;
}

void TestEntryFields::currencyLeaving()
{
    QFETCH(double, before);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(int, beeps);

    auto* edit = new TCurrencyEdit;
    Form form(edit);
    QVERIFY(form.active());
    QCOMPARE(edit->text(), QStringLiteral("0.00"));
    edit->setValue(before);
    QSignalSpy exited(edit, &EntryField::exited);

    typeAndLeave(edit, typed);
    QCOMPARE(edit->value(), value);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(prompter_.beeps, beeps);
    QCOMPARE(exited.count(), 1);

    // Entered and left again unchanged, the shown text reads back as shown
    // (parentheses are a minus sign).
    test::focusOn(edit);
    test::leave(edit);
    QCOMPARE(edit->text(), shown);
    // Only the sign is compared, since the shown text has two decimals and may differ from the
    // stored value.
    QCOMPARE(edit->value() < 0, value < 0);
}

// Sections split by ";" give positive, negative and zero; "," asks for thousands separators, "0" a
// required digit, "#" an optional one, and quotes enclose literal text.
void TestEntryFields::displayFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("default negative") << ",0.00;(,0.00)" << -1234.5 << "(1,234.50)";
    QTest::newRow("default millions") << ",0.00;(,0.00)" << 1234567.0 << "1,234,567.00";
    // -0.001 rounds to 0.00, which is shown as zero without the parentheses of the negative
    // section.
    QTest::newRow("negative rounding to zero") << ",0.00;(,0.00)" << -0.001 << "0.00";
    // A single section writes a leading minus.
    QTest::newRow("one section minus") << "0.00" << -2.0 << "-2.00";
    QTest::newRow("hashes") << "#,##0.00" << 0.5 << "0.50";
    QTest::newRow("optional decimals") << "0.##" << 1.5 << "1.5";
    // No "0" before the point, so no integer digit is shown.
    QTest::newRow("no integer digit") << "#.00" << 0.25 << ".25";
    QTest::newRow("zero section") << "0.00;-0.00;'zero'" << 0.0 << "zero";
    QTest::newRow("prefix text") << "R$ ,0.00" << 10.0 << "R$ 10.00";
    // 2.675 has no exact double and is stored slightly below it, yet the expected text rounds up
    // to 2.68.
    QTest::newRow("2.675 rounds up") << ",0.00" << 2.675 << "2.68";
    // ",0" drops the decimals: 1234.5 rounds to "1,235".
    QTest::newRow("no decimals") << ",0" << 1234.5 << "1,235";
    // An empty format writes the plain number.
    QTest::newRow("empty format") << "" << 1234.5 << "1234.5";
}

void TestEntryFields::displayFormat()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, shown);

    QCOMPARE(formatDisplay(value, format), shown);
    TCurrencyEdit edit;
    edit.setValue(value);
    edit.setDisplayFormat(format);
    QCOMPARE(edit.text(), shown);   // rewritten at once
}

// Expected size hint per kind; the int and money fields are right-aligned.
void TestEntryFields::commonBehaviour_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rightAligned");

    QTest::newRow("text") << "text" << QSize(80, 23) << false;
    QTest::newRow("date") << "date" << QSize(80, 23) << false;
    QTest::newRow("time") << "time" << QSize(121, 25) << false;
    QTest::newRow("int") << "int" << QSize(50, 23) << true;
    QTest::newRow("money") << "money" << QSize(100, 23) << true;
}

void TestEntryFields::commonBehaviour()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, rightAligned);

    auto owned = makeField(kind, 1);
    EntryField* field = owned.release();
    Form form(field);
    QVERIFY(form.active());
    QCOMPARE(field->sizeHint(), size);
    QCOMPARE(bool(field->alignment() & Qt::AlignRight), rightAligned);
    // setProperty returns true only for a declared Q_PROPERTY, so Tag must be one for a form file
    // to set it.
    QVERIFY(field->setProperty("Tag", 3));   // as a form file sets it
    QCOMPARE(field->tag(), 3);

    field->setText(QStringLiteral("12"));
    const QString shown = field->text();
    QVERIFY(!field->font().bold());
    test::focusOn(field);
    QVERIFY(field->font().bold());
    // Entering selects the whole shown text.
    QCOMPARE(field->selectedText(), shown);

    // Enter is left for the form.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    // Left unaccepted, the key event goes on to the parent widget.
    QVERIFY(!enter.isAccepted());
    QVERIFY(field->hasFocus());

    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(form.after->hasFocus());
    // Leaving with Tab ends the bold font.
    QVERIFY(!field->font().bold());
}

// keys are typed one by one, "#" being a Left arrow press; the rows expect the note to open when
// the last three keys are R, P and A in any order, in either case.
void TestEntryFields::authorNote_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("opens");

    QTest::newRow("code field") << "text" << 0 << "RPA" << true;
    QTest::newRow("date, any order") << "date" << 0 << "apr" << true;
    QTest::newRow("time") << "time" << 1 << "PAR" << true;
    QTest::newRow("int, other key before") << "int" << 0 << "#rpa" << true;
    // "RRPA" ends with R, P, A, so the extra R in front does not matter.
    QTest::newRow("money, repeated letter first") << "money" << 0 << "RRPA" << true;
    // The Left arrow breaks the three letters apart.
    QTest::newRow("other key between") << "int" << 0 << "RP#A" << false;
    QTest::newRow("letter twice") << "date" << 0 << "RPR" << false;
}

void TestEntryFields::authorNote()
{
    QFETCH(QString, kind);
    QFETCH(int, tag);
    QFETCH(QString, keys);
    QFETCH(bool, opens);

    auto owned = makeField(kind, tag);
    EntryField* field = owned.release();
    Form form(field);
    QVERIFY(form.active());
    test::focusOn(field);
    // A digit first, so that an unchanged text afterwards shows the letters were not typed.
    test::typeText(field, QStringLiteral("1"));
    const QString before = field->text();

    NoteWatcher watcher;
    for (QChar c : keys) {
        if (c == u'#')
            QTest::keyClick(field, Qt::Key_Left);   // another key, typing nothing
        else
            test::typeText(field, QString(c));
    }
    QApplication::processEvents();
    QCOMPARE(watcher.opened(), opens);
    if (opens) {
        QCOMPARE(watcher.title, QStringLiteral("Nota do Autor"));
        QVERIFY(watcher.scrolled);
        QVERIFY(!QApplication::activeModalWidget());   // a click closed it
        // The field is still the window's focus widget after the note closes; the window must be
        // active again for it to have the focus.
        QCOMPARE(form.window.focusWidget(), field);
        QApplication::setActiveWindow(&form.window);
        QTRY_VERIFY(field->hasFocus());
    }
    QCOMPARE(field->text(), before);   // the letters are not typed in these kinds
    QVERIFY(prompter_.entries.isEmpty());
}

// In a Tag 1 text field letters are input: "PRADO" has P, R, A in a row, which opens the note in
// the other kinds, but here it must not.
void TestEntryFields::authorNoteNeedsHeldKeysInTextFields()
{
    auto* edit = new TTextEdit;
    edit->setTag(1);
    Form form(edit);
    QVERIFY(form.active());
    test::focusOn(edit);

    NoteWatcher watcher;
    test::typeText(edit, QStringLiteral("APARECIDA PRADO"));
    QApplication::processEvents();
    QVERIFY(!watcher.opened());
    QCOMPARE(edit->text(), QStringLiteral("APARECIDA PRADO"));

    // The three keys held down together open it; the letters stay typed.
    QTest::keyPress(edit, Qt::Key_R);
    QTest::keyPress(edit, Qt::Key_P);
    QTest::keyPress(edit, Qt::Key_A);
    QApplication::processEvents();
    QVERIFY(watcher.opened());
    // QTest sends these keys with lowercase text, so "rpa" is typed as well.
    QCOMPARE(edit->text(), QStringLiteral("APARECIDA PRADOrpa"));
    QCOMPARE(form.window.focusWidget(), edit);
}

void TestEntryFields::promotedInFormFile()
{
    // The fields as later forms use them: promoted QLineEdits of a .ui file
    // whose properties Designer writes.
    QWidget window;
    Ui::EntryFieldsForm ui;
    ui.setupUi(&window);
    QCOMPARE(ui.cod_emp->maxLength(), 3);
    QCOMPARE(ui.nome->tag(), -1);
    QCOMPARE(ui.data->tag(), 1);
    QCOMPARE(ui.data->text(), QStringLiteral("  /  /    "));
    QCOMPARE(ui.hora->tag(), 2);
    QCOMPARE(ui.qtd->text(), QStringLiteral("5"));
    QCOMPARE(ui.valor->text(), QStringLiteral("-2.500"));

    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::focusOn(ui.nome);
    test::typeText(ui.nome, QStringLiteral("123"));
    QTest::keyClick(ui.nome, Qt::Key_Tab);
    // nome has Tag -1, so "123" is padded to the right to seven characters, and Tab moves on to
    // data.
    QCOMPARE(ui.nome->text(), QStringLiteral("1230000"));
    QVERIFY(ui.data->hasFocus());
}

QTEST_MAIN(TestEntryFields)
#include "test_entry_fields.moc"
