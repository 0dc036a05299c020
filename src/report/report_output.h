#pragma once
// Where reports go: the banded reports to the preview or the printer (the
// preview saves PDF files); the plain-text listings to the viewer or the
// character printer. One service per program, kept in the AppContext.
// This class is the part without windows (printing, the print queues, the
// notices), which rh-cli uses through ReportOutput::of(ctx); the forms reach
// the desktop's, with the preview, the listing viewer and the notice bar,
// through ReportWindows::of(ctx) (report_windows.h):
//
//   auto& out = report::ReportWindows::of(ctx_);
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

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace rh {
struct AppContext;
class Progress;
}

namespace rh::report {

class ReportOutput : public OutputService {
public:
    explicit ReportOutput(AppContext& ctx);
    ~ReportOutput() override;
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // The context's service; the one without windows is made on first use.
    static ReportOutput& of(AppContext& ctx);

    // "&Visualizar" (true) or "&Imprimir" (false). `pages` is told each page
    // (the form's `pagi`); the pages are counted in `progress`, or in a
    // window of the run's own when there is none.
    bool run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& pages = {},
             Progress* progress = nullptr);

    // A listing file: shown (true; showListing) or imprime_arquivo to the
    // session's printer (false). Then the notice names the file.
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

protected:
    // The two ends of run(): `progress` already counts the pages in the
    // run's window (and answers false once the clerk cancelled).
    // The preview window (modal, maximised) once the pages are laid out;
    // without windows there is none, and the clerk is told so.
    virtual bool preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress);
    // The default printer, without asking.
    virtual bool print(ReportDocument& doc, QWidget* parent, const RenderProgress& progress);

    // A listing written, to be shown (the viewer); without windows the
    // file stays where it was written, and the notice names it.
    virtual bool showListing(const QString& path, QWidget* parent);
    // Tells `text` where the program shows its notices (none without
    // windows), and names a file written after `label`.
    virtual void notice(const QString& text);
    virtual void announce(const QString& path, const QString& label);
#ifdef Q_OS_WIN
    // Windows has no print service to hand a PDF to: the pages are painted
    // on the printer's own driver (the queue asked, else the default) by
    // `paint`, which is told how to abandon the pages it painted.
    using DevicePainter =
        std::function<bool(QPagedPaintDevice& device, QString* error, const std::function<void()>& abandon)>;
    virtual bool printWithDriver(const QString& title, const PrintRequest& request, const DevicePainter& paint);
#endif
    // Closes the progress window of the run under way (before a window of
    // the run's own opens).
    void closeRunWindow();
    // Shows the failure (none for a cancel) and keeps the result.
    bool finish(const PrintResult& result, const QString& title);
    QString jobTitle(const QString& title) const;
    AppContext& context() { return ctx_; }

private:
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
    // The run's window, or one of the print's own.
    Progress& progressFor(const QString& title, std::unique_ptr<Progress>& own);

    AppContext& ctx_;
    Progress* window_ = nullptr;   // the window of the run under way
    PrintResult last_;
};

}  // namespace rh::report
