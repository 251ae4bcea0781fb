/*
 * Reads a DefineMorphShape or DefineMorphShape2 body into paired start and end geometry. Fill and
 * line styles come as start/end pairs and go into parallel lists. The start and end edge records
 * are read separately. EdgePairer then walks them side by side, writing each start edge and its
 * partner at the same index of startEdges and endEdges, both with the start shape's style indices.
 * Edge damage is kept in morph.damage rather than thrown.
 */
#include "viewer/swf/MorphGeometry.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

namespace swf {

namespace {

// The morph records keep the start and end values of a style side by side;
// these read one record into its two styles.
struct FillPair {
    FillStyle start, end;
};

// Both gradients share the spread and interpolation read once, and their record lists grow in
// step.
void ReadMorphGradient(Reader& reader, GradientFill& start, GradientFill& end) {
    const GradientModes modes = ReadGradientModes(reader, ShapeVersion::Shape4);
    start.spread = end.spread = modes.spread;
    start.interpolation = end.interpolation = modes.interpolation;
    for (size_t index = 0; index < modes.count; ++index) {
        // Braced initialisation evaluates left to right, so the ratio is read before the colour,
        // and the start record before the end one.
        GradientRecord startRecord{reader.U8(), ReadRgba(reader)};
        GradientRecord endRecord{reader.U8(), ReadRgba(reader)};
        start.gradient.push_back(startRecord);
        end.gradient.push_back(endRecord);
    }
}

FillPair ReadMorphFill(Reader& reader) {
    const uint8_t type = reader.U8();
    switch (type) {
    case FillType::Solid: {
        const Rgba start = ReadRgba(reader);
        return {SolidFill{start}, SolidFill{ReadRgba(reader)}};
    }
    case FillType::LinearGradient:
    case FillType::RadialGradient:
    case FillType::FocalRadialGradient: {
        // Both matrices precede the shared gradient records; focal points follow them, start
        // first.
        GradientFill start{type, ReadMatrix(reader), {}};
        GradientFill end{type, ReadMatrix(reader), {}};
        ReadMorphGradient(reader, start, end);
        if (type == FillType::FocalRadialGradient) {
            start.focalPoint = reader.S16();
            end.focalPoint = reader.S16();
        }
        return {start, end};
    }
    case FillType::RepeatingBitmap:
    case FillType::ClippedBitmap:
    case FillType::NonSmoothedRepeatingBitmap:
    case FillType::NonSmoothedClippedBitmap: {
        // Start and end share one bitmap identifier; only the matrix differs.
        BitmapFill start{type, reader.U16(), ReadMatrix(reader)};
        BitmapFill end = start;
        end.matrix = ReadMatrix(reader);
        return {start, end};
    }
    default:
        reader.Fail("unknown morph fill style type 0x" + HexDigits(type));
    }
}

// MORPHLINESTYLE, or MORPHLINESTYLE2 with the flags of LINESTYLE2.
void ReadMorphLine(Reader& reader, bool secondForm, MorphGeometry& morph) {
    LineStyle start, end;
    start.width = reader.U16();
    end.width = reader.U16();
    // Only the second form has flags. They are read into `start`, and a true result means a fill
    // replaces the colour.
    const bool hasFill = secondForm && ReadLineStyle2Flags(reader, start);
    if (secondForm) {
        const uint16_t endWidth = end.width;
        // The stream holds one set of flags for both styles, so `end` copies them and keeps only
        // its own width.
        end = start;
        end.width = endWidth;
    }
    if (hasFill) {
        FillPair fill = ReadMorphFill(reader);
        start.fill = std::move(fill.start);
        end.fill = std::move(fill.end);
    } else {
        start.color = ReadRgba(reader);
        end.color = ReadRgba(reader);
    }
    morph.startLines.push_back(std::move(start));
    morph.endLines.push_back(std::move(end));
}

// One edge as a quadratic from its start to its end, for pairing.
struct Segment {
    // Absolute coordinates; for a straight edge the control point equals the start.
    int32_t fromX, fromY, controlX, controlY, toX, toY;
    bool curved;
};

// Walks the start records, which carry the styles, beside the end records,
// which only move the pen, and pairs their edges in order.
class EdgePairer {
public:
    EdgePairer(MorphGeometry& morph, const std::vector<ShapeRecord>& end)
        : m_morph(morph), m_end(end) {}

