/*
 * Shows laid-out report pages one at a time in a modal dialog, with page navigation, zoom,
 * printing and PDF saving. The constructor builds a tool bar of named actions whose handlers end
 * in showPage, the zoom methods or the two output methods. showPage clamps the index and hands
 * that page to the PageView, and applyZoom sizes it by the current ZoomMode; updateState refreshes
 * the two labels after each of these. The fit modes are recomputed on resize and on show, while
 * the fixed mode keeps fixedZoom_. Printing and saving replay the stored pages through
 * ReportRunner with a progress window, unless a caller-supplied chooser or print handler replaces
 * the dialogs or the print path.
 */
#include "report/report_preview.h"

#include "core/progress.h"
#include "core/prompter.h"
#include "report/page_view.h"
#include "report/report_runner.h"
#include "ui/file_chooser.h"
#include "ui/saved_file_keys.h"

#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace rh::report {

namespace {
// Zoom factors that zoomIn and zoomOut step through, in ascending order; setFixedZoom also clamps
// to the first and last entries, 0.25 and 4.0.
constexpr std::array<double, 11> kSteps{0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// Pages written, counted in a progress window, out of `total`.
RenderProgress counting(Progress& progress, const QString& phase, int total)
{
    // The lambda holds a reference to progress, so that Progress object must outlive every call
    // the runner makes; each call reports page n out of total and answers what step answers.
    return [&progress, phase, total](int n) { return progress.step(phase, n, total); };
}
}

// Takes ownership of the pages; the prompter is held by reference and must outlive the dialog.
ReportPreview::ReportPreview(std::vector<Page> pages, QString title, Prompter& prompter, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), title_(std::move(title)), prompter_(prompter)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(title_.isEmpty() ? QStringLiteral("Visualização") : QStringLiteral("Visualização - ") + title_);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    resize(900, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barra"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("rolagem"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Not resizable, so the page keeps the size its zoom gives it and scroll bars appear when it
    // is larger than the viewport.
    scroll_->setWidgetResizable(false);
    // Created without a parent; setWidget reparents it to the scroll area, which then owns it.
    view_ = new PageView;
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("barra_de_status"));
    status_->setSizeGripEnabled(false);
    layout->addWidget(status_);
    saved_ = new SavedFileKeys(this);

    QStyle* st = style();
    QAction* a = addAction(QStringLiteral("primeira"), QStringLiteral("Primeira"), {Qt::Key_Home, Qt::CTRL | Qt::Key_Home});
    a->setIcon(st->standardIcon(QStyle::SP_MediaSkipBackward));
    connect(a, &QAction::triggered, this, [this] { showPage(0); });
    bar->addAction(a);
    a = addAction(QStringLiteral("anterior"), QStringLiteral("Anterior"), {Qt::Key_PageUp});
    a->setIcon(st->standardIcon(QStyle::SP_MediaSeekBackward));
    // No bounds check here: showPage clamps, so Previous on the first page stays on page 0.
    connect(a, &QAction::triggered, this, [this] { showPage(current_ - 1); });
    bar->addAction(a);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pagina_atual"));
    pageLabel_->setMinimumWidth(110);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    a = addAction(QStringLiteral("proxima"), QStringLiteral("Próxima"), {Qt::Key_PageDown});
    a->setIcon(st->standardIcon(QStyle::SP_MediaSeekForward));
    connect(a, &QAction::triggered, this, [this] { showPage(current_ + 1); });
    bar->addAction(a);
    a = addAction(QStringLiteral("ultima"), QStringLiteral("Última"), {Qt::Key_End, Qt::CTRL | Qt::Key_End});
    a->setIcon(st->standardIcon(QStyle::SP_MediaSkipForward));
    // On an empty report this asks for page -1, which showPage handles in its empty branch before
    // any clamp.
    connect(a, &QAction::triggered, this, [this] { showPage(pageCount() - 1); });
    bar->addAction(a);
    bar->addSeparator();

