#pragma once
#include "reports/attendance/freoco.h"

#include <functional>

namespace rh {
class Clock;
class Database;
struct Session;
}

namespace rh::reports {

// The text listing "FOL_<usuario>.193": the page header, each printed
// employee's lines, 58 lines counted a page, "TOTAL GERAL" and the form
// feed.
class FreocoListing {
public:
    static QString fileName(const Session& session);

    // False and the reason when the file cannot be written; throws
    // DbError when the selection fails.
    static bool write(Database& db, const Session& session, const Clock& clock, const FreocoOptions& o,
                      const QString& path, const std::function<void(int)>& onPage, QString* error);
};

}  // namespace rh::reports
