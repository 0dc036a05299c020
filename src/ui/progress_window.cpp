/*
 * Reports a long run in a modal dialog that is built on first need. step() is called throughout
 * the run and is throttled by an elapsed timer. It shows the dialog after kShowAfterMs, updates
 * the label and bar, and lets events run. Cancelling reaches step through the dialog's rejected
 * signal as cancelled_. close() hides the dialog and restarts the clock, so a later run waits
 * again before the dialog shows.
 */
#include "ui/progress_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace rh {

ProgressWindow::ProgressWindow(QString title, QWidget* parent) : title_(std::move(title)), parent_(parent)
{
    // The clock starts at construction, so the delay before showing counts from creation rather
    // than from the first step.
    started_.start();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::show()
{
    // The dialog is built once; later show() calls only show it again.
    if (!dialog_) {
        dialog_ = std::make_unique<QDialog>(parent_, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        dialog_->setObjectName(QStringLiteral("progresso"));
        dialog_->setWindowTitle(title_.isEmpty() ? QStringLiteral("Sistema de RH") : title_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumWidth(380);
        auto* layout = new QVBoxLayout(dialog_.get());
        label_ = new QLabel(dialog_.get());
        label_->setObjectName(QStringLiteral("etapa"));
        layout->addWidget(label_);
        bar_ = new QProgressBar(dialog_.get());
        bar_->setObjectName(QStringLiteral("barra"));
        layout->addWidget(bar_);
        auto* buttons = new QDialogButtonBox(dialog_.get());
        QPushButton* cancelar = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
        cancelar->setObjectName(QStringLiteral("Cancelar"));
        layout->addWidget(buttons);
        // "Cancelar", Esc and the window's close all reject the dialog.
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog_.get(), &QDialog::reject);
        // cancelled_ stays true once set, and close() leaves it set, so every later step returns
        // false.
        QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), [this] { cancelled_ = true; });
    }
    dialog_->show();
    dialog_->raise();
}

bool ProgressWindow::step(const QString& label, qint64 done, qint64 total)
{
    if (cancelled_)
        return false;
    const qint64 now = started_.elapsed();
    // For example, with the last breath at 0, steps at 10 ms and 30 ms return at once, and the
    // step at 45 ms does the work.
    if (now - lastBreath_ < kBreatheEveryMs)
        return true;
    lastBreath_ = now;
    if ((!dialog_ || !dialog_->isVisible()) && now >= kShowAfterMs)
        show();
    const bool shown = dialog_ && dialog_->isVisible();
    if (shown) {
        // For example, "Lendo 3 de 10" when there is a total, "Lendo 3" with only a count, and the
        // bare label otherwise.
        label_->setText(total > 0 ? QStringLiteral("%1 %2 de %3").arg(label).arg(done).arg(total)
                        : done > 0 ? QStringLiteral("%1 %2").arg(label).arg(done)
                                   : label);
        if (total > 0) {
            // The bar counts in int: large totals are scaled down.
            const qint64 scale = total / std::numeric_limits<int>::max() + 1;
            bar_->setRange(0, int(total / scale));
            // done is capped at total, so the value never passes the end of the range.
            bar_->setValue(int(qMin(done, total) / scale));
        } else {
            // A range of 0 to 0 makes the bar move without showing a count.
            bar_->setRange(0, 0);
        }
    }
    // Once the window shows (modal), only it takes the clerk's input;
    // before, input waits so no other button starts a second run.
    QCoreApplication::processEvents(shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !cancelled_;
}

void ProgressWindow::close()
{
    if (dialog_)
        dialog_->hide();
    // The time to appear again counts from here.
    started_.restart();
    // lastBreath_ is zeroed together with the restarted clock, so the throttle measures from the
    // new start.
    lastBreath_ = 0;
}

}  // namespace rh
