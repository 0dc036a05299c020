#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace rh {

// A copy of a SQLite database taken while other programs keep working on
// it, through SQLite's online backup (never a plain file copy, which can
// catch a page half-written or miss what sits in the write-ahead log).
//
// The copy holds the database as it was at one instant: every row committed
// before that instant, none after. It is written beside the target under a
// temporary name, checked (PRAGMA integrity_check, then the row count of
// every table against the source's counts at that same instant) and only
// then renamed to the target. An existing target is replaced only when
// `replace` is set. This class runs every statement of the backup.
//
//   const SqliteBackup::Result r = SqliteBackup::run(source, target, force);
//   if (r.status != SqliteBackup::Status::Done) … r.message …
class SqliteBackup {
public:
    enum class Status {
        Done,
        Refused,  // nothing tried: the target exists, is the source, a folder …
        Failed,   // the copy or its check failed; the target stays as it was
    };
    struct TableCount {
        QString table;
        qint64 rows = 0;
    };
    struct Result {
        Status status = Status::Failed;
        QString message;                 // in the system's words
        std::vector<TableCount> tables;  // the copy's, checked against the source
        bool targetExists = false;       // refused only because the target exists
        qint64 totalRows() const;
    };

    static Result run(const QString& source, const QString& target, bool replace);

    // The temporary name beside the target ("TARGET.parcial-…").
    static QString partialPrefix(const QString& target);
};

}  // namespace rh
