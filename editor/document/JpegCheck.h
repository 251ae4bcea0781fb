#pragma once

#include <cstdint>
#include <span>

namespace joyvane {

struct JpegSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const JpegSize&) const = default;
};

// The size of the picture in `bytes`, once its markers show a whole JPEG
// that a movie can carry: a start marker, one frame header of a sequential
// or progressive Huffman-coded picture with 8-bit samples in one or three
// components and a size of at most kMaxPicturePixels, at least one scan and
// at most kMaxPictureScans, and
// the end marker, every segment within the bytes. Movies embed the bytes
// undecoded, so anything else (another format, a damaged or truncated file,
// a picture too large to show) is refused here: std::runtime_error with a
// reason that reads on after "cannot be used: ".
JpegSize CheckJpeg(std::span<const std::uint8_t> bytes);

} // namespace joyvane
