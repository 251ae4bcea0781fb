#include "writer/movie/Records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace quillot {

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
    const std::int32_t xmin = ClampToField(rect.xmin);
    const std::int32_t xmax = ClampToField(rect.xmax);
    const std::int32_t ymin = ClampToField(rect.ymin);
    const std::int32_t ymax = ClampToField(rect.ymax);
    const int bits = SignedBitsFor({xmin, xmax, ymin, ymax});
    out.WriteBits(static_cast<std::uint32_t>(bits), 5);
    for (std::int32_t value : {xmin, xmax, ymin, ymax}) {
        out.WriteSignedBits(value, bits);
    }
    out.Align();
}

void WriteMatrix(TagBuffer& out, const SwfMatrix& matrix) {
    std::array<std::uint8_t, kLargestMatrixBytes> bytes;
    BitPacker packed(bytes.data(), bytes.size());
    PackMatrix(packed, matrix);
    out.WriteBytes(bytes.data(), packed.Size());
}

} // namespace quillot
