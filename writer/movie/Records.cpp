#include "writer/movie/Records.h"

#include <algorithm>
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

namespace {

constexpr int kBitCountBits = 5;

void PackPair(MatrixPacker& out, const FixedPair& pair) {
    const std::int32_t first = ClampToField(pair.first);
    const std::int32_t second = ClampToField(pair.second);
    const int bits = SignedBitsFor({first, second});
    out.Put(static_cast<std::uint32_t>(bits), kBitCountBits);
    out.Put(static_cast<std::uint32_t>(first), bits);
    out.Put(static_cast<std::uint32_t>(second), bits);
}

} // namespace

void PackMatrix(MatrixPacker& out, const SwfMatrix& matrix) {
    const bool identity =
        !matrix.scale && !matrix.rotateSkew && matrix.translateX == 0 && matrix.translateY == 0;
    if (identity) {
        // One zero byte, as readers of earlier movies found it.
        out.Put(0, 8);
        out.Align();
        return;
    }
    out.Put(matrix.scale ? 1 : 0, 1);
    if (matrix.scale) {
        PackPair(out, *matrix.scale);
    }
    out.Put(matrix.rotateSkew ? 1 : 0, 1);
    if (matrix.rotateSkew) {
        PackPair(out, *matrix.rotateSkew);
    }
    PackPair(out, {matrix.translateX, matrix.translateY});
    out.Align();
}

void WriteMatrix(TagBuffer& out, const SwfMatrix& matrix) {
    MatrixPacker packed;
    PackMatrix(packed, matrix);
    out.WriteBytes(packed.Data(), packed.Size());
}

} // namespace quillot
