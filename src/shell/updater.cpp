/*
 * Finds the updater executable in the program's folder and starts it detached with the program
 * path, warning through the prompter when it is missing or will not start.
 */
#include "shell/updater.h"

#include "core/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace rh {

QString VersionUpdater::updaterPath(const QString& programDir)
{
#ifdef Q_OS_WIN
    return QDir(programDir).filePath(QStringLiteral("Updater.exe"));
#else
    return QDir(programDir).filePath(QStringLiteral("Updater"));
#endif
}

bool VersionUpdater::launch(const QString& programDir, const QString& programPath, Prompter& prompter,
                            const QString& appTitle)
{
    const QString path = updaterPath(programDir);
    // isFile is false both for a missing path and for a folder of that name.
    if (!QFileInfo(path).isFile()) {
        prompter.warning(QStringLiteral("O aplicativo de atualização não foi encontrado, por favor entre em contato "
                                        "com o administrador do sistema."),
                         appTitle);
        return false;
    }
    // The updater runs with the program's folder as its working directory; false here means the
    // process could not be started.
    if (!QProcess::startDetached(path, {programPath}, programDir)) {
        prompter.warning(QStringLiteral("Não foi possível iniciar o aplicativo de atualização."), appTitle);
        return false;
    }
    return true;
}

}  // namespace rh
