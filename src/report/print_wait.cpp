#include "report/print_wait.h"

#include "core/progress.h"

#include <QElapsedTimer>
#include <chrono>
#include <memory>
#include <thread>

namespace rh::report {

namespace {

// Shared with the thread, which may outlive the wait.
struct Shared {
    CancelFlag cancel{false};
    std::atomic_bool done{false};
    PrintResult result;
};

constexpr int kGraceMs = 3000;   // after the deadline or "Cancelar", for the work to end

}  // namespace

QString printWaitLabel(const QString& where, int seconds)
{
    return QStringLiteral("Enviando à impressora %1... aguardando há %2 s").arg(where).arg(seconds);
}

PrintResult waitForPrint(Progress& progress, const QString& where, int seconds,
                         std::function<PrintResult(const CancelFlag&, QDeadlineTimer)> work)
{
    auto shared = std::make_shared<Shared>();
    const QDeadlineTimer deadline(std::chrono::seconds(qMax(1, seconds)));
    std::thread worker([shared, work = std::move(work), deadline] {
        shared->result = work(shared->cancel, deadline);
        shared->done.store(true);
    });
    QElapsedTimer waited;
    waited.start();
    qint64 giveUpAt = -1;   // ms, once cancelled or past the deadline
    while (!shared->done.load()) {
        const bool cancelled = !progress.step(printWaitLabel(where, int(waited.elapsed() / 1000)));
        if (cancelled)
            shared->cancel.store(true);
        if (giveUpAt < 0 && (cancelled || deadline.hasExpired()))
            giveUpAt = waited.elapsed() + kGraceMs;
        if (giveUpAt >= 0 && waited.elapsed() > giveUpAt) {
            // Stuck where no flag reaches (an open() a driver never
            // answers): the thread ends on its own, holding only `shared`.
            worker.detach();
            return cancelled ? PrintResult::refused(PrintFailure::Cancelled, where)
                             : PrintResult::refused(PrintFailure::TimedOut, where,
                                                    QStringLiteral("A impressora %1 não respondeu a tempo; a impressão "
                                                                   "pode ter ficado incompleta.")
                                                        .arg(where));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    worker.join();
    return shared->result;
}

}  // namespace rh::report
