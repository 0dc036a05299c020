/*
 * Paints the program's pictures with QPainter at run time, so they need no image files and follow
 * any requested size. The logo is a rounded gradient card with a bus outline, large letters and a
 * caption; the name picture is text alone; the square icon reuses the logo's gradient, band and
 * wheels.
 */
#include "shell/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace rh::artwork {

QPixmap logo(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A 4-pixel margin on each side keeps the antialiased rounded edge inside the pixmap; a
    // 340×170 logo gets a 332×162 card.
    const QRectF r(4, 4, size.width() - 8, size.height() - 8);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x0d, 0x2a, 0x52));
    QPainterPath path;
    path.addRoundedRect(r, 18, 18);
    p.fillPath(path, g);
    // A bus in outline on the left.
    const qreal u = r.height() / 10.0;
    // Every shape is measured in u, a tenth of the card's height, so the drawing keeps its
    // proportions at any size; at 162 pixels high u is 16.2 and the bus is about 68 by 52 pixels.
    const QRectF bus(r.left() + u, r.top() + 3 * u, 4.2 * u, 3.2 * u);
    p.setPen(QPen(QColor(0xf2, 0xb1, 0x34), u * 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bus, u * 0.5, u * 0.5);
    // Three windows, each 0.9u square, start 0.4u in and repeat every 1.3u, so the last ends at
    // 0.4 + 2.6 + 0.9 = 3.9u, inside the 4.2u body.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(bus.left() + u * (0.4 + i * 1.3), bus.top() + u * 0.5, u * 0.9, u * 0.9));
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    // The wheels sit 0.2u below the body's bottom edge, one u in from each end, filled with the
    // outline's colour.
    p.drawEllipse(QPointF(bus.left() + u, bus.bottom() + u * 0.2), u * 0.45, u * 0.45);
    p.drawEllipse(QPointF(bus.right() - u, bus.bottom() + u * 0.2), u * 0.45, u * 0.45);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(u * 4.6));
    p.setFont(f);
    p.setPen(Qt::white);
    // The letters take the area right of the bus and the upper 78% of the height, leaving the
    // bottom strip for the caption.
    p.drawText(QRectF(r.left() + 5.5 * u, r.top(), r.width() - 6 * u, r.height() * 0.78),
               Qt::AlignCenter, QStringLiteral("RH"));
    f.setBold(false);
    f.setPixelSize(int(u * 0.95));
    p.setFont(f);
    p.setPen(QColor(0xdd, 0xe6, 0xf2));
    p.drawText(QRectF(r.left(), r.bottom() - 2.2 * u, r.width(), 1.6 * u), Qt::AlignCenter,
               QStringLiteral("Recursos Humanos"));
    return pm;
}

QPixmap systemName(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // The font follows the height only: a 40-pixel-high picture gets 20-pixel text, whatever its
    // width.
    f.setPixelSize(size.height() / 2);
    p.setFont(f);
    p.setPen(QColor(0x1f, 0x4e, 0x8c));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Sistema de Recursos Humanos"));
    return pm;
}

QImage icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin is a sixteenth of the side: a 16-pixel icon keeps 1 pixel on each side, a
    // 256-pixel one 16.
    const qreal m = size / 16.0;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x0d, 0x2a, 0x52));
    QPainterPath path;
    path.addRoundedRect(r, size / 6.0, size / 6.0);
    p.fillPath(path, g);
    // The logo's yellow band and wheels under the letters.
    const qreal u = r.height() / 10.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    // The band runs from 7u to 7.9u, just below the letters' area, which ends at 0.6u + 6.4u = 7u;
    // the wheels are centred lower, at 8.3u.
    p.drawRoundedRect(QRectF(r.left() + u, r.top() + 7 * u, r.width() - 2 * u, 0.9 * u), u * 0.4, u * 0.4);
    p.drawEllipse(QPointF(r.left() + 2.6 * u, r.top() + 8.3 * u), u * 0.7, u * 0.7);
    p.drawEllipse(QPointF(r.right() - 2.6 * u, r.top() + 8.3 * u), u * 0.7, u * 0.7);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // qMax keeps the letters at least 6 pixels high: at size 16, u is 1.4 and 5.2u gives 7, but
    // below about 13 pixels the floor takes over.
    f.setPixelSize(qMax(6, int(u * 5.2)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left(), r.top() + 0.6 * u, r.width(), 6.4 * u), Qt::AlignCenter, QStringLiteral("RH"));
    return img;
}

}  // namespace rh::artwork
