/*
 * Routes a bitmap tag's body to the lossless or the JPEG decoder by tag code. For DefineBitsJPEG3
 * it splits the body at the stated alpha offset, decodes the JPEG part with no tables, then
 * premultiplies the pixels with the inflated alpha plane. DefineBits is the only tag that gets the
 * movie's shared JPEG tables.
 */
#include "viewer/swf/BitmapDecoder.h"

#include "viewer/swf/JpegDecoder.h"
#include "viewer/swf/LosslessDecoder.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

namespace swf {

namespace {

// Multiplies a component by alpha/255, rounding to nearest through the added 127: 200 at alpha 128
// gives (25600 + 127) / 255 = 100, and alpha 255 leaves every component unchanged.
uint32_t Scale(uint32_t component, uint32_t alpha) { return (component * alpha + 127) / 255; }

// DefineBitsJPEG3 keeps a zlib-compressed alpha plane after the JPEG data;
// the pixels are premultiplied with it.
void ApplyAlphaPlane(std::span<const uint8_t> compressed, const BitmapSource& source,
                     DecodedBitmap& bitmap) {
    // One alpha byte is requested per pixel, so the loop below indexes the alpha plane in step
    // with the pixels.
    const std::vector<uint8_t> alpha = InflateExactly(compressed, bitmap.pixels.size(), source);
    for (size_t index = 0; index < bitmap.pixels.size(); ++index) {
        const uint32_t pixel = bitmap.pixels[index];
        const uint32_t a = alpha[index];
        // Each colour channel is scaled by this pixel's alpha, and the alpha goes into the high
        // byte, replacing whatever alpha the JPEG decoder set.
        bitmap.pixels[index] = a << 24 | Scale(pixel >> 16 & 0xFF, a) << 16 |
                               Scale(pixel >> 8 & 0xFF, a) << 8 | Scale(pixel & 0xFF, a);
    }
}

} // namespace

bool IsBitmapTag(uint16_t tagCode) {
    switch (tagCode) {
    case TagCode::DefineBits:
    case TagCode::DefineBitsJpeg2:
    case TagCode::DefineBitsJpeg3:
    case TagCode::DefineBitsLossless:
    case TagCode::DefineBitsLossless2:
        return true;
    default:
        return false;
    }
}

DecodedBitmap ReadBitmap(Reader& body, uint16_t tagCode, std::span<const uint8_t> jpegTables) {
    switch (tagCode) {
    case TagCode::DefineBitsLossless:
    case TagCode::DefineBitsLossless2:
        return DecodeLossless(body, tagCode);
    case TagCode::DefineBitsJpeg3: {
        // The U32 is the length of the JPEG data, so the alpha plane is whatever follows it up to
        // the end of the body.
        const uint32_t alphaOffset = body.U32();
        // The offset is taken before the JPEG bytes are consumed, so messages from both the JPEG
        // and alpha steps point at the start of the image data.
        const BitmapSource source{tagCode, body.AbsoluteOffset()};
        const auto jpeg = body.Bytes(alphaOffset);
        DecodedBitmap bitmap = DecodeJpeg(jpeg, {}, source);
        ApplyAlphaPlane(body.Bytes(body.Remaining()), source, bitmap);
        return bitmap;
    }
    // Any code not named above, including DefineBits and DefineBitsJPEG2, is decoded as a single
    // JPEG stream filling the rest of the body.
    default: {
        const BitmapSource source{tagCode, body.AbsoluteOffset()};
        const auto tables =
            tagCode == TagCode::DefineBits ? jpegTables : std::span<const uint8_t>{};
        return DecodeJpeg(body.Bytes(body.Remaining()), tables, source);
    }
    }
}

} // namespace swf
