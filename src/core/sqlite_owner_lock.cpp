/*
 * Records which process has a SQLite database by locking an owner file beside it and writing host,
 * user, program, pid and start time into it. take() opens or creates the file and tries an
 * exclusive lock without waiting; on success it rewrites the text, and when another process holds
 * the lock it reads that holder's text instead. Platform helpers hide Windows byte-range locks and
 * POSIX OFD or flock locks behind the same calls. fd_ and held_ are the shared state that
 * release() and the destructor undo.
 */
#include "core/sqlite_owner_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rh {

namespace {

// Busy means another handle holds the lock; Error covers every other failure.
enum class Lock { Taken, Busy, Error };

#ifdef Q_OS_WIN
// Windows locks are mandatory byte ranges: the lock sits on one byte far
// past the text, so others can still read who holds the file.
constexpr DWORD kLockOffset = 0x7ffffff0;

// Asks for an exclusive one-byte lock that fails at once; ERROR_LOCK_VIOLATION means another
// holder, so Busy.
Lock lockNoWait(int fd)
{
    OVERLAPPED ov{};
    ov.Offset = kLockOffset;
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return Lock::Taken;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Lock::Busy : Lock::Error;
}

// Probes with a shared lock on the same byte: any failure is taken as held, and a success is
// undone at once.
bool lockedByOther(int fd)
{
    OVERLAPPED ov{};
    ov.Offset = kLockOffset;
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (!LockFileEx(h, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return true;
    UnlockFileEx(h, 0, 1, 0, &ov);
    return false;
}

// _SH_DENYNO lets other processes open the file too; fd stays -1 when the open fails.
int openFile(const QString& path, bool write)
{
    int fd = -1;
    const int flags = (write ? _O_RDWR | _O_CREAT : _O_RDONLY) | _O_BINARY | _O_NOINHERIT;
    _wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}

bool samePath(int, const QString&)
{
    return true;  // an open file cannot be removed on Windows
}

// Truncating and rewinding first leaves no tail of a longer earlier text; a short write counts as
// failure.
bool writeAll(int fd, const QByteArray& data)
{
    if (_chsize_s(fd, 0) != 0 || _lseek(fd, 0, SEEK_SET) != 0)
        return false;
    return _write(fd, data.constData(), unsigned(data.size())) == int(data.size());
}

QByteArray readAll(int fd)
{
    QByteArray buf(4096, Qt::Uninitialized);
    if (_lseek(fd, 0, SEEK_SET) != 0)
        return {};
    const int n = _read(fd, buf.data(), unsigned(buf.size()));
    return n > 0 ? buf.left(n) : QByteArray();
}

void closeFile(int fd)
{
    _close(fd);
}

QString osUser()
{
    return qEnvironmentVariable("USERNAME");
}
#else
// Open-file-description locks on Linux, flock elsewhere: both belong to
// the open file, so closing some other handle to it leaves them alone.
Lock lockNoWait(int fd)
{
#ifdef F_OFD_SETLK
    // Zero l_start and l_len cover the whole file; F_OFD_SETLK never waits, and EAGAIN or EACCES
    // mean a conflicting holder.
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return Lock::Taken;
    return errno == EAGAIN || errno == EACCES ? Lock::Busy : Lock::Error;
#else
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::Busy : Lock::Error;
#endif
}

// For an owner file this program may only read.
bool lockedByOther(int fd)
{
#ifdef F_OFD_GETLK
    // Queries without locking anything: l_type comes back F_UNLCK when nothing conflicts, and a
    // failed query counts as not locked.
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return false;
    return fl.l_type != F_UNLCK;
#else
    // A shared flock fails while someone holds the file exclusively; if taken, it is dropped at
    // once.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return true;
    ::flock(fd, LOCK_UN);
    return false;
#endif
}

// O_NOFOLLOW refuses a symbolic link at the owner path; in write mode the file is created when
// missing.
int openFile(const QString& path, bool write)
{
    const QByteArray name = QFile::encodeName(path);
    if (write)
        return ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    return ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// The locked file is still the one at `path` (its last owner may have
// removed it between our open and our lock).
bool samePath(int fd, const QString& path)
{
    // Same device and inode means that the descriptor and the name are still one file; a failed
    // stat gives false, which makes take() retry.
    struct stat open {}, named {};
    if (::fstat(fd, &open) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool writeAll(int fd, const QByteArray& data)
{
    // pwrite at explicit offsets ignores the file position; EINTR repeats the call, and a zero or
    // negative result fails.
    if (::ftruncate(fd, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, size_t(data.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray readAll(int fd)
{
    QByteArray buf(4096, Qt::Uninitialized);
    ssize_t n;
    do {
        n = ::pread(fd, buf.data(), size_t(buf.size()), 0);
    } while (n < 0 && errno == EINTR);
    return n > 0 ? buf.left(n) : QByteArray();
}

void closeFile(int fd)
{
    ::close(fd);
}

QString osUser()
{
    if (const passwd* pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}
#endif

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString oneLine(QString s)
{
    // A newline inside a value would add a false key=value line to the owner file.
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.trimmed();
}

}  // namespace

SqliteOwnerLock::SqliteOwnerLock(QString databaseFile) : file_(ownerFileFor(databaseFile)) {}

SqliteOwnerLock::~SqliteOwnerLock()
{
    release();
}

QString SqliteOwnerLock::ownerFileFor(const QString& databaseFile)
{
    return databaseFile + QStringLiteral(".rh-uso");
}

SqliteOwner SqliteOwnerLock::thisProgram(const QString& program)
{
    SqliteOwner o;
    o.host = QSysInfo::machineHostName();
    o.user = osUser();
    o.program = program;
    o.pid = QCoreApplication::applicationPid();
    o.since = QDateTime::currentDateTimeUtc();
    return o;
}

QByteArray SqliteOwnerLock::format(const SqliteOwner& o)
{
    QString t;
    t += QStringLiteral("host=%1\n").arg(oneLine(o.host));
    t += QStringLiteral("user=%1\n").arg(oneLine(o.user));
    t += QStringLiteral("program=%1\n").arg(oneLine(o.program));
    t += QStringLiteral("pid=%1\n").arg(o.pid);
    t += QStringLiteral("since=%1\n").arg(o.since.toUTC().toString(Qt::ISODate));
    return t.toUtf8();
}

SqliteOwner SqliteOwnerLock::parse(const QByteArray& text)
{
    SqliteOwner o;
    // Lines without '=' and unknown keys are skipped; a pid that is not a number becomes 0.
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"host")
            o.host = value;
        else if (key == u"user")
            o.user = value;
        else if (key == u"program")
            o.program = value;
        else if (key == u"pid")
            o.pid = value.toLongLong();
        else if (key == u"since")
            o.since = QDateTime::fromString(value, Qt::ISODate);
    }
    return o;
}

SqliteOwnerLock::Result SqliteOwnerLock::take(const QString& program)
{
    if (held_)
        return Result::Taken;
    error_.clear();
    // Cleared so that an InUse result reports only the owner read by this call.
    owner_ = {};
    // A file removed by its last owner between our open and our lock is
    // opened again; a few rounds settle any such race.
    for (int round = 0; round < 5; ++round) {
        bool retry = false;
        const Result r = tryOnce(program, &retry);
        if (!retry)
            return r;
    }
    // Reached only after five rounds, each ended by samePath finding a different file.
    error_ = QStringLiteral("o arquivo %1 muda a todo instante").arg(file_);
    return Result::Failed;
}

SqliteOwnerLock::Result SqliteOwnerLock::tryOnce(const QString& program, bool* retry)
{
    int fd = openFile(file_, true);
    if (fd < 0) {
        // errno is saved before the read-only open can overwrite it, so the reason reported is the
        // write failure.
        const int code = errno;
        // A folder or file this user may only read: it can still say who
        // has the database.
        fd = openFile(file_, false);
        if (fd < 0) {
            error_ = systemText(code);
            return Result::Failed;
        }
        // Without write access the lock cannot be taken, but a holder can still be seen; with no
        // holder the result is Failed.
        if (lockedByOther(fd)) {
            fd_ = fd;
            readOwner();
            closeFile(fd);
            fd_ = -1;
            return Result::InUse;
        }
        closeFile(fd);
        error_ = systemText(code);
        return Result::Failed;
    }
    switch (lockNoWait(fd)) {
    case Lock::Busy:
        // readOwner reads through fd_, so fd_ is set only for that call; it is reset afterwards so
        // that release() does not close it again.
        fd_ = fd;
        readOwner();
        closeFile(fd);
        fd_ = -1;
        return Result::InUse;
    case Lock::Error:
        error_ = systemText(errno);
        closeFile(fd);
        return Result::Failed;
    case Lock::Taken:
        break;
    }
    // The lock sits on the open file; when the name now leads to another file, because the last
    // owner unlinked it, the lock guards nothing, so take() retries.
    if (!samePath(fd, file_)) {
        closeFile(fd);
        *retry = true;
        return Result::Failed;
    }
    if (!writeAll(fd, format(thisProgram(program)))) {
        error_ = systemText(errno);
        closeFile(fd);
        return Result::Failed;
    }
    // From here on fd_ stays open for as long as the lock is held; closing it drops the lock.
    fd_ = fd;
    held_ = true;
    return Result::Taken;
}

void SqliteOwnerLock::readOwner()
{
    // The holder writes its line right after locking: give it a moment.
    for (int i = 0; i < 20; ++i) {
        const QByteArray text = readAll(fd_);
        if (!text.isEmpty()) {
            owner_ = parse(text);
            if (!owner_.host.isEmpty() || !owner_.user.isEmpty())
                return;
        }
        QThread::msleep(25);
    }
}

void SqliteOwnerLock::release()
{
    // fd_ is -1 unless take() succeeded, since the InUse paths reset it after reading.
    if (fd_ < 0)
        return;
#ifndef Q_OS_WIN
    // Removed while still locked, so nobody takes a file on its way out.
    if (held_)
        ::unlink(QFile::encodeName(file_).constData());
#endif
    // Closing drops the lock; an opener that then locks the unlinked file fails samePath and
    // retries.
    closeFile(fd_);
    fd_ = -1;
    held_ = false;
}

}  // namespace rh
