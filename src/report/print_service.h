#pragma once
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace rh::report {

// Why a print was not sent; each has its sentence in the system's words
// (PrintResult::error), never the print service's own English.
enum class PrintFailure {
    None,
    Cancelled,     // the clerk chose "Cancelar" (no message)
    ServiceDown,   // the print service (CUPS) is not running
    NoDefault,     // no default printer
    UnknownQueue,  // the service has no queue of that name
    Stopped,       // the queue is stopped (paused)
    Refusing,      // the queue does not accept jobs
    RawOnly,       // a character printer's queue offered a graphic report
    TimedOut,      // the service or the device did not answer in time
    NotReady,      // a printer device that cannot take bytes now (offline)
    Device,        // a printer device or file that failed
    Failed,        // the service refused the job for another reason
};

// The end of one print: where it went and the service's job number, or
// why not. `error` is empty when the job was accepted or cancelled.
struct PrintResult {
    bool ok = false;
    PrintFailure failure = PrintFailure::None;
    QString queue;    // the queue (or device) the job went or was meant to
    QString jobId;    // "Laser-12"; empty for a device file
    QString error;

    static PrintResult accepted(QString queue, QString jobId = {});
    static PrintResult refused(PrintFailure why, const QString& queue, const QString& detail = {});
};

// Answered by the caller's wait; set to true when the clerk cancels.
using CancelFlag = std::atomic_bool;

// A banded print as asked: where, which pages, how many copies.
struct PrintRequest {
    QString queue;      // empty: [Impressora] Grafica= of the workstation, else the default queue
    int fromPage = 0;   // first page to print, from 1 (0: the first)
    int toPage = 0;     // last page to print (0: the last)
    int copies = 1;
    // Whether the clerk may be asked which printer, when the default queue
    // takes only text (false in batch runs: then it is refused).
    bool mayAsk = true;
};

// A queue of the print service as it stands now.
struct QueueInfo {
    QString name;
    bool exists = false;
    bool raw = false;         // takes bytes as they are (no driver): character printers
    bool stopped = false;
    bool accepting = true;
};

// The CUPS print service, spoken to through its command-line programs
// (lpstat, lpoptions, lp) so that a service that hangs never holds the
// program: every call ends by the deadline or when `cancel` turns true,
// killing the program it waits for. The programs run with the C locale
// (their texts are read here, never shown); CUPS_SERVER in the
// environment names another server, as for any CUPS program.
// Calls block: run them off the window's thread (print_wait.h).
class PrintService {
public:
    PrintService(const CancelFlag& cancel, QDeadlineTimer deadline) : cancel_(cancel), deadline_(deadline) {}

    // The queue's state, after checking that the service runs; failures
    // (service down, unknown queue, stopped, refusing, timeout) in `result`.
    // An empty name is the default queue (NoDefault when there is none).
    bool check(const QString& queue, QueueInfo* info, PrintResult* result);
    // Every queue the service offers, in its order, for a choice.
    bool queues(QList<QueueInfo>* out, PrintResult* result);
    // Hands a job to `queue`: `file` as it is (a PDF; `options` are lp's
    // -o options), or the bytes `feed` answers in turn until it answers an
    // empty array (a raw listing). The job is named `title`.
    PrintResult submit(const QString& queue, const QString& title, const QStringList& options, const QString& file,
                       const std::function<QByteArray()>& feed = {});

    // The lp arguments of a job (shown by tests; no shell ever reads them).
    static QStringList lpArguments(const QString& queue, const QString& title, const QStringList& options,
                                   const QString& file);

private:
    struct Run {
        bool finished = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
        PrintFailure stop = PrintFailure::None;   // Cancelled, TimedOut, or Failed (no program)
    };
    Run tool(const QString& program, const QStringList& args, const std::function<QByteArray()>& feed = {});
    PrintResult stopped(const Run& r, const QString& queue) const;
    bool serviceRuns(PrintResult* result, const QString& queue);
    QueueInfo describe(const QString& name, const QByteArray& lpoptions) const;

    const CancelFlag& cancel_;
    QDeadlineTimer deadline_;
};

}  // namespace rh::report
