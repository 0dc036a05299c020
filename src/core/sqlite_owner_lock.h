#pragma once
#include <QDateTime>
#include <QString>

namespace rh {

// Who has a SQLite database file open, as the owner file beside it says.
struct SqliteOwner {
    QString host;      // computer name
    QString user;      // the operating-system user
    QString program;   // "rh", "rh-cli"
    qint64 pid = 0;
    QDateTime since;   // when that program took the file (UTC)
};

// One program at a time writes a SQLite file: the owner file "<file>.rh-uso"
// beside the database names the program that has it (computer, user, start
// time, process) and stays locked for that program's whole run. The lock
// is an open-file-description lock (Linux) or flock (other Unixes), not a
// POSIX record lock, so no other handle the program opens and closes on
// that file can drop it, and the system frees it when the program ends,
// even by a crash: an owner file whose lock is free is stale and taken
// over. Released (and the file removed) when the object is destroyed.
class SqliteOwnerLock {
public:
    enum class Result {
        Taken,     // this program has the file now
        InUse,     // another program has it; see owner()
        Failed,    // the owner file could not be made (see error())
    };

    explicit SqliteOwnerLock(QString databaseFile);
    ~SqliteOwnerLock();
    SqliteOwnerLock(const SqliteOwnerLock&) = delete;
    SqliteOwnerLock& operator=(const SqliteOwnerLock&) = delete;

    // Tries once, without waiting, to take the file for `program`.
    Result take(const QString& program);
    bool isHeld() const { return held_; }

    // Who holds the file (after InUse); fields may be empty when the owner
    // file could not be read.
    const SqliteOwner& owner() const { return owner_; }
    const QString& error() const { return error_; }

    // "<database file>.rh-uso"
    static QString ownerFileFor(const QString& databaseFile);
    // This program's line: computer, user, process, now.
    static SqliteOwner thisProgram(const QString& program);
    // The owner file's text and back.
    static QByteArray format(const SqliteOwner& o);
    static SqliteOwner parse(const QByteArray& text);

private:
    Result tryOnce(const QString& program, bool* retry);
    void readOwner();
    void release();

    QString file_;   // the owner file
    int fd_ = -1;
    bool held_ = false;
    SqliteOwner owner_;
    QString error_;
};

}  // namespace rh
