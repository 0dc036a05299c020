/*
 * Talks to CUPS only through lpstat, lpoptions and lp, each started by `tool` in the C locale and
 * polled in 100 ms slices so that the cancel flag and the deadline can kill it. check and queues
 * first confirm that the scheduler runs, then turn each queue's lpoptions pairs into a QueueInfo;
 * submit hands lp a file or fed bytes and reads the job id from its answer. Every outcome becomes
 * a PrintResult whose sentence comes from refused, so lp's English never reaches the clerk, and a
 * refusal by lp is explained again by running check on the queue.
 */
#include "report/print_service.h"

#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace rh::report {

namespace {

constexpr int kSliceMs = 100;   // how often a wait looks at "Cancelar" and the deadline

QString quoted(const QString& queue)
{
    // Wraps the name in double quotes for the messages, e.g. Laser becomes "Laser".
    return QStringLiteral("\"%1\"").arg(queue);
}

// The values of `lpoptions -p`: name=value pairs split by blanks, a value
// with blanks in single quotes.
QHash<QString, QString> optionValues(const QByteArray& text)
{
    QHash<QString, QString> values;
    // Example: `printer-state=3 printer-info='Sala 2' copies` gives printer-state→3,
    // printer-info→Sala 2 and copies→an empty value, because a bare key with no '=' still counts
    // as a pair.
    static const QRegularExpression pair(QStringLiteral("([\\w-]+)(?:=('([^']*)'|\\S*))?"));
    auto it = pair.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const auto m = it.next();
        // Group 3 is set only for a quoted value, so when it is null the unquoted text of group 2
        // is used; a repeated name replaces the earlier value.
        values.insert(m.captured(1), m.captured(3).isNull() ? m.captured(2) : m.captured(3));
    }
    return values;
}

}  // namespace

// The only way `ok` becomes true; `failure` stays None and `error` stays empty.
PrintResult PrintResult::accepted(QString queue, QString jobId)
{
    PrintResult r;
    r.ok = true;
    r.queue = std::move(queue);
    r.jobId = std::move(jobId);
    return r;
}

PrintResult PrintResult::refused(PrintFailure why, const QString& queue, const QString& detail)
{
    PrintResult r;
    r.failure = why;
    r.queue = queue;
    // None and Cancelled leave `error` empty, so nothing is shown after "Cancelar"; Device always
    // takes the caller's detail, while TimedOut and Failed take it only when it is not empty.
    switch (why) {
    case PrintFailure::None:
    case PrintFailure::Cancelled:
        break;
    case PrintFailure::ServiceDown:
        r.error = QStringLiteral("O serviço de impressão (CUPS) não está funcionando neste computador; nada foi impresso.");
        break;
    case PrintFailure::NoDefault:
        r.error = QStringLiteral("Não há impressora padrão configurada.");
        break;
    case PrintFailure::UnknownQueue:
        r.error = QStringLiteral("A impressora %1 não existe no serviço de impressão; nada foi impresso.").arg(quoted(queue));
        break;
    case PrintFailure::Stopped:
        r.error = QStringLiteral("A impressora %1 está parada no serviço de impressão; nada foi impresso.").arg(quoted(queue));
        break;
    case PrintFailure::Refusing:
        r.error = QStringLiteral("A impressora %1 não está aceitando trabalhos; nada foi impresso.").arg(quoted(queue));
        break;
    case PrintFailure::RawOnly:
        r.error = QStringLiteral("A impressora %1 recebe só texto (impressora de caracteres); o relatório gráfico não "
                                 "foi enviado a ela.")
                      .arg(quoted(queue));
        break;
    case PrintFailure::TimedOut:
        r.error = detail.isEmpty() ? QStringLiteral("O serviço de impressão não respondeu a tempo; nada foi impresso.")
                                   : detail;
        break;
    case PrintFailure::NotReady:
        r.error = QStringLiteral("A impressora %1 não está pronta (desligada ou fora de linha); nada foi impresso.")
                      .arg(queue);
        break;
    case PrintFailure::Device:
        r.error = detail;
        break;
    case PrintFailure::Failed:
        r.error = detail.isEmpty()
                      ? QStringLiteral("A impressora %1 recusou o trabalho; nada foi impresso.").arg(quoted(queue))
                      : detail;
        break;
    }
    return r;
}

