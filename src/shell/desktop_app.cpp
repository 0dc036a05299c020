#include "shell/desktop_app.h"

#include "core/change_log.h"
#include "core/config_lookup.h"
#include "core/message_log.h"
#include "core/runtime_dir.h"
#include "report/report_windows.h"
#include "shell/apres.h"
#include "shell/artwork.h"
#include "shell/features.h"
#include "shell/menu_princ.h"
#include "shell/qt_translations.h"
#include "shell/status_bar_observer.h"
#include "startup/startup.h"
#include "ui/entry_field_env.h"
#include "ui/guarded_application.h"
#include "ui/message_box_prompter.h"
#include "ui/password_star_style.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <memory>

namespace rh {

namespace {

bool hasDisplay()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int runDesktop(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fputs("RH precisa de uma sessão gráfica (desktop); para uso em lote, veja: rh-cli --help\n", stderr);
        return 1;
    }
    // The toolkit's and the drivers' own messages go to the log file in
    // the runtime folder, never to the terminal.
    const RuntimeFolder runtime;
    if (!runtime.path().isEmpty())
        MessageLog::install(QDir(runtime.path()).filePath(QStringLiteral("rh.log")));
    if (!runtime.problem().isEmpty())
        qWarning("%s", qUtf8Printable(runtime.problem()));
    // The message boxes outlive the application object, which shows through
    // them what an event handler let escape.
    MessageBoxPrompter prompter;
    GuardedApplication app(argc, argv);
    app.setPrompter(&prompter);
    QApplication::setApplicationName(QStringLiteral("Sistema de RH"));
    loadQtTranslations(app);
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addPixmap(QPixmap::fromImage(artwork::icon(size)));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(new PasswordStarStyle);

    // The splash goes when start-up ends, whichever way it ends.
    auto splash = std::make_unique<TApres>();
    splash->show();
    QApplication::processEvents();

    Session session;
    Clock clock;
    const QString programPath = QApplication::applicationFilePath();
    const QString programDir = QFileInfo(programPath).absolutePath();
    // Another RH program has the SQLite file: the clerk may open it for
    // reading only, or not at all.
    const auto askReadOnly = [&prompter](const QString& who) {
        return prompter.question(who + QStringLiteral("\n\nAbrir somente para consulta?"),
                                 QStringLiteral("Sistema de RH"));
    };
    StartupResult start = startSession(findConfig(programPath).path, programDir, session,
                                       QLocale::system().monthName(1, QLocale::LongFormat), false, askReadOnly);
    if (!start.ok) {
        splash.reset();
        if (start.message.isEmpty())
            return 1;
        if (start.title.isEmpty())
            prompter.warning(start.message);
        else
            prompter.error(start.message, start.title);
        return 1;
    }
    AppContext ctx{session, *start.db, prompter, clock, programDir, programPath, start.config};
    installChangeAuthor(*start.db, session, clock, QStringLiteral("rh"));
    EntryFieldEnv::setClock(&clock);
    EntryFieldEnv::setPrompter(&prompter);
    TMenuPrinc window(ctx);
    ctx.companies = &window;
    Features features(window, ctx);
    // The status bar hears a connection made again, or a write waiting.
    StatusBarObserver dbObserver(window.statusBar());
    // Listings written are named there, with the keys that open them.
    auto output = std::make_shared<report::ReportWindows>(ctx);
    output->setNoticeBar(window.statusBar());
    ctx.reportOutput = output;
    start.db->setObserver(&dbObserver);
    window.show();
    splash.reset();
    const int status = QApplication::exec();
    start.db->setObserver(nullptr);
    start.db->setChangeAuthor({});
    return status;
}

}  // namespace rh
