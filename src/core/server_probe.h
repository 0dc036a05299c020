#pragma once
#include "core/config.h"

#include <QString>

namespace rh {

// Why a PostgreSQL server did not take a connection, asked of the network
// and of the server itself: unknown host name, refused, no answer in time,
// or the server's own refusal by its SQLSTATE (wrong password, unknown
// user or database, too many connections, starting up). The texts are in
// the system's words and never hold the password. Waits at most
// `settings.connectTimeout` seconds in all. `driverText`, the client
// library's message, only settles what the server's answers leave open.
QString postgresFailureReason(const DbSettings& settings, const QString& driverText = {});

}  // namespace rh
