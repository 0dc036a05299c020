// Time to the first screen of rows of the candidate query on a large
// register, against the limit statement (the query's filter and order
// ended after one screen of rows), and the time to the last row when the
// clerk scrolls to the end, against the whole statement read bare.
//
//   bench_candidate_query [--runs N] [--config INI | FILE]
//
// FILE is an SQLite database such as `rh-cli init-demo --candidates 100000
// --employees 100000 FILE` makes; INI a configuration naming any database
// (PostgreSQL included) that `rh-cli --config INI init-demo` filled;
// without either, $RH_BENCH_DB, or else a 100,000-candidate demo database
// is built in a temporary folder first.
#include "bench/support/bench_database.h"
#include "core/app_context.h"
#include "core/database.h"
#include "recruitment/candidates/candidate_query_model.h"
#include "recruitment/candidates/candidate_query_store.h"
#include "recruitment/candidates/con_candidato.h"
#include "schema/demo_data.h"
#include "ui/entry_field_env.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// The limit statement: the query's own filter and order, ended after one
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
    o.employeesPerCompany = 200;
    o.candidates = 100000;
    bench::BenchDatabase setup =
        bench::openBenchDatabase(app.arguments().mid(1), 15, o, QStringLiteral("100,000-candidate"), tmp, out);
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
    const int candidates = db->scalar(QStringLiteral("SELECT COUNT(*) FROM FOLCANDI")).toInt();
    const QString job = db->scalar(QStringLiteral("SELECT C_FUN FROM FOLCANDI WHERE C_NUM = 1")).toString();
    out << "Database: " << file << " (" << candidates << " candidates), " << runs << " runs, median times"
        << Qt::endl;

    struct Case {
        QString name;
        std::function<void(TT_con_candidato&)> set;
    };
    auto w = [](TT_con_candidato& d, const char* name) { return d.findChild<QWidget*>(QLatin1String(name)); };
    const QList<Case> cases{
        {QStringLiteral("TODOS, no filter"), [](TT_con_candidato&) {}},
        {QStringLiteral("Nome \"MAR\", Consulta por Sobrenome"),
         [&](TT_con_candidato& d) { static_cast<QLineEdit*>(w(d, "nom"))->setText(QStringLiteral("MAR")); }},
        {QStringLiteral("Nome \"MAR\", Consulta por 1º Nome"),
         [&](TT_con_candidato& d) {
             static_cast<QLineEdit*>(w(d, "nom"))->setText(QStringLiteral("MAR"));
             static_cast<QPushButton*>(w(d, "busca1"))->setChecked(true);
         }},
        {QStringLiteral("Apto + FEMININO + 7 - 2º GRAU COMPLETO"),
         [&](TT_con_candidato& d) {
             static_cast<QRadioButton*>(w(d, "sit1"))->setChecked(true);
             static_cast<QComboBox*>(w(d, "sexo"))->setCurrentIndex(1);
             static_cast<QComboBox*>(w(d, "inst"))->setCurrentIndex(6);
         }},
        {QStringLiteral("Função %1 + Sobrenome \"SILVA\"").arg(job),
         [&](TT_con_candidato& d) {
             static_cast<QLineEdit*>(w(d, "fun1"))->setText(job);
             static_cast<QLineEdit*>(w(d, "nom"))->setText(QStringLiteral("SILVA"));
         }},
    };
    for (const Case& c : cases) {
        TT_con_candidato dlg(ctx);
        dlg.resize(780, 540);
        dlg.show();
        QApplication::processEvents();
        c.set(dlg);
        auto* grade = dlg.findChild<QTableView*>(QStringLiteral("grade"));
        const GridStatement s = CandidateQueryStore(*db).statement(dlg.filter());

        QList<double> dialogMs, dialogCpuMs, limitMs, endMs;
        int shown = 0, limitRows = 0, total = 0, statements = 0, firstStatements = 0;
        for (int i = 0; i < runs; ++i) {
            dialogCpuMs << processorMs([&] {
                dialogMs << timeMs([&] {
                    dlg.SelecionarClick();          // the query and its first batch
                    grade->viewport()->repaint();   // the first screen painted
                    shown = dlg.model().rowCount();
                });
            });
            firstStatements = dlg.model().statements();
            limitMs << timeMs([&] { limitRows = limitStatement(*db, s, kScreenRows); });
        }
        for (int i = 0; i < qMin(runs, 3); ++i) {
            endMs << timeMs([&] {
                dlg.SelecionarClick();
                while (dlg.model().canFetchMore())
                    dlg.model().fetchMore();
                total = dlg.model().rowCount();
            });
            statements = dlg.model().statements();
        }
        qint64 bareRows = 0;
        const double wholeMs = timeMs([&] { bareRows = bench::readAll(*db, s.sql(), s.params); });
        const double d = median(dialogMs), dc = median(dialogCpuMs), l = median(limitMs), e = median(endMs);
        out << Qt::endl << c.name << Qt::endl;
        out << QStringLiteral("  query form, first screen (%1 rows, %3 statements, grid painted): %2 ms (processor %4 ms)")
                   .arg(shown).arg(d, 0, 'f', 2).arg(firstStatements).arg(dc, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  limit statement, first %1 rows:                       %2 ms")
                   .arg(limitRows).arg(l, 0, 'f', 2) << Qt::endl;
        out << QStringLiteral("  ratio form / limit:                                    %1")
                   .arg(l > 0 ? d / l : 0, 0, 'f', 1) << Qt::endl;
        out << QStringLiteral("  query form, scrolled to the last of %1 rows (%2 statements): %3 ms")
                   .arg(total).arg(statements).arg(e, 0, 'f', 1) << Qt::endl;
        out << QStringLiteral("  whole statement read bare, %1 rows:                    %2 ms")
                   .arg(bareRows).arg(wholeMs, 0, 'f', 1) << Qt::endl;
    }
    if (!prompter.messages.isEmpty())
        out << "messages: " << prompter.messages.join(QStringLiteral(" | ")) << Qt::endl;
    return 0;
}
