#pragma once
#include "core/db_observer.h"

#include <QPointer>
#include <QStatusBar>

namespace rh {

// Tells the clerk in the main window's status bar what the connection does
// on its own: a connection made again after the server dropped it, and a
// write waiting on a record another clerk holds (with the wait cursor).
class StatusBarObserver : public DbObserver {
public:
    explicit StatusBarObserver(QStatusBar* bar) : bar_(bar) {}
    ~StatusBarObserver() override;

    void notice(const QString& text) override;
    void waiting(bool waiting) override;
    // Repaints the windows (no keys or clicks are taken meanwhile).
    void stillWaiting() override;

    static QString waitingText();

private:
    void show(const QString& text, int timeoutMs);

    QPointer<QStatusBar> bar_;
    int waits_ = 0;
};

}  // namespace rh
