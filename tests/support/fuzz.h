#pragma once
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

namespace rh::test {

// Bounded, repeatable fuzzing: `cases` cases, case i drawing from a random
// generator seeded with the base seed plus i (the base seed is fixed, or
// RH_FUZZ_SEED=N runs the one case of seed N again). A case answers what
// it found wrong (empty: nothing); the first such case, or one that throws,
// fails the running test with its seed. A case still running after
// `hangSeconds` prints its seed and ends the program: a hang reports
// itself rather than waiting for the test runner's timeout.
class Fuzz {
public:
    using Case = std::function<QString(QRandomGenerator& random)>;
    static bool run(const char* name, int cases, const Case& body, int hangSeconds = 30);

    // Pieces for the generators.
    static QByteArray bytes(QRandomGenerator& r, int maxSize);
    // Text drawn from `alphabet` (any character when empty), at most `maxSize` long.
    static QString text(QRandomGenerator& r, int maxSize, const QString& alphabet = {});
    template <typename T>
    static const T& pick(QRandomGenerator& r, const QList<T>& list)
    {
        return list.at(qsizetype(r.bounded(quint32(list.size()))));
    }
    static bool chance(QRandomGenerator& r, int percent) { return int(r.bounded(100u)) < percent; }
};

}  // namespace rh::test
