#pragma once
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace rh {

// Where a candidate photo comes from besides a file: a scanner or a camera.
// SANE on Linux, TWAIN on Windows; tests give their own.
class ImageSource {
public:
    virtual ~ImageSource() = default;

    // Shows the platform's source selection and returns the chosen source;
    // nothing when there is none or none was chosen.
    virtual std::optional<QString> selectSource(QWidget* parent) = 0;

    // Opens the source and takes its first image; any further image is
    // cancelled. Nothing (and why in `error`) when no image came.
    virtual std::optional<QImage> acquireFirst(const QString& source, QWidget* parent, QString* error) = 0;

    // The platform's acquisition interface (one without sources where the
    // build has none).
    static std::unique_ptr<ImageSource> platformDefault();

    static QString noDeviceMessage() { return QStringLiteral("Nenhum dispositivo encontrado"); }
};

}  // namespace rh
