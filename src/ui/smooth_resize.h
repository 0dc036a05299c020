#pragma once
#include <QImage>
#include <QSize>

namespace rh {

// a · b / c with a 64-bit intermediate, rounded to the nearest integer
// (halves away from zero); -1 when c is 0.
int mulDiv(int a, int b, int c);

// Bilinear resampling in 16.16 fixed point over 24-bit pixels, the photo
// shrink of this system. The result is an RGB888 image of the target size;
// a target of the source's own size is an exact copy.
//
// Steps: xstep = mulDiv(sw - 1, 65536, tw), ystep = mulDiv(sh - 1, 65536, th);
// the source positions start at 0 and add the rounded step per target
// column and row. For the position (xP, yP): c = xP >> 16, r = yP >> 16,
// fx = xP & 65535, fy = yP & 65535, iz = 65536 - fy, z = fy + 1,
// w2 = mulDiv(fx, iz, 65536), w1 = iz - w2, w4 = mulDiv(fx, z, 65536),
// w3 = z - w4; each byte is (p(c,r)·w1 + p(c+1,r)·w2 + p(c,r+1)·w3 +
// p(c+1,r+1)·w4) >> 16, the lower row being r itself on the last row. The
// four weights add up to 65537, and no byte can exceed 255.
QImage smoothResize(const QImage& source, int targetWidth, int targetHeight);

// Widest photo stored.
inline constexpr int kPhotoWidth = 150;

// The shrunk size of a picture wider than 150: 150 × mulDiv(150, h, w)
// (at least one row).
QSize shrinkSize(const QSize& source);

}  // namespace rh
