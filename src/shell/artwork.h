#pragma once
#include <QPixmap>
#include <QSize>

namespace rh::artwork {

// The logo and the picture with the system's name, painted at run time.
QPixmap logo(QSize size);
QPixmap systemName(QSize size);

}  // namespace rh::artwork
