#pragma once

struct sqlite3;

namespace rh {

class Database;

// The connection of Qt's SQLite driver under `db`, when the database is an
// SQLite file and the driver runs on the same SQLite library as this
// program (the same source: otherwise its handle is not one this library
// may use); nullptr elsewhere. Statements on it join the connection's
// transaction.
sqlite3* nativeSqlite(Database& db);

}  // namespace rh
