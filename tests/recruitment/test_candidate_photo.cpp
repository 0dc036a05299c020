/*
 * Checks the photo path from the bottom up: the rounding multiply-divide, the smooth resize built
 * on it, the size and bytes a CandidatePhoto stores, loading from picture files, and, when SANE is
 * built in, acquisition from SANE's test backend. Resize cases are written as plain lists of grey
 * levels: grey() turns a list into a picture and greys() reads one back. The SANE case writes
 * dll.conf and test.conf into one temporary folder and points SANE_CONFIG_DIR at it before it
 * creates the SaneImageSource.
 */
#include "recruitment/photo/candidate_photo.h"
#include "recruitment/photo/sane_image_source.h"
#include "ui/smooth_resize.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;

// Registers QList<int> so it can be a column type in the data-driven rows below.
Q_DECLARE_METATYPE(QList<int>)

// The photo shrink (MulDiv, SmoothResize), what is stored for a picture,
// reading picture files, and scanning through SANE's test scanner.
class TestCandidatePhoto : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mulDiv_data();
    void mulDiv();
    void smoothResize_data();
    void smoothResize();
    void channelsAreResampledApart();
    void sameSizeIsAnExactCopy();
    void storedSize_data();
    void storedSize();
    void jpegIsStoredUnchanged();
    void pictureFiles();
#if defined(RH_HAVE_SANE)
    void saneTestScanner_data();
    void saneTestScanner();
#endif

private:
    // SANE reads the folder of SANE_CONFIG_DIR once per process: one folder
    // serves every case, its test.conf rewritten for each.
    QTemporaryDir saneDir_;
};

namespace {

// A grey picture of the given values, row by row.
QImage grey(int w, int h, const QList<int>& values)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // values must hold w × h levels; entry y·w + x becomes pixel (x, y), with equal red,
            // green and blue.
            const int v = values.at(y * w + x);
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

// Reads only the red channel, in the same row order grey() writes, which is enough while all three
// channels hold the same level.
QList<int> greys(const QImage& img)
{
    QList<int> v;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            v << qRed(img.pixel(x, y));
    return v;
}

// Each channel varies in its own way with x and y and wraps at 256, so a result with moved pixels
// or swapped channels would not compare equal.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return img;
}

}  // namespace

void TestCandidatePhoto::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    // 150·100/151 = 99.34, which rounds to 99.
    QTest::newRow("99.34 rounds down") << 150 << 100 << 151 << 99;
    QTest::newRow("exact") << 150 << 400 << 300 << 200;
    QTest::newRow("half rounds up") << 1 << 1 << 2 << 1;
    // -0.5 rounds away from zero to -1, not toward zero to 0.
    QTest::newRow("negative half rounds away") << -1 << 1 << 2 << -1;
    QTest::newRow("1.5") << 3 << 1 << 2 << 2;
    // 65535·65536 = 4294901760 does not fit in an int; divided by 3 it gives 1431633920, which
    // does.
    QTest::newRow("64-bit intermediate") << 65535 << 65536 << 3 << 1431633920;
    // A zero divisor gives -1 instead of a crash.
    QTest::newRow("division by zero") << 5 << 5 << 0 << -1;
}

void TestCandidatePhoto::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(rh::mulDiv(a, b, c), result);
}