    a = addAction(QStringLiteral("reduzir"), QStringLiteral("Reduzir"), {Qt::Key_Minus, Qt::CTRL | Qt::Key_Minus});
    connect(a, &QAction::triggered, this, &ReportPreview::zoomOut);
    bar->addAction(a);
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("zoom"));
    zoomLabel_->setMinimumWidth(50);
    zoomLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(zoomLabel_);
    a = addAction(QStringLiteral("ampliar"), QStringLiteral("Ampliar"),
                  {Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal, Qt::Key_Equal});
    connect(a, &QAction::triggered, this, &ReportPreview::zoomIn);
    bar->addAction(a);
    a = addAction(QStringLiteral("largura"), QStringLiteral("Largura da página"), {Qt::CTRL | Qt::Key_1});
    connect(a, &QAction::triggered, this, &ReportPreview::fitWidth);
    bar->addAction(a);
    a = addAction(QStringLiteral("inteira"), QStringLiteral("Página inteira"), {Qt::CTRL | Qt::Key_2});
    connect(a, &QAction::triggered, this, &ReportPreview::fitPage);
    bar->addAction(a);
    bar->addSeparator();

    a = addAction(QStringLiteral("imprimir"), QStringLiteral("Imprimir..."), {Qt::CTRL | Qt::Key_P});
    a->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    connect(a, &QAction::triggered, this, &ReportPreview::printDocument);
    bar->addAction(a);
    a = addAction(QStringLiteral("salvar"), QStringLiteral("Salvar PDF..."), {Qt::CTRL | Qt::Key_S});
    a->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    connect(a, &QAction::triggered, this, &ReportPreview::savePdf);
    bar->addAction(a);
    // With no keys, addAction sets no tooltip, so it is set here; Esc already reaches reject
    // through QDialog.
    a = addAction(QStringLiteral("fechar"), QStringLiteral("Fechar"), {});
    a->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    a->setToolTip(QStringLiteral("Fechar (Esc)"));
    connect(a, &QAction::triggered, this, &QDialog::reject);
    bar->addAction(a);

    // Navigation shows icons only; zoom shows short texts.
    for (const char* name : {"primeira", "anterior", "proxima", "ultima"})
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(findChild<QAction*>(name))))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QList<QPair<const char*, QString>> shortTexts{
        {"reduzir", QStringLiteral("−")}, {"ampliar", QStringLiteral("+")},
        {"largura", QStringLiteral("Largura")}, {"inteira", QStringLiteral("Inteira")}};
    for (const auto& [name, text] : shortTexts) {
        QAction* act = findChild<QAction*>(name);
        act->setIconText(text);
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(act)))
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // The action texts end in "..."; the tool bar, which shows text beside the icon, uses these
    // shorter icon texts instead.
    findChild<QAction*>("salvar")->setIconText(QStringLiteral("Salvar PDF"));
    findChild<QAction*>("imprimir")->setIconText(QStringLiteral("Imprimir"));

    scroll_->setFocus();
    // mode_ starts as Width, so the first page opens fitted to the width; showEvent fits it again
    // once the window has its shown size.
    showPage(0);
}

ReportPreview::~ReportPreview() = default;

const QString& ReportPreview::savedPath() const
{
    return saved_->path();
}

// Calls QDialog::addAction explicitly because this method hides it by name; shortcuts in
// WindowShortcut context work anywhere in the dialog, and the tooltip names only the first key.
QAction* ReportPreview::addAction(const QString& name, const QString& text, const QList<QKeySequence>& keys)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    if (!keys.isEmpty())
        a->setToolTip(text + QStringLiteral(" (") + keys.first().toString(QKeySequence::NativeText) + QStringLiteral(")"));
    QDialog::addAction(a);
    return a;
}

double ReportPreview::zoom() const
{
    return view_->zoom();
}

