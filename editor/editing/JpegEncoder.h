#pragma once

#include <QImage>

#include <string>

namespace joyvane {

// The bytes of a baseline JPEG file of `image` at `quality` (0 to 100), as
// libjpeg makes it: what every player decodes. An alpha channel is dropped;
// the caller flattens the picture first.
std::string EncodeJpeg(const QImage& image, int quality);

} // namespace joyvane