void TestCandidatePhoto::smoothResize_data()
{
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("sh");
    QTest::addColumn<QList<int>>("source");
    QTest::addColumn<int>("tw");
    QTest::addColumn<int>("th");
    QTest::addColumn<QList<int>>("expected");
    // xstep = MulDiv(2, 65536, 2) = 65536: the last column samples the
    // second-to-last source column (its right neighbour weighs nothing).
    QTest::newRow("3x1 to 2x1") << 3 << 1 << QList<int>{0, 100, 200} << 2 << 1 << QList<int>{0, 100};
    // xstep 32768: halves; w4 = MulDiv(32768, 1, 65536) = 1 (rounded up).
    QTest::newRow("3x1 to 4x1") << 3 << 1 << QList<int>{0, 100, 200} << 4 << 1 << QList<int>{0, 50, 100, 150};
    // The lower row weighs z = 1 of 65537: (10·65536 + 250·1) >> 16 = 10.
    QTest::newRow("4x2 to 3x1") << 4 << 2 << QList<int>{10, 20, 30, 40, 250, 250, 250, 250} << 3 << 1
                                << QList<int>{10, 20, 30};
    // The single target pixel samples the top-left source pixel instead of averaging all four, so
    // the result is 0.
    QTest::newRow("2x2 to 1x1") << 2 << 2 << QList<int>{0, 100, 200, 255} << 1 << 1 << QList<int>{0};
    // xstep = MulDiv(4, 65536, 3) = 87381; fx 21845 and 43690.
    QTest::newRow("5x3 to 3x2") << 5 << 3 << QList<int>{0, 60, 120, 180, 240, 30, 90, 150, 210, 255, 5, 55, 105, 155, 205}
                                << 3 << 2 << QList<int>{0, 80, 160, 30, 110, 190};
    // fy = 32768: iz 32768, z 32769; at fx 32768 the weights are 16384,
    // 16384, 16384 and 16385 (sum 65537): (100+200)·16384 + 40·16385 >> 16 = 85.
    QTest::newRow("2x3 to 2x4") << 2 << 3 << QList<int>{0, 100, 200, 40, 80, 160} << 2 << 4
                                << QList<int>{0, 50, 100, 85, 200, 120, 140, 120};
    // The 65537 weights never push a white pixel past 255.
    QTest::newRow("white stays 255") << 4 << 3 << QList<int>(12, 255) << 3 << 2 << QList<int>(6, 255);
}

void TestCandidatePhoto::smoothResize()
{
    QFETCH(int, sw);
    QFETCH(int, sh);
    QFETCH(QList<int>, source);
    QFETCH(int, tw);
    QFETCH(int, th);
    QFETCH(QList<int>, expected);
    // The output is checked for size, for format and for every level in row order.
    const QImage out = rh::smoothResize(grey(sw, sh, source), tw, th);
    QCOMPARE(out.size(), QSize(tw, th));
    QCOMPARE(out.format(), QImage::Format_RGB888);
    QCOMPARE(greys(out), expected);
}

void TestCandidatePhoto::channelsAreResampledApart()
{
    QImage src(3, 1, QImage::Format_RGB888);
    src.setPixel(0, 0, qRgb(0, 200, 10));
    src.setPixel(1, 0, qRgb(100, 0, 20));
    src.setPixel(2, 0, qRgb(200, 100, 30));
    const QImage out = rh::smoothResize(src, 4, 1);
    // Target pixel 1 of 4 lies halfway between source pixels 0 and 1, and each channel is averaged
    // on its own: (0+100)/2 = 50, (200+0)/2 = 100, (10+20)/2 = 15. Pixel 3 lies halfway between
    // source pixels 1 and 2 in the same way.
    QCOMPARE(out.pixel(1, 0), qRgb(50, 100, 15));
    QCOMPARE(out.pixel(3, 0), qRgb(150, 50, 25));
}

void TestCandidatePhoto::sameSizeIsAnExactCopy()
{
    const QImage src = pattern(17, 9);
    const QImage out = rh::smoothResize(src, 17, 9);
    QCOMPARE(out, src);
    // constBits() does not detach, so different pointers show that the result is its own buffer
    // and not an implicitly shared copy of the source.
    QVERIFY(out.constBits() != src.constBits());
}