// Any index is accepted: with 5 pages, -1 becomes 0 and 9 becomes 4. With no pages, the view gets
// a null page, the label says there are none, and current_ is left as it was.
void ReportPreview::showPage(int index)
{
    if (pages_.empty()) {
        view_->setPage(nullptr);
        updateState();
        return;
    }
    current_ = std::clamp(index, 0, pageCount() - 1);
    view_->setPage(&pages_[size_t(current_)]);
    // The zoom is reapplied for each page because the fit depends on the size of the page shown.
    applyZoom();
    // Each page change starts at the top of the new page.
    scroll_->verticalScrollBar()->setValue(0);
    updateState();
}

void ReportPreview::applyZoom()
{
    if (pages_.empty())
        return;
    const QSizeF page = pages_[size_t(current_)].size();
    // The viewport is reduced by the view's gap on each side and, horizontally, by 20 more before
    // the page is fitted into it.
    const QSize area = scroll_->maximumViewportSize() - QSize(2 * PageView::kGap + 20, 2 * PageView::kGap);
    double z = fixedZoom_;
    // Width example: with an area 760 wide and an A4 portrait page 793.7 units wide, z is about
    // 0.96. Page mode takes the smaller of the width and height ratios, so the whole page fits.
    if (mode_ == ZoomMode::Width)
        z = area.width() / page.width();
    else if (mode_ == ZoomMode::Page)
        z = std::min(area.width() / page.width(), area.height() / page.height());
    // Fit zooms may range from 0.1 to 8.0, wider than the 0.25 to 4.0 of the fixed steps.
    view_->setZoom(std::clamp(z, 0.1, 8.0));
    updateState();
}

void ReportPreview::setFixedZoom(double z)
{
    mode_ = ZoomMode::Fixed;
    fixedZoom_ = std::clamp(z, kSteps.front(), kSteps.back());
    applyZoom();
}

void ReportPreview::zoomIn()
{
    // A step must exceed the current zoom by more than 0.001, so a zoom equal to a step moves to
    // the next one. From a fitted 0.96 zoomIn gives 1.0; from 4.0 or above, no step qualifies and
    // 4.0 is set.
    const double z = view_->zoom();
    for (double s : kSteps)
        if (s > z + 0.001) {
            setFixedZoom(s);
            return;
        }
    setFixedZoom(kSteps.back());
}

void ReportPreview::zoomOut()
{
    // Mirror of zoomIn: from 0.96 it gives 0.75, and from 0.25 or below it sets 0.25.
    const double z = view_->zoom();
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it < z - 0.001) {
            setFixedZoom(*it);
            return;
        }
    setFixedZoom(kSteps.front());
}

void ReportPreview::fitWidth()
{
    mode_ = ZoomMode::Width;
    // Recomputed now and again on every resize while this mode holds.
    applyZoom();
}

void ReportPreview::fitPage()
{
    mode_ = ZoomMode::Page;
    applyZoom();
}

void ReportPreview::updateState()
{
    pageLabel_->setText(pages_.empty() ? QStringLiteral("Sem páginas")
                                       : QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(pageCount()));
    // Shows the zoom the view actually uses, rounded: 0.955 shows as 96%.
    zoomLabel_->setText(QStringLiteral("%1%").arg(qRound(view_->zoom() * 100)));
}

// The PageRange pages are counted from 1, and currentPage comes in already converted from the
// 0-based current_; any other range answers 0 0, which the caller reads as all pages.
std::pair<int, int> ReportPreview::requestedRange(const QPrinter& printer, int currentPage)
{
    switch (printer.printRange()) {
    case QPrinter::PageRange:
        return {printer.fromPage(), printer.toPage()};
    case QPrinter::CurrentPage:
        return {currentPage, currentPage};
    default:
        return {0, 0};
    }
}

