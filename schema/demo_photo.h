#pragma once
#include <QByteArray>

namespace rh::demo {

// The photo the demo gives some employees and candidates: the bytes of a
// small JPEG file of a grey silhouette (nobody's picture).
QByteArray placeholderPhoto();

}  // namespace rh::demo
