/*
 * Builds SWF tags byte by byte for tests. BitWriter packs bit fields most significant bit first
 * and writes integers little-endian, and Align starts the next field on a fresh byte. Private
 * helpers write the shared records (rectangles, matrices, colour transforms, colours, edge lists
 * and gradients) with fixed bit widths, so every value must fit those widths. The public builders
 * put each body together and wrap it with TagBytes. MovieOf adds the End tag and the header, and
 * Compress turns the result into its CWS form.
 */
#include "HandMovies.h"

#include <zlib.h>

#include <stdexcept>

namespace swftest {

namespace {

// Signed 20 bits hold -524288 to 524287 twips.
constexpr unsigned kFieldBits = 20; // wide enough for every coordinate the tests use
// Signed 24 bits of a 16.16 value give scales from -128 up to just under 128.
constexpr unsigned kMatrixBits = 24;
// The record stores the width minus 2 in 4 bits, so the most is 15 + 2 = 17, and deltas must lie
// within -65536 to 65535.
constexpr unsigned kEdgeBits = 17;      // the widest an edge record can announce
// The width field has 4 bits, so 15 is its maximum, and terms must lie within -16384 to 16383.
constexpr unsigned kColorTermBits = 15; // the widest a colour transform can announce

// The parameters come in the order the record stores them (xmin, xmax, ymin, ymax), unlike the
// other helpers. A 5-bit width and four 20-bit values take 85 bits, which pad to 11 bytes.
void WriteRect(BitWriter& out, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax) {
    out.Align();
    out.Bits(kFieldBits, 5);
    for (int32_t value : {xmin, xmax, ymin, ymax}) {
        out.SignedBits(value, kFieldBits);
    }
    out.Align();
}

// Only the matrix fields of the Placement are read. Scale is written only when it differs from
// 1.0, and rotation only when it is nonzero. Translation is always written, with a 20-bit width
// even when it is zero.
void WriteMatrix(BitWriter& out, const Placement& matrix) {
    out.Align();
    const bool hasScale = matrix.scaleX != kFixedOne || matrix.scaleY != kFixedOne;
    out.Bits(hasScale, 1);
    if (hasScale) {
        out.Bits(kMatrixBits, 5);
        out.SignedBits(matrix.scaleX, kMatrixBits);
        out.SignedBits(matrix.scaleY, kMatrixBits);
    }
    const bool hasRotation = matrix.rotateSkew0 != 0 || matrix.rotateSkew1 != 0;
    out.Bits(hasRotation, 1);
    if (hasRotation) {
        out.Bits(kMatrixBits, 5);
        out.SignedBits(matrix.rotateSkew0, kMatrixBits);
        out.SignedBits(matrix.rotateSkew1, kMatrixBits);
    }
    out.Bits(kFieldBits, 5);
    out.SignedBits(matrix.translateX, kFieldBits);
    out.SignedBits(matrix.translateY, kFieldBits);
    out.Align();
}

// A uniform scale with no translation or rotation.
void WriteScale(BitWriter& out, int32_t scale) {
    Placement matrix;
    matrix.scaleX = matrix.scaleY = scale;
    WriteMatrix(out, matrix);
}

// Both flags are always set: the four multiply terms (RGBA) come first, then the four add terms.
// That is 2 + 4 + 8 x 15 = 126 bits, padded to 16 bytes.
void WriteColorTransform(BitWriter& out, const ColorTerms& terms) {
    out.Align();
    out.Bits(1, 1); // add terms
    out.Bits(1, 1); // multiply terms
    out.Bits(kColorTermBits, 4);
    for (int32_t term : terms.multiply) {
        out.SignedBits(term, kColorTermBits);
    }
    for (int32_t term : terms.add) {
        out.SignedBits(term, kColorTermBits);
    }
    out.Align();
}

// Each channel is written by U8, which aligns first, so a colour always starts on a byte boundary.
void WriteColor(BitWriter& out, Color color, bool withAlpha) {
    out.U8(color.red);
    out.U8(color.green);
    out.U8(color.blue);
    if (withAlpha) {
        out.U8(color.alpha);
    }
}

// The four edges of a rectangle after a move to its corner with fill 1 on
// its right side (the inside, as the edges run clockwise on screen).
void WriteRectangleRecords(BitWriter& out, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax) {
    // The caller must already have written NumFillBits 1 and NumLineBits 0, because the one-bit
    // fill index below depends on them.
    out.Bits(0, 1);    // style change
    out.Bits(0x05, 5); // fill style 1 and move to
    out.Bits(kFieldBits, 5);
    out.SignedBits(xmin, kFieldBits);
    out.SignedBits(ymin, kFieldBits);
    out.Bits(1, 1); // fill style 1 = 1 (one bit)
    // Clockwise on screen, with y growing downwards. For (0, 0, 100, 50), the edges are (100, 0),
    // (0, 50), (-100, 0) and (0, -50), which returns to the start.
    const int32_t deltas[4][2] = {
        {xmax - xmin, 0}, {0, ymax - ymin}, {xmin - xmax, 0}, {0, ymin - ymax}};
    for (const auto& delta : deltas) {
        out.Bits(1, 1); // edge
        out.Bits(1, 1); // straight
        // The 17-bit width is stored as 15.
        out.Bits(kEdgeBits - 2, 4);
        // The general-line flag means both deltas follow.
        out.Bits(1, 1); // general line
        out.SignedBits(delta[0], kEdgeBits);
        out.SignedBits(delta[1], kEdgeBits);
    }
    // A zero type bit followed by five zero flags makes the end-of-shape record.
    out.Bits(0, 6); // end record
    out.Align();
}

// Writes the fill type, a uniform-scale matrix with translation, a count byte and the stops. Stop
// colours carry alpha only from version 3 on.
void WriteGradientFill(BitWriter& out, int version, const GradientSpec& gradient) {
    out.U8(gradient.fillType);
    Placement matrix;
    matrix.scaleX = matrix.scaleY = gradient.scale;
    matrix.translateX = gradient.translateX;
    matrix.translateY = gradient.translateY;
    WriteMatrix(out, matrix);
    // The stop count is ORed into the same byte as the mode bits, so the modes must not use the
    // bits that the count occupies.
    out.U8(uint8_t(gradient.modes | gradient.stops.size()));
    for (const GradientStop& stop : gradient.stops) {
        out.U8(stop.ratio);
        WriteColor(out, stop.color, version >= 3);
    }
    // Only type 0x13 carries the 8.8 focal point after its stops.
    if (gradient.fillType == 0x13) {
        out.U16(uint16_t(gradient.focalPoint));
    }
}

// Maps DefineShape versions 1 to 4 to their tag codes. The version must be 1 to 4, because it is
// used directly as an index.
uint16_t ShapeCode(int version) {
    constexpr uint16_t Codes[] = {2, 22, 32, 83};
    return Codes[version - 1];
}

Bytes ZlibCompress(const Bytes& plain) {
    // compressBound gives the worst-case size. compress2 lowers size to the real length, and the
    // resize below trims the buffer to it.
    uLongf size = compressBound(plain.size());
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, plain.data(), plain.size(), Z_BEST_COMPRESSION) !=
        Z_OK) {
        throw std::runtime_error("zlib could not compress");
    }
    compressed.resize(size);
    return compressed;
}

} // namespace

