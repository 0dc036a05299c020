/*
 * Scales 24-bit images by bilinear interpolation in 16.16 fixed point, and works out the stored
 * photo size. mulDiv supplies every rounded ratio: the per-column and per-row steps, the split of
 * each row weight between two columns, and the scaled height in shrinkSize. smoothResize converts
 * the source to RGB888 first. It then walks the target rows and columns, adding the fixed steps
 * and blending four neighbouring source pixels into each output byte.
 */
#include "ui/smooth_resize.h"

#include <cstdint>

namespace rh {

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, so 65536 times any image width cannot overflow before the
    // division.
    std::int64_t num = std::int64_t(a) * b;
    std::int64_t den = c;
    // Moving the divisor's sign onto the numerator keeps den positive, so the half below always
    // rounds away from zero: mulDiv(1, 3, 2) is (3 + 1) / 2 = 2, and mulDiv(1, 3, -2) is (-3 - 1)
    // / 2 = -2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t r = num >= 0 ? (num + den / 2) / den : (num - den / 2) / den;
    return int(r);
}

QImage smoothResize(const QImage& source, int targetWidth, int targetHeight)
{
    // Converting first gives every scan line three bytes per pixel, which the 3 * c + k indexing
    // below relies on.
    const QImage src = source.convertToFormat(QImage::Format_RGB888);
    if (src.width() == targetWidth && src.height() == targetHeight)
        return src.copy();
    QImage dst(targetWidth, targetHeight, QImage::Format_RGB888);
    // A zero or negative target size makes dst null, and it is returned as it stands.
    if (dst.isNull() || src.isNull())
        return dst;

    const int sw = src.width();
    const int sh = src.height();
    // The steps span sw - 1 source intervals over the target count: 300 columns shrunk to 150 give
    // mulDiv(299, 65536, 150) = 130635, about 1.993 source columns per target column.
    const int xstep = mulDiv(sw - 1, 65536, targetWidth);
    const int ystep = mulDiv(sh - 1, 65536, targetHeight);
    int yP = 0;
    for (int y = 0; y < targetHeight; ++y, yP += ystep) {
        // Enlarging can carry a position past the last source row or
        // column; it is held at the edge instead of reading beyond it.
        const int r = qMin(yP >> 16, sh - 1);
        const uchar* row1 = src.constScanLine(r);
        const uchar* row2 = src.constScanLine(r < sh - 1 ? r + 1 : r);
        const int fy = yP & 65535;
        // iz weights the upper row and z the lower one; at fy = 0 the upper row gets 65536 and the
        // lower row 1.
        const std::int64_t iz = 65536 - fy;
        const std::int64_t z = fy + 1;
        uchar* out = dst.scanLine(y);
        int xP = 0;
        for (int x = 0; x < targetWidth; ++x, xP += xstep) {
            const int c = qMin(xP >> 16, sw - 1);
            const int c1 = qMin(c + 1, sw - 1);
            const int fx = xP & 65535;
            // The column fraction splits each row's weight between columns c and c + 1: with fx =
            // 32768 and iz = 65536, w2 = 32768 and w1 = 32768.
            const std::int64_t w2 = mulDiv(fx, int(iz), 65536);
            const std::int64_t w1 = iz - w2;
            const std::int64_t w4 = mulDiv(fx, int(z), 65536);
            const std::int64_t w3 = z - w4;
            for (int k = 0; k < 3; ++k) {
                const std::int64_t v = row1[3 * c + k] * w1 + row1[3 * c1 + k] * w2 + row2[3 * c + k] * w3
                    + row2[3 * c1 + k] * w4;
                // Shifting by 16 divides by 65536 and drops the remainder.
                out[3 * x + k] = uchar(v >> 16);
            }
        }
    }
    return dst;
}

QSize shrinkSize(const QSize& source)
{
    return {kPhotoWidth, qMax(1, mulDiv(kPhotoWidth, source.height(), source.width()))};
}

}  // namespace rh
