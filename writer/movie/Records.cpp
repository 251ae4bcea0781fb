/*
 * Writes colour, rectangle and matrix records into a TagBuffer. Colours go out one byte per
 * channel; rectangles and matrices are first packed bit by bit into a stack array sized for their
 * longest form, and only the bytes the packer used are appended.
 */
#include "writer/movie/Records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace quillot {

// Red sits in the low byte, so the bytes go out red, green, blue; WriteRgba adds alpha from the
// top byte.
void WriteRgb(TagBuffer& out, PackedRgba color) {
    out.WriteU8(static_cast<std::uint8_t>(color));
    out.WriteU8(static_cast<std::uint8_t>(color >> 8));
    out.WriteU8(static_cast<std::uint8_t>(color >> 16));
}

void WriteRgba(TagBuffer& out, PackedRgba color) {
    WriteRgb(out, color);
    out.WriteU8(static_cast<std::uint8_t>(color >> 24));
}

void WriteRect(TagBuffer& out, const SwfRect& rect) {
    std::array<std::uint8_t, kLargestRectBytes> bytes;
    BitPacker packed(bytes.data(), bytes.size());
    PackRect(packed, rect);
    out.WriteBytes(bytes.data(), packed.Size());
}

void WriteMatrix(TagBuffer& out, const SwfMatrix& matrix) {
    std::array<std::uint8_t, kLargestMatrixBytes> bytes;
    BitPacker packed(bytes.data(), bytes.size());
    PackMatrix(packed, matrix);
    out.WriteBytes(bytes.data(), packed.Size());
}

} // namespace quillot