// Writes the low count bits of value, highest first. When m_bitsUsed is 0, a new zero byte is
// opened. For example, Bits(5, 3) on an empty writer gives 0xA0 with 3 bits used.
void BitWriter::Bits(uint32_t value, unsigned count) {
    for (unsigned index = count; index-- > 0;) {
        if (m_bitsUsed == 0) {
            m_bytes.push_back(0);
        }
        if (value >> index & 1) {
            m_bytes.back() |= uint8_t(0x80 >> m_bitsUsed);
        }
        m_bitsUsed = (m_bitsUsed + 1) % 8;
    }
}

void BitWriter::SignedBits(int32_t value, unsigned count) {
    // Keeps the two's-complement low count bits; -1 in 5 bits becomes 0x1F. The shift is skipped
    // for 32, where 1u << 32 is undefined. A value too wide for count loses its high bits.
    Bits(uint32_t(value) & ((count == 32 ? 0u : 1u << count) - 1), count);
}

// The unused low bits of the last byte stay zero, and the next Bits call opens a new byte.
void BitWriter::Align() { m_bitsUsed = 0; }

// Starts on a whole byte and leaves m_bitsUsed at 0, so the next bit field opens a fresh byte.
void BitWriter::U8(uint8_t value) {
    Align();
    m_bytes.push_back(value);
}

