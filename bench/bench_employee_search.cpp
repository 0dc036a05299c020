// Time to the first screen of rows of the employee search dialog on a large
// database, against the bare search statement on the same file.
//
//   bench_employee_search [--runs N] [FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes; without one, $RH_BENCH_DB, or else a 100,000-employee demo
// database is built in a temporary folder first (about a minute).
#include "core/app_context.h"
#include "bench/support/bench_database.h"
#include "core/database.h"
#include "employees/con_funcionarios.h"
#include "employees/employee_search_model.h"
#include "employees/employee_search_store.h"
#include "schema/demo_data.h"
#include "ui/entry_field_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

using namespace rh;

namespace {

// Rows of one screen of the grid.
constexpr int kScreenRows = 25;

class SilentPrompter : public Prompter {
public:
    void warning(const QString& t, const QString&) override { messages << t; }
    void info(const QString& t, const QString&) override { messages << t; }
    void error(const QString& t, const QString&) override { messages << t; }
    bool confirm(const QString&, const QString&) override { return true; }
    bool question(const QString&, const QString&) override { return true; }
    void beep() override {}
    QStringList messages;
};

using bench::median;

using bench::timeMs;

// The bare statement: execute and read one screen of rows.
int bareFirstScreen(Database& db, const EmployeeSearchStore::Statement& s, int rows)
{
    QSqlQuery q = db.stream(s.sql, s.params);
    int n = 0;
    while (n < rows && q.next()) {
        for (int c = 0; c < 8; ++c)
            q.value(c);
        ++n;
    }
    return n;
}

int bareWhole(Database& db, const EmployeeSearchStore::Statement& s)
{
    QSqlQuery q = db.stream(s.sql, s.params);
    int n = 0;
    while (q.next()) {
        for (int c = 0; c < 8; ++c)
            q.value(c);
        ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100000;
    o.candidates = 100;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 15, o, QStringLiteral("100,000-employee"), tmp, out);
    if (!setup.db)
        return 1;
    const int runs = setup.runs;
    const QString file = setup.file;
    std::unique_ptr<Database> db = std::move(setup.db);
    Session session;
    session.empresa = QStringLiteral("001");
    session.operacao = QStringLiteral("Z");
    SilentPrompter prompter;
    Clock clock;
    AppContext ctx{session, *db, prompter, clock, {}, {}, {}};
    EntryFieldEnv::Scope env(&prompter, &clock);
    const int employees = db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLFUNCI")).toInt();
    out << "Database: " << file << " (" << employees << " employees), " << runs << " runs, median times" << Qt::endl;

    struct Case {
        const char* name;
        bool consolidate;
        QString surname;
    };
    const Case cases[] = {
        {"Consolidar Empresas, no filter", true, QString()},
        {"Sobrenome \"SOUZA\" (one company)", false, QStringLiteral("SOUZA")},
        {"Sobrenome \"SOUZA\" + Consolidar", true, QStringLiteral("SOUZA")},
    };
    for (const Case& c : cases) {
        TT_con_funcionarios dlg(ctx);
        dlg.resize(860, 600);
        dlg.show();
        QApplication::processEvents();
        auto* consolidar = dlg.findChild<QCheckBox*>(QStringLiteral("consolidar"));
        auto* sob1 = dlg.findChild<QLineEdit*>(QStringLiteral("sob1"));
        auto* grade = dlg.findChild<QTableView*>(QStringLiteral("grade"));
        consolidar->setChecked(c.consolidate);
        sob1->setText(c.surname);
        const EmployeeSearchStore::Statement s = EmployeeSearchStore(*db).statement(dlg.filtro(SearchColumn::Emp));

        QList<double> dialogMs, bareMs;
        int shown = 0, bareRows = 0;
        for (int i = 0; i < runs; ++i) {
            dialogMs << timeMs([&] {
                dlg.SelecionarClick();          // the query, the first batch, the title colours
                grade->viewport()->repaint();   // the first screen painted
                shown = dlg.modelo().rowCount();
            });
            bareMs << timeMs([&] { bareRows = bareFirstScreen(*db, s, kScreenRows); });
        }
        int total = 0;
        const double wholeMs = timeMs([&] { total = bareWhole(*db, s); });
        const double d = median(dialogMs), b = median(bareMs);
        out << Qt::endl << c.name << Qt::endl;
        out << QStringLiteral("  dialog, first screen (%1 rows read, grid painted): %2 ms")
                   .arg(shown).arg(d, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  bare statement, first %1 rows:                    %2 ms")
                   .arg(bareRows).arg(b, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  ratio dialog / bare:                              %1")
                   .arg(b > 0 ? d / b : 0, 0, 'f', 1) << Qt::endl;
        out << QStringLiteral("  (bare statement reading all %1 rows:               %2 ms)")
                   .arg(total).arg(wholeMs, 0, 'f', 1) << Qt::endl;
    }
    if (!prompter.messages.isEmpty())
        out << "messages: " << prompter.messages.join(QStringLiteral(" | ")) << Qt::endl;
    return 0;
}
