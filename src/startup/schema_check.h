#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace rh {

class Database;

// Runs the schema upgrade script statement by statement and counts, per
// kind, the statements carried out ("REALIZADA") and those already in
// place ("OK"). A failing statement is counted, never reported, unless
// the database could not be written at all: then the run stops there and
// says why (nothing it could not write is counted as in place).
class SchemaCheck {
public:
    enum Kind { CreateTable = 0, CreateIndex = 1, AlterTable = 2, Update = 3, Other = -1 };
    struct Counters {
        std::array<int, 4> done{};   // ct1, ci1, at1, up1
        std::array<int, 4> ok{};     // ct2, ci2, at2, up2
        // Why the run stopped: a statement that could not be written (the
        // database is read-only, the connection was lost…), in the
        // system's words; empty when the run went to the end.
        QString error;
        QString failedStatement;  // its first line
    };

    explicit SchemaCheck(Database& db) : db_(db) {}

    // `status` receives the first line of each statement followed by "..."
    // before it runs, then an empty text at the end.
    Counters run(const QString& script, const std::function<void(const QString&)>& status = {});

    static Kind kindOf(const QString& firstLine);
    // Column types of one line for "firebird-2.0" and "mssql"; any other
    // protocol gets the line unchanged.
    static QString translateLine(const QString& line, const QString& protocol);

private:
    void execute(QStringList lines, Counters& c);
    Database& db_;
};

}  // namespace rh
