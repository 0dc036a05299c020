#pragma once
#include <QString>

namespace rh {

// Where the toolkit's and the database drivers' own messages go (qWarning,
// qDebug, the client libraries' notices): a log file of the program, never
// the clerk's screen or terminal, which get the system's own messages only.
// The file keeps about a megabyte; the older part moves to FILE.1.
class MessageLog {
public:
    // From now on every message of the program goes to `file`
    // (created when missing). Call before the application object.
    static void install(const QString& file);
    // The file of install(); empty before it.
    static QString file();
    // Back to the toolkit's own handling (tests).
    static void uninstall();
};

}  // namespace rh
