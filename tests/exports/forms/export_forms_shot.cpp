// Manual check of the two export forms (not a test): saves a picture of
// each to the folder given.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "exports/peoplenet/fol_people.h"
#include "exports/spreadsheet/fol_exporta_func.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "ui/entry_field_env.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

// Builds a SQLite test database, a fixed session and date, and a lenient prompter, shows both
// forms, and after half a second saves a PNG of each to the folder in the first argument, or to
// the current folder without one. Then it quits.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    auto t = rh::test::TestDatabase::create(QStringLiteral("sqlite"));
    rh::Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("EXPRESSO PARAÍSO DO SUL LTDA");
    rh::test::ScriptedPrompter prompter;
    prompter.strict = false;  // no test runs here to fail
    rh::FixedClock clock(QDate(2024, 12, 10));
    // Both forms share one context, so they see the same company, date and prompter.
    rh::AppContext ctx{session, t->db(), prompter, clock, {}, {}, {}, nullptr};
    rh::EntryFieldEnv::Scope env(&prompter, &clock);
    rh::Tfol_exporta_func excel(ctx);
    excel.show();
    rh::Tfol_people people(ctx);
    people.show();
    // The delay lets both windows lay out and paint before grab() captures them.
    QTimer::singleShot(500, [&] {
        excel.grab().save(dir + QStringLiteral("/fol_exporta_func.png"));
        people.grab().save(dir + QStringLiteral("/fol_people.png"));
        app.quit();
    });
    return app.exec();
}
