/*
 * PageView shows one Page that it does not own, through the stored pointer. Its size is the page
 * size times the zoom, plus kGap on each side. setPage and setZoom resize the widget and ask for a
 * repaint.
 */
#include "report/page_view.h"

#include "report/page.h"

#include <QPaintEvent>
#include <QPainter>

namespace rh::report {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagina"));
    setAutoFillBackground(false);
}

void PageView::setPage(const Page* page)
{
    page_ = page;
    resize(sizeHint());
    update();
}

void PageView::setZoom(double zoom)
{
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

QSize PageView::sizeHint() const
{
    // With no page it is just the gaps: 32 by 32 for a kGap of 16.
    if (!page_)
        return {2 * kGap, 2 * kGap};
    const QSizeF s = page_->size() * zoom_;
    // A page of 800 by 1100 units at zoom 0.5 gives 400+32 by 550+32 pixels; fractions are cut
    // off.
    return {int(s.width()) + 2 * kGap, int(s.height()) + 2 * kGap};
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(128, 128, 128));
    if (!page_)
        return;
    const QSizeF s = page_->size() * zoom_;
    const QRectF sheet(kGap, kGap, s.width(), s.height());
    p.fillRect(sheet.translated(4, 4), QColor(60, 60, 60));
    p.fillRect(sheet, Qt::white);
    // Clipping keeps ops outside the sheet off the grey border and the shadow.
    p.setClipRect(sheet);
    p.translate(sheet.topLeft());
    p.scale(zoom_, zoom_);
    page_->paint(p);
}

}  // namespace rh::report
