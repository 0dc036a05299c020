#pragma once
#include "bench/support/bench_args.h"
#include "core/database.h"
#include "schema/demo_data.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

namespace rh::bench {

// What every benchmark starts from: its runs and an open demo database.
struct BenchDatabase {
    std::unique_ptr<Database> db;   // null when it could not be built or opened (said on `out`)
    QString file;   // the SQLite file, or the configuration file
    int runs = 1;
};

// Reads "[--runs N] [--config INI | FILE]" (parseBenchArgs(); a command
// line it cannot read is said on `out` with the usage, and gives no
// database). INI is a configuration file of the
// program naming any database (PostgreSQL included) that
// `rh-cli --config INI init-demo …` filled. Without either the demo
// database `options` describes is built in `tmp` first, with `what`
// ("100,000-employee") in the progress line.
BenchDatabase openBenchDatabase(QStringList args, int defaultRuns, const demo::DemoOptions& options,
                                const QString& what, const QTemporaryDir& tmp, QTextStream& out);
// The same from a command line already read (a benchmark with options of its own).
BenchDatabase openBenchDatabase(const BenchArgs& args, const demo::DemoOptions& options, const QString& what,
                                const QTemporaryDir& tmp, QTextStream& out);

// The middle value of the runs (0 for none).
double median(QList<double> v);

// Wall-clock milliseconds of one call.
double timeMs(const std::function<void()>& f);
// Milliseconds of this process's processor time one call takes (what the
// call costs here, whatever else the machine runs; a server's work is not in it).
double processorMs(const std::function<void()>& f);

// The bare read: executes and reads every column of every row; the rows.
qint64 readAll(Database& db, const QString& sql, const QVariantList& params = {});
// The same for a query a store has executed.
qint64 readAll(QSqlQuery query);

}  // namespace rh::bench
