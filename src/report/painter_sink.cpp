#include "report/painter_sink.h"

#include "report/report_units.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <stdexcept>

namespace rh::report {

PainterSink::PainterSink(QPagedPaintDevice& device) : device_(device) {}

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
    page.paint(painter_);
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
    if (painter_.isActive() && !painter_.end()) {
        if (error)
            *error = QStringLiteral("Falha ao concluir a saída do relatório.");
        return false;
    }
    return true;
}

}  // namespace rh::report
