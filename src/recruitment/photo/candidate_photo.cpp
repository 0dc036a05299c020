/*
 * Turns JPEG bytes, bitmaps and picture files into a decoded image plus, for JPEG input only, the
 * untouched file bytes. shrunk() narrows wide pictures, and storedBytes() builds from that result
 * the JPEG bytes that are saved.
 */
#include "recruitment/photo/candidate_photo.h"

#include "core/file_error.h"

#include "ui/smooth_resize.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace rh {

CandidatePhoto CandidatePhoto::fromJpeg(const QByteArray& bytes)
{
    CandidatePhoto p;
    QImage image;
    // Either failure leaves both members empty, so isEmpty() holds and no bytes are ever kept
    // without a picture.
    if (!bytes.isEmpty() && image.loadFromData(bytes, "JPEG")) {
        p.image_ = image;
        p.jpeg_ = bytes;
    }
    return p;
}

CandidatePhoto CandidatePhoto::fromBitmap(const QImage& image)
{
    CandidatePhoto p;
    p.image_ = image;
    return p;
}

std::optional<CandidatePhoto> CandidatePhoto::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileErrorText(file);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Reading from an in-memory buffer makes the format come from the content, not the file name,
    // and lets the same bytes be kept for a JPEG.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    if (format == "jpeg" || format == "jpg") {
        CandidatePhoto p;
        p.image_ = image;
        p.jpeg_ = bytes;
        return p;
    }
    return fromBitmap(image);
}

QByteArray CandidatePhoto::encodeJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    // Converting to RGB888 first drops any alpha channel, which JPEG cannot hold.
    writer.write(image.convertToFormat(QImage::Format_RGB888));
    return bytes;
}

CandidatePhoto CandidatePhoto::shrunk() const
{
    if (isEmpty() || image_.width() <= kPhotoWidth)
        return *this;
    // The source is the picture as a JPEG image decoded back to a bitmap.
    QImage source;
    source.loadFromData(isJpeg() ? jpeg_ : encodeJpeg(image_), "JPEG");
    // When the JPEG does not decode, the bitmap itself is resized.
    if (source.isNull())
        source = image_;
    const QSize target = shrinkSize(source.size());
    return fromBitmap(smoothResize(source, target.width(), target.height()));
}

QByteArray CandidatePhoto::storedBytes() const
{
    if (isEmpty())
        return {};
    const CandidatePhoto p = shrunk();
    // A photo no wider than kPhotoWidth keeps its original JPEG bytes. A wider one comes back from
    // shrunk() as a bitmap and is compressed anew, so a 600-wide JPEG is stored as the resized
    // picture, re-encoded.
    return p.isJpeg() ? p.jpeg_ : encodeJpeg(p.image_);
}

}  // namespace rh
