#pragma once
#include "schema/demo_target.h"

namespace rh::demo {

// Demo rows written straight into a SQLite file through the SQLite library,
// one prepared statement per table, inside one transaction. Used for new
// demo files, where Qt's per-value binding would dominate the run time.
// Writes exactly what QtDemoTarget writes.
class SqliteDemoTarget : public DemoTarget {
public:
    // False when the program was built without the SQLite library; the
    // demo file is then written through Qt's driver.
    static bool available();

    // Opens an existing SQLite file; throws DbError.
    explicit SqliteDemoTarget(const QString& file);
    // Rolls back what was not committed and closes the file.
    ~SqliteDemoTarget() override;
    SqliteDemoTarget(const SqliteDemoTarget&) = delete;
    SqliteDemoTarget& operator=(const SqliteDemoTarget&) = delete;

    void begin();
    void commit();
    std::unique_ptr<Table> table(const QString& name, const QStringList& columns) override;
    void execute(const QString& sql) override;

private:
    void* db_ = nullptr;  // sqlite3*
    bool open_ = false;   // a transaction is open
};

}  // namespace rh::demo
