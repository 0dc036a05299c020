#pragma once
#include "core/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rh::test {

// Records every message and answers questions from a script.
//
// Strict (the default): a question or confirmation with no scripted answer
// left fails the running test and is answered no; an answer scripted with
// its expected text fails the test when the question asked is another;
// verifyDone() fails it when scripted answers (or a scripted "Cancelar")
// were never asked for. Programs outside a test run (the screenshot tools)
// turn `strict` off: then an unscripted question gets `defaultAnswer`.
//
// Progress windows are recorded too: the title of each in
// `progressTitles`, and the phases shown (labels without their counts, a
// label repeated in a row once) in `progressLabels`. cancelAt("Gravando o
// PDF") presses "Cancelar" at the first step whose label starts so.
class ScriptedPrompter : public Prompter {
public:
    struct Entry { QString kind; QString text; };

    void warning(const QString& text, const QString& title = {}) override;
    void info(const QString& text, const QString& title = {}) override;
    void error(const QString& text, const QString& title = {}) override;
    bool confirm(const QString& text, const QString& title = {}) override;
    bool question(const QString& text, const QString& title = {}) override;
    // Recorded as "question"; a yes/no answer scripted for it gives Yes or No.
    Reply questionOrCancel(const QString& text, const QString& title = {}) override;
    // Recorded as "choice"; answered by pick() (or cancel()), the items
    // offered kept in `offered`.
    int choose(const QString& text, const QStringList& items, const QString& title = {}) override;
    void beep() override { ++beeps; }
    std::unique_ptr<Progress> progress(const QString& title) override;

    // The answer to the next question; with `expected`, the question must
    // have that text (checked in strict mode).
    void answer(bool yes, const QString& expected = {}) { answers_ << Answer{yes, expected, false}; }
    // Cancel as the answer to the next question (No where only Yes/No is asked).
    void cancel(const QString& expected = {}) { answers_ << Answer{false, expected, true}; }
    // The item to choose at the next choice (see choose()).
    void pick(const QString& item, const QString& expected = {}) { answers_ << Answer{true, expected, false, item}; }
    // "Cancelar" at the first progress step whose label starts with `label`.
    void cancelAt(const QString& label) { cancelAt_ = label; }
    // The answer to the next Sim/Não/Cancelar question named by a word of
    // a test's data row: "yes", "no" or "cancel".
    void reply(const QString& word, const QString& expected = {})
    {
        if (word == u"cancel")
            cancel(expected);
        else
            answer(word == u"yes", expected);
    }
    // Fails the running test when scripted answers are left; true if none.
    bool verifyDone();
    int unusedAnswers() const { return int(answers_.size()); }
    QStringList texts() const;
    QString last() const { return entries.isEmpty() ? QString() : entries.last().text; }
    // Forgets what was said (entries, titles, beeps, progress windows and
    // cancels); scripted answers not yet asked for stay, so that a strict
    // test still sees them unused.
    void clear()
    {
        entries.clear();
        titles.clear();
        beeps = 0;
        progressTitles.clear();
        progressLabels.clear();
        cancelAt_.clear();
        cancels = 0;
    }

    QList<Entry> entries;
    QStringList titles;
    int beeps = 0;
    QStringList progressTitles;
    QStringList progressLabels;
    int cancels = 0;   // "Cancelar" pressed
    QStringList offered;   // the items of the last choice
    bool defaultAnswer = true;
    bool strict = true;

private:
    struct Answer { bool yes; QString expected; bool cancel; QString item{}; };
    Answer next(const QString& text);
    QList<Answer> answers_;
    QString cancelAt_;
    friend class ScriptedProgress;
};

}  // namespace rh::test
