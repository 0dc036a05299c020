#include "report/painter_sink.h"

#include "report/report_units.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rh::report {

namespace {

// Qt's PDF writer compresses each page through two fresh 10 MB buffers
// and a new compressor state. With the C library's default limits that
// memory goes back to the system after every page and comes in again,
// page fault by page fault, for the next one: more than a third of the
// time of a long PDF. The heap keeps it while pages are written; the
// end of the document hands it back.
void keepHeapBetweenPages()
{
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(once);
#endif
}

void releaseHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

PainterSink::PainterSink(QPagedPaintDevice& device) : device_(device)
{
    keepHeapBetweenPages();
}

PainterSink::~PainterSink()
{
    if (painter_.isActive())
        painter_.end();
}

void PainterSink::setLayout(const Page& page)
{
    // The whole sheet is the drawing area: the pages carry their margins.
    device_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation(), QMarginsF(0, 0, 0, 0)));
    orientation_ = page.orientation();
}

void PainterSink::addPage(Page&& page)
{
    if (failed_)
        return;
    if (pages_ == 0) {
        setLayout(page);
        if (!painter_.begin(&device_)) {
            failed_ = true;
            throw std::runtime_error("não foi possível iniciar a impressão do relatório");
        }
    } else {
        if (page.orientation() != orientation_)
            setLayout(page);
        if (!device_.newPage()) {
            failed_ = true;
            throw std::runtime_error("não foi possível iniciar uma nova página do relatório");
        }
    }
    ++pages_;
    painter_.resetTransform();
    painter_.scale(device_.logicalDpiX() / kUnitsPerInch, device_.logicalDpiY() / kUnitsPerInch);
    page.paint(painter_, &texts_);
}

bool PainterSink::finish(QString* error)
{
    if (failed_) {
        if (error)
            *error = QStringLiteral("Falha na saída do relatório.");
        return false;
    }
    if (pages_ == 0) {
        if (error)
            *error = QStringLiteral("O relatório não tem páginas.");
        return false;
    }
    const bool ended = !painter_.isActive() || painter_.end();
    releaseHeap();
    if (!ended) {
        if (error)
            *error = QStringLiteral("Falha ao concluir a saída do relatório.");
        return false;
    }
    return true;
}

}  // namespace rh::report
