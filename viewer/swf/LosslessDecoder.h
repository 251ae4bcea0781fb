#pragma once

#include "viewer/swf/DecodedBitmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace swf {

class Reader;

// DefineBitsLossless (20) and DefineBitsLossless2 (36) bodies after the
// character identifier: colour-mapped (format 3), 15-bit (format 4, version 1
// only) and 32-bit (format 5) pixels, zlib-compressed. The size is checked
// against the limits before the pixels are allocated.
DecodedBitmap DecodeLossless(Reader& body, uint16_t tagCode);

// Inflates `compressed` into exactly `size` bytes; a stream that ends early
// leaves the rest zero (the bitmap shows as far as its data goes), a damaged
// one is a ReadError.
std::vector<uint8_t> InflateExactly(std::span<const uint8_t> compressed, size_t size,
                                    const BitmapSource& source);

} // namespace swf
