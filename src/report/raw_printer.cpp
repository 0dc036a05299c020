/*
 * Sends a text listing file to a printer as it stands, line by line, each line ending in CR LF.
 * `send` picks the path. On Windows every name is a file opened with stdio, and an empty name
 * becomes PRN. Elsewhere a name with a slash is a device written without blocking, and any other
 * name is a CUPS queue fed through PrintService::submit with the raw option. imprime_arquivo runs
 * `send` on a worker thread through waitForPrint, titles the progress window from the file name,
 * and reports the end through the Prompter.
 */
#include "report/raw_printer.h"

#include "core/file_error.h"
#include "core/progress.h"
#include "core/prompter.h"
#include "core/session.h"
#include "report/print_wait.h"

#include <QHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <cstdio>
#else
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace rh::report {

namespace {

bool isDefaultPrinter(const QString& name)
{
    // "prn" in any case counts too; queueName passes the name already trimmed.
    return name.isEmpty() || name.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0;
}

// The file's lines in turn, each followed by CR LF; an empty array at the
// end (or `*failed` set when the file cannot be read on).
class LineFeed {
public:
    explicit LineFeed(QFile& in) : in_(in) {}
    // Example: "ABC\n" and "ABC\r\n" both become "ABC\r\n", and a last line without a newline also
    // gets CR LF. Every real line therefore carries at least two bytes, so only the end of the
    // file yields the empty array.
    QByteArray next()
    {
        if (in_.atEnd())
            return {};
        QByteArray line = in_.readLine();
        // atEnd was false, so an empty read with the error set is a failure and not the end;
        // `failed` tells a listing cut short from a whole one.
        if (line.isEmpty() && in_.error() != QFileDevice::NoError) {
            failed = true;
            return {};
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        line.append("\r\n", 2);
        return line;
    }
    bool failed = false;

private:
    QFile& in_;
};

#ifdef Q_OS_WIN
// Written with blocking stdio and with the deadline unwatched; cancel is checked only between
// lines, and waitForPrint's grace period covers a write that hangs.
PrintResult sendToFile(LineFeed& lines, const QString& device, const CancelFlag& cancel, QDeadlineTimer)
{
    std::FILE* f = _wfopen(reinterpret_cast<const wchar_t*>(device.utf16()), L"wb");
    if (!f)
        return PrintResult::refused(PrintFailure::Device, device,
                                    QStringLiteral("Não foi possível abrir a impressora %1.").arg(device));
    bool ok = true;
    for (QByteArray b = lines.next(); ok && !b.isEmpty() && !cancel.load(); b = lines.next())
        ok = std::fwrite(b.constData(), 1, size_t(b.size()), f) == size_t(b.size());
    const bool closed = std::fclose(f) == 0;
    // Cancel is tested after closing, so a cancelled send shows no message even when a write also
    // failed.
    if (cancel.load())
        return PrintResult::refused(PrintFailure::Cancelled, device);
    if (!ok || !closed || lines.failed)
        return PrintResult::refused(PrintFailure::Device, device,
                                    QStringLiteral("Falha ao enviar o arquivo à impressora %1.").arg(device));
    return PrintResult::accepted(device);
}
#else
// Opened without waiting and written as the device takes the bytes, so an
// offline printer, a pipe nobody reads or a full buffer never holds the
// thread past the deadline or the clerk's "Cancelar".
PrintResult sendToFile(LineFeed& lines, const QString& device, const CancelFlag& cancel, QDeadlineTimer deadline)
{
    const QByteArray path = QFile::encodeName(device);
    // O_NONBLOCK keeps open from waiting on an offline device; O_CREAT and O_TRUNC let the name be
    // a plain file that is overwritten; O_NOCTTY keeps a serial port from becoming the controlling
    // terminal.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int e = errno;
        // These errors mean the device is there but cannot take bytes now (e.g. ENXIO for a FIFO
        // with no reader), so the clerk sees NotReady rather than a system message.
        if (e == ENXIO || e == EAGAIN || e == EBUSY || e == ENODEV)
            return PrintResult::refused(PrintFailure::NotReady, device);
        return PrintResult::refused(PrintFailure::Device, device,
                                    QStringLiteral("Não foi possível abrir a impressora %1: %2")
                                        .arg(device, systemErrorText(e)));
    }
    const auto fail = [&](PrintResult r) {
        ::close(fd);
        return r;
    };
    // Each line is written in as many pieces as the device accepts, and cancel and the deadline
    // are checked before every attempt, so a device that takes nothing stops the send within about
    // one 100 ms poll.
    for (QByteArray b = lines.next(); !b.isEmpty(); b = lines.next()) {
        qsizetype done = 0;
        while (done < b.size()) {
            if (cancel.load())
                return fail(PrintResult::refused(PrintFailure::Cancelled, device));
            if (deadline.hasExpired())
                return fail(PrintResult::refused(
                    PrintFailure::TimedOut, device,
                    QStringLiteral("A impressora %1 não recebeu a listagem a tempo (desligada ou fora de linha?); a "
                                   "impressão ficou incompleta.")
                        .arg(device)));
            const ssize_t n = ::write(fd, b.constData() + done, size_t(b.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            const int e = errno;
            if (n < 0 && e == EINTR)
                continue;
            // With the device's buffer full, poll waits up to 100 ms for room; its result is
            // ignored because the next write tells.
            if (n < 0 && (e == EAGAIN || e == EWOULDBLOCK)) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            // A write that returns 0 is reported with ENOSPC's text.
            return fail(PrintResult::refused(PrintFailure::Device, device,
                                             QStringLiteral("Falha ao enviar o arquivo à impressora %1: %2")
                                                 .arg(device, systemErrorText(n < 0 ? e : ENOSPC))));
        }
    }
    // close can report a write that failed late, so its error still fails the send.
    if (::close(fd) != 0) {
        const int e = errno;
        return PrintResult::refused(PrintFailure::Device, device,
                                    QStringLiteral("Falha ao enviar o arquivo à impressora %1: %2")
                                        .arg(device, systemErrorText(e)));
    }
    // Checked after close: all writes may have succeeded while the printer got only part of the
    // listing.
    if (lines.failed)
        return PrintResult::refused(PrintFailure::Device, device,
                                    QStringLiteral("Não foi possível ler o arquivo da listagem até o fim."));
    return PrintResult::accepted(device);
}

// check turns an empty name into the default queue, so submit and the result get the real name;
// the raw option asks CUPS to pass the bytes unfiltered.
PrintResult sendToQueue(LineFeed& lines, const QString& name, const QString& title, const CancelFlag& cancel,
                        QDeadlineTimer deadline)
{
    PrintService service(cancel, deadline);
    QueueInfo info;
    PrintResult why;
    if (!service.check(name, &info, &why))
        return why;
    PrintResult r = service.submit(info.name, title, {QStringLiteral("raw")}, {}, [&lines] { return lines.next(); });
    // lp accepted the job, but the queue holds only part of the listing, so it still counts as a
    // failure.
    if (r.ok && lines.failed)
        return PrintResult::refused(PrintFailure::Device, info.name,
                                    QStringLiteral("Não foi possível ler o arquivo da listagem até o fim."));
    return r;
}
#endif

}  // namespace

QString RawPrinter::queueName(const QString& impressora)
{
    const QString name = impressora.trimmed();
    return isDefaultPrinter(name) ? QString() : name;
}

// Example: "/dev/lp0" is a device and "Laser" is a queue; on Windows every name is treated as a
// device.
bool RawPrinter::isDevice(const QString& impressora)
{
#ifdef Q_OS_WIN
    Q_UNUSED(impressora);
    return true;
#else
    return impressora.contains(QLatin1Char('/'));
#endif
}

PrintResult RawPrinter::send(const QString& arquivo, const QString& impressora, const QString& title,
                             const CancelFlag& cancel, QDeadlineTimer deadline)
{
    QFile in(arquivo);
    if (!in.open(QIODevice::ReadOnly))
        return PrintResult::refused(PrintFailure::Device, impressora.trimmed(),
                                    QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(arquivo, fileErrorText(in)));
    LineFeed lines(in);
    const QString device = impressora.trimmed();
#ifdef Q_OS_WIN
    Q_UNUSED(title);
    // An empty name means PRN on Windows.
    return sendToFile(lines, device.isEmpty() ? QStringLiteral("PRN") : device, cancel, deadline);
#else
    // A trimmed "" or "PRN" has no slash, so it takes the queue path and becomes the default
    // queue.
    if (isDevice(device))
        return sendToFile(lines, device, cancel, deadline);
    return sendToQueue(lines, queueName(device), title, cancel, deadline);
#endif
}

// The key is the file's suffix; an unknown suffix gives an empty title.
QString listingTitle(const QString& number)
{
    static const QHash<QString, QString> titles{
        {QStringLiteral("001"), QStringLiteral("Cadastro de Candidatos")},
        {QStringLiteral("166"), QStringLiteral("Cadastro de Funcionários")},
        {QStringLiteral("266"), QStringLiteral("Resumo do Cadastro de Funcionários")},
        {QStringLiteral("193"), QStringLiteral("Frequência por Ocorrência")},
        {QStringLiteral("333"), QStringLiteral("Provisão de Férias e 13º Salário")},
        {QStringLiteral("608"), QStringLiteral("Admitidos e Demitidos")},
    };
    return titles.value(number);
}

// Example: RH_ABC.166 gives "Cadastro de Funcionários - ABC"; a suffix with no title, or a base
// name with no '_', keeps the file name as the title.
QString listingJobTitle(const QString& arquivo)
{
    const QFileInfo fi(arquivo);
    const QString name = fi.completeBaseName();   // RH_ABC
    const int sep = name.indexOf(QLatin1Char('_'));
    const QString title = listingTitle(fi.suffix());
    if (title.isEmpty() || sep < 0)
        return fi.fileName();
    return QStringLiteral("%1 - %2").arg(title, name.mid(sep + 1));
}

PrintResult imprime_arquivo(const QString& arquivo, const Session& session, Prompter& prompter, int waitSeconds)
{
    // Uses the session's printer, the caller's wait, and a title derived from the file name.
    return imprime_arquivo(arquivo, session.impressora.str(), prompter, waitSeconds);
}

PrintResult imprime_arquivo(const QString& arquivo, const QString& printer, Prompter& prompter, int waitSeconds,
                            const QString& jobTitle)
{
    const QString impressora = printer.trimmed();
    // The name shown to the clerk and put in results: the device path, "padrão" for the default
    // queue, or else the queue name; e.g. " PRN " gives "padrão" outside Windows.
    const QString where = RawPrinter::isDevice(impressora) ? impressora
                          : RawPrinter::queueName(impressora).isEmpty() ? QStringLiteral("padrão")
                                                                          : RawPrinter::queueName(impressora);
    const QString title = jobTitle.isEmpty() ? listingJobTitle(arquivo) : jobTitle;
    const auto progress = prompter.progress(title);
    PrintResult r = waitForPrint(*progress, where, waitSeconds,
                                 [arquivo, impressora, title](const CancelFlag& cancel, QDeadlineTimer deadline) {
                                     return RawPrinter::send(arquivo, impressora, title, cancel, deadline);
                                 });
    progress->close();
    if (r.ok)
        prompter.info(QStringLiteral("Fim de impressão."));
    else if (!r.error.isEmpty())
        prompter.error(r.error);
    return r;
}

}  // namespace rh::report