void ReportPreview::printDocument()
{
    if (pages_.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title_);
    // The preferred queue is applied only if the system lists it; otherwise the printer stays on
    // the system default.
    if (!preferredPrinter_.isEmpty() && QPrinterInfo::availablePrinterNames().contains(preferredPrinter_))
        printer.setPrinterName(preferredPrinter_);
    // The dialog opens on all pages, offering 1 to pageCount() as its range.
    printer.setFromTo(1, pageCount());
    printer.setPrintRange(QPrinter::AllPages);
    bool chosen = false;
    if (choosePrinter_) {
        // A replacement chooser gets the prepared printer and may change its range, queue or
        // output file before answering.
        chosen = choosePrinter_(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
        dialog.setMinMax(1, pageCount());
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen)
        return;
    const auto [from, to] = requestedRange(printer, current_ + 1);
    // "Imprimir em arquivo" names a file; a printer goes to the print service.
    if (print_ && printer.outputFileName().isEmpty()) {
        PrintRequest request;
        request.queue = printer.printerName();
        request.fromPage = from;
        request.toPage = to;
        request.copies = qMax(1, printer.copyCount());
        print_(pages_, title_, request);
        return;
    }
    // 0 means unset: with 5 pages, 0 0 gives pages 1 to 5, and 3 to 10 gives 3 to 5; last is never
    // below first.
    const int first = qBound(1, from > 0 ? from : 1, pageCount());
    const int last = qBound(first, to > 0 ? to : pageCount(), pageCount());
    // Copies the chosen pages because the runner takes a whole vector; first counts from 1, hence
    // the -1.
    const std::vector<Page> chosenPages(pages_.begin() + (first - 1), pages_.begin() + last);
    const auto progress = prompter_.progress(title_);
    QString error;
    // The runner expects its caller to put a printer in full-page mode.
    printer.setFullPage(true);
    const bool ok = ReportRunner::paintOn(chosenPages, printer, &error,
                                          counting(*progress, OutputPhase::printing(), int(chosenPages.size())),
                                          [&printer] { printer.abort(); });
    progress->close();
    // A cancelled print leaves error empty, so only real failures are reported.
    if (!ok && !error.isEmpty())
        prompter_.error(error);
}

void ReportPreview::savePdf()
{
    if (pages_.empty())
        return;
    QString path;
    if (chooseFile_) {
        // A replacement chooser answering an empty path cancels, like the dialog.
        path = chooseFile_();
    } else {
        QString name = title_.isEmpty() ? QStringLiteral("relatorio") : title_;
        // Slashes in the title would be read as folders in the suggested name, so they become
        // dashes: "A/B" gives "A-B.pdf".
        name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
        FileChooser chooser(this, QStringLiteral("Salvar como PDF"), FileChooser::Mode::Save,
                            QStandardPaths::DocumentsLocation);
        chooser.setNameFilters({QStringLiteral("Documentos PDF (*.pdf)")});
        chooser.setDefaultSuffix(QStringLiteral("pdf"));
        chooser.suggestName(name + QStringLiteral(".pdf"));
        path = chooser.exec();
    }
    if (path.isEmpty())
        return;
    // Written with progress and "Cancelar"; a cancelled file is not made.
    const auto progress = prompter_.progress(title_);
    QString error;
    const bool ok =
        ReportRunner::writePdf(pages_, title_, path, &error, counting(*progress, OutputPhase::pdf(), pageCount()));
    progress->close();
    if (!ok) {
        if (!error.isEmpty())
            prompter_.error(error);
        return;
    }
    // Only a completed file is recorded; savedPath then answers this path, and the status bar
    // names it.
    saved_->saved(path, QStringLiteral("PDF gravado em"), status_);
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A fixed zoom ignores the window size; the fit modes follow it.
    if (mode_ != ZoomMode::Fixed)
        applyZoom();
}

void ReportPreview::showFullSize()
{
    // The geometry is set before maximizing, so a desktop that ignores maximizing still gets the
    // screen's available area.
    if (QScreen* sc = screen())
        setGeometry(sc->availableGeometry());
    showMaximized();
}

void ReportPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The constructor's fit ran before the dialog had a shown size; fitting again here uses the
    // real viewport.
    applyZoom();
    scroll_->setFocus();
}

}  // namespace rh::report