// Little-endian: low byte first.
void BitWriter::U16(uint16_t value) {
    U8(uint8_t(value));
    U8(uint8_t(value >> 8));
}

void BitWriter::U32(uint32_t value) {
    U16(uint16_t(value));
    U16(uint16_t(value >> 16));
}

void BitWriter::Append(const Bytes& bytes) {
    Align();
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

// Moves the bytes out, so the writer is not meant to be used afterwards.
Bytes BitWriter::Take() {
    Align();
    return std::move(m_bytes);
}

// The tag holds the ID and the bounds. Version 4 adds equal edge bounds and a zero flags byte.
// Then come one solid fill (type 0x00), with alpha from version 3 on, and no line styles.
// NumFillBits 1 and NumLineBits 0 share one byte before the edges.
Bytes RectangleShape(int version, uint16_t id, int32_t xmin, int32_t ymin, int32_t xmax,
                     int32_t ymax, Color color) {
    BitWriter out;
    out.U16(id);
    WriteRect(out, xmin, xmax, ymin, ymax);
    if (version == 4) {
        WriteRect(out, xmin, xmax, ymin, ymax);
        out.U8(0);
    }
    out.U8(1); // one fill style
    out.U8(0x00);
    WriteColor(out, color, version >= 3);
    out.U8(0);      // no line styles
    out.Bits(1, 4); // fill bits
    out.Bits(0, 4); // line bits
    WriteRectangleRecords(out, xmin, ymin, xmax, ymax);
    return TagBytes(ShapeCode(version), out.Take());
}

// Shape and edge bounds are fixed at 0..11000 by 0..8000 twips. The points must not be empty, and
// each one after the first becomes a straight edge from the one before it.
Bytes LineShape4(uint16_t id, const std::vector<Point>& points, const LineSpec& line) {
    BitWriter out;
    out.U16(id);
    for (int bounds = 0; bounds < 2; ++bounds) {
        WriteRect(out, 0, 11000, 0, 8000);
    }
    out.U8(0);
    out.U8(0); // no fill styles
    out.U8(1);
    out.U16(line.width);
    // These 16 flag bits are, in order: start cap 2, join 2, has fill 1, the two no-scale bits 1
    // each, 6 zero bits (pixel hinting and reserved), NoClose 1 and end cap 2.
    out.Bits(line.startCap, 2);
    out.Bits(line.join, 2);
    out.Bits(line.fill.has_value(), 1);
    out.Bits(line.noHorizontalScale, 1);
    out.Bits(line.noVerticalScale, 1);
    out.Bits(0, 6);
    out.Bits(line.noClose, 1);
    out.Bits(line.endCap, 2);
    // The miter limit is present only for a miter join (2).
    if (line.join == 2) {
        out.U16(line.miterLimit);
    }
    if (line.fill) {
        WriteGradientFill(out, 4, *line.fill);
    } else {
        WriteColor(out, line.color, true);
    }
    // NumFillBits 0 and NumLineBits 1, so the style change below carries a one-bit line style
    // index.
    out.Bits(0, 4);
    out.Bits(1, 4);
    out.Bits(0, 1);
    // 0x09 sets the line style and move-to flags, without any fill style.
    out.Bits(0x09, 5); // line style and move to
    out.Bits(kFieldBits, 5);
    out.SignedBits(points.front().x, kFieldBits);
    out.SignedBits(points.front().y, kFieldBits);
    out.Bits(1, 1);
    for (size_t index = 1; index < points.size(); ++index) {
        out.Bits(1, 1);
        out.Bits(1, 1);
        out.Bits(kEdgeBits - 2, 4);
        out.Bits(1, 1);
        out.SignedBits(points[index].x - points[index - 1].x, kEdgeBits);
        out.SignedBits(points[index].y - points[index - 1].y, kEdgeBits);
    }
    out.Bits(0, 6);
    return TagBytes(83, out.Take());
}

namespace {

// The fill type and the stop count come from start. Each stop is written as a start and end pair,
// both with alpha. end must have at least as many stops as start, because it is indexed by start's
// count.
void WriteMorphGradient(BitWriter& out, const GradientSpec& start, const GradientSpec& end) {
    out.U8(start.fillType);
    for (const GradientSpec* gradient : {&start, &end}) {
        Placement matrix;
        matrix.scaleX = matrix.scaleY = gradient->scale;
        matrix.translateX = gradient->translateX;
        matrix.translateY = gradient->translateY;
        WriteMatrix(out, matrix);
    }
    out.U8(uint8_t(start.modes | start.stops.size()));
    for (size_t index = 0; index < start.stops.size(); ++index) {
        out.U8(start.stops[index].ratio);
        WriteColor(out, start.stops[index].color, true);
        out.U8(end.stops[index].ratio);
        WriteColor(out, end.stops[index].color, true);
    }
}

// A SHAPE of one rectangle: with the styles set in its first style change,
// or with only the move, as a tween's end shape has it.
void WriteMorphEdges(BitWriter& out, const MorphEnd& rectangle, bool withStyles, bool withLine) {
    // The end shape declares zero index bits, because it changes no styles.
    out.Bits(withStyles, 4);
    out.Bits(withStyles && withLine, 4);
    out.Bits(0, 1);
    // 0x0D sets the line style, fill style 1 and move-to; 0x05 drops the line style; 0x01 is the
    // move alone.
    out.Bits(withStyles ? (withLine ? 0x0D : 0x05) : 0x01, 5);
    out.Bits(kFieldBits, 5);
    out.SignedBits(rectangle.xmin, kFieldBits);
    out.SignedBits(rectangle.ymin, kFieldBits);
    // The one-bit indices follow in record order: fill style 1 first, then the line style.
    if (withStyles) {
        out.Bits(1, 1);
        if (withLine) {
            out.Bits(1, 1);
        }
    }
    const int32_t deltas[4][2] = {{rectangle.xmax - rectangle.xmin, 0},
                                  {0, rectangle.ymax - rectangle.ymin},
                                  {rectangle.xmin - rectangle.xmax, 0},
                                  {0, rectangle.ymin - rectangle.ymax}};
    for (const auto& delta : deltas) {
        out.Bits(1, 1);
        out.Bits(1, 1);
        out.Bits(kEdgeBits - 2, 4);
        out.Bits(1, 1);
        out.SignedBits(delta[0], kEdgeBits);
        out.SignedBits(delta[1], kEdgeBits);
    }
    out.Bits(0, 6);
    out.Align();
}

} // namespace

// Writes the start and end bounds. Version 2 adds the two edge bounds and a zero flags byte. The
// styles and the start edges are built in separate writers so that their length can be written
// first.
Bytes MorphRectangle(int version, uint16_t id, const MorphEnd& start, const MorphEnd& end,
                     bool withLine) {
    BitWriter out;
    out.U16(id);
    for (const MorphEnd* rectangle : {&start, &end}) {
        WriteRect(out, rectangle->xmin, rectangle->xmax, rectangle->ymin, rectangle->ymax);
    }
    if (version == 2) {
        for (const MorphEnd* rectangle : {&start, &end}) {
            WriteRect(out, rectangle->xmin, rectangle->xmax, rectangle->ymin, rectangle->ymax);
        }
        out.U8(0);
    }
    BitWriter styles;
    styles.U8(1);
    // A gradient on start requires one on end as well, because end's gradient is dereferenced.
    if (start.gradient) {
        WriteMorphGradient(styles, *start.gradient, *end.gradient);
    } else {
        styles.U8(0);
        WriteColor(styles, start.color, true);
        WriteColor(styles, end.color, true);
    }
    styles.U8(withLine ? 1 : 0);
    if (withLine) {
        styles.U16(start.lineWidth);
        styles.U16(end.lineWidth);
        // Version 2's morph line style adds 16 flag bits, all zero here.
        if (version == 2) {
            styles.U16(0); // round caps and joins, a colour
        }
        WriteColor(styles, start.lineColor, true);
        WriteColor(styles, end.lineColor, true);
    }
    BitWriter startEdges;
    WriteMorphEdges(startEdges, start, true, withLine);
    const Bytes styleBytes = styles.Take();
    const Bytes startBytes = startEdges.Take();
    // The offset to the end edges is counted from just after this field, so it is the size of the
    // styles plus the size of the start edges.
    out.U32(uint32_t(styleBytes.size() + startBytes.size()));
    out.Append(styleBytes);
    out.Append(startBytes);
    WriteMorphEdges(out, end, false, false);
    return TagBytes(version == 2 ? 84 : 46, out.Take());
}

// Like RectangleShape, but the rectangle runs from the origin and uses a gradient fill.
Bytes GradientRectangleShape(int version, uint16_t id, int32_t width, int32_t height,
                             const GradientSpec& gradient) {
    BitWriter out;
    out.U16(id);
    WriteRect(out, 0, width, 0, height);
    if (version == 4) {
        WriteRect(out, 0, width, 0, height);
        out.U8(0);
    }
    out.U8(1);
    WriteGradientFill(out, version, gradient);
    out.U8(0);
    out.Bits(1, 4);
    out.Bits(0, 4);
    WriteRectangleRecords(out, 0, 0, width, height);
    return TagBytes(ShapeCode(version), out.Take());
}

// Always a DefineShape3 (tag 32). The bitmap matrix scales each pixel to pixelTwips twips. For
// example, 20 gives 20 x 65536 = 1310720, and the 24-bit matrix field limits pixelTwips to 127.
Bytes BitmapFilledShape(uint16_t id, uint16_t bitmapId, uint8_t fillType, int32_t width,
                        int32_t height, int32_t pixelTwips) {
    BitWriter out;
    out.U16(id);
    WriteRect(out, 0, width, 0, height);
    out.U8(1);
    out.U8(fillType);
    out.U16(bitmapId);
    WriteScale(out, pixelTwips * kFixedOne);
    out.U8(0);
    out.Bits(1, 4);
    out.Bits(0, 4);
    WriteRectangleRecords(out, 0, 0, width, height);
    return TagBytes(32, out.Take());
}

Bytes LosslessBitmap(int version, uint16_t id, uint16_t width, uint16_t height, Color color) {
    Bytes pixels;
    // Format 5 pixels are four bytes each: alpha, then red, green and blue.
    for (size_t index = 0; index < size_t(width) * height; ++index) {
        // Version 1 forces alpha to 0xFF, which leaves the channels unchanged. In version 2, red
        // 200 with alpha 128 becomes 200 x 128 / 255 = 100.
        const uint8_t alpha = version == 2 ? color.alpha : 0xFF;
        auto premultiply = [alpha](uint8_t value) { return uint8_t(value * alpha / 255); };
        Bytes pixel{alpha, premultiply(color.red), premultiply(color.green),
                    premultiply(color.blue)};
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    }
    BitWriter out;
    out.U16(id);
    out.U8(5);
    out.U16(width);
    out.U16(height);
    out.Append(ZlibCompress(pixels));
    return TagBytes(version == 2 ? 36 : 20, out.Take());
}

// Format 3 uses one palette index byte per pixel. The palette and the rows are compressed
// together.
Bytes ColorMappedBitmap(uint16_t id, uint16_t width, uint16_t height, Color even, Color odd) {
    Bytes data{even.red, even.green, even.blue, odd.red, odd.green, odd.blue};
    // Rows are padded to a multiple of 4 bytes, so a width of 5 gives a stride of 8. Padding bytes
    // are index 0.
    const size_t stride = (width + 3u) / 4u * 4u;
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < stride; ++x) {
            // Even columns use palette entry 0 and odd columns use entry 1.
            data.push_back(x < width ? uint8_t(x % 2) : 0);
        }
    }
    BitWriter out;
    out.U16(id);
    out.U8(3);
    out.U16(width);
    out.U16(height);
    // The field holds the palette size minus one.
    out.U8(1); // two colours
    out.Append(ZlibCompress(data));
    return TagBytes(20, out.Take());
}

