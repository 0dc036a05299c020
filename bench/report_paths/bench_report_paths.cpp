// How long each report takes on a large database, the way a clerk runs it
// (the selection form with its fields set, its "&Visualizar", the pages
// laid out and written to a PDF instead of shown) and the way a batch runs
// it (rh-cli with the same choices, --pdf). Wall and processor time of both
// (rh-cli's own processor time, as a child process) and the load average
// beside each figure, since the machine may be busy with other work.
//
//   bench_report_paths [--runs N] [--only NAME,...] [--cancel-after MS | --gaps] [FILE]
//
// --cancel-after MS: the forms only, each pressing "Cancelar" at the first
// step of its progress window MS milliseconds or more into the run; it
// prints the phase cancelled, how long the run took to end after it, and
// whether a PDF was left (it must not be). --gaps: the forms only, each
// run whole, printing the longest stretch without a step of its progress
// window (while the window cannot answer "Cancelar") and the phase after it.
//
// FILE is an SQLite demo database (`rh-cli init-demo --employees 100000
// FILE`; $RH_BENCH_DB), copied first: the referral form stores its remarks.
// Without one, a 100,000-employee demo database is built in a temporary
// folder. rh-cli is the one beside this program.
#include "bench/support/bench_database.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/database.h"
#include "core/prompter.h"
#include "core/routines.h"
#include "core/session.h"
#include "employees/history/rec_historico.h"
#include "employees/uniforms/fol_medidas.h"
#include "recruitment/candidate_list/fol_candidato.h"
#include "recruitment/scheduling/fol_agendamento.h"
#include "recruitment/record_card/fol_ficha.h"
#include "recruitment/referral/fol_encaminha.h"
#include "report/report_output.h"
#include "report/report_runner.h"
#include "reports/admdem/fol_adm_dem.h"
#include "reports/attendance/fre_freoco.h"
#include "reports/configurable/fol_funcionario.h"
#include "reports/duedates/fol_vencimentos.h"
#include "reports/provision/fol_provisao.h"
#include "schema/demo_data.h"
#include "ui/data_edit.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <limits>
#include <sys/resource.h>

using namespace rh;

namespace {

// A single stream on the standard error, created on first use and shared by the prompter, the PDF
// output and the field lookups; each message ends with Qt::endl, so it is flushed before the form
// carries on.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Messages go to the standard error; questions are answered yes. With a
// cancel time, every progress window of the run answers "Cancelar" from
// the first step at or after it.
class BenchPrompter : public Prompter {
public:
    // State of one form run, shared by every progress window the run opens. main resets the fields
    // and starts run before each form, and CancellingProgress updates them through a reference.
    // afterMs -1 means no cancelling; --gaps sets it to the largest qint64, so no step reaches it
    // and only the stretches are recorded.
    struct Cancel {
        qint64 afterMs = -1;   // none
        QElapsedTimer run;
        qint64 atMs = -1;      // when it was pressed
        QString phase;
        qint64 lastMs = 0;     // the last step
        qint64 longestMs = 0;  // the longest stretch between steps
        QString longestBefore; // the phase whose step ended it
    };

    // With no cancel time the base class's progress window is returned; otherwise each window gets
    // a CancellingProgress bound to the one Cancel, so several windows in a run record into the
    // same fields.
    std::unique_ptr<Progress> progress(const QString&) override
    {
        if (cancel.afterMs < 0)
            return Prompter::progress(QString());
        return std::make_unique<CancellingProgress>(cancel);
    }
    Cancel cancel;

