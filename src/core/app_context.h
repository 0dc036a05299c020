#pragma once
#include "core/clock.h"
#include "core/company_switch_host.h"
#include "core/config.h"
#include "core/output_service.h"
#include "core/prompter.h"
#include "core/session.h"

#include <QString>
#include <memory>

namespace rh {

class Database;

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
    // switch and the routines that change the session's company; null
    // where there is no main window.
    CompanySwitchHost* companies = nullptr;
    // Preview, printing and PDF of the reports: the report library's
    // ReportOutput::of(ctx) or, for the forms, ReportWindows::of(ctx) puts
    // its own here on first use.
    std::shared_ptr<OutputService> reportOutput{};
};

}  // namespace rh
