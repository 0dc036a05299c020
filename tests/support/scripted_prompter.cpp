/*
 * Each message method appends its kind and text to entries and its title to titles. The asking
 * methods take the next scripted Answer through next(), which checks it against the question in
 * strict mode. progress() hands out a ScriptedProgress that writes labels and cancels back into
 * the prompter's own fields. A scripted "Cancelar" is therefore consumed by the first matching
 * step of whichever progress window reaches it. verifyDone() then checks that nothing scripted was
 * left over.
 */
#include "tests/support/scripted_prompter.h"

#include "core/progress.h"

#include <QTest>

namespace rh::test {

// Records the phases of a run and presses "Cancelar" where the script
// says; once cancelled it stays so, as the window does.
class ScriptedProgress : public Progress {
public:
    explicit ScriptedProgress(ScriptedPrompter& owner) : owner_(owner) {}
    // The counts are ignored; once cancelled, every later step returns false without recording its
    // label.
    bool step(const QString& label, qint64, qint64) override
    {
        if (cancelled_)
            return false;
        // Consecutive steps with the same label are recorded once, so steps "A", "A", "B", "A"
        // give A, B, A.
        if (owner_.progressLabels.isEmpty() || owner_.progressLabels.last() != label)
            owner_.progressLabels << label;
        // The label is matched as a prefix; clearing cancelAt_ lets only one step, in one progress
        // window, press Cancelar.
        if (!owner_.cancelAt_.isEmpty() && label.startsWith(owner_.cancelAt_)) {
            owner_.cancelAt_.clear();
            ++owner_.cancels;
            cancelled_ = true;
        }
        return !cancelled_;
    }

private:
    ScriptedPrompter& owner_;
    bool cancelled_ = false;
};

std::unique_ptr<Progress> ScriptedPrompter::progress(const QString& title)
{
    progressTitles << title;
    return std::make_unique<ScriptedProgress>(*this);
}

void ScriptedPrompter::warning(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("warning"), text};
    titles << title;
}

void ScriptedPrompter::info(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("info"), text};
    titles << title;
}

void ScriptedPrompter::error(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("error"), text};
    titles << title;
}

bool ScriptedPrompter::confirm(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("confirm"), text};
    titles << title;
    // Only yes is read here, so a scripted cancel, whose yes is false, counts as no.
    return next(text).yes;
}

bool ScriptedPrompter::question(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("question"), text};
    titles << title;
    return next(text).yes;
}

Prompter::Reply ScriptedPrompter::questionOrCancel(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("question"), text};
    titles << title;
    const Answer a = next(text);
    // cancel takes precedence over yes; a plain yes/no answer gives Yes or No.
    return a.cancel ? Reply::Cancel : a.yes ? Reply::Yes : Reply::No;
}

int ScriptedPrompter::choose(const QString& text, const QStringList& items, const QString& title)
{
    entries << Entry{QStringLiteral("choice"), text};
    titles << title;
    offered = items;
    const Answer a = next(text);
    // A no or a cancel returns -1 without looking at items; answer(true) carries an empty item,
    // which matches only an empty string among the items.
    if (a.cancel || !a.yes)
        return -1;
    const int index = int(items.indexOf(a.item));
    // In non-strict mode an item that was not offered just returns -1.
    if (strict && index < 0)
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is not among the choices %2").arg(a.item, items.join(u','))),
                     __FILE__, __LINE__);
    return index;
}

QStringList ScriptedPrompter::texts() const
{
    QStringList t;
    for (const Entry& e : entries)
        t << e.text;
    return t;
}

ScriptedPrompter::Answer ScriptedPrompter::next(const QString& text)
{
    // Non-strict with nothing scripted gives defaultAnswer and never a cancel.
    if (answers_.isEmpty()) {
        if (!strict)
            return Answer{defaultAnswer, {}, false};
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: \"%1\"").arg(text)), __FILE__, __LINE__);
        // qFail records the failure and execution continues here, so the caller still receives an
        // answer: no.
        return Answer{false, {}, false};
    }
    const Answer a = answers_.takeFirst();
    // An empty expected text accepts any question; the answer is consumed even when the text
    // differs.
    if (strict && !a.expected.isEmpty() && a.expected != text) {
        QTest::qFail(qPrintable(QStringLiteral("asked \"%1\" where \"%2\" was scripted").arg(text, a.expected)),
                     __FILE__, __LINE__);
    }
    return a;
}

bool ScriptedPrompter::verifyDone()
{
    // An unpressed cancel is reported first and cleared, so a second call does not repeat it;
    // leftover answers are not checked until a later call.
    if (!cancelAt_.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("\"Cancelar\" scripted at \"%1\" never pressed").arg(cancelAt_)),
                     __FILE__, __LINE__);
        cancelAt_.clear();
        return false;
    }
    if (answers_.isEmpty())
        return true;
    QStringList left;
    // Each leftover is named by its expected text when it has one, otherwise by cancel, yes or no.
    for (const Answer& a : answers_)
        left << (!a.expected.isEmpty() ? a.expected
                 : a.cancel           ? QStringLiteral("cancel")
                 : a.yes              ? QStringLiteral("yes")
                                      : QStringLiteral("no"));
    QTest::qFail(qPrintable(QStringLiteral("%1 scripted answer(s) never asked for: %2")
                                .arg(answers_.size())
                                .arg(left.join(QStringLiteral("; ")))),
                 __FILE__, __LINE__);
    // The list is emptied so the same leftovers fail the test only once.
    answers_.clear();
    return false;
}

}  // namespace rh::test
