#pragma once

#include "viewer/swf/Color.h"
#include "viewer/swf/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

namespace swf {

class Reader;

namespace FillType {
inline constexpr uint8_t Solid = 0x00;
inline constexpr uint8_t LinearGradient = 0x10;
inline constexpr uint8_t RadialGradient = 0x12;
inline constexpr uint8_t FocalRadialGradient = 0x13;
inline constexpr uint8_t RepeatingBitmap = 0x40;
inline constexpr uint8_t ClippedBitmap = 0x41;
inline constexpr uint8_t NonSmoothedRepeatingBitmap = 0x42;
inline constexpr uint8_t NonSmoothedClippedBitmap = 0x43;
} // namespace FillType

struct GradientRecord {
    uint8_t ratio = 0;
    Rgba color{};
    bool operator==(const GradientRecord&) const = default;
};

// Fill style 0x00.
struct SolidFill {
    Rgba color{};
    bool operator==(const SolidFill&) const = default;
};

// What a gradient shows beyond its first and last ratio: the end colours
// padded out, the ramp mirrored back and forth, or the ramp repeated.
enum class GradientSpread : uint8_t { Pad = 0, Reflect = 1, Repeat = 2 };
// Whether colours between stops blend in the stored (sRGB) values or in
// linear light.
enum class GradientInterpolation : uint8_t { Normal = 0, LinearRgb = 1 };

// Fill styles 0x10 (linear), 0x12 (radial) and 0x13 (focal radial). The
// gradient's leading byte holds the spread (2 bits), the interpolation
// (2 bits) and the count of stops (4 bits) in every shape version; a byte
// with reserved modes is a plain count of up to 255 before DefineShape4 and
// reads as Pad and Normal in it. The focal point is
// 8.8 fixed point, -1 to 1 along the gradient's axis.
struct GradientFill {
    uint8_t type = FillType::LinearGradient;
    Matrix matrix{};
    std::vector<GradientRecord> gradient{};
    int16_t focalPoint = 0;
    GradientSpread spread = GradientSpread::Pad;
    GradientInterpolation interpolation = GradientInterpolation::Normal;
    bool operator==(const GradientFill&) const = default;
};

// Fill styles 0x40 to 0x43.
struct BitmapFill {
    uint8_t type = FillType::ClippedBitmap;
    uint16_t bitmapId = 0;
    Matrix matrix{};
    bool operator==(const BitmapFill&) const = default;
};

using FillStyle = std::variant<SolidFill, GradientFill, BitmapFill>;

// How a line ends and how its segments meet (LINESTYLE2 of DefineShape4;
// older lines are round).
enum class LineCap : uint8_t { Round = 0, None = 1, Square = 2 };
enum class LineJoin : uint8_t { Round = 0, Bevel = 1, Miter = 2 };

// Which of the object's scales a line's width follows (LINESTYLE2's
// NoHScale and NoVScale flags); older lines follow both.
enum class LineScaling : uint8_t { Both, Horizontal, Vertical, None };

// The miter limit of lines that say none: twice the width, as Qt has it.
inline constexpr uint16_t kDefaultMiterLimit = 2 << 8;

// LINESTYLE (width in twips and a colour) or LINESTYLE2, which may paint the
// line with a fill style instead of its colour. A path that ends where it
// started meets itself in a join, unless LINESTYLE2's NoClose flag leaves
// its two ends apart, with their caps. The miter limit is 8.8 fixed point,
// in line widths.
struct LineStyle {
    uint16_t width = 0;
    Rgba color{};
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    std::optional<FillStyle> fill{};
    uint16_t miterLimit = kDefaultMiterLimit;
    LineScaling scaling = LineScaling::Both;
    bool noClose = false;
    bool operator==(const LineStyle&) const = default;
};

// The style arrays and bit widths that open a shape (and StateNewStyles).
struct ShapeStyles {
    std::vector<FillStyle> fillStyles{};
    std::vector<LineStyle> lineStyles{};
    uint8_t numFillBits = 0;
    uint8_t numLineBits = 0;
    bool operator==(const ShapeStyles&) const = default;
};

// The MoveTo part of a style change: absolute position and its bit count.
struct MoveTo {
    int32_t x = 0, y = 0;
    uint8_t moveBits = 0;
    bool operator==(const MoveTo&) const = default;
};

// STYLECHANGERECORD. Each optional is present exactly when its state flag was
// set. Style indices are 1-based, 0 meaning "no style".
struct StyleChange {
    std::optional<MoveTo> moveTo{};
    std::optional<uint32_t> fillStyle0{};
    std::optional<uint32_t> fillStyle1{};
    std::optional<uint32_t> lineStyle{};
    std::optional<ShapeStyles> newStyles{};
    bool operator==(const StyleChange&) const = default;
};

// How a straight edge was encoded: both deltas, or only one of them.
enum class EdgeForm : uint8_t { General, Vertical, Horizontal };

// STRAIGHTEDGERECORD. numBits is the encoded bit count (NumBits + 2).
struct StraightEdge {
    int32_t deltaX = 0, deltaY = 0;
    uint8_t numBits = 0;
    EdgeForm form = EdgeForm::General;
    bool operator==(const StraightEdge&) const = default;
};

// CURVEDEDGERECORD. numBits is the encoded bit count (NumBits + 2).
struct CurvedEdge {
    int32_t controlDeltaX = 0, controlDeltaY = 0;
    int32_t anchorDeltaX = 0, anchorDeltaY = 0;
    uint8_t numBits = 0;
    bool operator==(const CurvedEdge&) const = default;
};

// The end record is not kept: it is what ends the record list.
using ShapeRecord = std::variant<StyleChange, StraightEdge, CurvedEdge>;

// DefineShape3 (32).
struct DefineShape3 {
    uint16_t shapeId = 0;
    Rect bounds{};
    ShapeStyles styles{};
    std::vector<ShapeRecord> records{};
    bool operator==(const DefineShape3&) const = default;
};

// Which DefineShape variant a shape body belongs to: it decides whether
// colours carry alpha, whether style arrays may use the extended count and
// which line style record is used.
enum class ShapeVersion : uint8_t { Shape1 = 1, Shape2 = 2, Shape3 = 3, Shape4 = 4 };

// The shape tags' common header: identifier, bounds and styles; DefineShape4
// adds the edge bounds and a flags byte, which a player does not need.
struct ShapeHeader {
    uint16_t shapeId = 0;
    Rect bounds{};
    ShapeStyles styles{};
};

// The leading byte of a gradient (and of a morph gradient).
struct GradientModes {
    GradientSpread spread = GradientSpread::Pad;
    GradientInterpolation interpolation = GradientInterpolation::Normal;
    uint16_t count = 0;
};
GradientModes ReadGradientModes(Reader& reader, ShapeVersion version);
// The count of a style array: one byte, or from DefineShape2 on 0xFF and a
// 16-bit count.
size_t ReadStyleCount(Reader& reader, ShapeVersion version);
// LINESTYLE2's flags after its width, and its miter limit, into `style`;
// returns whether a fill style follows in place of the colour.
bool ReadLineStyle2Flags(Reader& reader, LineStyle& style);

// The version a shape tag code stands for (DefineShape to DefineShape4).
ShapeVersion ShapeVersionOf(uint16_t tagCode);
// Reads the shape header of any DefineShape tag, up to its first record.
ShapeHeader ReadShapeHeader(Reader& body, ShapeVersion version);

DefineShape3 ReadDefineShape3(Reader& body);
// FILLSTYLEARRAY, LINESTYLEARRAY, NumFillBits, NumLineBits.
ShapeStyles ReadShapeStyles(Reader& reader, ShapeVersion version);
// Shape records through the end record, which is consumed; then alignment.
// Fonts (a later issue) reuse this with zero-width style indices.
std::vector<ShapeRecord> ReadShapeRecords(Reader& reader, ShapeVersion version, uint8_t numFillBits,
                                          uint8_t numLineBits);
// The same records handed to `visit` one by one as they are read, so that a
// caller can keep them in a compact form of its own. At most
// limits::kMaxShapeRecords are read.
void ForEachShapeRecord(Reader& reader, ShapeVersion version, uint8_t numFillBits,
                        uint8_t numLineBits, const std::function<void(ShapeRecord&&)>& visit);

std::ostream& operator<<(std::ostream& out, const FillStyle& style);
std::ostream& operator<<(std::ostream& out, const LineStyle& style);
std::ostream& operator<<(std::ostream& out, const ShapeStyles& styles);
std::ostream& operator<<(std::ostream& out, const StyleChange& record);
std::ostream& operator<<(std::ostream& out, const StraightEdge& record);
std::ostream& operator<<(std::ostream& out, const CurvedEdge& record);
std::ostream& operator<<(std::ostream& out, const ShapeRecord& record);
std::ostream& operator<<(std::ostream& out, const DefineShape3& tag);

} // namespace swf
