/*
 * Reads images from SANE devices, with every public call opening its own SaneSession. devices()
 * lists what the library sees, and selectSource() picks one of them. acquireFirst() opens the
 * device, pulls the frames of a single image with readFrame() and builds an RGB picture from them
 * with toImage(). Frames are raw scan lines, and sample() reduces each sample to 8 bits whatever
 * the frame's depth.
 */
#include "recruitment/photo/sane_image_source.h"

#if defined(RH_HAVE_SANE)
#include <QApplication>
#include <QInputDialog>
#include <QStringList>
#include <cstring>

extern "C" {
#include <sane/sane.h>
}

namespace rh {

namespace {

// sane_init … sane_exit around one operation.
class SaneSession {
public:
    // sane_exit is only called when sane_init succeeded; the session has to outlive any device
    // list or handle taken from the library.
    SaneSession() { ok_ = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD; }
    ~SaneSession()
    {
        if (ok_)
            sane_exit();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

QString statusText(SANE_Status s)
{
    return QString::fromLocal8Bit(sane_strstatus(s));
}

// The parameters of one frame together with its raw bytes as read from the device.
struct Frame {
    SANE_Parameters params{};
    QByteArray data;
};

// Reads one frame to its end.
bool readFrame(SANE_Handle h, Frame& f, QString* error)
{
    SANE_Status s = sane_get_parameters(h, &f.params);
    if (s != SANE_STATUS_GOOD) {
        if (error)
            *error = statusText(s);
        return false;
    }
    // The frame is read in 64 KiB pieces; a read may return fewer bytes, and only len of them are
    // appended.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        SANE_Int len = 0;
        s = sane_read(h, reinterpret_cast<SANE_Byte*>(chunk.data()), SANE_Int(chunk.size()), &len);
        if (s == SANE_STATUS_EOF)
            break;
        if (s != SANE_STATUS_GOOD) {
            if (error)
                *error = statusText(s);
            return false;
        }
        f.data.append(chunk.constData(), len);
        // Lets the window repaint during a long scan while keeping clicks and keys out until it
        // ends.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

// One sample of a pixel as 8 bits.
int sample(const uchar* line, int index, int depth)
{
    // 16-bit samples keep their high byte, so 0x1234 becomes 0x12.
    if (depth == 16) {
        quint16 v;
        std::memcpy(&v, line + 2 * index, 2);
        return v >> 8;
    }
    // For 1-bit data, the most significant bit is the first pixel: index 10 tests mask 0x20 of
    // byte 1.
    if (depth == 1)   // SANE: a set bit is black
        return (line[index / 8] & (0x80 >> (index % 8))) ? 0 : 255;
    return line[index];
}

// The frames of one image as an RGB picture.
QImage toImage(const QList<Frame>& frames)
{
    if (frames.isEmpty())
        return {};
    const SANE_Parameters& p0 = frames.first().params;
    const int bpl = p0.bytes_per_line;
    const int width = p0.pixels_per_line;
    if (bpl <= 0 || width <= 0)
        return {};
    // Without a known line count, the count comes from the data: 300000 bytes at 3000 per line
    // make 100 lines. Zero lines give a null image, which acquireFirst() reports as no image
    // received.
    const int lines = p0.lines > 0 ? p0.lines : int(frames.first().data.size() / bpl);
    QImage image(width, lines, QImage::Format_RGB888);
    // White stays wherever a frame holds fewer lines than the image.
    image.fill(Qt::white);
    for (const Frame& f : frames) {
        const int available = int(f.data.size() / bpl);
        for (int y = 0; y < qMin(lines, available); ++y) {
            const auto* in = reinterpret_cast<const uchar*>(f.data.constData()) + qsizetype(y) * bpl;
            uchar* out = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                // A single RGB frame fills all three channels, while a three-pass scan fills one
                // channel per frame.
                switch (f.params.format) {
                case SANE_FRAME_GRAY: {
                    const int v = sample(in, x, f.params.depth);
                    out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = uchar(v);
                    break;
                }
                case SANE_FRAME_RGB:
                    for (int k = 0; k < 3; ++k)
                        out[3 * x + k] = uchar(sample(in, 3 * x + k, f.params.depth));
                    break;
                case SANE_FRAME_RED:
                    out[3 * x] = uchar(sample(in, x, f.params.depth));
                    break;
                case SANE_FRAME_GREEN:
                    out[3 * x + 1] = uchar(sample(in, x, f.params.depth));
                    break;
                case SANE_FRAME_BLUE:
                    out[3 * x + 2] = uchar(sample(in, x, f.params.depth));
                    break;
                default:
                    break;
                }
            }
        }
    }
    return image;
}

}  // namespace

QList<SaneImageSource::Device> SaneImageSource::devices()
{
    QList<Device> list;
    SaneSession session;
    if (!session.ok())
        return list;
    const SANE_Device** found = nullptr;
    // SANE_FALSE asks for network devices as well as local ones. The strings are copied before the
    // session ends, after which the list is no longer valid.
    if (sane_get_devices(&found, SANE_FALSE) != SANE_STATUS_GOOD || !found)
        return list;
    for (int i = 0; found[i]; ++i) {
        const SANE_Device* d = found[i];
        const QString label = QStringLiteral("%1 %2 (%3)")
                                  .arg(QString::fromLocal8Bit(d->vendor), QString::fromLocal8Bit(d->model),
                                       QString::fromLocal8Bit(d->name));
        list << Device{QString::fromLocal8Bit(d->name), label};
    }
    return list;
}

std::optional<QString> SaneImageSource::selectSource(QWidget* parent)
{
    const QList<Device> list = devices();
    if (list.isEmpty())
        return std::nullopt;
    if (list.size() == 1)
        return list.first().name;
    QStringList labels;
    for (const Device& d : list)
        labels << d.label;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Selecione o dispositivo"),
                                                 QStringLiteral("Dispositivo:"), labels, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // The chosen label is mapped back to its device by its position in the list.
    return list.at(labels.indexOf(chosen)).name;
}

std::optional<QImage> SaneImageSource::acquireFirst(const QString& source, QWidget*, QString* error)
{
    SaneSession session;
    if (!session.ok()) {
        if (error)
            *error = noDeviceMessage();
        return std::nullopt;
    }
    SANE_Handle h = nullptr;
    SANE_Status s = sane_open(source.toLocal8Bit().constData(), &h);
    if (s != SANE_STATUS_GOOD) {
        if (error)
            *error = statusText(s);
        return std::nullopt;
    }
    QList<Frame> frames;
    bool ok = true;
    // One image: its frames (one, or three for three-pass colour) up to the
    // last one; then the transfer of any further image is cancelled.
    for (;;) {
        s = sane_start(h);
        if (s != SANE_STATUS_GOOD) {
            if (error)
                *error = statusText(s);
            ok = false;
            break;
        }
        Frame f;
        if (!readFrame(h, f, error)) {
            ok = false;
            break;
        }
        frames << f;
        if (f.params.last_frame || frames.size() >= 3)
            break;
    }
    // Cancelling ends the transfer of any further image and runs even after an error, before the
    // handle is closed.
    sane_cancel(h);
    sane_close(h);
    if (!ok)
        return std::nullopt;
    QImage image = toImage(frames);
    // An empty frame list or bad parameters give a null image here.
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("Nenhuma imagem recebida");
        return std::nullopt;
    }
    return image;
}

}  // namespace rh
#endif
