#pragma once
#include "core/app_context.h"

#include <QObject>
#include <memory>

namespace rh {

class HelpSystem;
class TMenuPrinc;
class Tc_parametros;

// Connects the menu items to the forms that carry them out. Long-lived
// forms are created on first use and kept for the whole run; forms on
// demand live for one modal run.
class Features : public QObject {
    Q_OBJECT
public:
    Features(TMenuPrinc& window, AppContext& ctx);
    ~Features() override;
    HelpSystem& help() { return *help_; }

private:
    template <typename Form>
    void modalOnDemand(const QString& item);

    TMenuPrinc& window_;
    AppContext& ctx_;
    std::unique_ptr<HelpSystem> help_;
    std::unique_ptr<Tc_parametros> parametros_;
};

}  // namespace rh
