#pragma once
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace rh::demo {

// Where the demo generator's rows go: an open rh::Database (any dialect), or
// a SQLite file written directly through the SQLite library, which is
// several times faster for the large demo files.
//
// Both write the same values: empty texts become null (as in the payroll's
// Oracle database), dates become dates ("yyyy-MM-dd" text in SQLite), byte
// arrays become blobs.
class DemoTarget {
public:
    // The rows of one table, in the column order given.
    class Table {
    public:
        virtual ~Table() = default;
        // Throws DbError naming the table when a row is refused.
        virtual void insert(const QVariantList& values) = 0;
        // Writes rows still gathered; throws DbError.
        virtual void finish() = 0;
    };

    virtual ~DemoTarget() = default;
    virtual std::unique_ptr<Table> table(const QString& name, const QStringList& columns) = 0;
    // A statement without parameters (the upgrade script's UPDATEs).
    virtual void execute(const QString& sql) = 0;
};

}  // namespace rh::demo
