/*
 * Splitmix64 steps behind every demo value. next() advances the state by a fixed constant and
 * mixes it. range, chance, weighted, dateBetween and digits reduce its output by modulo, so one
 * seed and one call order repeat the same values. fork derives a separate child generator from the
 * current state.
 */
#include "schema/demo_random.h"

namespace rh::demo {

quint64 DemoRandom::next()
{
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int DemoRandom::range(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    // Widened to 64 bits so that the full int span (lo = INT_MIN, hi = INT_MAX, 2^32 values) does
    // not overflow.
    const quint64 span = quint64(qint64(hi) - qint64(lo) + 1);
    return int(qint64(lo) + qint64(next() % span));
}

bool DemoRandom::chance(int percent)
{
    return range(0, 99) < percent;
}

int DemoRandom::weighted(std::initializer_list<int> weights)
{
    return weighted(weights.begin(), int(weights.size()));
}

int DemoRandom::weighted(const int* weights, int count)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    // Example: weights {3, 1} give total 4 and r in [0, 3]. r of 0 to 2 returns index 0, and r of
    // 3 returns index 1.
    int r = range(0, total - 1);
    for (int i = 0; i < count; ++i) {
        if (r < weights[i])
            return i;
        r -= weights[i];
    }
    return count - 1;
}

QDate DemoRandom::dateBetween(const QDate& from, const QDate& to)
{
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return from;
    return from.addDays(qint64(next() % quint64(days + 1)));
}

QString DemoRandom::digits(int n)
{
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + int(next() % 10));
    return s;
}

DemoRandom DemoRandom::fork(quint64 salt)
{
    // The parent's state is only read here, so forking does not move the parent's own sequence.
    DemoRandom child(state_ ^ (salt * 0xD1B54A32D192ED03ULL));
    child.next();
    return child;
}

}  // namespace rh::demo
