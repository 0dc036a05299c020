#pragma once
#include "recruitment/photo/image_source.h"

#if defined(RH_HAVE_SANE)
#include <QList>

namespace rh {

// Scanners and cameras through SANE. Each operation initialises the
// library and ends it again, so nothing stays open between photos.
// SANE_CONFIG_DIR=DIR: with "test" in DIR/dll.conf gives a fake scanner.
class SaneImageSource : public ImageSource {
public:
    struct Device {
        QString name;    // "test:0", "genesys:libusb:001:004"
        QString label;   // vendor, model and type
    };

    // The devices SANE finds now.
    QList<Device> devices();

    // No device: nothing. One: that one. Several: the clerk picks one.
    std::optional<QString> selectSource(QWidget* parent) override;
    // Scans one image with the device's own settings and cancels the rest.
    std::optional<QImage> acquireFirst(const QString& source, QWidget* parent, QString* error) override;
};

}  // namespace rh
#endif
