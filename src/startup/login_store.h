#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace rh {

class Database;

struct Company {
    QString code;   // E_CO
    QString name;   // E_NO
};

struct GeneralParams {   // FOLPARCA row of company "001"
    QString ace;         // P_ACE
    QString nor;         // P_NOR
    QString con;         // P_CON
    QString loc;         // P_LOC
};

struct UserRow {
    QString code;        // U_COD as stored (10 characters)
    QString name;        // U_NOM
    QString password;    // U_SEN
    QString released;    // U_LIB
    int lockCount = 0;   // U_NUM
    QString rights;      // U_SI6
};

// The reads of the login panel and company selection: CTBEMPR2, FOLPARCA
// of company "001" and USUARIOS.
class LoginStore {
public:
    explicit LoginStore(Database& db) : db_(db) {}
    std::optional<Company> company(const QString& code);
    std::optional<GeneralParams> generalParams();
    // "001 NAME" items ordered by E_CO.
    QStringList companyItems();
    std::optional<UserRow> user(const QString& paddedCode);
    // Password change: U_SEN of one user, in one transaction.
    void setPassword(const QString& paddedCode, const QString& storedPassword);

private:
    Database& db_;
};

}  // namespace rh