void TestCandidatePhoto::storedSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("stored");
    // A stored picture is at most 150 wide, and its height is scaled in proportion: 400·150/300 =
    // 200.
    QTest::newRow("300x400") << QSize(300, 400) << QSize(150, 200);
    // 100·150/151 = 99.34, rounded by mulDiv to 99.
    QTest::newRow("151x100 (99.34 rounds down)") << QSize(151, 100) << QSize(150, 99);
    QTest::newRow("150x1000 unchanged") << QSize(150, 1000) << QSize(150, 1000);
    QTest::newRow("narrow unchanged") << QSize(40, 30) << QSize(40, 30);
    // 1·150/1000 = 0.15 would round to 0 rows, but the stored picture keeps 1.
    QTest::newRow("a strip keeps one row") << QSize(1000, 1) << QSize(150, 1);
}

void TestCandidatePhoto::storedSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, stored);
    // A bitmap source is stored as JPEG, so the stored bytes are decoded again to check their
    // size.
    const CandidatePhoto bitmap = CandidatePhoto::fromBitmap(pattern(source.width(), source.height()));
    const QByteArray bytes = bitmap.storedBytes();
    QImage back;
    QVERIFY(back.loadFromData(bytes, "JPEG"));
    QCOMPARE(back.size(), stored);
    // The double-click gives the same size, as a bitmap.
    const CandidatePhoto shrunk = bitmap.shrunk();
    QCOMPARE(shrunk.size(), stored);
    QCOMPARE(shrunk.isJpeg(), false);
    // An empty photo stores no bytes at all.
    QVERIFY(CandidatePhoto().storedBytes().isEmpty());
}

void TestCandidatePhoto::jpegIsStoredUnchanged()
{
    // A JPEG 150 wide keeps its bytes; a wider one is shrunk and re-encoded.
    const QByteArray narrow = CandidatePhoto::encodeJpeg(pattern(150, 60)) + QByteArray("\0trailer", 8);
    const CandidatePhoto p = CandidatePhoto::fromJpeg(narrow);
    QVERIFY(p.isJpeg());
    QCOMPARE(p.storedBytes(), narrow);

    const QByteArray wide = CandidatePhoto::encodeJpeg(pattern(300, 120));
    const CandidatePhoto w = CandidatePhoto::fromJpeg(wide);
    // size() reports the decoded picture before it is shrunk.
    QCOMPARE(w.size(), QSize(300, 120));
    const QByteArray stored = w.storedBytes();
    QVERIFY(stored != wide);
    QImage back;
    QVERIFY(back.loadFromData(stored, "JPEG"));
    // 300×120 shrinks to 150 wide and 120·150/300 = 60 high.
    QCOMPARE(back.size(), QSize(150, 60));
    // Bytes that do not decode to a picture give an empty photo.
    QVERIFY(CandidatePhoto::fromJpeg(QByteArray("not a picture")).isEmpty());
}

