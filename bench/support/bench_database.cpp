/*
 * Opens the database a benchmark measures and gives it timing and row-reading helpers. The
 * QStringList overload parses the command line, printing the error and usage on failure, and
 * otherwise hands the result to the BenchArgs overload. That overload tries a configuration file's
 * database first, then the named SQLite file, and otherwise builds a demo SQLite database in
 * `tmp`. Each failure is written to `out` and returns a BenchDatabase with a null `db`, which
 * callers must check.
 */
#include "bench/support/bench_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlRecord>
#include <algorithm>
#include <ctime>

namespace rh::bench {

BenchDatabase openBenchDatabase(QStringList args, int defaultRuns, const demo::DemoOptions& options,
                                const QString& what, const QTemporaryDir& tmp, QTextStream& out)
{
    BenchDatabase b;
    const BenchArgs parsed = parseBenchArgs(std::move(args), defaultRuns);
    if (!parsed.ok()) {
        // The usage line is built with no extra numbers and with anyDatabase left at true,
        // matching the options this overload accepts.
        out << parsed.error << Qt::endl << benchUsage(QCoreApplication::applicationName()) << Qt::endl;
        return b;
    }
    return openBenchDatabase(parsed, options, what, tmp, out);
}

BenchDatabase openBenchDatabase(const BenchArgs& args, const demo::DemoOptions& options, const QString& what,
                                const QTemporaryDir& tmp, QTextStream& out)
{
    BenchDatabase b;
    b.runs = args.runs;
    b.file = args.file;
    const QString config = args.config;
    QString error;
    if (!config.isEmpty()) {
        // The absolute config path is kept in `file` for messages, and its folder is passed to
        // Database::open together with the settings read from it.
        b.file = QFileInfo(config).absoluteFilePath();
        const ConfigResult cfg = readConfig(b.file);
        if (!cfg.ok) {
            out << "cannot read " << b.file << ": " << cfg.error << Qt::endl;
            return b;
        }
        b.db = Database::open(cfg.config.db, QFileInfo(b.file).absolutePath(), &error);
        if (!b.db) {
            out << "cannot open the database of " << b.file << ": " << error << Qt::endl;
            return b;
        }
        b.db->prepareSession(QStringLiteral("janeiro"));
        out << "Database: " << cfg.config.db.protocolo << " " << cfg.config.db.banco << Qt::endl;
        return b;
    }
    // With no file from the command line or RH_BENCH_DB, the demo file is built inside `tmp`; a
    // QTemporaryDir removes its folder when destroyed by default, so `tmp` must outlive the
    // database.
    if (b.file.isEmpty()) {
        b.file = tmp.filePath(QStringLiteral("demo100k.db"));
        out << "Building a " << what << " demo database in " << b.file << " ..." << Qt::endl;
        const demo::DemoResult r = demo::createDemoDatabase(b.file, options);
        if (!r.ok) {
            out << "demo database failed: " << r.error << Qt::endl;
            return b;
        }
    }
    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = QFileInfo(b.file).absoluteFilePath();
    b.db = Database::open(settings, QString(), &error);
    if (!b.db)
        out << "cannot open " << b.file << ": " << error << Qt::endl;
    return b;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    // With an even count this takes the upper middle value: {1, 2, 3, 4} sorts to index 2, giving
    // 3.
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
    return double(t.nsecsElapsed()) / 1e6;
}

double processorMs(const std::function<void()>& f)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    // The nanosecond difference can be negative and still combines correctly: from 1 s 900,000,000
    // ns to 2 s 100,000,000 ns gives 1000 + (-800) = 200 ms.
    return double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
}

qint64 readAll(Database& db, const QString& sql, const QVariantList& params)
{
    return readAll(db.stream(sql, params));
}

qint64 readAll(QSqlQuery q)
{
    const int columns = q.record().count();
    qint64 rows = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            (void)q.value(c);
        ++rows;
    }
    return rows;
}

}  // namespace rh::bench
