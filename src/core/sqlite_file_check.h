#pragma once
#include "core/config.h"

#include <QString>

namespace rh {

// The SQLite file the settings name: a relative name is taken from
// `baseDir` (the program's folder).
QString sqliteFilePath(const DbSettings& settings, const QString& baseDir);

// Why `path` cannot be opened as a SQLite database, in the system's words;
// empty when it can. Read from the file itself: missing, a folder,
// unreadable, empty (unless `emptyAllowed`: a new database), not starting
// with the SQLite header, a page size no SQLite writes, or shorter than the
// pages its header counts (a copy cut short).
QString sqliteFileProblem(const QString& path, bool emptyAllowed);

}  // namespace rh
