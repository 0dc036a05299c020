#pragma once
#include "core/app_context.h"

#include <QObject>

namespace rh {

class TMenuPrinc;

// Connects the menu items to the forms that carry them out. Long-lived
// forms are created on first use and kept for the whole run.
class Features : public QObject {
    Q_OBJECT
public:
    Features(TMenuPrinc& window, AppContext& ctx);
    ~Features() override;

private:
    TMenuPrinc& window_;
    AppContext& ctx_;
};

}  // namespace rh
