#pragma once

// Hand-assembled movies for the player and renderer tests: the tags our
// writer never emits (DefineShape 1, 2 and 4, sprites, clip layers, lossless
// bitmaps, compressed movies) built from their fields.

#include "swf/SwfFixtures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace swftest {

// Bit fields most significant bit first, as the format packs them.
class BitWriter {
public:
    void Bits(uint32_t value, unsigned count);
    void SignedBits(int32_t value, unsigned count);
    void Align();
    void U8(uint8_t value);
    void U16(uint16_t value);
    void U32(uint32_t value);
    void Append(const Bytes& bytes);
    Bytes Take();

private:
    Bytes m_bytes;
    unsigned m_bitsUsed = 0; // of the last byte
};

struct Color {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0xFF;
};

// A rectangle (twips) filled with one solid colour, no line, in the given
// DefineShape version (1 to 4).
Bytes RectangleShape(int version, uint16_t id, int32_t xmin, int32_t ymin, int32_t xmax,
                     int32_t ymax, Color color);
// One stop of a gradient, and a gradient fill: its type (0x10, 0x12, 0x13),
// the spread and interpolation bits of its leading byte (the count is added),
// its stops, its matrix (one scale for both axes) and focal point (8.8).
struct GradientStop {
    uint8_t ratio = 0;
    Color color{};
};
struct GradientSpec {
    uint8_t fillType = 0x10;
    uint8_t modes = 0;
    std::vector<GradientStop> stops{};
    int32_t scale = 1 << 16;
    int32_t translateX = 0, translateY = 0;
    int16_t focalPoint = 0;
};
// A rectangle from the origin to (width, height) filled with a gradient, in
// the given DefineShape version (1 to 4).
Bytes GradientRectangleShape(int version, uint16_t id, int32_t width, int32_t height,
                             const GradientSpec& gradient);
// A LINESTYLE2: width in twips, caps and join (0 round, 1 none or bevel,
// 2 square or miter), the miter limit (8.8), the width's scaling flags, the
// NoClose flag, and a colour or a gradient fill.
struct LineSpec {
    uint16_t width = 400;
    uint8_t startCap = 0, join = 0, endCap = 0;
    uint16_t miterLimit = 3 << 8;
    bool noHorizontalScale = false, noVerticalScale = false, noClose = false;
    Color color{0, 0, 255};
    std::optional<GradientSpec> fill{};
};
struct Point {
    int32_t x = 0, y = 0;
};
// A DefineShape4 of one line through `points` (twips), no fill.
Bytes LineShape4(uint16_t id, const std::vector<Point>& points, const LineSpec& line);
// A shape tween of a rectangle (twips) into another, filled with a solid
// colour or a gradient that changes with it, with a line whose width and
// colour change too when `lineWidths` are given. Version 1 is
// DefineMorphShape, 2 DefineMorphShape2.
struct MorphEnd {
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    Color color{};
    std::optional<GradientSpec> gradient{};
    uint16_t lineWidth = 0;
    Color lineColor{};
};
Bytes MorphRectangle(int version, uint16_t id, const MorphEnd& start, const MorphEnd& end,
                     bool withLine = false);
// A rectangle filled with a bitmap (fill type 0x40 to 0x43), the bitmap's
// pixels scaled to `pixelTwips` twips each.
Bytes BitmapFilledShape(uint16_t id, uint16_t bitmapId, uint8_t fillType, int32_t width,
                        int32_t height, int32_t pixelTwips);
// DefineBitsLossless (format 5, opaque) or Lossless2 (premultiplied ARGB) of
// `width` x `height` pixels of one colour.
Bytes LosslessBitmap(int version, uint16_t id, uint16_t width, uint16_t height, Color color);
// A colour-mapped lossless bitmap (format 3) whose pixels alternate between
// the two palette colours in columns.
Bytes ColorMappedBitmap(uint16_t id, uint16_t width, uint16_t height, Color even, Color odd);

inline constexpr int32_t kFixedOne = 1 << 16;

// A colour transform with alpha: multiply terms in 8.8 (256 = 1), add terms.
struct ColorTerms {
    std::array<int32_t, 4> multiply{256, 256, 256, 256};
    std::array<int32_t, 4> add{0, 0, 0, 0};
};

// DefineFont2 with a layout: one glyph, a square of `size` font units
// standing on the baseline, for character `code`, advancing by `advance`;
// ascent `size`.
Bytes SquareGlyphFont(uint16_t id, uint16_t code, int32_t size, int16_t advance);
// DefineEditText drawn with the outlines of font `fontId` at `height` twips,
// without a border, in blue.
Bytes OutlineEditText(uint16_t id, uint16_t fontId, uint16_t height, const std::string& text);

struct Placement {
    uint16_t depth = 1;
    uint16_t characterId = 0; // 0: a move of what is at the depth
    int32_t translateX = 0, translateY = 0;
    // 16.16 matrix terms.
    int32_t scaleX = kFixedOne, scaleY = kFixedOne;
    int32_t rotateSkew0 = 0, rotateSkew1 = 0;
    std::optional<ColorTerms> colorTransform{};
    uint16_t clipDepth = 0;
    std::optional<uint16_t> ratio{};
};
Bytes PlaceObject2(const Placement& placement);
// PlaceObject3 with a blend mode (0: none given) and a FILTERLIST's bytes
// (its count first; empty: none).
Bytes PlaceObject3(const Placement& placement, uint8_t blendMode, const Bytes& filters = {});
Bytes PlaceObject1(uint16_t depth, uint16_t characterId, int32_t translateX, int32_t translateY);
Bytes RemoveObject2(uint16_t depth);
Bytes ShowFrame();
Bytes EndTag();
Bytes BackgroundTag(Color color);
Bytes FrameLabelTag(const std::string& label);
// DoAction with raw action bytes (without the final 0).
Bytes DoActionTag(const Bytes& actions);
Bytes SpriteTag(uint16_t id, uint16_t frameCount, const Bytes& tags);

// A movie of the default stage holding `tags`, End added.
Bytes MovieOf(std::initializer_list<Bytes> tags, uint16_t frames = 1);

// The CWS form of an FWS movie.
Bytes Compress(const Bytes& movie);

} // namespace swftest
