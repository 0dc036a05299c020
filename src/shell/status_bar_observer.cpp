#include "shell/status_bar_observer.h"

#include <QApplication>

namespace rh {

namespace {
constexpr int kNoticeMs = 15000;
}

StatusBarObserver::~StatusBarObserver()
{
    while (waits_ > 0)
        waiting(false);
}

QString StatusBarObserver::waitingText()
{
    return QStringLiteral("Aguardando outro usuário liberar o registro...");
}

void StatusBarObserver::show(const QString& text, int timeoutMs)
{
    if (!bar_)
        return;
    bar_->showMessage(text, timeoutMs);
    // The program may be held in a statement: paint now.
    bar_->repaint();
}

void StatusBarObserver::notice(const QString& text)
{
    show(text, kNoticeMs);
}

void StatusBarObserver::waiting(bool waiting)
{
    if (waiting) {
        if (waits_++ == 0) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            show(waitingText(), 0);
        }
        return;
    }
    if (waits_ == 0)
        return;
    if (--waits_ == 0) {
        QApplication::restoreOverrideCursor();
        if (bar_ && bar_->currentMessage() == waitingText())
            bar_->clearMessage();
    }
}

void StatusBarObserver::stillWaiting()
{
    // Paint, timer and window-system events only: a click or a key during
    // the wait would start other work on the connection that waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

}  // namespace rh