    // Returns false when the end shape has no partner for an edge.
    bool Visit(const ShapeRecord& record) {
        if (const auto* change = std::get_if<StyleChange>(&record)) {
            Change(*change);
            // A start style change consumes at most one end style change, so the end pen moves
            // along with the start pen.
            if (m_next < m_end.size() && std::holds_alternative<StyleChange>(m_end[m_next])) {
                MoveEnd(std::get<StyleChange>(m_end[m_next++]));
            }
            return true;
        }
        // Further end style changes only move the end pen and are skipped before an edge is
        // paired.
        while (m_next < m_end.size() && std::holds_alternative<StyleChange>(m_end[m_next])) {
            MoveEnd(std::get<StyleChange>(m_end[m_next++]));
        }
        if (m_next == m_end.size()) {
            return false;
        }
        // Both pens advance, and m_next moves past the paired end edge.
        Pair(Advance(record, m_startX, m_startY), Advance(m_end[m_next++], m_endX, m_endY));
        return true;
    }

private:
    void Change(const StyleChange& change) {
        if (change.moveTo) {
            m_startX = change.moveTo->x;
            m_startY = change.moveTo->y;
        }
        // An absent index keeps the current one; style indices persist until changed.
        m_fill0 = change.fillStyle0 ? uint16_t(*change.fillStyle0) : m_fill0;
        m_fill1 = change.fillStyle1 ? uint16_t(*change.fillStyle1) : m_fill1;
        m_line = change.lineStyle ? uint16_t(*change.lineStyle) : m_line;
    }

    void MoveEnd(const StyleChange& change) {
        if (change.moveTo) {
            m_endX = change.moveTo->x;
            m_endY = change.moveTo->y;
        }
    }

    static Segment Advance(const ShapeRecord& record, int32_t& x, int32_t& y) {
        Segment segment{x, y, x, y, x, y, false};
        if (const auto* straight = std::get_if<StraightEdge>(&record)) {
            segment.toX = x + straight->deltaX;
            segment.toY = y + straight->deltaY;
        } else if (const auto* curve = std::get_if<CurvedEdge>(&record)) {
            segment.controlX = x + curve->controlDeltaX;
            segment.controlY = y + curve->controlDeltaY;
            // The anchor is relative to the control point. Pen (100, 0), control delta (10, 0) and
            // anchor delta (0, 10) give control (110, 0) and end (110, 10).
            segment.toX = segment.controlX + curve->anchorDeltaX;
            segment.toY = segment.controlY + curve->anchorDeltaY;
            segment.curved = true;
        }
        x = segment.toX;
        y = segment.toY;
        return segment;
    }

    static void Bend(Segment& segment) {
        if (!segment.curved) {
            // Puts the control at the midpoint so both partners are quadratics. From (0, 0) to
            // (10, 4) gets control (5, 2); the division truncates toward zero.
            segment.controlX = segment.fromX + (segment.toX - segment.fromX) / 2;
            segment.controlY = segment.fromY + (segment.toY - segment.fromY) / 2;
            segment.curved = true;
        }
    }

    ShapeEdge Edge(const Segment& segment) const {
        ShapeEdge edge;
        edge.fromX = segment.fromX;
        edge.fromY = segment.fromY;
        edge.controlX = segment.controlX;
        edge.controlY = segment.controlY;
        edge.toX = segment.toX;
        edge.toY = segment.toY;
        edge.curved = segment.curved;
        // Style indices come from the start shape for both lists, since end records carry none.
        edge.fill0 = m_fill0;
        edge.fill1 = m_fill1;
        edge.line = m_line;
        return edge;
    }

    void Pair(Segment start, Segment end) {
        // Only a mixed pair is bent; two straight edges stay straight.
        if (start.curved != end.curved) {
            Bend(start);
            Bend(end);
        }
        m_morph.startEdges.push_back(Edge(start));
        m_morph.endEdges.push_back(Edge(end));
    }

