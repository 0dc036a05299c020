/*
 * Collects the wall-clock and processor times of repeated runs and formats the bare-against-full
 * comparison line. Each run() appends one value to each list, so the two lists stay the same
 * length, and wallMs() and cpuMs() take their medians separately.
 */
#include "bench/support/bench_timing.h"

#include "bench/support/bench_database.h"

#include <QtGlobal>

namespace rh::bench {

void Timings::run(const std::function<void()>& f)
{
    double wall = 0;
    // Nesting the wall timer inside the processor timer gets both figures from a single call of f;
    // the processor figure also includes the wall timer's own small cost.
    cpu_ << processorMs([&] { wall = timeMs(f); });
    wall_ << wall;
}

double Timings::wallMs() const
{
    return median(wall_);
}

double Timings::cpuMs() const
{
    return median(cpu_);
}

QString ratioLine(const QString& what, const Timings& bare, const QString& work, const Timings& full)
{
    // The divisor is floored at 0.001 ms so a zero bare time cannot divide by zero; full 15 and
    // bare 10 give "1.50".
    auto ratio = [](double a, double b) { return QString::number(a / qMax(b, 0.001), 'f', 2); };
    return QStringLiteral("%1: bare reads %2 ms (processor %3 ms), %4 %5 ms (processor %6 ms); ratio %7, processor %8")
        .arg(what)
        .arg(bare.wallMs(), 0, 'f', 1)
        .arg(bare.cpuMs(), 0, 'f', 1)
        .arg(work)
        .arg(full.wallMs(), 0, 'f', 1)
        .arg(full.cpuMs(), 0, 'f', 1)
        .arg(ratio(full.wallMs(), bare.wallMs()), ratio(full.cpuMs(), bare.cpuMs()));
}

}  // namespace rh::bench
