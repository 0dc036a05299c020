#pragma once
#include "core/progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace rh {

// The desktop's progress window: the run's title, what is being done, a
// bar (a count of a total, or moving when there is no total) and
// "Cancelar" (Esc or closing the window cancel too). It appears only when
// the run has lasted 400 ms, is modal to the whole program while shown,
// and between steps lets the program repaint and answer the clerk at most
// every 40 ms, so a step costs nothing the rest of the time. Until it is
// shown, the clerk's keys and clicks wait.
class ProgressWindow : public Progress {
public:
    ProgressWindow(QString title, QWidget* parent);
    ~ProgressWindow() override;

    bool step(const QString& label, qint64 done = 0, qint64 total = 0) override;
    void close() override;

    static constexpr int kShowAfterMs = 400;
    static constexpr int kBreatheEveryMs = 40;

private:
    void show();

    QString title_;
    QPointer<QWidget> parent_;
    std::unique_ptr<QDialog> dialog_;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QElapsedTimer started_;
    qint64 lastBreath_ = 0;
    bool cancelled_ = false;
};

}  // namespace rh
