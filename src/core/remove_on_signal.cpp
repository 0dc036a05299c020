/*
 * On Unix, copies the paths into static buffers, then installs one handler for SIGINT, SIGTERM and
 * SIGHUP. The handler unlinks the files, restores the signal's default action and raises the
 * signal again. The destructor puts back the saved actions. On other systems both the constructor
 * and destructor do nothing.
 */
#include "core/remove_on_signal.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstring>
#include <iterator>
#include <unistd.h>
#endif

namespace rh {

#ifdef Q_OS_UNIX
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kPathBytes = 4096;

// Read by the handler: plain bytes, written before the handlers are set.
char g_paths[RemoveOnSignal::kMaxFiles][kPathBytes];
volatile sig_atomic_t g_count = 0;
struct sigaction g_previous[std::size(kSignals)];

extern "C" void removeAndEnd(int sig)
{
    for (int i = 0; i < g_count; ++i)
        unlink(g_paths[i]);
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const QStringList& paths)
{
    int n = 0;
    for (const QString& p : paths) {
        const QByteArray bytes = QFile::encodeName(p);
        // Paths beyond the eighth, or too long to fit with their terminating zero, are skipped
        // without notice.
        if (n == kMaxFiles || std::size_t(bytes.size()) >= kPathBytes)
            continue;
        std::memcpy(g_paths[n], bytes.constData(), std::size_t(bytes.size()) + 1);
        ++n;
    }
    g_count = n;
    struct sigaction remove {};
    remove.sa_handler = removeAndEnd;
    sigemptyset(&remove.sa_mask);
    for (int s : kSignals)
        sigaddset(&remove.sa_mask, s);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &remove, &g_previous[i]);
}

RemoveOnSignal::~RemoveOnSignal()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    g_count = 0;
}
#else
RemoveOnSignal::RemoveOnSignal(const QStringList&) {}
RemoveOnSignal::~RemoveOnSignal() = default;
#endif

}  // namespace rh
