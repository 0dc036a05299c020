#pragma once
#include <QString>

namespace rh::reports {

// The message of a selection the database could not read (the driver's
// text stays out of it).
QString readFailedMessage();

}  // namespace rh::reports
