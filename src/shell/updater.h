#pragma once
#include <QString>

namespace rh {

class Prompter;

// "Atualização de Versão": starts the updater beside the program with the
// program's full path as its one argument (an argument list, no shell) and
// does not wait for it. Missing updater: the warning, nothing else.
class VersionUpdater {
public:
    static QString updaterPath(const QString& programDir);
    static bool launch(const QString& programDir, const QString& programPath, Prompter& prompter,
                       const QString& appTitle);
};

}  // namespace rh
