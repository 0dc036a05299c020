#pragma once
#include "core/database.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace rh::test {

// A throwaway database for one test: a temporary SQLite file always, or a
// fresh schema on the PostgreSQL server that RH_TEST_PG names
// ("host=127.0.0.1 port=5432 dbname=postgres user=postgres").
class TestDatabase {
public:
    enum class Schema { None, Base, All };

    // "sqlite", plus "postgresql" when RH_TEST_PG is set, or in CI (where
    // a missing server must fail the PostgreSQL rows).
    static QStringList backends();
    // Adds a "backend" column and one row per backend to a _data() table.
    static void addBackendRows();
    // Opens a new database; nullptr (the reason logged) on error.
    static std::unique_ptr<TestDatabase> create(const QString& backend, Schema schema = Schema::All);

    ~TestDatabase();
    Database& db() { return *db_; }
    const QString& backend() const { return backend_; }
    // A second connection to the same database (concurrency cases).
    std::unique_ptr<Database> openAnother();
    // Settings a configuration file would need to reach this database.
    DbSettings settings() const { return settings_; }
    QString baseDir() const { return dir_.path(); }
    QString pgSchema() const { return pgSchema_; }

private:
    TestDatabase() = default;
    QString backend_;
    Schema schema_ = Schema::All;
    QTemporaryDir dir_;
    DbSettings settings_;
    QString pgSchema_;
    std::unique_ptr<Database> db_;
};

DbSettings pgSettingsFromEnv();

}  // namespace rh::test
