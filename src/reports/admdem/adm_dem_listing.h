#pragma once
#include "reports/admdem/adm_dem.h"

#include <QByteArray>
#include <functional>

namespace rh {
class Database;
struct Session;
}

namespace rh::reports {

// The text listing "FOL_<usuario>.608": the page header, one line per
// employee, 60 lines counted a page, the closing rule and form feed.
class AdmDemListing {
public:
    static QString fileName(const Session& session);

    // Writes the listing; false and the reason when the file cannot be
    // written. Throws DbError when the selection fails.
    static bool write(Database& db, const Session& session, const QDate& hoje, const AdmDemOptions& o,
                      const QString& path, const std::function<void(int)>& onPage, QString* error);
};

}  // namespace rh::reports