// Runs one program to its end and returns its exit code and both outputs. Otherwise it returns a
// Run with `finished` false and `stop` set to Cancelled or TimedOut when the flag or the deadline
// cut a wait short, or to Failed when the program never started. Every wait is one kSliceMs slice,
// so a hung program is killed about 100 ms after either signal at most.
PrintService::Run PrintService::tool(const QString& program, const QStringList& args,
                                     const std::function<QByteArray()>& feed)
{
    Run r;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale keeps the texts matched here ("scheduler is running", "request id is") in the
    // same wording whatever the workstation's language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);   // never through a shell
    // Kills the program and gives it up to 2 s to exit; the Run it returns keeps `finished` false.
    const auto stop = [&](PrintFailure why) {
        p.kill();
        p.waitForFinished(2000);
        r.stop = why;
        return r;
    };
    const auto interrupted = [&] {
        if (cancel_.load())
            return PrintFailure::Cancelled;
        if (deadline_.hasExpired())
            return PrintFailure::TimedOut;
        return PrintFailure::None;
    };
    // waitForStarted is false both while the program is still starting and after a failed start;
    // NotRunning separates the two, and stopped() turns Failed into the "CUPS programs not
    // installed" sentence.
    while (!p.waitForStarted(kSliceMs)) {
        if (p.state() == QProcess::NotRunning) {
            r.stop = PrintFailure::Failed;
            r.err = QByteArrayLiteral("no program");
            return r;
        }
        if (const PrintFailure why = interrupted(); why != PrintFailure::None)
            return stop(why);
    }
    // An empty chunk ends the feed; a program that exits early stops the feeding, and its exit
    // code then decides the result.
    if (feed) {
        for (QByteArray chunk = feed(); !chunk.isEmpty(); chunk = feed()) {
            p.write(chunk);
            // At most a little buffered, so that a large listing streams.
            while (p.bytesToWrite() > (1 << 16)) {
                if (p.state() == QProcess::NotRunning)
                    break;
                p.waitForBytesWritten(kSliceMs);
                if (const PrintFailure why = interrupted(); why != PrintFailure::None)
                    return stop(why);
            }
            if (p.state() == QProcess::NotRunning)
                break;
        }
        // Drains the rest before the pipe is closed, still watching cancel and the deadline.
        while (p.bytesToWrite() > 0 && p.state() != QProcess::NotRunning) {
            p.waitForBytesWritten(kSliceMs);
            if (const PrintFailure why = interrupted(); why != PrintFailure::None)
                return stop(why);
        }
    }
    // lp reads the fed job from stdin until end of input, so without this close the wait below
    // would last until the deadline.
    p.closeWriteChannel();
    while (p.state() != QProcess::NotRunning && !p.waitForFinished(kSliceMs))
        if (const PrintFailure why = interrupted(); why != PrintFailure::None)
            return stop(why);
    r.finished = true;
    // A crash gives -1, which no caller here takes as success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Maps an unfinished Run to a result: Cancelled gives no message, TimedOut gives the generic
// sentence, and Failed (the program never started) gives the sentence about the missing CUPS
// programs.
PrintResult PrintService::stopped(const Run& r, const QString& queue) const
{
    if (r.stop == PrintFailure::Cancelled)
        return PrintResult::refused(PrintFailure::Cancelled, queue);
    if (r.stop == PrintFailure::TimedOut)
        return PrintResult::refused(PrintFailure::TimedOut, queue);
    return PrintResult::refused(PrintFailure::Failed, queue,
                                QStringLiteral("Os programas do serviço de impressão (CUPS: lp, lpstat) não estão "
                                               "instalados neste computador; nada foi impresso."));
}

bool PrintService::serviceRuns(PrintResult* result, const QString& queue)
{
    const Run r = tool(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    if (!r.finished) {
        *result = stopped(r, queue);
        return false;
    }
    // "scheduler is not running" does not contain "scheduler is running", so only a running
    // scheduler passes.
    if (!r.out.contains("scheduler is running")) {
        *result = PrintResult::refused(PrintFailure::ServiceDown, queue);
        return false;
    }
    return true;
}

// An empty answer means no such queue. A missing key leaves raw false, stopped false and accepting
// true; printer-state 5 is IPP's stopped state.
QueueInfo PrintService::describe(const QString& name, const QByteArray& lpoptions) const
{
    QueueInfo q;
    q.name = name;
    const QHash<QString, QString> v = optionValues(lpoptions);
    q.exists = !v.isEmpty();
    if (!q.exists)
        return q;
    // A queue without a driver ("-m raw") passes the bytes as they are.
    q.raw = v.value(QStringLiteral("printer-make-and-model")) == u"Local Raw Printer";
    q.stopped = v.value(QStringLiteral("printer-state")) == u"5";
    // Only an explicit "false" makes a queue refuse jobs.
    q.accepting = v.value(QStringLiteral("printer-is-accepting-jobs"), QStringLiteral("true")) != u"false";
    return q;
}

// Trims the name, confirms the scheduler, resolves an empty name through lpstat -d, then
// classifies the queue. A queue that is both refusing and stopped reports Refusing. `info` is
// written only once lpoptions has answered.
bool PrintService::check(const QString& queueIn, QueueInfo* info, PrintResult* result)
{
    QString queue = queueIn.trimmed();
    if (!serviceRuns(result, queue))
        return false;
    if (queue.isEmpty()) {
        const Run d = tool(QStringLiteral("lpstat"), {QStringLiteral("-d")});
        if (!d.finished) {
            *result = stopped(d, queue);
            return false;
        }
        // Example: "system default destination: Laser" gives Laser; any answer without a name
        // after "destination:" gives NoDefault.
        static const QRegularExpression named(QStringLiteral("destination: *(\\S+)"));
        const auto m = named.match(QString::fromUtf8(d.out));
        if (!m.hasMatch()) {
            *result = PrintResult::refused(PrintFailure::NoDefault, queue);
            return false;
        }
        queue = m.captured(1);
    }
    const Run o = tool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue});
    if (!o.finished) {
        *result = stopped(o, queue);
        return false;
    }
    *info = describe(queue, o.exitCode == 0 ? o.out : QByteArray());
    if (!info->exists)
        *result = PrintResult::refused(PrintFailure::UnknownQueue, queue);
    else if (!info->accepting)
        *result = PrintResult::refused(PrintFailure::Refusing, queue);
    else if (info->stopped)
        *result = PrintResult::refused(PrintFailure::Stopped, queue);
    else
        return true;
    return false;
}

