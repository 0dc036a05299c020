#pragma once
#include "core/clock.h"
#include "core/config.h"
#include "core/prompter.h"
#include "core/session.h"

#include <QString>

namespace rh {

class Database;
class CompanySwitchHost;

// What every form receives: the session, the one connection, the message
// boxes, the clock and where the program lives. No globals.
struct AppContext {
    Session& session;
    Database& db;
    Prompter& prompter;
    Clock& clock;
    QString programDir;    // folder of the program file
    QString programPath;   // full path of the program file
    AppConfig config;      // what start-up read from the configuration file
    // The main window's company list and lookup, for the forms' company
    // switch (ui/company_switch.h); null where there is no main window.
    CompanySwitchHost* companies = nullptr;
};

}  // namespace rh
