/*
 * Decodes the zlib-compressed pixels of DefineBitsLossless and DefineBitsLossless2 into 32-bit
 * ARGB pixels. DecodeLossless reads the format, size and palette count, then checks the size. It
 * inflates exactly the byte count DataSize gives for that format and hands the buffer to one fill
 * routine per format. Rows of palette indices and 15-bit pixels are padded to multiples of 4
 * bytes; 32-bit rows are not.
 */
#include "viewer/swf/LosslessDecoder.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace swf {

namespace {

constexpr uint8_t kColorMapped = 3;
constexpr uint8_t kPixels15 = 4;
constexpr uint8_t kPixels32 = 5;
constexpr size_t kRowAlignment = 4;

// Rounds up to the row alignment: 5 becomes 8, 8 stays 8.
size_t AlignedRow(size_t bytes) {
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

uint32_t Argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Version 2 colours come premultiplied; a component above its alpha is
// damaged data and is clamped so that painting stays well defined.
uint32_t Premultiplied(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    // Example: alpha 0x80 with red 0xFF gives red 0x80.
    return Argb(alpha, std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha));
}

struct Layout {
    uint8_t format = 0;
    uint32_t width = 0, height = 0;
    size_t colors = 0;
    bool alpha = false;
};

std::vector<uint32_t> ReadPalette(const std::vector<uint8_t>& data, const Layout& layout) {
    // All 256 entries exist, with opaque black past the table read, so any index byte finds an
    // entry; colors runs from 1 to 256.
    std::vector<uint32_t> palette(256, Argb(0xFF, 0, 0, 0));
    const size_t entryBytes = layout.alpha ? 4 : 3;
    for (size_t index = 0; index < layout.colors; ++index) {
        const uint8_t* entry = &data[index * entryBytes];
        // Entries are RGB, or RGBA with alpha last in the second version.
        palette[index] = layout.alpha ? Premultiplied(entry[3], entry[0], entry[1], entry[2])
                                      : Argb(0xFF, entry[0], entry[1], entry[2]);
    }
    return palette;
}

void FillColorMapped(const std::vector<uint8_t>& data, const Layout& layout,
                     DecodedBitmap& bitmap) {
    const std::vector<uint32_t> palette = ReadPalette(data, layout);
    // Index rows start right after the palette, each padded to a multiple of 4 bytes.
    const size_t start = layout.colors * (layout.alpha ? 4 : 3);
    const size_t stride = AlignedRow(layout.width);
    for (size_t y = 0; y < layout.height; ++y) {
        for (size_t x = 0; x < layout.width; ++x) {
            bitmap.pixels[y * layout.width + x] = palette[data[start + y * stride + x]];
        }
    }
}

// Widens 5 bits to 8 by repeating the top bits in the low three: 31 gives 255, 16 gives 132.
uint32_t Expand5(uint32_t value) { return value << 3 | value >> 2; }

void FillPixels15(const std::vector<uint8_t>& data, const Layout& layout, DecodedBitmap& bitmap) {
    const size_t stride = AlignedRow(size_t{layout.width} * 2);
    for (size_t y = 0; y < layout.height; ++y) {
        for (size_t x = 0; x < layout.width; ++x) {
            const uint8_t* pixel = &data[y * stride + x * 2];
            // Each pixel is a big-endian word with red in bits 14 to 10, green in 9 to 5 and blue
            // in 4 to 0.
            const uint32_t word = uint32_t{pixel[0]} << 8 | pixel[1];
            bitmap.pixels[y * layout.width + x] = Argb(
                0xFF, Expand5(word >> 10 & 0x1F), Expand5(word >> 5 & 0x1F), Expand5(word & 0x1F));
        }
    }
}

void FillPixels32(const std::vector<uint8_t>& data, const Layout& layout, DecodedBitmap& bitmap) {
    for (size_t index = 0; index < bitmap.pixels.size(); ++index) {
        // Each pixel is alpha (ignored in the first version), red, green, blue.
        const uint8_t* pixel = &data[index * 4];
        bitmap.pixels[index] = layout.alpha ? Premultiplied(pixel[0], pixel[1], pixel[2], pixel[3])
                                            : Argb(0xFF, pixel[1], pixel[2], pixel[3]);
    }
}

// Must match the offsets the fill routines read. A 2-colour RGB palette with a 5 by 2 image needs
// 6 + 8 × 2 = 22 bytes.
size_t DataSize(const Layout& layout) {
    switch (layout.format) {
    case kColorMapped:
        return layout.colors * (layout.alpha ? 4 : 3) + AlignedRow(layout.width) * layout.height;
    case kPixels15:
        return AlignedRow(size_t{layout.width} * 2) * layout.height;
    default:
        return size_t{layout.width} * 4 * layout.height;
    }
}

} // namespace

std::vector<uint8_t> InflateExactly(std::span<const uint8_t> compressed, size_t size,
                                    const BitmapSource& source) {
    // Zero-filled, so bytes the stream does not produce read as zero.
    std::vector<uint8_t> out(size, 0);
    z_stream zlib{};
    if (inflateInit(&zlib) != Z_OK) {
        throw ReadError("cannot initialise zlib", source.tagCode, source.offset);
    }
    zlib.next_in = const_cast<Bytef*>(compressed.data());
    zlib.avail_in = static_cast<uInt>(std::min<size_t>(compressed.size(), UINT_MAX));
    zlib.next_out = out.data();
    zlib.avail_out = static_cast<uInt>(size);
    // One call with Z_FINISH, as the whole output buffer is there; a size of zero needs no
    // inflating.
    const int status = size == 0 ? Z_STREAM_END : inflate(&zlib, Z_FINISH);
    // Taken before inflateEnd ends the stream.
    const std::string message = zlib.msg ? zlib.msg : "zlib error " + std::to_string(status);
    inflateEnd(&zlib);
    // Z_BUF_ERROR (output full, or input exhausted) and Z_OK are accepted; the output then holds
    // what was produced.
    if (status != Z_STREAM_END && status != Z_BUF_ERROR && status != Z_OK) {
        throw ReadError("damaged compressed bitmap data: " + message, source.tagCode,
                        source.offset);
    }
    return out;
}

DecodedBitmap DecodeLossless(Reader& body, uint16_t tagCode) {
    const BitmapSource source{tagCode, body.AbsoluteOffset()};
    Layout layout;
    layout.format = body.U8();
    layout.width = body.U16();
    layout.height = body.U16();
    layout.alpha = tagCode == TagCode::DefineBitsLossless2;
    if (layout.format == kColorMapped) {
        // The stored count is one less than the number of entries.
        layout.colors = size_t{body.U8()} + 1;
    } else if (layout.format != kPixels32 && !(layout.format == kPixels15 && !layout.alpha)) {
        body.Fail("unknown lossless bitmap format " + std::to_string(layout.format));
    }
    // Runs before inflating, so the limits bound both the inflated data and the pixels.
    CheckBitmapSize(layout.width, layout.height, source);
    const std::vector<uint8_t> data =
        InflateExactly(body.Bytes(body.Remaining()), DataSize(layout), source);
    DecodedBitmap bitmap;
    bitmap.width = layout.width;
    bitmap.height = layout.height;
    bitmap.pixels.resize(size_t{layout.width} * layout.height);
    if (layout.format == kColorMapped) {
        FillColorMapped(data, layout, bitmap);
    } else if (layout.format == kPixels15) {
        FillPixels15(data, layout, bitmap);
    } else {
        FillPixels32(data, layout, bitmap);
    }
    return bitmap;
}

} // namespace swf