// lpstat -e lists one name per line, and each name gets its own lpoptions run, so all of them
// share the one deadline. Names whose lpoptions answer is empty are skipped; `out` is appended to
// in lpstat's order.
bool PrintService::queues(QList<QueueInfo>* out, PrintResult* result)
{
    if (!serviceRuns(result, {}))
        return false;
    const Run e = tool(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!e.finished) {
        *result = stopped(e, {});
        return false;
    }
    for (const QByteArray& line : e.out.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (name.isEmpty())
            continue;
        const Run o = tool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), name});
        if (!o.finished) {
            *result = stopped(o, name);
            return false;
        }
        const QueueInfo q = describe(name, o.out);
        if (q.exists)
            out->append(q);
    }
    return true;
}

QStringList PrintService::lpArguments(const QString& queue, const QString& title, const QStringList& options,
                                      const QString& file)
{
    // Example: Laser, "Folha", {"raw"} and no file give -d Laser -t Folha -o raw; "--" keeps a
    // file name that starts with '-' from being read as an option.
    QStringList args{QStringLiteral("-d"), queue};
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;
    for (const QString& o : options)
        args << QStringLiteral("-o") << o;
    if (!file.isEmpty())
        args << QStringLiteral("--") << file;
    return args;
}

// Success needs exit code 0 and a line like "request id is Laser-12 ...", whose id Laser-12
// becomes jobId.
PrintResult PrintService::submit(const QString& queue, const QString& title, const QStringList& options,
                                 const QString& file, const std::function<QByteArray()>& feed)
{
    const Run r = tool(QStringLiteral("lp"), lpArguments(queue, title, options, file), feed);
    if (!r.finished) {
        // lp may already have queued the job when the deadline passed, so this message sends the
        // clerk to the queue rather than saying nothing was printed.
        if (r.stop == PrintFailure::TimedOut)
            return PrintResult::refused(PrintFailure::TimedOut, queue,
                                        QStringLiteral("O serviço de impressão não confirmou o trabalho a tempo; veja a "
                                                       "fila da impressora %1 antes de imprimir de novo.")
                                            .arg(quoted(queue)));
        return stopped(r, queue);
    }
    static const QRegularExpression request(QStringLiteral("request id is (\\S+)"));
    const auto m = request.match(QString::fromUtf8(r.out));
    if (r.exitCode == 0 && m.hasMatch())
        return PrintResult::accepted(queue, m.captured(1));
    // lp's reason is English; the queue's state tells it in ours.
    QueueInfo info;
    PrintResult why;
    // Checks the queue again with the same flag and deadline, so a queue that is missing, refusing
    // or stopped gets its own sentence, as do a timeout or cancel during the check; a queue that
    // looks fine leaves the generic Failed sentence.
    if (!check(queue, &info, &why))
        return why;
    return PrintResult::refused(PrintFailure::Failed, queue);
}

}  // namespace rh::report