// The glyph runs from (0, -size) to (size, 0), above the baseline, because y grows downwards.
// Offsets are 16-bit, since the wide-offsets flag is clear. Then follow the one code, the ascent,
// descent and leading, one advance, one bounds rectangle and an empty kerning table.
Bytes SquareGlyphFont(uint16_t id, uint16_t code, int32_t size, int16_t advance) {
    BitWriter glyph;
    glyph.Bits(1, 4); // fill bits
    glyph.Bits(0, 4); // line bits
    WriteRectangleRecords(glyph, 0, -size, size, 0);
    const Bytes shape = glyph.Take();
    BitWriter out;
    out.U16(id);
    out.U8(0x84); // layout, wide codes
    out.U8(0);    // language
    // The length of the four-letter name that follows.
    out.U8(4);
    out.Append({'T', 'e', 's', 't'});
    out.U16(1);                          // one glyph
    out.U16(4);                          // its offset: after this table and the next field
    out.U16(uint16_t(4 + shape.size())); // the code table's offset
    out.Append(shape);
    out.U16(code);
    out.U16(uint16_t(size)); // ascent
    out.U16(0);              // descent
    out.U16(0);              // leading
    out.U16(uint16_t(advance));
    WriteRect(out, 0, size, -size, 0);
    out.U16(0); // no kerning
    return TagBytes(48, out.Take());
}

