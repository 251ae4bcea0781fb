/*
 * Rejects bitmap dimensions before any decoding. A zero edge, an edge above kMaxBitmapEdge or a
 * pixel count above kMaxBitmapPixels each throw ReadError carrying the source's tag code and image
 * offset.
 */
#include "viewer/swf/DecodedBitmap.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"

#include <string>

namespace swf {

void CheckBitmapSize(uint64_t width, uint64_t height, const BitmapSource& source) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // Emptiness is checked first and carries no ReadProblem, unlike the two limit errors, which
    // report PictureTooLarge.
    if (width == 0 || height == 0) {
        throw ReadError("bitmap of " + size + " pixels is empty", source.tagCode, source.offset);
    }
    if (width > limits::kMaxBitmapEdge || height > limits::kMaxBitmapEdge) {
        throw ReadError(ReadProblem::PictureTooLarge,
                        "bitmap of " + size + " pixels exceeds the edge limit of " +
                            std::to_string(limits::kMaxBitmapEdge) + " (kMaxBitmapEdge)",
                        source.tagCode, source.offset);
    }
    // The edge check runs first, so the product is only formed for sizes already within the edge
    // limit, and in 64 bits.
    if (width * height > limits::kMaxBitmapPixels) {
        throw ReadError(ReadProblem::PictureTooLarge,
                        "bitmap of " + size + " pixels exceeds the limit of " +
                            std::to_string(limits::kMaxBitmapPixels) + " pixels (kMaxBitmapPixels)",
                        source.tagCode, source.offset);
    }
}

} // namespace swf
