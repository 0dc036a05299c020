/*
 * Reads a benchmark's command line into a BenchArgs and builds the matching usage line. Parsing
 * starts from the caller's defaults and the RH_BENCH_DB and RH_BENCH_CONFIG environment variables,
 * then walks the words in order, stopping at the first error. A bare word is the database file,
 * --config takes any path, and --runs and each name in `numbers` take a value that positive() must
 * accept. Afterwards, a file or config named on the command line clears the other one taken from
 * the environment.
 */
#include "bench/support/bench_args.h"

#include <algorithm>

namespace rh::bench {

namespace {

// A whole positive number, or -1.
int positive(const QString& text)
{
    // toInt() rejects text such as "12x" and values too large for an int, and the n > 0 test
    // rejects "0" and "-3", so all of these give -1.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? n : -1;
}

}  // namespace

BenchArgs parseBenchArgs(QStringList args, int defaultRuns, const QHash<QString, int>& numbers)
{
    BenchArgs b;
    b.runs = defaultRuns;
    b.numbers = numbers;
    b.file = qEnvironmentVariable("RH_BENCH_DB");
    b.config = qEnvironmentVariable("RH_BENCH_CONFIG");
    bool fileGiven = false, configGiven = false;
    // Setting `error` makes ok() false, so the loop ends at its next test; for a second bare word,
    // that word is still stored in `file` first.
    while (!args.isEmpty() && b.ok()) {
        const QString a = args.takeFirst();
        if (!a.startsWith(u"--")) {
            if (fileGiven)
                b.error = QStringLiteral("more than one database file: %1").arg(a);
            b.file = a;
            fileGiven = true;
            continue;
        }
        const QString name = a.mid(2);
        // The option name is checked before a value is taken, so "--foo 3" is reported as an
        // unknown option rather than as a bad value.
        if (name != u"runs" && name != u"config" && !numbers.contains(name)) {
            b.error = QStringLiteral("unknown option %1").arg(a);
            break;
        }
        if (args.isEmpty()) {
            b.error = QStringLiteral("%1 needs a value").arg(a);
            break;
        }
        const QString value = args.takeFirst();
        // The config value is taken as it is, with no number check.
        if (name == u"config") {
            b.config = value;
            configGiven = true;
            continue;
        }
        // For example "--runs 0" gives "--runs needs a whole number above 0, not 0"; a repeated
        // option keeps its last value.
        const int n = positive(value);
        if (n < 0)
            b.error = QStringLiteral("%1 needs a whole number above 0, not %2").arg(a, value);
        else if (name == u"runs")
            b.runs = n;
        else
            b.numbers[name] = n;
    }
    if (b.ok() && fileGiven && configGiven)
        b.error = QStringLiteral("give either --config INI or FILE, not both");
    // What the command line names wins over the environment.
    if (fileGiven && !configGiven)
        b.config.clear();
    if (configGiven)
        b.file.clear();
    return b;
}

// The keys are sorted because QHash order is arbitrary; with {changes} this gives "usage: P
// [--runs N] [--changes N] [--config INI | FILE]".
QString benchUsage(const QString& program, const QHash<QString, int>& numbers, bool anyDatabase)
{
    QStringList names = numbers.keys();
    std::sort(names.begin(), names.end());
    QString usage = QStringLiteral("usage: %1 [--runs N]").arg(program);
    for (const QString& n : names)
        usage += QStringLiteral(" [--%1 N]").arg(n);
    return usage + (anyDatabase ? QStringLiteral(" [--config INI | FILE]") : QStringLiteral(" [FILE]"));
}

}  // namespace rh::bench
