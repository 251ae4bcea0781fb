#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swf {

// A decoded bitmap: rows top to bottom, each pixel a premultiplied ARGB word
// (alpha in the high byte), as raster painters take it without converting.
struct DecodedBitmap {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels;

    size_t DecodedBytes() const { return sizeof(DecodedBitmap) + pixels.capacity() * 4; }
};

// Where a bitmap came from, for the messages of its decoders.
struct BitmapSource {
    uint16_t tagCode = 0;
    size_t offset = 0; // of the image data in the movie
};

// Throws ReadError naming the limit when a bitmap of this size may not be
// decoded (limits::kMaxBitmapEdge, limits::kMaxBitmapPixels). Called before
// anything of the size is allocated.
void CheckBitmapSize(uint64_t width, uint64_t height, const BitmapSource& source);

} // namespace swf
