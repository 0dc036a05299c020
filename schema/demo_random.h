#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

namespace rh::demo {

// Small deterministic generator (splitmix64) for the demo data: the same seed
// gives the same database on every machine. Never seeded from the clock.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : state_(seed) {}

    quint64 next();
    // Uniform integer in [lo, hi] (hi < lo gives lo).
    int range(int lo, int hi);
    // True with the given chance in percent (0–100).
    bool chance(int percent);
    // Index chosen with the given relative weights.
    int weighted(std::initializer_list<int> weights);
    int weighted(const int* weights, int count);
    // A day in [from, to] (to before from gives from).
    QDate dateBetween(const QDate& from, const QDate& to);
    // n random decimal digits (the first may be 0).
    QString digits(int n);
    // A child generator for one section, so adding rows to one section does
    // not move the values of another.
    DemoRandom fork(quint64 salt);

    template <typename T, int N>
    const T& pick(const T (&items)[N]) { return items[range(0, N - 1)]; }

private:
    quint64 state_;
};

}  // namespace rh::demo
