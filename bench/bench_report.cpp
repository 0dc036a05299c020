// Benchmark of the banded report engine: a one-line-per-row listing of
// 10,000 and of 100,000 rows rendered to PDF. Each size runs in a child
// process, so the peak memory (VmHWM) of one does not hide the other's.
//
//   bench_report                 both sizes, a table and the verdict
//   bench_report --rows N [--out FILE]   one run (what the children do)
//   bench_report --rows N --preview      the pages kept as the preview
//                                        keeps them (drawing lists)
//
// The rows are generated one at a time and the pages are written to the
// PDF as they are laid out: 100,000 rows should take about ten times the
// time of 10,000 and no more than 1.5 times the peak memory.
#include "core/session.h"
#include "report/banded_report.h"
#include "report/list_row_source.h"
#include "report/page_collector.h"
#include "report/report_runner.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <memory>

using namespace rh;
using namespace rh::report;

namespace {

// Processor time of this process (user + system), which other work on a
// shared machine does not inflate as it does the wall-clock time.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)")).match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

std::unique_ptr<BandedReport> listing(int rows)
{
    Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO TALMERO LTDA");
    auto r = std::make_unique<BandedReport>(QStringLiteral("Cadastro de Funcionários"));
    Band& head = StandardPageHeader(s, QDate(2025, 3, 14), QStringLiteral("Cadastro de Funcionários")).addTo(*r, 16);
    const double y = StandardPageHeader::kHeight;
    const QFont bold = sansFont(7, true);
    head.label("t_cod", {0, y, 50, 14}, "CÓDIGO").setFont(bold);
    head.label("t_nome", {55, y, 250, 14}, "NOME").setFont(bold);
    head.label("t_fun", {310, y, 180, 14}, "FUNÇÃO").setFont(bold);
    head.label("t_adm", {495, y, 70, 14}, "ADMISSÃO", Qt::AlignHCenter).setFont(bold);
    head.label("t_sal", {570, y, 144, 14}, "SALÁRIO", Qt::AlignRight).setFont(bold);
    Band& d = r->detail(12);
    const QFont f = sansFont(7);
    d.field("cod", {0, 0, 50, 12}, "FP_COD").setFont(f);
    d.field("nome", {55, 0, 250, 12}, "FP_NOM").setFont(f);
    d.field("fun", {310, 0, 180, 12}, "F_DE").setFont(f);
    d.field("adm", {495, 0, 70, 12}, "FP_D11", Qt::AlignHCenter).setFont(f);
    d.field("sal", {570, 0, 144, 12}, "FP_SAT", Qt::AlignRight).setFont(f);
    r->summary(20).label("fim", {0, 4, r->contentWidth(), 14}, QStringLiteral("Fim de Relatório"), Qt::AlignRight);

    static const QStringList names{"JOÃO DA SILVA", "MARIA PEREIRA", "JOSÉ GONÇALVES", "ANTÔNIO ARAÚJO",
                                   "FRANCISCA SIMÕES", "LUÍS FALCÃO", "ÂNGELA MÜLLER"};
    static const QStringList jobs{"MOTORISTA", "COBRADOR", "MECÂNICO", "AUXILIAR ADMINISTRATIVO", "FISCAL"};
    auto n = std::make_shared<int>(0);
    r->setRowSource(std::make_unique<ListRowSource>(
        QStringList{"FP_COD", "FP_NOM", "F_DE", "FP_D11", "FP_SAT"}, [n, rows](QVariantList& row) {
            if (*n >= rows)
                return false;
            const int i = (*n)++;
            row << QStringLiteral("%1").arg(i % 1000000, 6, 10, QLatin1Char('0'))
                << QString(names.at(i % names.size()) + QStringLiteral(" %1").arg(i))
                << jobs.at(i % jobs.size()) << QVariant(QDate(1990, 1, 1).addDays(i % 12000))
                << QStringLiteral("%L1").arg(1000 + (i % 9000) + 0.5, 0, 'f', 2);
            return true;
        }));
    return r;
}

// The preview's memory: every page kept as a drawing list.
int runPreview(int rows)
{
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuSeconds();
    auto r = listing(rows);
    PageCollector pages;
    r->render(pages);
    std::printf("rows=%d pages=%d seconds=%.3f cpu=%.3f vmhwm_kb=%ld (pages kept for the preview)\n", rows,
                int(pages.pages.size()), t.elapsed() / 1000.0, cpuSeconds() - cpu0, peakKb());
    return 0;
}

int runOne(int rows, const QString& out)
{
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuSeconds();
    auto r = listing(rows);
    QString error;
    if (!ReportRunner::writePdf(*r, out, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double seconds = t.elapsed() / 1000.0;
    std::printf("rows=%d seconds=%.3f cpu=%.3f vmhwm_kb=%ld pdf_bytes=%lld\n", rows, seconds, cpuSeconds() - cpu0, peakKb(),
                static_cast<long long>(QFileInfo(out).size()));
    return 0;
}

// Pages of the listing: a header of 74 units and lines of 12 on 1046.
int pagesFor(int rows)
{
    const int perPage = int((a4Size(QPageLayout::Portrait).height() - kMarginTop - kMarginBottom
                             - StandardPageHeader::kHeight - 16) / 12);
    return (rows + perPage - 1) / perPage;
}

struct Result {
    int rows = 0;
    double seconds = 0;
    double cpu = 0;
    long kb = 0;
    qint64 bytes = 0;
    bool ok = false;
};

Result runChild(const QString& self, int rows, const QString& out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {QStringLiteral("--rows"), QString::number(rows), QStringLiteral("--out"), out});
    Result r;
    r.rows = rows;
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return r;
    const auto m = QRegularExpression(QStringLiteral("seconds=([\\d.]+) cpu=([\\d.]+) vmhwm_kb=(\\d+) pdf_bytes=(\\d+)"))
                       .match(QString::fromLatin1(p.readAllStandardOutput()));
    if (m.hasMatch()) {
        r.seconds = m.captured(1).toDouble();
        r.cpu = m.captured(2).toDouble();
        r.kb = m.captured(3).toLong();
        r.bytes = m.captured(4).toLongLong();
        r.ok = true;
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rowsAt = int(args.indexOf(QStringLiteral("--rows")));
    if (rowsAt > 0 && rowsAt + 1 < args.size()) {
        if (args.contains(QStringLiteral("--preview")))
            return runPreview(args.at(rowsAt + 1).toInt());
        const int outAt = int(args.indexOf(QStringLiteral("--out")));
        const QString out = outAt > 0 && outAt + 1 < args.size() ? args.at(outAt + 1)
                                                                   : QDir::temp().filePath(QStringLiteral("bench_report.pdf"));
        return runOne(args.at(rowsAt + 1).toInt(), out);
    }

    QTemporaryDir dir;
    const QString self = QCoreApplication::applicationFilePath();
    const Result small = runChild(self, 10000, dir.filePath(QStringLiteral("10k.pdf")));
    const Result large = runChild(self, 100000, dir.filePath(QStringLiteral("100k.pdf")));
    if (!small.ok || !large.ok) {
        std::fprintf(stderr, "a benchmark run failed\n");
        return 1;
    }
    std::printf("%10s %10s %10s %14s %10s %10s\n", "rows", "wall s", "cpu s", "peak (VmHWM)", "pages", "PDF size");
    for (const Result& r : {small, large})
        std::printf("%10d %10.2f %10.2f %11.1f MB %10d %7.1f MB\n", r.rows, r.seconds, r.cpu, r.kb / 1024.0,
                    pagesFor(r.rows), r.bytes / 1048576.0);
    // Processor time decides: the wall clock of a shared machine varies
    // with what else runs on it.
    const double timeRatio = large.cpu / small.cpu;
    std::printf("wall-clock ratio %.2f\n", large.seconds / small.seconds);
    const double memRatio = double(large.kb) / double(small.kb);
    const bool timeOk = timeRatio <= 10.5;   // ten times the rows, about ten times the time
    const bool memOk = memRatio <= 1.5;
    std::printf("cpu time per row %.1f us at %d rows, %.1f us at %d rows (goal 30)\n", small.cpu * 1e6 / small.rows,
                small.rows, large.cpu * 1e6 / large.rows, large.rows);
    std::printf("cpu time ratio %.2f (limit 10.5): %s\n", timeRatio, timeOk ? "ok" : "TOO SLOW");
    std::printf("memory ratio %.2f (limit 1.5): %s\n", memRatio, memOk ? "ok" : "TOO MUCH MEMORY");
    return timeOk && memOk ? 0 : 2;
}
