#include "core/message_log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace rh {

namespace {

constexpr qint64 kLimit = 1 << 20;

struct LogState {
    QMutex mutex;
    QString path;
    QFile file;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

// Never destroyed: the toolkit still writes while the program ends (its
// plugins unload after static objects are gone).
LogState& state()
{
    static LogState* const s = new LogState;
    return *s;
}

const char* kindOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "aviso";
    case QtCriticalMsg: return "crítico";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

// Opens the file for appending, moving a full one aside first.
bool openLog(LogState& s)
{
    if (s.file.isOpen() && s.file.size() < kLimit)
        return true;
    s.file.close();
    if (QFileInfo(s.path).size() >= kLimit) {
        QFile::remove(s.path + QStringLiteral(".1"));
        QFile::rename(s.path, s.path + QStringLiteral(".1"));
    }
    s.file.setFileName(s.path);
    return s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message the file's own handling gives while a message is written
    // is dropped, rather than waiting on the lock this thread holds.
    thread_local bool writing = false;
    if (writing)
        return;
    writing = true;
    LogState& s = state();
    {
        const QMutexLocker lock(&s.mutex);
        if (openLog(s)) {
            QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")).toUtf8();
            line += kindOf(type);
            if (context.category && qstrcmp(context.category, "default") != 0)
                line += QByteArray(" ") + context.category;
            line += ": " + message.toUtf8() + '\n';
            s.file.write(line);
            s.file.flush();
        }
    }
    writing = false;
    // A fatal message ends the program (the toolkit aborts after this).
}

}  // namespace

void MessageLog::install(const QString& file)
{
    LogState& s = state();
    {
        const QMutexLocker lock(&s.mutex);
        s.file.close();
        s.path = file;
    }
    const QtMessageHandler previous = qInstallMessageHandler(handler);
    if (!s.installed) {
        s.previous = previous;
        s.installed = true;
    }
}

QString MessageLog::file()
{
    LogState& s = state();
    const QMutexLocker lock(&s.mutex);
    return s.path;
}

void MessageLog::uninstall()
{
    LogState& s = state();
    if (!s.installed)
        return;
    qInstallMessageHandler(s.previous);
    s.installed = false;
    const QMutexLocker lock(&s.mutex);
    s.file.close();
    s.path.clear();
}

}  // namespace rh