// The field bounds are fixed at 8000 x 2000 twips. The fields follow the order that the flags
// announce: font ID and height, the RGBA colour, then the empty variable name and the
// NUL-terminated text.
Bytes OutlineEditText(uint16_t id, uint16_t fontId, uint16_t height, const std::string& text) {
    BitWriter out;
    out.U16(id);
    WriteRect(out, 0, 8000, 0, 2000);
    out.U8(0x8D); // text, read only, colour, font
    out.U8(0x01); // drawn with the font's outlines
    out.U16(fontId);
    out.U16(height);
    WriteColor(out, {0, 0, 255}, true);
    out.U8(0); // no variable name
    out.Append(Bytes(text.begin(), text.end()));
    out.U8(0);
    return TagBytes(37, out.Take());
}

namespace {

// The flags byte of PlaceObject2 and 3, and the fields after the depth.
uint8_t PlaceFlags(const Placement& placement) {
    // A nonzero clip depth sets 0x40, a ratio 0x10 and a colour transform 0x08. The matrix flag
    // 0x04 is always set. A character ID sets 0x02; ID 0 sets the move flag 0x01 instead. For
    // example, character 5 with nothing else gives 0x06, and character 0 gives 0x05.
    const bool hasCharacter = placement.characterId != 0;
    return uint8_t((placement.clipDepth ? 0x40 : 0) | (placement.ratio ? 0x10 : 0) |
                   (placement.colorTransform ? 0x08 : 0) | 0x04 | (hasCharacter ? 0x02 : 0) |
                   (hasCharacter ? 0 : 0x01));
}

// Fields are written in the order of their flags: character, matrix, colour transform, ratio, clip
// depth.
void WritePlaceFields(BitWriter& out, const Placement& placement) {
    if (placement.characterId != 0) {
        out.U16(placement.characterId);
    }
    WriteMatrix(out, placement);
    if (placement.colorTransform) {
        WriteColorTransform(out, *placement.colorTransform);
    }
    if (placement.ratio) {
        out.U16(*placement.ratio);
    }
    if (placement.clipDepth) {
        out.U16(placement.clipDepth);
    }
}

} // namespace

