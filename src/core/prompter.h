#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace rh {

class Progress;

// Every message box of the system goes through a Prompter, so tests can
// script the answers and record the texts.
class Prompter {
public:
    // The answer to a question that can also be left unanswered.
    enum class Reply { Yes, No, Cancel };

    virtual ~Prompter() = default;
    // Warning box with the single button OK.
    virtual void warning(const QString& text, const QString& title = {}) = 0;
    // Information box with the single button OK.
    virtual void info(const QString& text, const QString& title = {}) = 0;
    // Error box (task-modal on the desktop) with the single button OK.
    virtual void error(const QString& text, const QString& title = {}) = 0;
    // Information box with OK and Cancel; true only for OK.
    virtual bool confirm(const QString& text, const QString& title = {}) = 0;
    // Question with Yes and No; true only for Yes.
    virtual bool question(const QString& text, const QString& title = {}) = 0;
    // Question with Yes, No and Cancel; closing the box cancels. A Prompter
    // without such a box asks the Yes/No question instead.
    virtual Reply questionOrCancel(const QString& text, const QString& title = {});
    // One of `items` chosen from a list, with OK and Cancel: its index, or
    // -1 when cancelled. A Prompter without windows answers -1.
    virtual int choose(const QString& text, const QStringList& items, const QString& title = {});
    // Audible beep of refused input.
    virtual void beep() = 0;
    // The progress window of a long run (core/progress.h), titled `title`;
    // a Prompter without windows gives one that is never cancelled.
    virtual std::unique_ptr<Progress> progress(const QString& title);
};

// Asks "Você Confirma a Inclusão ?" / "Alteração" / "Exclusão" for I, A, E.
bool confirma(Prompter& prompter, char operacao);
QString textoConfirma(char operacao);

}  // namespace rh
