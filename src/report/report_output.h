#pragma once
// Where report forms send what they made: the banded reports to the
// preview, the printer or a PDF file; the plain-text listings to the
// viewer or the character printer. One service per program, reached from
// the form's AppContext:
//
//   auto& out = report::ReportOutput::of(ctx_);
//   out.run(qr, visualizar, this, ui->opcoes->pageProgress());   // "&Visualizar"/"&Imprimir"
//   out.listing(writer.path(), visualizar, this);                // text print kind
//
// Failures are told through the context's Prompter and answered with
// false; a run the clerk cancelled answers false with no message. Tests
// put their own subclass into AppContext::reportOutput to catch the
// documents instead of showing them.

#include "report/report_document.h"

#include <QString>
#include <memory>

class QWidget;

namespace rh {
struct AppContext;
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

    // "&Visualizar" (true) or "&Imprimir" (false).
    bool run(ReportDocument& doc, bool visualizar, QWidget* parent, const RenderProgress& progress = {});
    // The preview window (modal), with a cancellable progress window while
    // the pages are laid out.
    virtual bool preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress = {});
    // The default printer, without asking.
    virtual bool print(ReportDocument& doc, QWidget* parent, const RenderProgress& progress = {});
    virtual bool savePdf(ReportDocument& doc, const QString& path, const RenderProgress& progress = {});

    // A listing file: the viewer TT_Visualizar (true, kept for the whole
    // run) or imprime_arquivo to the session's printer (false).
    virtual bool listing(const QString& path, bool visualizar, QWidget* parent);

protected:
    AppContext& context() { return ctx_; }

private:
    AppContext& ctx_;
    std::unique_ptr<TT_Visualizar> viewer_;
};

}  // namespace rh::report
