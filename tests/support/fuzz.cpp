/*
 * Runs a test body over a series of seeded random generators: one seed per case, counting up from
 * a fixed base, or a single case when RH_FUZZ_SEED is set. During the run, CrashWatch handlers
 * print the running seed on a crash signal, and a HangWatch thread ends the process when a case
 * outlasts its limit; both read seed state that run() sets before each case. The first failing
 * case stops the loop and fails the test with its seed, whether it returned text, threw, or hit a
 * QTest failure. bytes() and text() produce random input for the bodies.
 */
#include "tests/support/fuzz.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace rh::test {

namespace {

constexpr quint32 kBaseSeed = 20250601;

// The case running now, for a crash to name: written before each case,
// read by the signal handler.
volatile std::sig_atomic_t runningSeed = 0;
const char* volatile runningName = nullptr;

// A case that crashes the program names its seed on the way out (only
// async-signal-safe calls here), then the signal takes its course.
extern "C" void onCrash(int signal)
{
    char line[160];
    const char* name = runningName ? runningName : "?";
    // Formats into a fixed stack buffer, so a long name is cut off at the buffer's size.
    const int n = std::snprintf(line, sizeof line, "FUZZ %s: caso da semente %u terminou com o sinal %d "
                                                   "(RH_FUZZ_SEED=%u)\n",
                                name, unsigned(runningSeed), signal, unsigned(runningSeed));
#ifdef Q_OS_UNIX
    if (n > 0)
        (void)!::write(2, line, size_t(qMin(n, int(sizeof line) - 1)));
#else
    std::fputs(line, stderr);
#endif
    // Restoring the default action and raising again lets the process end with the original
    // signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// While a case runs, a crash signal prints that case's seed before the process ends.
class CrashWatch {
public:
    explicit CrashWatch(const char* name)
    {
        runningName = name;
        // The previous handlers are saved per signal and restored by the destructor once the run
        // ends.
        for (int s : kSignals)
            previous_[index(s)] = std::signal(s, onCrash);
    }
    ~CrashWatch()
    {
        for (int s : kSignals)
            std::signal(s, previous_[index(s)]);
        runningName = nullptr;
    }
    CrashWatch(const CrashWatch&) = delete;
    CrashWatch& operator=(const CrashWatch&) = delete;

private:
    static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};
    // Maps a signal to its slot in previous_; each of the four kSignals entries has its own slot.
    static int index(int s)
    {
        for (int i = 0; i < 4; ++i)
            if (kSignals[i] == s)
                return i;
        return 0;
    }
    void (*previous_[4])(int) = {};
};

// Ends the program when a case runs past its time, naming the case.
class HangWatch {
public:
    HangWatch(const char* name, int seconds) : name_(name), seconds_(seconds)
    {
        thread_ = std::thread([this] { watch(); });
    }
    ~HangWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void starting(quint32 seed)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        seed_ = seed;
        // watch() detects a new case through the generation counter, not the seed, so its timer
        // restarts each time.
        ++generation_;
        wake_.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            const quint64 seen = generation_;
            // The wait returns true on done_ or a new generation; only a full timeout with the
            // same generation means one case has run for seconds_.
            if (wake_.wait_for(lock, std::chrono::seconds(seconds_), [&] { return done_ || generation_ != seen; }))
                continue;
            std::fprintf(stderr, "FUZZ %s: caso da semente %u ainda rodando depois de %d s (RH_FUZZ_SEED=%u)\n", name_,
                         seed_, seconds_, seed_);
            std::fflush(stderr);
            // _Exit ends the process with status 3 at once, running no destructors, while the hung
            // case's thread is still running.
            std::_Exit(3);
        }
    }

    const char* name_;
    int seconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    quint64 generation_ = 0;
    quint32 seed_ = 0;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace

bool Fuzz::run(const char* name, int cases, const Case& body, int hangSeconds)
{
    quint32 first = kBaseSeed;
    if (qEnvironmentVariableIsSet("RH_FUZZ_SEED")) {
        first = quint32(qEnvironmentVariableIntValue("RH_FUZZ_SEED"));
        cases = 1;
    }
    HangWatch watch(name, hangSeconds);
    const CrashWatch crash(name);
    for (int i = 0; i < cases; ++i) {
        // Case i uses first + i; when case 3 fails, the report names first + 3, and setting
        // RH_FUZZ_SEED to that value reruns only that case.
        const quint32 seed = first + quint32(i);
        watch.starting(seed);
        // Set before the generator is built, so a crash anywhere in the case names this seed.
        runningSeed = std::sig_atomic_t(seed);
        QRandomGenerator random(seed);
        QString wrong;
        try {
            wrong = body(random);
        } catch (const std::exception& e) {
            wrong = QStringLiteral("exceção: %1").arg(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            wrong = QStringLiteral("exceção desconhecida");
        }
        // A failed QVERIFY or QCOMPARE inside the body returns early without text, so the failure
        // state is checked as well.
        if (QTest::currentTestFailed())
            wrong = QStringLiteral("falhou dentro do caso");
        if (!wrong.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("%1, semente %2 (RH_FUZZ_SEED=%2): %3").arg(QString::fromUtf8(name)).arg(seed).arg(wrong)),
                         __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

QByteArray Fuzz::bytes(QRandomGenerator& r, int maxSize)
{
    // bounded(n) gives 0..n-1, so the +1 makes the length 0..maxSize inclusive; maxSize 4 gives
    // lengths 0 to 4.
    QByteArray b(qsizetype(r.bounded(quint32(maxSize) + 1)), '\0');
    for (char& c : b)
        c = char(r.bounded(256u));
    return b;
}

QString Fuzz::text(QRandomGenerator& r, int maxSize, const QString& alphabet)
{
    const int n = int(r.bounded(quint32(maxSize) + 1));
    QString t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) {
        // With an alphabet, each character is drawn uniformly from it. Without one, a character is
        // 32..255 when chance() holds, and otherwise 1..0xD7FF, which leaves out NUL and surrogate
        // halves.
        if (!alphabet.isEmpty())
            t += alphabet.at(qsizetype(r.bounded(quint32(alphabet.size()))));
        else
            t += QChar(char16_t(chance(r, 80) ? r.bounded(32u, 256u) : r.bounded(1u, 0xD800u)));
    }
    return t;
}

}  // namespace rh::test