    MorphGeometry& m_morph;
    const std::vector<ShapeRecord>& m_end;
    size_t m_next = 0;
    int32_t m_startX = 0, m_startY = 0, m_endX = 0, m_endY = 0;
    uint16_t m_fill0 = 0, m_fill1 = 0, m_line = 0;
};

// A SHAPE: its two bit counts and records; what was read before damage is
// kept and the damage returned.
std::optional<ReadError> ReadEdges(Reader& reader, std::vector<ShapeRecord>& records) {
    if (reader.AtEnd()) {
        return ReadError("the shape's edges are missing", reader.TagCode(),
                         reader.AbsoluteOffset());
    }
    const auto numFillBits = static_cast<uint8_t>(reader.Bits(4));
    const auto numLineBits = static_cast<uint8_t>(reader.Bits(4));
    // Records are appended as they are read, so those before any damage stay in `records`.
    return ForEachRecordUntilDamage(
        reader, ShapeVersion::Shape3, numFillBits, numLineBits,
        [&records](ShapeRecord&& record) { records.push_back(std::move(record)); });
}

void ReadStyles(Reader& body, bool secondForm, MorphGeometry& morph) {
    // Fill and line counts are read as for the Shape2 version.
    const size_t fills = ReadStyleCount(body, ShapeVersion::Shape2);
    for (size_t index = 0; index < fills; ++index) {
        FillPair fill = ReadMorphFill(body);
        morph.startFills.push_back(std::move(fill.start));
        morph.endFills.push_back(std::move(fill.end));
    }
    const size_t lines = ReadStyleCount(body, ShapeVersion::Shape2);
    for (size_t index = 0; index < lines; ++index) {
        ReadMorphLine(body, secondForm, morph);
    }
}

} // namespace

size_t MorphGeometry::DecodedBytes() const {
    // Counts capacity rather than size, so reserved slots are included.
    return sizeof(MorphGeometry) +
           (startEdges.capacity() + endEdges.capacity()) * sizeof(ShapeEdge) +
           (startFills.capacity() + endFills.capacity()) * sizeof(FillStyle) +
           (startLines.capacity() + endLines.capacity()) * sizeof(LineStyle);
}

MorphGeometry ReadMorphGeometry(Reader& body, uint16_t tagCode) {
    const bool secondForm = tagCode == TagCode::DefineMorphShape2;
    MorphGeometry morph;
    body.U16(); // identifier
    morph.startBounds = ReadRect(body);
    morph.endBounds = ReadRect(body);
    if (secondForm) {
        ReadRect(body); // start edge bounds
        ReadRect(body); // end edge bounds
        body.U8();      // stroke scaling hints
    }
    const uint32_t endOffset = body.U32();
    // The offset counts from the byte after the offset field.
    const size_t endStart = body.Position() + endOffset;
    ReadStyles(body, secondForm, morph);
    std::vector<ShapeRecord> start, end;
    morph.damage = ReadEdges(body, start);
    // The end edges lie where the offset says, after any padding.
    if (!morph.damage && endStart > body.Position() &&
        endStart - body.Position() <= body.Remaining()) {
        // Padding is skipped only when the end edges lie ahead within the body; otherwise reading
        // goes on from the current position.
        body.Bytes(endStart - body.Position());
    }
    if (!morph.damage) {
        // End edges are read only if the start edges were undamaged.
        morph.damage = ReadEdges(body, end);
    }
    // Pairing runs over whatever records were read, damaged or not.
    EdgePairer pairer(morph, end);
    for (const ShapeRecord& record : start) {
        if (!pairer.Visit(record)) {
            morph.damage = ReadError("the end shape has fewer edges than the start", tagCode,
                                     body.AbsoluteOffset());
            break;
        }
    }
    // Releases spare capacity, so DecodedBytes counts only the edges kept.
    morph.startEdges.shrink_to_fit();
    morph.endEdges.shrink_to_fit();
    return morph;
}

} // namespace swf
