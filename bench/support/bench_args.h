#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace rh::bench {

// The command line every benchmark reads:
//
//   [--runs N] [--config INI | FILE] [--NAME N ...]
//
// FILE is an SQLite database (default $RH_BENCH_DB), INI a configuration
// file of the program naming any database (default $RH_BENCH_CONFIG); the
// --NAME options are the numbers a benchmark adds (`--changes 300000`),
// each with its default.
struct BenchArgs {
    int runs = 1;
    QString file;
    QString config;
    QHash<QString, int> numbers;   // by name without the dashes
    QString error;                 // what could not be read; empty when all was

    bool ok() const { return error.isEmpty(); }
    int number(const QString& name) const { return numbers.value(name); }
};

BenchArgs parseBenchArgs(QStringList args, int defaultRuns, const QHash<QString, int>& numbers = {});

// "usage: NAME [--runs N] [--NAME N] [--config INI | FILE]" for the error line;
// without `anyDatabase` (a benchmark that makes its own SQLite file) "[FILE]".
QString benchUsage(const QString& program, const QHash<QString, int>& numbers = {}, bool anyDatabase = true);

}  // namespace rh::bench
