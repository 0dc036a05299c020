/*
 * Finds a runtime folder for the current user and publishes it in XDG_RUNTIME_DIR. On Unix it uses
 * an existing XDG_RUNTIME_DIR if set. Otherwise it tries a per-uid folder under the temp
 * directory, then a fresh temporary folder. privateRuntimeDir reuses the per-uid folder only after
 * checking its owner and narrowing its mode.
 */
#include "core/runtime_dir.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rh {

QString privateRuntimeDir(const QString& base, QString* error)
{
#ifdef Q_OS_UNIX
    const QString path = base + QStringLiteral("/rh-runtime-") + QString::number(getuid());
    const QByteArray name = path.toLocal8Bit();
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Pasta de execução %1 recusada: %2").arg(path, why);
        return QString();
    };
    // An existing folder is accepted here and checked below.
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Opened without following a link, then checked and narrowed through
    // the same handle: nothing can be swapped in between.
    const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_DIRECTORY makes a plain file fail
    // with ENOTDIR.
    if (fd < 0)
        return fail(errno == ELOOP || errno == ENOTDIR ? QStringLiteral("não é uma pasta (link simbólico?)")
                                                       : QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    QString why;
    // The checks run in order: fstat succeeds, the path is a folder, and it belongs to this user.
    // Any group or other permission bits are then removed.
    if (fstat(fd, &st) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISDIR(st.st_mode))
        why = QStringLiteral("não é uma pasta");
    else if (st.st_uid != getuid())
        why = QStringLiteral("pertence a outro usuário");
    else if ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    close(fd);
    if (!why.isEmpty())
        return fail(why);
    return path;
#else
    Q_UNUSED(base);
    if (error)
        error->clear();
    return QString();
#endif
}

RuntimeFolder::RuntimeFolder()
{
#ifdef Q_OS_UNIX
    path_ = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!path_.isEmpty())
        return;
    path_ = privateRuntimeDir(QDir::tempPath(), &problem_);
    if (path_.isEmpty()) {
        // fresh_ keeps the temporary folder alive as long as this object. problem_ still holds why
        // the per-uid folder was refused.
        fresh_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rh-runtime-XXXXXX"));
        if (fresh_->isValid())
            path_ = fresh_->path();
    }
    if (!path_.isEmpty())
        qputenv("XDG_RUNTIME_DIR", path_.toLocal8Bit());
#else
    path_ = QDir::tempPath();
#endif
}

}  // namespace rh