Bytes PlaceObject2(const Placement& placement) {
    BitWriter out;
    out.U8(PlaceFlags(placement));
    out.U16(placement.depth);
    WritePlaceFields(out, placement);
    return TagBytes(26, out.Take());
}

Bytes PlaceObject3(const Placement& placement, uint8_t blendMode, const Bytes& filters) {
    BitWriter out;
    out.U8(PlaceFlags(placement));
    // The second flags byte: 0x02 for a blend mode, 0x01 for a filter list.
    out.U8(uint8_t((blendMode ? 0x02 : 0) | (filters.empty() ? 0 : 0x01)));
    out.U16(placement.depth);
    WritePlaceFields(out, placement);
    // The filter list comes before the blend mode, as the flags order them.
    out.Append(filters);
    if (blendMode) {
        out.U8(blendMode);
    }
    return TagBytes(70, out.Take());
}

// Unlike PlaceObject2, the character ID comes before the depth. The matrix carries only the
// translation.
Bytes PlaceObject1(uint16_t depth, uint16_t characterId, int32_t translateX, int32_t translateY) {
    BitWriter out;
    out.U16(characterId);
    out.U16(depth);
    Placement matrix;
    matrix.translateX = translateX;
    matrix.translateY = translateY;
    WriteMatrix(out, matrix);
    return TagBytes(4, out.Take());
}

