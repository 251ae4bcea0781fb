#pragma once

#include "viewer/swf/DecodedBitmap.h"

#include <cstdint>
#include <span>

namespace swf {

// Decodes the JPEG data of a bitmap tag into opaque pixels. `tables` holds a
// JPEGTables body for DefineBits (empty otherwise). The empty stream
// (FF D9 FF D8) that SWF writers put in front of or between the tables and
// the image is removed first. The image size is checked against the limits
// before its pixels are allocated; damaged data is a ReadError.
DecodedBitmap DecodeJpeg(std::span<const uint8_t> data, std::span<const uint8_t> tables,
                         const BitmapSource& source);

} // namespace swf
