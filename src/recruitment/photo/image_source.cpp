/*
 * Picks at build time the acquisition interface the program uses: TWAIN on Windows, SANE where the
 * build has it, otherwise a source that never finds a device.
 */
#include "recruitment/photo/image_source.h"

#include "recruitment/photo/sane_image_source.h"
#include "recruitment/photo/twain_image_source.h"

namespace rh {

namespace {

// A build without an acquisition library: there is never a source.
class NoImageSource final : public ImageSource {
public:
    std::optional<QString> selectSource(QWidget*) override { return std::nullopt; }
    std::optional<QImage> acquireFirst(const QString&, QWidget*, QString* error) override
    {
        // Gives the same no-device text the real sources give when none can be opened.
        if (error)
            *error = noDeviceMessage();
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<ImageSource> ImageSource::platformDefault()
{
#if defined(Q_OS_WIN)
    return std::make_unique<TwainImageSource>();
#elif defined(RH_HAVE_SANE)
    return std::make_unique<SaneImageSource>();
#else
    return std::make_unique<NoImageSource>();
#endif
}

}  // namespace rh
