#pragma once
#include "recruitment/photo/image_source.h"

#if defined(Q_OS_WIN)
namespace rh {

// Scanners and cameras through the TWAIN source manager (TWAINDSM.DLL, or
// the old TWAIN_32.DLL): the manager's own source selection, the source's
// own user interface, the first image in native transfer, the rest reset.
class TwainImageSource : public ImageSource {
public:
    std::optional<QString> selectSource(QWidget* parent) override;
    std::optional<QImage> acquireFirst(const QString& source, QWidget* parent, QString* error) override;
};

}  // namespace rh
#endif
