/*
 * Reads colours and colour transforms from a reader and formats them for listing. Both transform
 * forms share one reader: it byte-aligns, reads the add and multiply flags and a 4-bit term width,
 * then reads the multiply set before the add set. Each term is a signed field of that width, and
 * the forms differ only in having three or four terms per set. Colours print as # followed by
 * their hex bytes.
 */
#include "viewer/swf/Color.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/Reader.h"

#include <ostream>

namespace swf {

namespace {

// 256 is 1.0 in 8.8 fixed point, the value an unwritten alpha multiply term takes.
constexpr int32_t IdentityMultiply = 256;

std::array<int32_t, 4> ReadTerms(Reader& reader, unsigned bits, size_t count, int32_t alphaTerm) {
    // Terms past count keep these defaults, so a three-term CXFORM gets alpha multiply 256 and
    // alpha add 0.
    std::array<int32_t, 4> terms{0, 0, 0, alphaTerm};
    for (size_t index = 0; index < count; ++index) {
        terms[index] = reader.SignedBits(bits);
    }
    return terms;
}

// CXFORM and CXFORMWITHALPHA differ only in the number of terms per set.
ColorTransformWithAlpha ReadTransform(Reader& reader, size_t termCount) {
    // The transform starts on a byte boundary, and the closing Align skips the padding of its last
    // byte so the next field reads whole bytes.
    reader.Align();
    // The add flag comes first in the bits even though the multiply set is read first below.
    bool hasAdd = reader.Flag();
    bool hasMultiply = reader.Flag();
    // Both term sets share this one width.
    unsigned bits = reader.Bits(4);
    ColorTransformWithAlpha transform;
    if (hasMultiply) {
        transform.multiply = ReadTerms(reader, bits, termCount, IdentityMultiply);
    }
    if (hasAdd) {
        transform.add = ReadTerms(reader, bits, termCount, 0);
    }
    reader.Align();
    return transform;
}

void PrintTerms(std::ostream& out, const char* label, const std::array<int32_t, 4>& terms) {
    out << label;
    for (int32_t term : terms) {
        out << " " << term;
    }
}

std::string Hex(std::initializer_list<uint8_t> bytes) {
    std::string text = "#";
    for (uint8_t byte : bytes) {
        text += HexDigits(byte);
    }
    return text;
}

} // namespace

Rgb ReadRgb(Reader& reader) {
    Rgb color;
    color.red = reader.U8();
    color.green = reader.U8();
    color.blue = reader.U8();
    return color;
}

Rgba ReadRgba(Reader& reader) {
    Rgba color;
    color.red = reader.U8();
    color.green = reader.U8();
    color.blue = reader.U8();
    color.alpha = reader.U8();
    return color;
}

ColorTransformWithAlpha ReadColorTransformWithAlpha(Reader& reader) {
    return ReadTransform(reader, 4);
}

ColorTransformWithAlpha ReadColorTransform(Reader& reader) { return ReadTransform(reader, 3); }

std::ostream& operator<<(std::ostream& out, const Rgb& color) {
    return out << Hex({color.red, color.green, color.blue});
}

std::ostream& operator<<(std::ostream& out, const Rgba& color) {
    return out << Hex({color.red, color.green, color.blue, color.alpha});
}

std::ostream& operator<<(std::ostream& out, const ColorTransformWithAlpha& transform) {
    out << "[";
    if (transform.multiply) {
        PrintTerms(out, "multiply", *transform.multiply);
        // The separator is written only when an add set follows, e.g. [multiply 256 256 256 256;
        // add 0 0 0 0].
        out << (transform.add ? "; " : "");
    }
    if (transform.add) {
        PrintTerms(out, "add", *transform.add);
    }
    return out << "]";
}

} // namespace swf
