/*
 * Provides the console side of rh-cli. It holds the shared stdout and stderr streams, a prompter
 * that prints instead of asking, and a password reader. The reader turns echo off and restores the
 * terminal even if a signal ends the program. It also holds the CliSession login sequence and its
 * read-only check. login() starts the session, which may open the database read-only through a
 * callback, then builds the AppContext and tags changes with the program name. It then checks the
 * company, user, password and the wanted right; any failure prints a message and returns null.
 */
#include "cli/cli_context.h"

#include "core/change_log.h"
#include "core/ini_file.h"
#include "core/routines.h"
#include "startup/login_service.h"
#include "startup/startup.h"

#include <QLocale>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_UNIX
#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>
#endif

namespace rh::cli {

namespace {

// Messages of a batch run: texts to stderr, questions answered no.
class StreamPrompter : public Prompter {
public:
    // Every message goes to a stream. confirm() answers yes and question() answers no, so a batch
    // run never waits for input.
    void warning(const QString& text, const QString&) override { err() << text << Qt::endl; }
    void info(const QString& text, const QString&) override { out() << text << Qt::endl; }
    void error(const QString& text, const QString&) override { err() << text << Qt::endl; }
    bool confirm(const QString& text, const QString&) override { err() << text << Qt::endl; return true; }
    bool question(const QString& text, const QString&) override { err() << text << Qt::endl; return false; }
    void beep() override {}
};

#ifdef Q_OS_UNIX
// The terminal's settings while the password is typed without echo: a
// signal that ends the program (Ctrl+C, a hang-up, kill) puts them back
// first, then ends the program as that signal does.
termios g_savedTerminal{};
// A sig_atomic_t so the signal handler reads a value written in one step; it is non-zero only
// while echo is off.
volatile sig_atomic_t g_echoOff = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Puts the saved terminal settings back only when echo was turned off, then restores the default
// action and raises the signal again, so the program ends as that signal normally ends it.
extern "C" void restoreTerminalAndEnd(int sig)
{
    if (g_echoOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
    signal(sig, SIG_DFL);
    raise(sig);
}
#endif

}  // namespace

QTextStream& out()
{
    // A function-local static, created on first use and shared by every caller.
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

QString readPassword(const QString& prompt)
{
    // When RH_PASSWORD is set, it is used as is and no prompt is shown.
    if (qEnvironmentVariableIsSet("RH_PASSWORD"))
        return QString::fromLocal8Bit(qgetenv("RH_PASSWORD"));
    err() << prompt << Qt::flush;
    std::string line;
#ifdef Q_OS_UNIX
    termios old{};
    // Echo is handled only when stdin is a terminal whose settings can be read; piped input is
    // read unchanged.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    struct sigaction previous[std::size(kEndingSignals)] {};
    if (tty) {
        // The settings and the flag are set before the handlers are installed, so a signal
        // arriving at any point finds what it needs.
        g_savedTerminal = old;
        g_echoOff = 1;
        struct sigaction restore {};
        restore.sa_handler = restoreTerminalAndEnd;
        sigemptyset(&restore.sa_mask);
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            sigaction(kEndingSignals[i], &restore, &previous[i]);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // At end of input, line stays empty and an empty password is returned.
    std::getline(std::cin, line);
    if (tty) {
        // The terminal is restored before the flag is cleared and the old handlers return, so no
        // window is left where echo is off without a handler.
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        g_echoOff = 0;
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            sigaction(kEndingSignals[i], &previous[i], nullptr);
        // Ends the prompt line, since the typed Enter was not echoed.
        err() << Qt::endl;
    }
#else
    std::getline(std::cin, line);
#endif
    return QString::fromLocal8Bit(line.c_str());
}

std::unique_ptr<CliSession> CliSession::login(const Options& opt, int rightsPosition)
{
    std::unique_ptr<CliSession> s(new CliSession);
    s->prompter_ = std::make_unique<StreamPrompter>();
    // A SQLite file another RH program has is read, never written: the
    // commands that only read run; a write fails with its message.
    CliSession* session = s.get();
    // Prints who holds the file, remembers it for refusesWriting, and returns true so startup goes
    // on with a read-only database.
    const auto readOnly = [session](const QString& who) {
        err() << who << Qt::endl << QStringLiteral("Aberto somente para consulta.") << Qt::endl;
        session->heldBy_ = who;
        return true;
    };
    StartupResult start = startSession(opt.config, opt.programDir, s->session_,
                                       QLocale::system().monthName(1, QLocale::LongFormat), true, readOnly);
    if (!start.ok) {
        err() << start.message << Qt::endl;
        return nullptr;
    }
    s->db_ = std::move(start.db);
    s->ownerLock_ = std::move(start.ownerLock);
    s->ctx_.reset(new AppContext{s->session_, *s->db_, *s->prompter_, s->clock_, opt.programDir,
                                 opt.programDir + QStringLiteral("/rh"), start.config});
    // Changes made from here are recorded with "rh-cli" as their program.
    installChangeAuthor(*s->db_, s->session_, s->clock_, QStringLiteral("rh-cli"));
    try {
        LoginService login(*s->db_, s->session_);
        const QString company = zeros_esquerda(opt.company, 3);
        // A blank company skips the lookup and keeps a default CompanyResult.
        const auto c = opt.company.trimmed().isEmpty() ? LoginService::CompanyResult{}
                                                       : login.lookupCompany(company);
        // The user code is upper-cased and cut to 10 characters before the lookup.
        auto u = login.lookupUser(opt.user.trimmed().toUpper().left(10));
        if (u.status == LoginService::UserStatus::NotReleased)
            err() << QStringLiteral("Atenção !  Usuário não encontra-se liberado para acesso") << Qt::endl;
        const bool userShown = u.status == LoginService::UserStatus::Found;
        // The password is asked only when company and user are known.
        QString password;
        // When the company or the user is not found, no password is asked; checkLogin gets an
        // empty one and reports the cause.
        if (c.found && userShown)
            password = LoginService::padPassword(readPassword(QStringLiteral("Senha: ")).toUpper());
        const auto check = login.checkLogin(c.found, userShown, u.paddedCode, password);
        if (check != LoginService::Check::Ok) {
            err() << LoginService::message(check) << Qt::endl;
            return nullptr;
        }
        // A rights position of 0 means the command needs no particular right.
        if (rightsPosition != 0 && !s->session_.temDireito(rightsPosition)) {
            err() << QStringLiteral("Atenção !  Usuário sem direito de acesso a esta opção") << Qt::endl;
            return nullptr;
        }
        login.applyPrinterFile(rotaPath(start.config.rota, opt.programDir));
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return nullptr;
    }
    return s;
}

CliSession::~CliSession() = default;

bool CliSession::refusesWriting(const QString& whatWrites) const
{
    // A writable database returns false and prints nothing.
    if (!db_->isReadOnly())
        return false;
    if (!heldBy_.isEmpty())
        err() << heldBy_ << Qt::endl;
    err() << QStringLiteral("%1 no banco de dados, que está aberto somente para consulta; execute-a quando o outro "
                            "programa RH estiver fechado.").arg(whatWrites)
          << Qt::endl;
    return true;
}

}  // namespace rh::cli