    void warning(const QString& text, const QString&) override { say(text); }
    void info(const QString& text, const QString&) override { say(text); }
    void error(const QString& text, const QString&) override { say(text); }
    // The comma expression writes the message and then answers true, so a form's questions never
    // stop a run.
    bool confirm(const QString& text, const QString&) override { return say(text), true; }
    bool question(const QString& text, const QString&) override { return say(text), true; }
    void beep() override {}
    // Counts the messages written by say.
    int messages = 0;

private:
    class CancellingProgress : public Progress {
    public:
        explicit CancellingProgress(Cancel& c) : c_(c) {}
        // Once a cancel has been recorded, every later step of any window returns false. The
        // stretch is measured from lastMs, which is 0 at the start of the run, so the first
        // stretch runs from the start to the first step. Example: steps at 120, 450 and 500 ms
        // give stretches of 120, 330 and 50, so longestMs ends at 330, with longestBefore set to
        // the 450 ms step's label.
        bool step(const QString& label, qint64, qint64) override
        {
            if (c_.atMs >= 0)
                return false;
            const qint64 now = c_.run.elapsed();
            if (now - c_.lastMs > c_.longestMs) {
                c_.longestMs = now - c_.lastMs;
                c_.longestBefore = label;
            }
            c_.lastMs = now;
            // The first step at or past afterMs cancels: atMs and phase record its time and label,
            // and false is returned. With afterMs 0 the very first step cancels.
            if (c_.run.elapsed() < c_.afterMs)
                return true;
            c_.atMs = c_.run.elapsed();
            c_.phase = label;
            return false;
        }

    private:
        Cancel& c_;
    };

