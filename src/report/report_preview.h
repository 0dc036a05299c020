#pragma once
#include "report/page.h"
#include "report/print_service.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QStatusBar;

namespace rh {
class Prompter;
class SavedFileKeys;
}

namespace rh::report {

class PageView;

// The preview window of banded reports. It keeps the laid-out pages as
// drawing lists and paints the page shown. Keyboard: PgUp/PgDn previous
// and next page, Home/End first and last, + and - zoom, Ctrl+P print,
// Ctrl+S save as PDF, Esc closes. Once a PDF is saved, the status bar names
// it and Ctrl+O / Ctrl+Shift+O open it or its folder.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(std::vector<Page> pages, QString title, Prompter& prompter, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Maximised; on a desktop without a window manager, the screen's size.
    void showFullSize();

    int pageCount() const { return int(pages_.size()); }
    int currentPage() const { return current_; }   // from 0
    double zoom() const;
    void showPage(int index);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    void printDocument();
    void savePdf();

    const QString& savedPath() const;

    // Tests and special callers replace the dialogs that choose a file or
    // a printer; an empty name or false cancels.
    void setSaveFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
    void setPrinterChooser(std::function<bool(QPrinter&)> chooser) { choosePrinter_ = std::move(chooser); }
    // Where a print to a printer goes (the report output's printPages):
    // the pages, the title and what the print dialog asked (queue, page
    // range, copies). Without it, or for the dialog's "print to file", the
    // pages of the range are painted on the dialog's printer.
    using PrintHandler = std::function<bool(const std::vector<Page>&, const QString&, const PrintRequest&)>;
    void setPrintHandler(PrintHandler handler) { print_ = std::move(handler); }
    // The printer the print dialog starts on (the workstation's queue for
    // banded reports); empty: the system's default.
    void setPreferredPrinter(const QString& name) { preferredPrinter_ = name; }
    // The pages the dialog's range asks for, from 1 (0 0: all).
    static std::pair<int, int> requestedRange(const QPrinter& printer, int currentPage);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class ZoomMode { Width, Page, Fixed };
    QAction* addAction(const QString& name, const QString& text, const QList<QKeySequence>& keys);
    void applyZoom();
    void setFixedZoom(double z);
    void updateState();

    std::vector<Page> pages_;
    QString title_;
    Prompter& prompter_;
    int current_ = 0;
    ZoomMode mode_ = ZoomMode::Width;
    double fixedZoom_ = 1.0;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QStatusBar* status_ = nullptr;
    SavedFileKeys* saved_ = nullptr;
    std::function<QString()> chooseFile_;
    std::function<bool(QPrinter&)> choosePrinter_;
    PrintHandler print_;
    QString preferredPrinter_;
};

}  // namespace rh::report
