// Time to the first screen of rows of the employee search dialog on a large
// database, against the limit statement (the search's filter and order
// ended after one screen of rows), and the time to the last row when the
// clerk scrolls to the end, against the whole statement read bare.
//
//   bench_employee_search [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --employees 100000
// FILE` makes; INI a configuration naming any database (PostgreSQL
// included) that `rh-cli --config INI init-demo` filled; without either,
// $RH_BENCH_DB, or else a 100,000-employee demo database is built in a
// temporary folder first (about a minute).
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

using bench::processorMs;
using bench::timeMs;

// The limit statement: the search's own filter and order, ended after one
// screen of rows (what the database needs for the first screen); read whole.
int limitStatement(Database& db, const GridStatement& s, int rows)
{
    return int(bench::readAll(db, s.sql() + db.dialect().firstRows(rows), s.params));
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
        SearchColumn order;
    };
    const Case cases[] = {
        {"Consolidar Empresas, no filter", true, QString(), SearchColumn::Emp},
        {"Consolidar Empresas, by \"NOME\"", true, QString(), SearchColumn::Nome},
        {"Sobrenome \"SOUZA\" (one company)", false, QStringLiteral("SOUZA"), SearchColumn::Emp},
        {"Sobrenome \"SOUZA\" + Consolidar", true, QStringLiteral("SOUZA"), SearchColumn::Emp},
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
        const GridStatement s = EmployeeSearchStore(*db).statement(dlg.filtro(c.order));
        auto select = [&] {
            if (c.order == SearchColumn::Emp)
                dlg.SelecionarClick();   // the query, the first batch, the title colours
            else
                dlg.gradeTitleClick(int(c.order));
        };

        QList<double> dialogMs, dialogCpuMs, limitMs, endMs;
        int shown = 0, limitRows = 0, total = 0, statements = 0, firstStatements = 0;
        for (int i = 0; i < runs; ++i) {
            dialogCpuMs << processorMs([&] {
                dialogMs << timeMs([&] {
                    select();
                    grade->viewport()->repaint();   // the first screen painted
                    shown = dlg.modelo().rowCount();
                });
            });
            firstStatements = dlg.modelo().statements();
            limitMs << timeMs([&] { limitRows = limitStatement(*db, s, kScreenRows); });
        }
        for (int i = 0; i < qMin(runs, 3); ++i) {
            endMs << timeMs([&] {
                select();
                while (dlg.modelo().canFetchMore())
                    dlg.modelo().fetchMore();
                total = dlg.modelo().rowCount();
            });
            statements = dlg.modelo().statements();
        }
        qint64 bareRows = 0;
        const double wholeMs = timeMs([&] { bareRows = bench::readAll(*db, s.sql(), s.params); });
        // A contains-search of the surname can use no index: its limit is one
        // scan of the table, every employee's name tested once.
        QList<double> scanMs;
        if (!c.surname.isEmpty()) {
            const QString contains = db->dialect().isPostgres() ? QStringLiteral("STRPOS(FP_NOM, ?) > 0")
                                                                : QStringLiteral("INSTR(FP_NOM, ?) > 0");
            const QString scan = QStringLiteral("SELECT COUNT(*) FROM FOLFUNCI WHERE ") + contains;
            for (int i = 0; i < runs; ++i)
                scanMs << timeMs([&] { bench::readAll(*db, scan, {c.surname}); });
        }
        const double d = median(dialogMs), dc = median(dialogCpuMs), l = median(limitMs), e = median(endMs);
        out << Qt::endl << c.name << Qt::endl;
        out << QStringLiteral("  dialog, first screen (%1 rows, %3 statements, grid painted): %2 ms (processor %4 ms)")
                   .arg(shown).arg(d, 0, 'f', 2).arg(firstStatements).arg(dc, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  limit statement, first %1 rows:                   %2 ms")
                   .arg(limitRows).arg(l, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  ratio dialog / limit:                              %1")
                   .arg(l > 0 ? d / l : 0, 0, 'f', 1) << Qt::endl;
        if (!scanMs.isEmpty())
            out << QStringLiteral("  one scan of the table (the surname tested on every row): %1 ms")
                       .arg(median(scanMs), 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  dialog, scrolled to the last of %1 rows (%2 statements): %3 ms")
                   .arg(total).arg(statements).arg(e, 0, 'f', 1) << Qt::endl;
        out << QStringLiteral("  whole statement read bare, %1 rows:                %2 ms")
                   .arg(bareRows).arg(wholeMs, 0, 'f', 1) << Qt::endl;
    }
    if (!prompter.messages.isEmpty())
        out << "messages: " << prompter.messages.join(QStringLiteral(" | ")) << Qt::endl;
    return 0;
}
