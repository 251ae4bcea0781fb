/*
 * Decodes the bodies of the DefineShape tags: a header with id and bounds, then the style arrays
 * with the two bit widths that index them, then a bit-packed record list closed by a non-edge
 * record whose five flags are all 0. The ShapeVersion is passed down every step, because it
 * decides colour size, count size and which line style record is read. The fill and line bit
 * widths are threaded by reference through the record loop, because a NewStyles change replaces
 * them for every later record. ReadShapeRecords gathers the records into a vector;
 * ForEachShapeRecord hands them over one by one. Both refuse a list that reaches kMaxShapeRecords.
 */
#include "viewer/swf/Shape.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>

namespace swf {

namespace {

// DefineShape3 and 4 colours carry alpha; the older forms are opaque RGB.
Rgba ReadStyleColor(Reader& reader, ShapeVersion version) {
    // Shape3 and Shape4 colours take 4 bytes. Shape1 and Shape2 colours take 3 bytes and are made
    // opaque with alpha 0xFF.
    if (version >= ShapeVersion::Shape3) {
        return ReadRgba(reader);
    }
    Rgb color = ReadRgb(reader);
    return {color.red, color.green, color.blue, 0xFF};
}

// The gradient's records after its mode byte, read into `fill`.
void ReadGradient(Reader& reader, ShapeVersion version, GradientFill& fill) {
    // The stop count is the low 4 bits, or the whole byte when an older shape holds reserved modes
    // there. Either way it is at most 255 stops.
    const GradientModes modes = ReadGradientModes(reader, version);
    fill.spread = modes.spread;
    fill.interpolation = modes.interpolation;
    for (size_t index = 0; index < modes.count; ++index) {
        GradientRecord record;
        record.ratio = reader.U8();
        record.color = ReadStyleColor(reader, version);
        fill.gradient.push_back(record);
    }
}

FillStyle ReadFillStyle(Reader& reader, ShapeVersion version) {
    uint8_t type = reader.U8();
    switch (type) {
    case FillType::Solid:
        return SolidFill{ReadStyleColor(reader, version)};
    case FillType::LinearGradient:
    case FillType::RadialGradient:
    case FillType::FocalRadialGradient: {
        // The matrix comes before the gradient byte and its stops, and the focal point only after
        // the last stop.
        GradientFill fill{type, ReadMatrix(reader), {}};
        ReadGradient(reader, version, fill);
        if (type == FillType::FocalRadialGradient) {
            // Kept raw as 8.8 fixed point, so 0x0080 stands for 0.5.
            fill.focalPoint = reader.S16();
        }
        return fill;
    }
    case FillType::RepeatingBitmap:
    case FillType::ClippedBitmap:
    case FillType::NonSmoothedRepeatingBitmap:
    case FillType::NonSmoothedClippedBitmap: {
        // The bitmap's character id is read before its matrix, in stream order.
        BitmapFill fill{type, reader.U16(), {}};
        fill.matrix = ReadMatrix(reader);
        return fill;
    }
    default:
        // Fail never returns, so this function needs no return after it.
        reader.Fail("unknown fill style type 0x" + HexDigits(type));
    }
}

// The only join code followed by a 16-bit miter limit.
constexpr unsigned kMiterJoin = 2;

// Cap codes above 2 are clamped to Square.
LineCap ReadCap(Reader& reader) { return static_cast<LineCap>(std::min(reader.Bits(2), 2u)); }

// The flags name the scales the width does not follow, and the result names those it does.
// NoHScale alone gives Vertical.
LineScaling ScalingOf(bool noHorizontal, bool noVertical) {
    if (noHorizontal && noVertical) {
        return LineScaling::None;
    }
    if (noHorizontal) {
        return LineScaling::Vertical;
    }
    return noVertical ? LineScaling::Horizontal : LineScaling::Both;
}

// LINESTYLE2: caps, join, width scaling, closing and an optional fill in
// place of the colour.
LineStyle ReadLineStyle2(Reader& reader) {
    LineStyle style;
    style.width = reader.U16();
    // The flags come before the fill or colour. The fill is read as Shape4, so its colours carry
    // alpha.
    if (ReadLineStyle2Flags(reader, style)) {
        style.fill = ReadFillStyle(reader, ShapeVersion::Shape4);
    } else {
        style.color = ReadRgba(reader);
    }
    return style;
}

LineStyle ReadLineStyle(Reader& reader, ShapeVersion version) {
    // Only DefineShape4 uses LINESTYLE2; older lines keep the Round cap and join and follow both
    // scales.
    if (version == ShapeVersion::Shape4) {
        return ReadLineStyle2(reader);
    }
    LineStyle style;
    style.width = reader.U16();
    style.color = ReadStyleColor(reader, version);
    return style;
}

// The counts come from the data, so the vectors grow as styles are actually
// read instead of being sized up front from a count that may lie.
template <class Style, class ReadOne>
std::vector<Style> ReadStyleArray(Reader& reader, ShapeVersion version, ReadOne readOne) {
    // From Shape2 on, the bytes FF 2C 01 give a count of 300. In Shape1 a 0xFF byte stays a count
    // of 255.
    size_t count = ReadStyleCount(reader, version);
    std::vector<Style> styles;
    for (size_t index = 0; index < count; ++index) {
        styles.push_back(readOne(reader, version));
    }
    return styles;
}

// The five flags that open a STYLECHANGERECORD, in the order their fields follow.
namespace StyleChangeFlag {
constexpr unsigned MoveTo = 0x01;
constexpr unsigned FillStyle0 = 0x02;
constexpr unsigned FillStyle1 = 0x04;
constexpr unsigned LineStyle = 0x08;
constexpr unsigned NewStyles = 0x10;
} // namespace StyleChangeFlag

// The bit widths are references: a NewStyles change overwrites them, and the record loop uses the
// new widths from then on.
StyleChange ReadStyleChange(Reader& reader, unsigned flags, ShapeVersion version,
                            uint8_t& numFillBits, uint8_t& numLineBits) {
    StyleChange record;
    if (flags & StyleChangeFlag::MoveTo) {
        MoveTo moveTo;
        // The 5-bit field allows 0 to 31 bits. Both coordinates use that same width and are
        // signed.
        moveTo.moveBits = static_cast<uint8_t>(reader.Bits(5));
        moveTo.x = reader.SignedBits(moveTo.moveBits);
        moveTo.y = reader.SignedBits(moveTo.moveBits);
        record.moveTo = moveTo;
    }
    if (flags & StyleChangeFlag::FillStyle0) {
        // With numFillBits 0, Bits(0) returns 0, the "no style" index, and consumes nothing.
        record.fillStyle0 = reader.Bits(numFillBits);
    }
    if (flags & StyleChangeFlag::FillStyle1) {
        record.fillStyle1 = reader.Bits(numFillBits);
    }
    if (flags & StyleChangeFlag::LineStyle) {
        record.lineStyle = reader.Bits(numLineBits);
    }
    if (flags & StyleChangeFlag::NewStyles) {
        // ReadStyleCount begins with a byte read, which aligns. The new arrays therefore start at
        // the next byte boundary, and any bits left in the current byte are dropped.
        record.newStyles = ReadShapeStyles(reader, version);
        numFillBits = record.newStyles->numFillBits;
        numLineBits = record.newStyles->numLineBits;
    }
    return record;
}

StraightEdge ReadStraightEdge(Reader& reader, uint8_t numBits) {
    StraightEdge edge;
    edge.numBits = numBits;
    // Two flags choose the form: general first, then vertical against horizontal. Only the deltas
    // of the chosen form are stored.
    if (reader.Flag()) {
        edge.form = EdgeForm::General;
        edge.deltaX = reader.SignedBits(numBits);
        edge.deltaY = reader.SignedBits(numBits);
    } else if (reader.Flag()) {
        edge.form = EdgeForm::Vertical;
        edge.deltaY = reader.SignedBits(numBits);
    } else {
        edge.form = EdgeForm::Horizontal;
        edge.deltaX = reader.SignedBits(numBits);
    }
    return edge;
}

CurvedEdge ReadCurvedEdge(Reader& reader, uint8_t numBits) {
    CurvedEdge edge;
    edge.numBits = numBits;
    // Four fields of the same width, in this order: control x and y, then anchor x and y.
    edge.controlDeltaX = reader.SignedBits(numBits);
    edge.controlDeltaY = reader.SignedBits(numBits);
    edge.anchorDeltaX = reader.SignedBits(numBits);
    edge.anchorDeltaY = reader.SignedBits(numBits);
    return edge;
}

} // namespace

size_t ReadStyleCount(Reader& reader, ShapeVersion version) {
    size_t count = reader.U8();
    // The 0xFF escape applies from Shape2 on, checked by version rather than by tag code.
    if (count == 0xFF && version >= ShapeVersion::Shape2) {
        count = reader.U16();
    }
    return count;
}

bool ReadLineStyle2Flags(Reader& reader, LineStyle& style) {
    style.cap = ReadCap(reader);
    // The raw join is kept, because only the raw value 2 brings a miter limit, whatever the
    // clamped join becomes.
    const unsigned join = reader.Bits(2);
    // Join codes above 2 are clamped to Miter, but they bring no miter limit.
    style.join = static_cast<LineJoin>(std::min(join, 2u));
    const bool hasFill = reader.Flag();
    const bool noHorizontalScale = reader.Flag();
    const bool noVerticalScale = reader.Flag();
    style.scaling = ScalingOf(noHorizontalScale, noVerticalScale);
    reader.Bits(6); // pixel hinting, reserved
    style.noClose = reader.Flag();
    reader.Bits(2); // end cap: Qt draws one cap at both ends, the start one
    if (join == kMiterJoin) {
        // Otherwise the miter limit stays kDefaultMiterLimit.
        style.miterLimit = reader.U16();
    }
    return hasFill;
}

GradientModes ReadGradientModes(Reader& reader, ShapeVersion version) {
    const uint8_t modes = reader.U8();
    // The top 2 bits hold the spread, the next 2 the interpolation, the low 4 the count. 0x53
    // gives Reflect, LinearRgb and 3 stops.
    const unsigned spread = modes >> 6;
    const unsigned interpolation = (modes >> 4) & 0x03;
    const bool reserved = spread > unsigned(GradientSpread::Repeat) ||
                          interpolation > unsigned(GradientInterpolation::LinearRgb);
    // Before DefineShape4 the byte was a plain count, and writers of that
    // era (ours among them) wrote counts above 15 there; reserved modes can
    // only come from such a count.
    if (reserved && version < ShapeVersion::Shape4) {
        // In Shape3 the byte 0xC8 has spread bits 3, which is reserved, so it is read as a plain
        // count of 200.
        return {GradientSpread::Pad, GradientInterpolation::Normal, modes};
    }
    // In Shape4 a reserved spread becomes Pad, and interpolation codes 2 and 3 become Normal.
    return {reserved ? GradientSpread::Pad : GradientSpread(spread),
            interpolation == unsigned(GradientInterpolation::LinearRgb)
                ? GradientInterpolation::LinearRgb
                : GradientInterpolation::Normal,
            uint8_t(modes & 0x0F)};
}

ShapeStyles ReadShapeStyles(Reader& reader, ShapeVersion version) {
    ShapeStyles styles;
    styles.fillStyles = ReadStyleArray<FillStyle>(reader, version, ReadFillStyle);
    styles.lineStyles = ReadStyleArray<LineStyle>(reader, version, ReadLineStyle);
    // The widths are bit fields right after the arrays. The byte reads of the arrays left the
    // reader aligned, so they start on a fresh byte.
    styles.numFillBits = static_cast<uint8_t>(reader.Bits(4));
    styles.numLineBits = static_cast<uint8_t>(reader.Bits(4));
    return styles;
}

void ForEachShapeRecord(Reader& reader, ShapeVersion version, uint8_t numFillBits,
                        uint8_t numLineBits, const std::function<void(ShapeRecord&&)>& visit) {
    for (size_t count = 0;; ++count) {
        // Checked before each record, and the end record also takes a turn. A shape with exactly
        // kMaxShapeRecords records before its end is therefore refused.
        if (count == limits::kMaxShapeRecords) {
            reader.Fail(ReadProblem::ShapeTooDetailed,
                        "shape has more than " + std::to_string(limits::kMaxShapeRecords) +
                            " records (kMaxShapeRecords)");
        }
        bool isEdge = reader.Flag();
        if (!isEdge) {
            unsigned flags = reader.Bits(5);
            // A non-edge record with all five flags 0 is the end record. It is consumed but not
            // visited.
            if (flags == 0) {
                break;
            }
            visit(ReadStyleChange(reader, flags, version, numFillBits, numLineBits));
            continue;
        }
        bool isStraight = reader.Flag();
        // The 4-bit field plus 2, so edge coordinates take 2 to 17 bits each.
        auto numBits = static_cast<uint8_t>(reader.Bits(4) + 2);
        if (isStraight) {
            visit(ReadStraightEdge(reader, numBits));
        } else {
            visit(ReadCurvedEdge(reader, numBits));
        }
    }
    // The list may end mid-byte. Aligning makes the next read start on a byte boundary.
    reader.Align();
}

std::vector<ShapeRecord> ReadShapeRecords(Reader& reader, ShapeVersion version, uint8_t numFillBits,
                                          uint8_t numLineBits) {
    std::vector<ShapeRecord> records;
    // Each record is moved into the vector, which grows only as records are actually read.
    ForEachShapeRecord(reader, version, numFillBits, numLineBits,
                       [&records](ShapeRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

ShapeVersion ShapeVersionOf(uint16_t tagCode) {
    switch (tagCode) {
    case TagCode::DefineShape2:
        return ShapeVersion::Shape2;
    case TagCode::DefineShape3:
        return ShapeVersion::Shape3;
    case TagCode::DefineShape4:
        return ShapeVersion::Shape4;
    default:
        // Any other code, even one that is not a shape tag, falls back to Shape1.
        return ShapeVersion::Shape1;
    }
}

ShapeHeader ReadShapeHeader(Reader& body, ShapeVersion version) {
    ShapeHeader header;
    header.shapeId = body.U16();
    header.bounds = ReadRect(body);
    if (version == ShapeVersion::Shape4) {
        // Read only to move past it: 2 bytes plus a rect.
        ReadRect(body); // edge bounds
        body.U8();      // winding rule and stroke scaling flags
    }
    header.styles = ReadShapeStyles(body, version);
    return header;
}

DefineShape3 ReadDefineShape3(Reader& body) {
    ShapeHeader header = ReadShapeHeader(body, ShapeVersion::Shape3);
    // The records follow the header and use the bit widths its styles declared.
    DefineShape3 tag{header.shapeId, header.bounds, std::move(header.styles), {}};
    tag.records = ReadShapeRecords(body, ShapeVersion::Shape3, tag.styles.numFillBits,
                                   tag.styles.numLineBits);
    return tag;
}

} // namespace swf
