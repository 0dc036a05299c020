#pragma once
#include <QStringList>

namespace rh {

// Files that are of no use half-made (a database being built under a
// temporary name): while the guard lives, a signal that ends the program
// (Ctrl+C, SIGTERM, a hang-up) removes them first and then ends the program
// as that signal does. One guard at a time; the handlers that were set
// before come back when it goes. On Windows it does nothing: a file that a
// program holds open cannot be removed there.
//
//   RemoveOnSignal guard({path, path + "-wal", path + "-shm"});
//   … build the file …
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const QStringList& paths);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

    static constexpr int kMaxFiles = 8;
};

}  // namespace rh
