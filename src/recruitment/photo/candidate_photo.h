#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace rh {

// The picture of the photo box: nothing, a JPEG image (its file bytes kept
// as they came) or a bitmap (from a BMP file, the scanner or the shrink).
class CandidatePhoto {
public:
    CandidatePhoto() = default;
    // Decodes JPEG bytes; an empty photo when they are not a JPEG image.
    static CandidatePhoto fromJpeg(const QByteArray& bytes);
    static CandidatePhoto fromBitmap(const QImage& image);
    // Reads a picture file: a JPEG file stays a JPEG image, any other
    // picture becomes a bitmap. Nothing (and the reader's error) when the
    // file is not a readable picture.
    static std::optional<CandidatePhoto> fromFile(const QString& path, QString* error = nullptr);

    bool isEmpty() const { return image_.isNull(); }
    bool isJpeg() const { return !jpeg_.isEmpty(); }
    const QImage& image() const { return image_; }
    const QByteArray& jpegBytes() const { return jpeg_; }
    QSize size() const { return image_.size(); }

    // The shrink to 150 pixels wide: the picture goes through JPEG and back
    // to a bitmap, which is resampled with smoothResize. Pictures 150 wide
    // or narrower come back unchanged.
    CandidatePhoto shrunk() const;

    // What is stored: shrunk when wider than 150; a JPEG image copied
    // unchanged, a bitmap compressed with the encoder's default quality.
    // Empty for an empty photo.
    QByteArray storedBytes() const;

    // A bitmap compressed to JPEG with the encoder's default settings.
    static QByteArray encodeJpeg(const QImage& image);

private:
    QImage image_;
    QByteArray jpeg_;
};

}  // namespace rh
