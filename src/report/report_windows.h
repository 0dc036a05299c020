#pragma once
// The desktop's report output: ReportOutput (report_output.h) with its
// windows. "&Visualizar" lays the pages out and shows them in the preview
// (ReportPreview, which prints and saves PDF files); a listing shown opens
// the viewer TT_Visualizar, kept for the whole run; notices go to the main
// window's status bar, where a listing written is named with Ctrl+O /
// Ctrl+Shift+O to open it or its folder. Forms reach it from their
// AppContext:
//
//   report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress());
//
// A test's own output put into AppContext::reportOutput first
// (tests/support/report_capture.h) is the one the forms get.

#include "report/report_output.h"

#include <QPointer>
#include <memory>

class QStatusBar;

namespace rh {
class SavedFileKeys;
class TT_Visualizar;
}

namespace rh::report {

class ReportWindows : public ReportOutput {
public:
    explicit ReportWindows(AppContext& ctx);
    ~ReportWindows() override;

    // The context's service: the one already there (a test's), else the
    // desktop's, made on first use.
    static ReportOutput& of(AppContext& ctx);

    // The main window's status bar: where notices and listings written are
    // told.
    void setNoticeBar(QStatusBar* bar);

protected:
    bool preview(ReportDocument& doc, QWidget* parent, const RenderProgress& progress) override;
    bool showListing(const QString& path, QWidget* parent) override;
    void notice(const QString& text) override;
    void announce(const QString& path, const QString& label) override;
#ifdef Q_OS_WIN
    bool printWithDriver(const QString& title, const PrintRequest& request, const DevicePainter& paint) override;
#endif

private:
    std::unique_ptr<TT_Visualizar> viewer_;
    QPointer<QStatusBar> bar_;
    QPointer<SavedFileKeys> barKeys_;
};

}  // namespace rh::report
