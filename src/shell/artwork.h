#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace rh::artwork {

// The logo and the picture with the system's name, painted at run time.
QPixmap logo(QSize size);
QPixmap systemName(QSize size);
// The program's square icon (desktop menu, window), `size` pixels wide.
QImage icon(int size);

}  // namespace rh::artwork
