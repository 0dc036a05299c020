#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace rh {

// The private runtime folder Qt wants (XDG_RUNTIME_DIR) when the desktop
// session gives none: `base`/rh-runtime-<uid>, made with mode 0700. An
// existing one is used only when it is a real folder (not a symbolic link)
// owned by the user; its mode is then narrowed to 0700. Answers the folder,
// or an empty text and the reason when the name is taken by something
// else (a planted link, another user's folder). POSIX only.
QString privateRuntimeDir(const QString& base, QString* error);

// The runtime folder of a run of rh or rh-cli: the desktop session's
// (XDG_RUNTIME_DIR), or else the private one above, put in XDG_RUNTIME_DIR
// for Qt; when that name is taken by something else, a fresh folder of a
// unique name for this run. Made before the application object. On
// Windows, the temporary folder.
class RuntimeFolder {
public:
    RuntimeFolder();
    QString path() const { return path_; }
    // Why the private folder was refused (empty when it was not).
    QString problem() const { return problem_; }

private:
    std::unique_ptr<QTemporaryDir> fresh_;
    QString path_;
    QString problem_;
};

}  // namespace rh