// The depth is written little-endian.
Bytes RemoveObject2(uint16_t depth) { return TagBytes(28, {uint8_t(depth), uint8_t(depth >> 8)}); }

Bytes ShowFrame() { return TagBytes(1, {}); }

Bytes EndTag() { return TagBytes(0, {}); }

// SetBackgroundColor takes RGB without alpha.
Bytes BackgroundTag(Color color) { return TagBytes(9, {color.red, color.green, color.blue}); }

Bytes FrameLabelTag(const std::string& label) {
    Bytes body(label.begin(), label.end());
    body.push_back(0);
    return TagBytes(43, body);
}

// Adds the final zero byte that ends the action list.
Bytes DoActionTag(const Bytes& actions) { return TagBytes(12, Concat({actions, {0}})); }

// The inner tags are copied as given, so the caller must add an End tag among them.
Bytes SpriteTag(uint16_t id, uint16_t frameCount, const Bytes& tags) {
    return TagBytes(
        39, Concat({{uint8_t(id), uint8_t(id >> 8), uint8_t(frameCount), uint8_t(frameCount >> 8)},
                    tags}));
}

// MovieBytes adds the header with the given frame count around the tags and the End tag.
Bytes MovieOf(std::initializer_list<Bytes> tags, uint16_t frames) {
    return MovieBytes(Concat({Concat(tags), EndTag()}), frames);
}

Bytes Compress(const Bytes& movie) {
    Bytes compressed{'C', 'W', 'S'};
    // Keeps bytes 3 to 7 of the FWS header, the version and the uncompressed length. Only the part
    // after byte 8 is compressed, so the movie must be at least 8 bytes long.
    compressed.insert(compressed.end(), movie.begin() + 3, movie.begin() + 8);
    const Bytes body = ZlibCompress(Bytes(movie.begin() + 8, movie.end()));
    compressed.insert(compressed.end(), body.begin(), body.end());
    return compressed;
}

} // namespace swftest
