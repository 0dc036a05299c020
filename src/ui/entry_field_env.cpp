/*
 * Keeps one process-wide clock and prompter for the entry fields; a Scope swaps in both and puts
 * the earlier pair back when it is destroyed.
 */
#include "ui/entry_field_env.h"

#include "core/clock.h"
#include "ui/message_box_prompter.h"

namespace rh {

Clock* EntryFieldEnv::clock_ = nullptr;
Prompter* EntryFieldEnv::prompter_ = nullptr;

void EntryFieldEnv::setClock(Clock* clock)
{
    clock_ = clock;
}

void EntryFieldEnv::setPrompter(Prompter* prompter)
{
    prompter_ = prompter;
}

Clock& EntryFieldEnv::clock()
{
    static Clock systemClock;
    // A null pointer selects the default object, built on first use and kept for the rest of the
    // run.
    return clock_ ? *clock_ : systemClock;
}

Prompter& EntryFieldEnv::prompter()
{
    static MessageBoxPrompter boxes;
    return prompter_ ? *prompter_ : boxes;
}

// Both old pointers are saved before the new ones replace them, so nested Scopes unwind in order.
EntryFieldEnv::Scope::Scope(Prompter* prompter, Clock* clock)
    : savedPrompter_(prompter_), savedClock_(clock_)
{
    prompter_ = prompter;
    clock_ = clock;
}

EntryFieldEnv::Scope::~Scope()
{
    prompter_ = savedPrompter_;
    clock_ = savedClock_;
}

}  // namespace rh
