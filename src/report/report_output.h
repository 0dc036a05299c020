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
// Failures are told through the context's Prompter and answered with
// false; a run the clerk cancelled answers false with no message. Tests
// put their own subclass into AppContext::reportOutput to catch the
// documents instead of showing them (tests/support/report_capture.h).

#include "report/report_document.h"

#include <QPointer>
#include <QString>
#include <memory>

class QStatusBar;
class QWidget;

namespace rh {
struct AppContext;
class Progress;
class SavedFileKeys;
class TT_Visualizar;
}

namespace rh::report {

class ReportOutput {
public:
    explicit ReportOutput(AppContext& ctx);
    virtual ~ReportOutput();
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
    void announce(const QString& path);

    AppContext& ctx_;
    Progress* window_ = nullptr;   // the window of the run under way
    std::unique_ptr<TT_Visualizar> viewer_;
    QPointer<QStatusBar> bar_;
    QPointer<SavedFileKeys> barKeys_;
};

}  // namespace rh::report
