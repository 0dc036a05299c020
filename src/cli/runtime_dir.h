#pragma once
#include <QString>

namespace rh::cli {

// The private runtime folder Qt wants (XDG_RUNTIME_DIR) when the desktop
// session gives none: `base`/rh-runtime-<uid>, made with mode 0700. An
// existing one is used only when it is a real folder (not a symbolic link)
// owned by the user; its mode is then narrowed to 0700. Answers the folder,
// or an empty text and the reason when the name is taken by something
// else (a planted link, another user's folder). POSIX only.
QString privateRuntimeDir(const QString& base, QString* error);

}  // namespace rh::cli
