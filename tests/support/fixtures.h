#pragma once
#include <QString>

namespace rh {
class Database;
}

namespace rh::test {

// Small row builders for the shared tables.
void addCompany(Database& db, const QString& code, const QString& name);
// `password` is stored as given (already in the padded form the login compares).
void addUser(Database& db, const QString& code, const QString& name, const QString& password,
             const QString& released = QStringLiteral("S"), int lockCount = 0,
             const QString& rights = QString(160, u'1'));
void setGeneralParams(Database& db, const QString& ace, const QString& nor, const QString& con,
                      const QString& loc);

}  // namespace rh::test
