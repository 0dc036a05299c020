/*
 * Picks the configuration file from up to three places (beside the program, the user's folder, the
 * system's folder), taking the first that exists and recording each path it looked at. givenConfig
 * takes a named file as it is. databaseBaseDir picks the folder a relative SQLite file is resolved
 * against, and describeConfig turns a choice into the line shown to the user.
 */
#include "core/config_lookup.h"

#include "core/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rh {

namespace {

const QString kFileName = QStringLiteral("rh.ini");

QString clean(const QString& dir)
{
    // Relative folders resolve against the current directory and the path is normalised, so
    // "/etc/rh/" and "/etc/./rh" compare equal.
    return QDir::cleanPath(QDir(dir).absolutePath());
}

bool sameFolder(const QString& file, const QString& dir)
{
    // An empty folder never matches, so the empty system folder on Windows is never taken for the
    // file's folder.
    return !dir.isEmpty() && clean(QFileInfo(file).absolutePath()) == clean(dir);
}

}  // namespace

QString userConfigDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With no standard location, ~/.config is used.
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("rh"));
}

QString systemConfigDir()
{
#ifdef Q_OS_WIN
    // Windows has no system folder; the empty result makes findConfig skip it.
    return {};
#else
    return QStringLiteral("/etc/rh");
#endif
}

ConfigChoice findConfig(const QString& programPath)
{
    return findConfig(programPath, userConfigDir(), systemConfigDir());
}

ConfigChoice findConfig(const QString& programPath, const QString& userDir, const QString& systemDir)
{
    ConfigChoice c;
    const QString beside = configPathFor(programPath);
    c.searched << beside;
    if (QFileInfo(beside).isFile()) {
        c.path = beside;
        c.place = ConfigPlace::BesideProgram;
        return c;
    }
    const std::pair<QString, ConfigPlace> others[] = {{userDir, ConfigPlace::User}, {systemDir, ConfigPlace::System}};
    for (const auto& [dir, place] : others) {
        // A skipped folder is not added to the searched list either.
        if (dir.isEmpty())
            continue;
        const QString p = QDir(dir).filePath(kFileName);
        c.searched << p;
        if (QFileInfo(p).isFile()) {
            c.path = p;
            c.place = place;
            return c;
        }
    }
    // None: start-up reports the file beside the program as missing.
    c.path = beside;
    c.place = ConfigPlace::NotFound;
    return c;
}

ConfigChoice givenConfig(const QString& path)
{
    ConfigChoice c;
    // The file is not checked here; describeConfig says whether it exists.
    c.path = QFileInfo(path).absoluteFilePath();
    c.place = ConfigPlace::Given;
    c.searched << c.path;
    return c;
}

QString databaseBaseDir(const QString& configPath, const QString& programDir)
{
    return databaseBaseDir(configPath, programDir, userConfigDir(), systemConfigDir());
}

QString databaseBaseDir(const QString& configPath, const QString& programDir, const QString& userDir,
                        const QString& systemDir)
{
    // With /etc/rh/rh.ini and the program in /usr/bin the result is /etc/rh; a file in the
    // program's own folder keeps the program's folder even if that folder is also the user's.
    if (!configPath.isEmpty() && !sameFolder(configPath, programDir)
        && (sameFolder(configPath, userDir) || sameFolder(configPath, systemDir)))
        return QFileInfo(configPath).absolutePath();
    return programDir;
}

QString describeConfig(const ConfigChoice& choice)
{
    const QString path = QDir::toNativeSeparators(choice.path);
    switch (choice.place) {
    case ConfigPlace::BesideProgram:
        return QStringLiteral("Configuração: %1 (ao lado do programa)").arg(path);
    case ConfigPlace::User:
        return QStringLiteral("Configuração: %1 (do usuário)").arg(path);
    case ConfigPlace::System:
        return QStringLiteral("Configuração: %1 (do sistema)").arg(path);
    case ConfigPlace::Given:
        // Existence is checked each time the text is built.
        return QFileInfo(choice.path).isFile() ? QStringLiteral("Configuração: %1").arg(path)
                                               : QStringLiteral("Configuração: %1 (não encontrado)").arg(path);
    case ConfigPlace::NotFound:
        break;
    }
    // NotFound falls through to the list of places searched, in search order.
    QStringList places;
    for (const QString& p : choice.searched)
        places << QDir::toNativeSeparators(p);
    return QStringLiteral("Configuração: nenhum arquivo encontrado (procurado em %1)").arg(places.join(QStringLiteral(", ")));
}

}  // namespace rh
