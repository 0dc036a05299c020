#pragma once
#include <QString>

class QWidget;

namespace rh {
struct AppContext;
}

namespace rh::reports {

// A listing written to its file goes to the viewer ("&Visualizar") or
// raw to the session's printer ("&Imprimir").
// The message of a selection the database could not read (the driver's
// text stays out of it).
QString readFailedMessage();

void showListing(AppContext& ctx, QWidget* parent, const QString& path, bool visualizar);

}  // namespace rh::reports
