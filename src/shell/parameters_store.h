#pragma once
#include <QString>
#include <optional>

namespace rh {

class Database;

// The general parameters kept in the FOLPARCA row of company "001".
struct Parameters {
    QString ace;    // P_ACE: "1" sequential code, "2" identity card, "3" CPF
    QString nor;    // P_NOR
    QString con;    // P_CON
    QString loc;    // P_LOC
    QString obs1;   // P_OBS1
    QString obs2;   // P_OBS2
};

class ParametersStore {
public:
    explicit ParametersStore(Database& db) : db_(db) {}
    std::optional<Parameters> read();
    // Updates the row of "001" in one transaction; false when there is no row.
    bool write(const Parameters& p);

private:
    Database& db_;
};

}  // namespace rh
