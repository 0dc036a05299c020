#pragma once
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace rh {

// The change history as a text file (Windows-1252, CR LF), one line per
// field of each change:
//   "15/06/2025 14:03:07 ANA       001 rh     FOLCANDI     123        "
//   "           Alteração C_NOM: JOSE -> JOSÉ"
// A heading line names the listing; line breaks inside a value become
// " / ". Written whole through SafeFile; false and `error` when it could
// not be. The rows are those of ChangeHistoryStore (read to the end).
class ChangeListing {
public:
    static bool write(QSqlQuery rows, const QString& heading, const QString& path, QString* error,
                      int* lines = nullptr);
    // The line of one row of the query.
    static QString line(const QSqlQuery& row);
};

}  // namespace rh