    void say(const QString& text)
    {
        ++messages;
        err() << "  [form] " << text << Qt::endl;
    }
};

// The form's pages go to a PDF file instead of the preview or the printer.
class PdfOutput : public report::ReportOutput {
public:
    PdfOutput(AppContext& ctx, QString path) : ReportOutput(ctx), path_(std::move(path)) {}
    // Preview and print both write the PDF, passing the form's progress callback, so either choice
    // by the form ends in the same file.
    bool preview(report::ReportDocument& doc, QWidget*, const report::RenderProgress& progress) override
    {
        return write(doc, progress);
    }
    bool print(report::ReportDocument& doc, QWidget*, const report::RenderProgress& progress) override
    {
        return write(doc, progress);
    }
    // A text-kind report hands over a file it has already written; its path is kept so that sizeOf
    // measures that file instead of path_.
    bool listing(const QString& path, bool, QWidget*) override
    {
        written = path;
        return true;
    }
    QString written;

private:
    // On failure written is cleared, so sizeOf later gives -1. The error is printed only when the
    // runner filled it in.
    bool write(report::ReportDocument& doc, const report::RenderProgress& progress)
    {
        QString error;
        const bool ok = report::ReportRunner::writePdf(doc, path_, &error, progress);
        if (!ok && !error.isEmpty())
            err() << "  [form] " << error << Qt::endl;
        written = ok ? path_ : QString();
        return ok;
    }
    QString path_;
};

// One side's measurements for one run; bytes -1 means no file was written.
struct Figure {
    double wallMs = 0;
    double cpuMs = 0;
    QString load;
    qint64 bytes = -1;
};

// The first three space-separated fields of /proc/loadavg, which are the 1, 5 and 15 minute
// averages. When the file cannot be opened the result is "?".
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// The user plus system time of terminated children that have been waited for. The figure is
// cumulative, so callers take the difference around one rh-cli run. Example: 1 s and 250000 µs
// user plus 0 s and 500000 µs system give 1000 + 750 = 1750 ms.
double childrenCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Returns -1 for an empty path or a file that does not exist; otherwise the size in bytes.
qint64 sizeOf(const QString& path)
{
    return path.isEmpty() || !QFileInfo::exists(path) ? -1 : QFileInfo(path).size();
}

// Looks up a child widget by its object name and type; when none matches it reports the name on
// the standard error and returns null.
template <typename T>
T* field(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        err() << "  [form] no field " << name << Qt::endl;
    return w;
}

// The form as the clerk opens it (its activation fills lists and defaults).
void shown(QWidget& form)
{
    form.show();
    // Processing the pending events lets the show and the form's activation run before any field
    // is set.
    QApplication::processEvents();
}

struct Report {
    // Also used for --only and to name the PDF files in the temporary folder.
    QString name;       // rh-cli's report name
    QStringList cli;    // rh-cli's command and options, without --pdf
    // Opens the form, sets its fields and presses "&Visualizar" (all of it
    // timed); empty when the form has no run with the command's choices.
    std::function<void(AppContext&)> form;
};

// The day/month/year text used both in rh-cli's options and in the printed lines.
QString text(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The first column of the first row, trimmed; empty when the statement returns no row.
QString first(Database& db, const QString& sql)
{
    DbCursor q = db.cursor(sql);
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    // Unlike the other benches, DISPLAY is not checked, so the forms are laid out off screen even
    // on a desktop unless QT_QPA_PLATFORM is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    QStringList only;
    // The option and its value are taken out of args so openBenchDatabase does not see them; an
    // --only with no value after it is left in place.
    if (const qsizetype at = args.indexOf(QStringLiteral("--only")); at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1).split(u',');
        args.remove(at, 2);
    }
    qint64 cancelAfter = -1;
    // --gaps is read first, and a later --cancel-after replaces its value. qMax clamps negative
    // times to 0, and a value that is not a number also gives 0, which cancels at the first step.
    const bool gaps = args.removeAll(QStringLiteral("--gaps")) > 0;
    if (gaps)
        cancelAfter = std::numeric_limits<qint64>::max();
    if (const qsizetype at = args.indexOf(QStringLiteral("--cancel-after")); at >= 0 && at + 1 < args.size()) {
        cancelAfter = qMax(0, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    QTemporaryDir tmp;
    demo::DemoOptions o;
    o.employeesPerCompany = 100000;
    // A copy of the database named, so that the forms' writes stay there.
    for (QString& a : args)
        if (!a.startsWith(u'-') && QFileInfo(a).isFile()) {
            const QString copy = tmp.filePath(QStringLiteral("demo.db"));
            if (!QFile::copy(a, copy)) {
                out << "cannot copy " << a << Qt::endl;
                return 1;
            }
            // The argument now names the copy, so the forms, rh-cli (through the INI below) and
            // the bench all use the same file.
            a = copy;
        }
    // One run per report by default, where the other benches take five.
    bench::BenchDatabase setup = bench::openBenchDatabase(args, 1, o, QStringLiteral("100,000-employee"), tmp, out);
    if (!setup.db)
        return 1;
    Database& db = *setup.db;
    const QString cli = QDir(app.applicationDirPath()).filePath(QStringLiteral("rh-cli"));
    if (!QFileInfo(cli).isExecutable()) {
        out << "no rh-cli beside this program: " << cli << Qt::endl;
        return 1;
    }
    // An INI naming the opened database by its absolute path, with CRLF line ends; every rh-cli
    // run gets it through --config.
    const QString ini = tmp.filePath(QStringLiteral("rh.ini"));
    {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QStringLiteral("[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%1\r\n")
                    .arg(QFileInfo(setup.file).absoluteFilePath())
                    .toUtf8());
    }

    const QDate ref = demo::referenceDate();
    // Example: a reference day of 17/06/2025 gives a monthStart of 01/06/2025 and a periodFrom of
    // 01/05/2025.
    const QDate monthStart(ref.year(), ref.month(), 1);
    const QDate periodFrom = monthStart.addMonths(-1);
    const QString employee = first(db, QStringLiteral("SELECT MIN(FP_COD) FROM FOLFUNCI WHERE FP_EMP = '001'"));
    const QString physician = first(db, QStringLiteral("SELECT MIN(M_COD) FROM FOLMEDIC"));
    // The occurrence code with the most daily rows. The demo data must have rows in each queried
    // table, or these come out empty and the reports run with empty choices.
    const QString occurrence =
        first(db, QStringLiteral("SELECT D_MOV FROM FREDIARI GROUP BY D_MOV ORDER BY COUNT(*) DESC"));
    const QString model = first(db, QStringLiteral("SELECT MIN(AD_NUM) FROM FOLRELAT_ADICIONAIS"));
    out << "reference day " << text(ref) << "; employee " << employee << ", physician " << physician
        << ", occurrence " << occurrence << ", model " << model << Qt::endl;

    // Each form sets the same choices its rh-cli command passes. An entry with an empty form runs
    // only through rh-cli and is skipped in the cancel and gaps modes.
    const QList<Report> reports{
        // The change history of a period: the form (TT_con_alteracoes)
        // prints one record's changes, a report rh-cli has not.
        {QStringLiteral("alteracoes"),
         {"alteracoes", "--from", text(periodFrom), "--to", text(ref)}, {}},
        {QStringLiteral("agendamento"), {"report", "agendamento", "--date", text(ref)},
         [&](AppContext& ctx) {
             Tfol_agendamento f(ctx);
             shown(f);
             field<TDataEdit>(&f, "dat")->setDate(ref);
             f.VisualizarClick();
         }},
        {QStringLiteral("candidatos"), {"report", "candidatos"},
         [&](AppContext& ctx) {
             Tfol_candidato f(ctx);
             shown(f);
             f.VisualizarClick();
         }},
        {QStringLiteral("ficha"), {"report", "ficha", "--numero", "1", "--layout", "2"},
         [&](AppContext& ctx) {
             Tfol_ficha f(ctx);
             shown(f);
             field<TIntEdit>(&f, "num")->setValue(1);
             f.VisualizarClick();
         }},
        {QStringLiteral("encaminhamento"),
         {"report", "encaminhamento", "--kind", "admissional", "--consulta", text(ref), "--medico", physician,
          "--from", text(periodFrom), "--to", text(ref)},
         [&](AppContext& ctx) {
             Tfol_encaminha f(ctx);
             shown(f);
             field<TDataEdit>(&f, "consulta")->setDate(ref);
             field<TDataEdit>(&f, "adm1")->setDate(periodFrom);
             field<TDataEdit>(&f, "adm2")->setDate(ref);
             field<TTextEdit>(&f, "med")->setText(physician);
             f.VisualizarClick();
         }},
        {QStringLiteral("historico"), {"report", "historico", "--employee", employee},
         [&](AppContext& ctx) {
             Trec_historico f(ctx);
             shown(f);
             field<TTextEdit>(&f, "fun")->setText(employee);
             f.funExit();
             f.VisualizarClick();
         }},
        {QStringLiteral("medidas"), {"report", "medidas"},
         [&](AppContext& ctx) {
             Tfol_medidas f(ctx);
             shown(f);
             f.VisualizarClick();
         }},
        {QStringLiteral("funcionarios"), {"report", "funcionarios", "--model", model},
         [&](AppContext& ctx) {
             Tfol_funcionario f(ctx);
             shown(f);
             f.VisualizarClick();
         }},
        {QStringLiteral("provisao"), {"report", "provisao", "--ref", text(ref), "--overdue", "--proportional"},
         [&](AppContext& ctx) {
             Tfol_provisao f(ctx);
             shown(f);
             field<TDataEdit>(&f, "com")->setDate(ref);
             f.comExit();
             f.VisualizarClick();
         }},
        {QStringLiteral("vencimentos"), {"report", "vencimentos", "--kind", "5", "--n", QString::number(ref.month())},
         [&](AppContext& ctx) {
             Tfol_vencimentos f(ctx);
             shown(f);
             // Clicking item5 and typing the month in dias mirror --kind 5 and --n in the command.
             field<QAbstractButton>(&f, "item5")->click();
             field<TTextEdit>(&f, "dias")->setText(QString::number(ref.month()));
             f.VisualizarClick();
         }},
        {QStringLiteral("admdem"),
         {"report", "admdem", "--kind", "admitted", "--from", text(periodFrom), "--to", text(ref)},
         [&](AppContext& ctx) {
             Tfol_adm_dem f(ctx);
             shown(f);
             field<TDataEdit>(&f, "com1")->setDate(periodFrom);
             field<TDataEdit>(&f, "com2")->setDate(ref);
             f.VisualizarClick();
         }},
        {QStringLiteral("freoco"),
         {"report", "freoco", "--from", text(monthStart), "--to", text(ref), "--codes", occurrence},
         [&](AppContext& ctx) {
             Tfre_freoco f(ctx);
             shown(f);
             field<TDataEdit>(&f, "datai")->setDate(monthStart);
             field<TDataEdit>(&f, "dataf")->setDate(ref);
             field<TTextEdit>(&f, "oco1")->setText(occurrence);
             f.VisualizarClick();
         }},
    };

    Session session;
    session.empresa = QStringLiteral("001");
    // As the login fills it.
    session.nome_empresa =
        brancos_direita(first(db, QStringLiteral("SELECT E_NO FROM CTBEMPR2 WHERE E_CO = '001'")), 40);
    session.usuario = QStringLiteral("ADMIN");
    // Every position holds '1'.
    session.direitos = QString(160, u'1');
    session.pasta_relatorios = tmp.path();
    BenchPrompter prompter;
    // Both sides take today from the clock, so the forms' defaults match what rh-cli computes.
    Clock clock;   // today, as rh-cli has it
    AppContext ctx{session, db, prompter, clock, app.applicationDirPath(), cli, AppConfig{}};

    // Cancel and gaps mode: each form runs once, whatever --runs says, and rh-cli is never
    // started.
    if (cancelAfter >= 0) {
        prompter.cancel.afterMs = cancelAfter;
        if (gaps)
            out << "The longest stretch without a progress step in each form's run:" << Qt::endl;
        else
            out << "\"Cancelar\" " << cancelAfter << " ms or more into each form's run:" << Qt::endl;
        int left = 0;
        for (const Report& r : reports) {
            if (!r.form || (!only.isEmpty() && !only.contains(r.name)))
                continue;
            const QString pdf = tmp.filePath(r.name + QStringLiteral("-cancel.pdf"));
            QFile::remove(pdf);
            ctx.reportOutput = std::make_shared<PdfOutput>(ctx, pdf);
            // The leftovers of the previous form are cleared; a stale atMs would make every step
            // of this run return false at once.
            prompter.cancel.atMs = -1;
            prompter.cancel.phase.clear();
            prompter.cancel.lastMs = 0;
            prompter.cancel.longestMs = 0;
            prompter.cancel.longestBefore.clear();
            const QString load = loadAverage();
            // Started right before the form, so a lastMs of 0 stands for the start of the run.
            prompter.cancel.run.start();
            r.form(ctx);
            const qint64 total = prompter.cancel.run.elapsed();
            ctx.reportOutput.reset();
            const bool leftFile = QFileInfo::exists(pdf);
            left += leftFile ? 1 : 0;
            // Example: cancelled at 1200 ms and ended at 1450 ms prints "ended 250 ms later".
            if (gaps)
                out << QStringLiteral("%1 %2 ms, up to \"%3\"; the run %4 ms; after the last step %5 ms (load %6)")
                           .arg(r.name, -15)
                           .arg(prompter.cancel.longestMs, 6)
                           .arg(prompter.cancel.longestBefore)
                           .arg(total)
                           .arg(total - prompter.cancel.lastMs)
                           .arg(load)
                    << Qt::endl;
            else if (prompter.cancel.atMs < 0)
                out << QStringLiteral("%1 ended at %2 ms, before any step at %3 ms (load %4)")
                           .arg(r.name, -15).arg(total).arg(cancelAfter).arg(load)
                    << Qt::endl;
            else
                out << QStringLiteral("%1 cancelled at %2 ms in \"%3\", ended %4 ms later; PDF %5 (load %6)")
                           .arg(r.name, -15)
                           .arg(prompter.cancel.atMs)
                           .arg(prompter.cancel.phase)
                           .arg(total - prompter.cancel.atMs)
                           .arg(leftFile ? QStringLiteral("LEFT") : QStringLiteral("none"))
                           .arg(load)
                    << Qt::endl;
        }
        // Exits with 1 when any cancelled run left a PDF. Gaps runs are whole, so their PDFs count
        // for nothing.
        return left == 0 || gaps ? 0 : 1;
    }

    // Same widths as the rows below; negative widths align left.
    out << QStringLiteral("%1 %2 %3 %4  %5 %6 %7 %8")
               .arg(QStringLiteral("report"), -15)
               .arg(QStringLiteral("form wall"), 10)
               .arg(QStringLiteral("cpu"), 9)
               .arg(QStringLiteral("load"), -15)
               .arg(QStringLiteral("rh-cli wall"), 11)
               .arg(QStringLiteral("cpu"), 9)
               .arg(QStringLiteral("load"), -15)
               .arg(QStringLiteral("PDF bytes form / rh-cli"))
        << Qt::endl;
    int failures = 0;
    for (const Report& r : reports) {
        if (!only.isEmpty() && !only.contains(r.name))
            continue;
        // Every run prints its own row; there are no medians here.
        for (int run = 0; run < setup.runs; ++run) {
            Figure form, batch;
            if (r.form) {
                const QString pdf = tmp.filePath(r.name + QStringLiteral("-form.pdf"));
                QFile::remove(pdf);
                // A local owner is kept so that written can still be read after ctx.reportOutput
                // is reset.
                auto output = std::make_shared<PdfOutput>(ctx, pdf);
                ctx.reportOutput = output;
                form.load = loadAverage();
                // The wall time is taken inside the processor-time measurement, both around the
                // whole form call.
                form.cpuMs = bench::processorMs([&] { form.wallMs = bench::timeMs([&] { r.form(ctx); }); });
                form.bytes = sizeOf(output->written);
                ctx.reportOutput.reset();
            }
            {
                const QString pdf = tmp.filePath(r.name + QStringLiteral("-cli.pdf"));
                QFile::remove(pdf);
                QProcess p;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                // The password comes through the environment for rh-cli's login. The error channel
                // is forwarded to ours, while the standard output is captured to be shown on a
                // failure.
                env.insert(QStringLiteral("RH_PASSWORD"), QStringLiteral("ADMIN"));
                p.setProcessEnvironment(env);
                p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                // The same company, user and INI as this process, then the report's own options,
                // then the PDF path.
                const QStringList a = QStringList{"--config", ini, "--company", "1", "--user", "ADMIN"} + r.cli
                                      + QStringList{"--pdf", pdf};
                batch.load = loadAverage();
                const double before = childrenCpuMs();
                batch.wallMs = bench::timeMs([&] {
                    p.start(cli, a);
                    // Waiting with no time limit means the child has been reaped before the second
                    // reading of childrenCpuMs, so its time is included.
                    p.waitForFinished(-1);
                });
                batch.cpuMs = childrenCpuMs() - before;
                // A failed exit counts as no PDF, even if a file was left.
                batch.bytes = p.exitCode() == 0 ? sizeOf(pdf) : -1;
                if (p.exitCode() != 0) {
                    ++failures;
                    err() << "  [rh-cli " << r.name << "] exit " << p.exitCode() << ": " << p.readAllStandardOutput()
                          << Qt::endl;
                }
            }
            // Whole milliseconds, right-aligned in the given width.
            auto ms = [](double v, int width) { return QStringLiteral("%1").arg(v, width, 'f', 0); };
            // Without a form its columns show "-", its load stays empty and its bytes stay at -1.
            out << QStringLiteral("%1 %2 %3 %4  %5 %6 %7 %8 / %9")
                       .arg(r.name, -15)
                       .arg(r.form ? ms(form.wallMs, 7) + QStringLiteral(" ms") : QStringLiteral("-"), 10)
                       .arg(r.form ? ms(form.cpuMs, 6) + QStringLiteral(" ms") : QStringLiteral("-"), 9)
                       .arg(form.load, -15)
                       .arg(ms(batch.wallMs, 8) + QStringLiteral(" ms"), 11)
                       .arg(ms(batch.cpuMs, 6) + QStringLiteral(" ms"), 9)
                       .arg(batch.load, -15)
                       .arg(form.bytes)
                       .arg(batch.bytes)
                << Qt::endl;
        }
    }
    out << "form: the form opened in this process, fields set, \"&Visualizar\", pages to a PDF; rh-cli: a new "
           "process (start-up and login included). cpu: processor time (rh-cli's as a child). load: the 1, 5 and "
           "15 minute load averages when the run began; PDF bytes -1: none written."
        << Qt::endl;
    // Exits with 1 when any rh-cli run exited with a nonzero code.
    return failures == 0 ? 0 : 1;
}
