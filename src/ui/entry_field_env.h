#pragma once

namespace rh {

class Clock;
class Prompter;

// What the five entry-field kinds need from the program: "today" (a date
// field left empty with Tag 0 gets today's date; day-only and day-month
// dates are completed with the current month and year) and the message
// box and beep of refused input ("Data informada, incoerente...").
//
// The fields are created by generated form code (Qt Designer promoted
// widgets with a (QWidget* parent) constructor), so they cannot receive the
// AppContext; they read it from here instead. Start-up points it at the
// context's objects once:
//
//     rh::EntryFieldEnv::setClock(&ctx.clock);
//     rh::EntryFieldEnv::setPrompter(&ctx.prompter);
//
// Tests install a FixedClock and a ScriptedPrompter, preferably through a
// Scope, which puts the previous ones back when it ends:
//
//     rh::FixedClock clock(QDate(2024, 3, 10));
//     rh::test::ScriptedPrompter prompter;
//     rh::EntryFieldEnv::Scope env(&prompter, &clock);
//
// The objects are not owned and must outlive their use. Passing nullptr
// restores the defaults: the system clock, and a MessageBoxPrompter (Qt
// message boxes titled "Sistema de RH", beep through QApplication::beep).
class EntryFieldEnv {
public:
    static void setClock(Clock* clock);
    static void setPrompter(Prompter* prompter);
    static Clock& clock();
    static Prompter& prompter();

    class Scope {
    public:
        Scope(Prompter* prompter, Clock* clock);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Prompter* savedPrompter_;
        Clock* savedClock_;
    };

private:
    static Clock* clock_;
    static Prompter* prompter_;
};

}  // namespace rh
