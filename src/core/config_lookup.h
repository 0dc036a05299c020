#pragma once
#include <QString>
#include <QStringList>

namespace rh {

// Where the configuration file is looked for, first found wins:
//   1. beside the program (the program's name with ".ini", as ever);
//   2. the user's configuration folder: ~/.config/rh/rh.ini
//      ($XDG_CONFIG_HOME/rh/rh.ini when that is set);
//   3. the system's: /etc/rh/rh.ini.
// An installed RH (/usr/bin) finds the office's file in 2 or 3; a program
// run from its build folder keeps reading the file beside it.
enum class ConfigPlace {
    BesideProgram,
    User,
    System,
    Given,     // named on the command line (rh-cli --config)
    NotFound,  // none of the three exists: `path` is the one beside the program
};

struct ConfigChoice {
    QString path;
    ConfigPlace place = ConfigPlace::NotFound;
    QStringList searched;  // the places looked at, in order
};

// ~/.config/rh (or $XDG_CONFIG_HOME/rh) and /etc/rh.
QString userConfigDir();
QString systemConfigDir();

ConfigChoice findConfig(const QString& programPath);
// The same with the two folders named (tests).
ConfigChoice findConfig(const QString& programPath, const QString& userDir, const QString& systemDir);
// A file named by the user: taken as it is.
ConfigChoice givenConfig(const QString& path);

// The folder a relative SQLite file ("Banco_de_Dados=rh.db") is taken
// from: the configuration file's own folder when it is the user's or the
// system's file; the program's folder otherwise (the file beside the
// program, or one given with --config), as before.
QString databaseBaseDir(const QString& configPath, const QString& programDir);
QString databaseBaseDir(const QString& configPath, const QString& programDir, const QString& userDir,
                        const QString& systemDir);

// "Configuração: /etc/rh/rh.ini (do sistema)", for "Sobre" and
// rh-cli --version; when none exists, the places looked at.
QString describeConfig(const ConfigChoice& choice);

}  // namespace rh
