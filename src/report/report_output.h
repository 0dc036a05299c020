#pragma once
// Where report forms send what they made: the banded reports to the
// preview or the printer (the preview saves PDF files); the plain-text
// listings to the viewer or the character printer. One service per
// program, reached from the form's AppContext:
//
//   auto& out = report::ReportOutput::of(ctx_);
//   out.run(qr, visualizar, this, ui->opcoes->pageProgress());   // "&Visualizar"/"&Imprimir"
//   out.listing(path, visualizar, this);                         // text print kind
//
// Every run shows a progress window with "Cancelar" (the Prompter's) while
// its pages are laid out or printed; a form that reads or computes first
// makes the window itself and hands it on, so one window follows the whole
// run:
//
//   const auto progress = ctx_.prompter.progress(title);
//   …  progress->check(QStringLiteral("Lendo o cadastro..."), n);   // throws Cancelled
//   out.run(qr, visualizar, this, ui->opcoes->pageProgress(), progress.get());
//
// Printing: a banded report is laid out as an A4 PDF of its own pages
// (each page in its report's orientation) and handed to the print queue
// for banded reports ([Impressora] Grafica= of rh.ini, else the default
// queue; a default queue that takes only text is not used: the clerk is
// asked which printer). Listings go raw to the session's `impressora`.
// Every job is named after its report and user; the print service and the
// printer device are waited for off the window's thread, within
// [Impressora] Espera= seconds, in the progress window with "Cancelar";
// nothing says printed unless the service accepted the job, and then the
// notice bar names the printer and the job.
//
// Failures are told through the context's Prompter and answered with
// false; a run the clerk cancelled answers false with no message. Tests
// put their own subclass into AppContext::reportOutput to catch the
// documents instead of showing them (tests/support/report_capture.h).

#include "core/output_service.h"
#include "report/page.h"
#include "report/print_service.h"
#include "report/report_document.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QStatusBar;
class QWidget;

namespace rh {
struct AppContext;
class Progress;
class SavedFileKeys;
class TT_Visualizar;
}

namespace rh::report {

class ReportOutput : public OutputService {
public:
    explicit ReportOutput(AppContext& ctx);
    ~ReportOutput() override;
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // The context's service, made (the engine's own) on first use.
    static ReportOutput& of(AppContext& ctx);

    // "&Visualizar" (true) or "&Imprimir" (false). `pages` is told each page
    // (the form's `pagi`); the pages are counted in `progress`, or in a
    // window of the run's own when there is none.
    bool run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& pages = {},
             Progress* progress = nullptr);

    // A listing file: the viewer TT_Visualizar (true, kept for the whole
    // run) or imprime_arquivo to the session's printer (false). Then the
    // notice bar names the file.
    virtual bool listing(const QString& path, bool visualizar, QWidget* parent);

    // A banded report printed as `request` asks (rh-cli --print QUEUE; the
    // form's "&Imprimir" comes here through run()).
    bool printDocument(ReportDocument& doc, const PrintRequest& request, QWidget* parent,
                       const RenderProgress& progress = {});
    // Pages already laid out (the preview's Ctrl+P), those of the request.
    bool printPages(const std::vector<Page>& pages, const QString& title, const PrintRequest& request,
                    QWidget* parent);
    // A PDF file already written (rh-cli --pdf … --print).
    bool printPdf(const QString& path, const QString& title, const PrintRequest& request);
    // A listing file to the session's printer (or to `queue`, a CUPS queue
    // or device named instead), then "Fim de impressão."; the job is named
    // `title` and the user (empty: the listing of the file's name).
    virtual bool printListing(const QString& path, QWidget* parent, const QString& queue = {},
                              const QString& title = {});
    // How the last print ended: where it went and its job, or why not.
    const PrintResult& lastPrint() const { return last_; }
    // What the notice bar says of a print the service accepted.
    static QString printedNotice(const PrintResult& result, const QString& title);

    // The main window's status bar: where a listing written is named, with
    // Ctrl+O / Ctrl+Shift+O on that window to open it or its folder.
    void setNoticeBar(QStatusBar* bar);

protected:
    // The two ends of run(): `progress` already counts the pages in the
    // run's window (and answers false once the clerk cancelled).
    // The preview window (modal, maximised) once the pages are laid out.
    virtual bool preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress);
    // The default printer, without asking.
    virtual bool print(ReportDocument& doc, QWidget* parent, const RenderProgress& progress);

    AppContext& context() { return ctx_; }

private:
    void announce(const QString& path, const QString& label);
    // The queue a banded print goes to, checked (and chosen by the clerk
    // when the default takes only text); nullopt when told why not.
    std::optional<QString> graphicQueue(const PrintRequest& request, const QString& title, Progress& progress);
    // Writes the pages to print into a temporary PDF (`write`) and hands it
    // to the graphic queue: the one way of a banded print to the service.
    using PdfWriter = std::function<bool(const QString& pdf, QString* error, Progress& progress)>;
    bool printThroughPdf(const QString& title, const PrintRequest& request, const PdfWriter& write);
    // Hands the PDF to `queue`, waiting off the window's thread.
    bool submitPdf(const QString& pdf, const QString& queue, const QString& title, const PrintRequest& request,
                   Progress& progress);
#ifdef Q_OS_WIN
    // Windows has no print service to hand a PDF to: the pages are painted
    // on the printer's own driver (the queue asked, else the default).
    bool printWithDriver(const QString& title, const PrintRequest& request,
                         const std::function<bool(QPrinter&, QString*)>& paint);
#endif
    // Shows the failure (none for a cancel) and keeps the result.
    bool finish(const PrintResult& result, const QString& title);
    QString jobTitle(const QString& title) const;
    // The run's window, or one of the print's own.
    Progress& progressFor(const QString& title, std::unique_ptr<Progress>& own);

    AppContext& ctx_;
    Progress* window_ = nullptr;   // the window of the run under way
    std::unique_ptr<TT_Visualizar> viewer_;
    QPointer<QStatusBar> bar_;
    QPointer<SavedFileKeys> barKeys_;
    PrintResult last_;
};

}  // namespace rh::report
