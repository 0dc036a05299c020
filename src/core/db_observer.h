#pragma once
#include <QString>

namespace rh {

// Hears what a connection does on its own, so that the program's shell can
// tell the clerk: a transparent reconnection (status bar), a write waiting
// on a row or file another clerk holds (wait cursor and message).
class DbObserver {
public:
    virtual ~DbObserver() = default;
    // A line for the status bar.
    virtual void notice(const QString& text) { (void)text; }
    // A write is waiting on another clerk's lock (true), or no longer (false).
    virtual void waiting(bool waiting) { (void)waiting; }
    // Called every tenth of a second or so while a write waits: the shell
    // repaints its windows then, so they do not freeze during the wait.
    virtual void stillWaiting() {}
};

}  // namespace rh
