#pragma once
#include <QString>
#include <exception>

namespace rh {

// Thrown out of a long run when the clerk chose "Cancelar" (or a progress
// told through a callback answered false); the run ends quietly, with no
// message, its files and rows as a failed run leaves them.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelado"; }
};

// The progress window of a long run: what is being done, how far, and
// "Cancelar". One window follows a run through its phases (reading,
// computing, laying out pages, printing, writing a file); the Prompter
// makes it (Prompter::progress), so tests script the clerk's "Cancelar".
//
//   const auto progress = ctx.prompter.progress(title);
//   for (...) progress->check(QStringLiteral("Calculando a provisão..."), done, total);
//   progress->close();   // before a window of its own (the preview) opens
class Progress {
public:
    virtual ~Progress() = default;

    // Shows `label` and `done` of `total` (0: no total known) and lets the
    // program answer the clerk; cheap enough for every row. False once the
    // clerk chose "Cancelar", and from then on.
    virtual bool step(const QString& label, qint64 done = 0, qint64 total = 0) = 0;
    // Hides the window until the next step.
    virtual void close() {}

    // step(), throwing Cancelled when cancelled.
    void check(const QString& label, qint64 done = 0, qint64 total = 0)
    {
        if (!step(label, done, total))
            throw Cancelled();
    }
};

// A progress nobody sees, never cancelled (batch runs).
class SilentProgress : public Progress {
public:
    bool step(const QString&, qint64, qint64) override { return true; }
};

}  // namespace rh