void TestCandidatePhoto::pictureFiles()
{
    QTemporaryDir dir;
    const QString jpg = dir.filePath(QStringLiteral("foto.jpg"));
    const QString bmp = dir.filePath(QStringLiteral("foto.bmp"));
    const QString bad = dir.filePath(QStringLiteral("ruim.jpg"));
    // The same 20×10 pattern is saved in two formats, plus a .jpg file that holds text, so the
    // .jpg name alone does not get a file accepted.
    QVERIFY(pattern(20, 10).save(jpg, "JPEG"));
    QVERIFY(pattern(20, 10).save(bmp, "BMP"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("isto não é uma imagem");
    f.close();

    const auto fromJpg = CandidatePhoto::fromFile(jpg);
    // A JPEG file stays in JPEG form.
    QVERIFY(fromJpg && fromJpg->isJpeg());
    QFile raw(jpg);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The file's bytes are kept exactly as they were read.
    QCOMPARE(fromJpg->jpegBytes(), raw.readAll());

    const auto fromBmp = CandidatePhoto::fromFile(bmp);
    // Any other format is decoded to a bitmap.
    QVERIFY(fromBmp && !fromBmp->isJpeg());
    QCOMPARE(fromBmp->size(), QSize(20, 10));

    QString error;
    // A file that does not decode is refused, with a message in error.
    QVERIFY(!CandidatePhoto::fromFile(bad, &error));
    QVERIFY(!error.isEmpty());
    // A file that does not exist is refused as well.
    QVERIFY(!CandidatePhoto::fromFile(dir.filePath(QStringLiteral("falta.jpg")), &error));
}

#if defined(RH_HAVE_SANE)
void TestCandidatePhoto::saneTestScanner_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("corner");
    // 80 × 100 mm at 50 dpi; the hand scanner is 11 cm wide and does not
    // know its height in advance.
    QTest::newRow("grey, solid black") << "mode Gray\ntest-picture \"Solid black\"\n" << QSize(157, 196)
                                       << qRgb(0, 0, 0);
    QTest::newRow("colour, solid white") << "mode Color\ntest-picture \"Solid white\"\n" << QSize(157, 196)
                                         << qRgb(255, 255, 255);
    QTest::newRow("three-pass colour") << "mode Color\nthree-pass true\ntest-picture \"Solid white\"\n"
                                       << QSize(157, 196) << qRgb(255, 255, 255);
    QTest::newRow("line art") << "mode Gray\ndepth 1\ntest-picture \"Solid white\"\n" << QSize(157, 196)
                              << qRgb(255, 255, 255);
    QTest::newRow("16 bits") << "mode Color\ndepth 16\ntest-picture \"Solid white\"\n" << QSize(157, 196)
                             << qRgb(255, 255, 255);
    // Only the source is set here, and the other options stay at the backend's defaults, which
    // this row expects to give black corners.
    QTest::newRow("feeder of several pages") << "source \"Automatic Document Feeder\"\n" << QSize(157, 196)
                                             << qRgb(0, 0, 0);
}

void TestCandidatePhoto::saneTestScanner()
{
    QFETCH(QString, options);
    QFETCH(QSize, size);
    QFETCH(QRgb, corner);
    // saneDir_ lives as long as the test object, so each case rewrites the same folder.
    QTemporaryDir& dir = saneDir_;
    QFile dll(dir.filePath(QStringLiteral("dll.conf")));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    // Lists only the test backend, so exactly one device is found.
    dll.write("test\n");
    dll.close();
    QFile conf(dir.filePath(QStringLiteral("test.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The row's options are appended after the fixed device count, resolution and scan area.
    conf.write("number_of_devices 1\nresolution 50.0\nbr_x 80.0\nbr_y 100.0\n" + options.toUtf8());
    conf.close();
    // The trailing ':' makes SANE also search its default configuration folders after this one.
    qputenv("SANE_CONFIG_DIR", (dir.path() + QStringLiteral(":")).toLocal8Bit());

    SaneImageSource sane;
    const auto devices = sane.devices();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().name, QStringLiteral("test:0"));
    // With a null parent and a single device, the choice comes back as test:0.
    const auto chosen = sane.selectSource(nullptr);
    QCOMPARE(chosen.value_or(QString()), QStringLiteral("test:0"));
    QString error;
    const auto image = sane.acquireFirst(*chosen, nullptr, &error);
    QVERIFY2(image, qPrintable(error));
    QCOMPARE(image->size(), size);
    QCOMPARE(image->pixel(0, 0), corner);
    // Opposite corners are both checked, so a picture that is cut short or padded with another
    // level fails.
    QCOMPARE(image->pixel(size.width() - 1, size.height() - 1), corner);
    // The device was left ready for the next photo.
    QVERIFY(sane.acquireFirst(*chosen, nullptr, &error));
    // An unknown device name fails and fills error.
    QVERIFY(!sane.acquireFirst(QStringLiteral("test:9"), nullptr, &error));
    QVERIFY(!error.isEmpty());
}
#endif

QTEST_MAIN(TestCandidatePhoto)
#include "test_candidate_photo.moc"
