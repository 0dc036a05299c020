#include "report/raw_printer.h"

#include "core/file_error.h"
#include "core/prompter.h"
#include "core/session.h"

#include <QFile>
#include <QProcess>

#ifdef Q_OS_WIN
#include <cstdio>
#endif

namespace rh::report {

namespace {

constexpr int kLpTimeoutMs = 120000;

bool isDefaultPrinter(const QString& name)
{
    return name.isEmpty() || name.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0;
}

// Calls `out` with each line of the file followed by CR LF.
template <typename Out>
bool copyLines(QFile& in, Out&& out)
{
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        if (line.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        line.append("\r\n", 2);
        if (!out(line))
            return false;
    }
    return true;
}

bool sendToFile(QFile& in, const QString& device, QString* error)
{
#ifdef Q_OS_WIN
    std::FILE* f = _wfopen(reinterpret_cast<const wchar_t*>(device.utf16()), L"wb");
    if (!f) {
        *error = QStringLiteral("Não foi possível abrir a impressora %1.").arg(device);
        return false;
    }
    const bool ok = copyLines(in, [f](const QByteArray& b) {
        return std::fwrite(b.constData(), 1, size_t(b.size()), f) == size_t(b.size());
    });
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        *error = QStringLiteral("Falha ao enviar o arquivo à impressora %1.").arg(device);
        return false;
    }
    return true;
#else
    QFile out(device);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("Não foi possível abrir a impressora %1: %2").arg(device, fileErrorText(out));
        return false;
    }
    const bool ok = copyLines(in, [&out](const QByteArray& b) { return out.write(b) == b.size(); });
    const bool flushed = out.flush();
    if (!ok || !flushed) {
        *error = QStringLiteral("Falha ao enviar o arquivo à impressora %1: %2").arg(device, fileErrorText(out));
        return false;
    }
    return true;
#endif
}

bool sendToQueue(QFile& in, const QString& name, QString* error)
{
    QProcess lp;
    lp.setProcessChannelMode(QProcess::SeparateChannels);
    lp.start(QStringLiteral("lp"), RawPrinter::lpArguments(name));   // never through a shell
    if (!lp.waitForStarted(30000)) {
        *error = QStringLiteral("Não foi possível executar o programa de impressão lp: %1").arg(lp.errorString());
        return false;
    }
    const bool ok = copyLines(in, [&lp](const QByteArray& b) {
        if (lp.write(b) != b.size())
            return false;
        // Keep at most a little buffered so large listings stream.
        while (lp.bytesToWrite() > (1 << 20))
            if (!lp.waitForBytesWritten(kLpTimeoutMs))
                return false;
        return true;
    });
    while (ok && lp.bytesToWrite() > 0)
        if (!lp.waitForBytesWritten(kLpTimeoutMs))
            break;
    lp.closeWriteChannel();
    const bool finished = lp.waitForFinished(kLpTimeoutMs);
    const QString queue = isDefaultPrinter(name) ? QStringLiteral("padrão") : name;
    if (!finished) {
        lp.kill();
        lp.waitForFinished(5000);
        *error = QStringLiteral("A impressão na fila %1 não terminou.").arg(queue);
        return false;
    }
    if (!ok || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        *error = QStringLiteral("A impressão na fila %1 falhou%2").arg(queue, reason.isEmpty() ? QStringLiteral(".")
                                                                                           : QStringLiteral(": ") + reason);
        return false;
    }
    return true;
}

}  // namespace

QStringList RawPrinter::lpArguments(const QString& impressora)
{
    const QString name = impressora.trimmed();
    QStringList args;
    if (!isDefaultPrinter(name))
        args << QStringLiteral("-d") << name;
    args << QStringLiteral("-o") << QStringLiteral("raw");
    return args;
}

bool RawPrinter::send(const QString& arquivo, const QString& impressora, QString* error)
{
    QString dummy;
    QString& err = error ? *error : dummy;
    QFile in(arquivo);
    if (!in.open(QIODevice::ReadOnly)) {
        err = QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(arquivo, fileErrorText(in));
        return false;
    }
    const QString device = impressora.trimmed();
#ifdef Q_OS_WIN
    return sendToFile(in, device.isEmpty() ? QStringLiteral("PRN") : device, &err);
#else
    if (device.contains(QLatin1Char('/')))
        return sendToFile(in, device, &err);
    return sendToQueue(in, device, &err);
#endif
}

bool imprime_arquivo(const QString& arquivo, const Session& session, Prompter& prompter)
{
    QString error;
    if (!RawPrinter::send(arquivo, session.impressora, &error)) {
        prompter.error(error);
        return false;
    }
    prompter.info(QStringLiteral("Fim de impressão."));
    return true;
}

}  // namespace rh::report
