// The change history at the size of a 100,000-employee office: what one
// recorded save costs, how much the history grows per change, and how long
// the two reads take (a record's history, served by the index on table,
// key and date; a day of the period listing, by the index on the date).
//
//   bench_change_history [--changes N] [--runs R] [FILE]
//
// Writes N changes (default 300,000: three per employee of 100,000, two
// fields each) through ChangeLog into FILE (a new SQLite file; default a
// temporary one) holding the RH schema, then times the reads.
#include "bench/support/bench_database.h"
#include "changes/change_history_store.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

using namespace rh;

namespace {

constexpr int kEmployees = 100000;

using bench::median;

QString employee(int i)
{
    return ChangeLog::employeeKey(QStringLiteral("001"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const bench::BenchArgs args =
        bench::parseBenchArgs(app.arguments().mid(1), 50, {{QStringLiteral("changes"), 300000}});
    if (!args.ok() || !args.config.isEmpty()) {
        out << (args.ok() ? QStringLiteral("this benchmark writes a new SQLite file: give FILE, not --config") : args.error)
            << Qt::endl
            << bench::benchUsage(QStringLiteral("bench_change_history"), {{QStringLiteral("changes"), 0}}, false)
            << Qt::endl;
        return 1;
    }
    const int changes = args.number(QStringLiteral("changes"));
    const int runs = args.runs;
    // A new file of its own: never the demo database $RH_BENCH_DB names.
    QString file = args.file == qEnvironmentVariable("RH_BENCH_DB") ? QString() : args.file;
    QTemporaryDir tmp;
    if (file.isEmpty())
        file = tmp.filePath(QStringLiteral("history.db"));
    if (QFileInfo::exists(file)) {
        out << QStringLiteral("O arquivo %1 já existe; escolha outro nome.").arg(file) << Qt::endl;
        return 1;
    }
    QFile(file).open(QIODevice::WriteOnly);
    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = file;
    QString error;
    auto db = Database::open(settings, tmp.path(), &error);
    if (!db) {
        out << error << Qt::endl;
        return 1;
    }
    schema::createAll(*db);
    const qint64 emptyBytes = QFileInfo(file).size();

    Session session;
    session.usuario = QStringLiteral("MARIA");
    session.empresa = QStringLiteral("001");
    FixedClock clock(QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
    installChangeAuthor(*db, session, clock, QStringLiteral("rh"));
    ChangeLog log(*db);
    // A clerk's alteration of two fields of the identification page; the
    // changes spread over a year, about 800 a day.
    QRandomGenerator random(7);
    QElapsedTimer write;
    write.start();
    constexpr int kPerTransaction = 1000;
    for (int done = 0; done < changes;) {
        Transaction t(*db);
        for (int k = 0; k < kPerTransaction && done < changes; ++k, ++done) {
            clock.set(QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(qint64(done) * 40));
            const int who = int(random.bounded(kEmployees)) + 1;
            log.record({QStringLiteral("FUNC_TABELA0"), employee(who), QString()},
                       {{QStringLiteral("T0_LOC"), QStringLiteral("GARAGEM CENTRAL")}, {QStringLiteral("T0_TUR"), 0}},
                       {{QStringLiteral("T0_LOC"), QStringLiteral("GARAGEM NORTE %1").arg(done % 7)},
                        {QStringLiteral("T0_TUR"), 1}});
        }
        t.commit();
    }
    const double writeMs = double(write.elapsed());
    db->execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 bytes = QFileInfo(file).size() - emptyBytes;

    ChangeHistoryStore store(*db);
    QList<double> record;
    QList<double> day;
    qint64 rows = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const auto entries = store.ofRecord({QStringLiteral("FUNC_TABELA0"), QStringLiteral("FUNC_TABELA1"),
                                             QStringLiteral("FUNC_TABELA2"), QStringLiteral("FUNC_ACOMP1")},
                                            employee(int(random.bounded(kEmployees)) + 1));
        for (const ChangeEntry& e : entries)
            store.fieldsOf(e.id);
        record << double(t.nsecsElapsed()) / 1e6;
        t.restart();
        const QDate d = QDate(2024, 1, 1).addDays(int(random.bounded(qMax(1, changes / 2160))));
        QSqlQuery q = store.streamPeriod({d, d, {}, {}}, ChangeHistoryStore::recordedTables(), QStringLiteral("MARIA"));
        while (fetchNext(q))
            ++rows;
        day << double(t.nsecsElapsed()) / 1e6;
    }
    out << QStringLiteral("changes written: %1 in %2 s (%3 ms per change, 1,000 per transaction)")
               .arg(changes)
               .arg(writeMs / 1000, 0, 'f', 1)
               .arg(writeMs / changes, 0, 'f', 3)
        << Qt::endl;
    out << QStringLiteral("history size: %1 MB, %2 bytes per change of two fields")
               .arg(double(bytes) / 1e6, 0, 'f', 1)
               .arg(double(bytes) / changes, 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral("one employee's history (changes and fields), median of %1: %2 ms")
               .arg(runs)
               .arg(median(record), 0, 'f', 3)
        << Qt::endl;
    out << QStringLiteral("one day of the period listing (%1 field rows a day), median of %2: %3 ms")
               .arg(runs ? rows / runs : 0)
               .arg(runs)
               .arg(median(day), 0, 'f', 3)
        << Qt::endl;
    return 0;
}
