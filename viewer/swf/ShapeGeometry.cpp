/*
 * Turns the shape records of a shape tag or font glyph into a flat list of absolute edges.
 * GeometryBuilder is the visitor handed to ForEachShapeRecord. Style changes move the pen, switch
 * the current fill and line indices or append a style group. Every edge record becomes a ShapeEdge
 * that carries the current styles and starts where the previous edge ended. ReadShapeGeometry
 * stores the header's styles as group 0 before any record is read, and keeps the edges read before
 * damaged records. ReadGlyphGeometry starts with no style groups and catches no read errors.
 */
#include "viewer/swf/ShapeGeometry.h"

#include "viewer/swf/Reader.h"

#include <limits>

namespace swf {

namespace {

// Folds the records into edges: the pen position and the current styles are
// the state that the records change.
class GeometryBuilder {
public:
    explicit GeometryBuilder(ShapeGeometry& geometry) : m_geometry(geometry) {}

    // Dispatches on the record's alternative. The final branch assumes a curve, and std::get
    // throws bad_variant_access if the record holds an alternative not tested above.
    void operator()(ShapeRecord&& record) {
        if (auto* change = std::get_if<StyleChange>(&record)) {
            Change(*change);
        } else if (auto* straight = std::get_if<StraightEdge>(&record)) {
            // A straight edge ends at the pen plus its delta; the control point is passed as zero
            // and stays unused.
            Add(m_x + straight->deltaX, m_y + straight->deltaY, 0, 0, false);
        } else {
            const auto& curve = std::get<CurvedEdge>(record);
            // Curve deltas chain: the control point is relative to the pen, the anchor relative to
            // the control point. From pen (100,0) with control delta (10,20) and anchor delta
            // (5,-20): control (110,20), anchor (115,0). The sums are widened to 64 bits so that
            // Clamp sees the true value.
            const int64_t controlX = int64_t{m_x} + curve.controlDeltaX;
            const int64_t controlY = int64_t{m_y} + curve.controlDeltaY;
            Add(controlX + curve.anchorDeltaX, controlY + curve.anchorDeltaY, controlX, controlY,
                true);
        }
    }

private:
    // New styles are applied before the record's own indices, because they reset the indices to 0.
    // A record carrying both a new group and a fill index therefore selects from the new group. A
    // move is absolute, not a delta.
    void Change(StyleChange& change) {
        if (change.newStyles) {
            m_geometry.styleGroups.push_back(std::move(*change.newStyles));
            m_group = static_cast<uint16_t>(m_geometry.styleGroups.size() - 1);
            m_fill0 = m_fill1 = m_line = 0;
        }
        if (change.moveTo) {
            m_x = change.moveTo->x;
            m_y = change.moveTo->y;
        }
        m_fill0 = change.fillStyle0 ? Index(*change.fillStyle0) : m_fill0;
        m_fill1 = change.fillStyle1 ? Index(*change.fillStyle1) : m_fill1;
        m_line = change.lineStyle ? Index(*change.lineStyle) : m_line;
    }

    // Saturates rather than wrapping: 70000 becomes 65535, never 4464.
    static uint16_t Index(uint32_t value) {
        return static_cast<uint16_t>(
            std::min<uint32_t>(value, std::numeric_limits<uint16_t>::max()));
    }

    // Coordinates are kept in 32 bits; deltas that would leave that range are
    // clamped, as no drawable shape reaches that far.
    static int32_t Clamp(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }

    // The edge starts at the current pen, which already holds clamped values.
    void Add(int64_t toX, int64_t toY, int64_t controlX, int64_t controlY, bool curved) {
        ShapeEdge edge;
        edge.fromX = m_x;
        edge.fromY = m_y;
        edge.controlX = Clamp(controlX);
        edge.controlY = Clamp(controlY);
        edge.toX = Clamp(toX);
        edge.toY = Clamp(toY);
        edge.fill0 = m_fill0;
        edge.fill1 = m_fill1;
        edge.line = m_line;
        edge.styleGroup = m_group;
        edge.curved = curved;
        m_geometry.edges.push_back(edge);
        // The pen follows the clamped end point, so the next edge starts exactly where this one
        // ended.
        m_x = edge.toX;
        m_y = edge.toY;
    }

    ShapeGeometry& m_geometry;
    int32_t m_x = 0, m_y = 0;
    uint16_t m_fill0 = 0, m_fill1 = 0, m_line = 0, m_group = 0;
};

} // namespace

// Counts vector capacities, not sizes, because capacity is what is allocated. Only the top-level
// buffers of edges and style arrays are counted.
size_t ShapeGeometry::DecodedBytes() const {
    size_t bytes = sizeof(ShapeGeometry) + edges.capacity() * sizeof(ShapeEdge);
    for (const ShapeStyles& group : styleGroups) {
        bytes += sizeof(ShapeStyles) + group.fillStyles.capacity() * sizeof(FillStyle) +
                 group.lineStyles.capacity() * sizeof(LineStyle);
    }
    return bytes;
}

// Records visited before the throw have already reached `visit`. Only ReadProblem::Damaged is
// turned into a return value.
std::optional<ReadError> ForEachRecordUntilDamage(Reader& reader, ShapeVersion version,
                                                  uint8_t numFillBits, uint8_t numLineBits,
                                                  const std::function<void(ShapeRecord&&)>& visit) {
    try {
        ForEachShapeRecord(reader, version, numFillBits, numLineBits, visit);
    } catch (const ReadError& error) {
        if (error.problem() != ReadProblem::Damaged) {
            // A bare rethrow keeps the original ReadError, so limit errors reach the caller
            // unchanged.
            throw;
        }
        return error;
    }
    return std::nullopt;
}

ShapeGeometry ReadShapeGeometry(Reader& body, uint16_t tagCode) {
    const ShapeVersion version = ShapeVersionOf(tagCode);
    ShapeHeader header = ReadShapeHeader(body, version);
    ShapeGeometry geometry;
    geometry.bounds = header.bounds;
    // The bit counts are copied out first because the move below leaves header.styles unspecified.
    const uint8_t numFillBits = header.styles.numFillBits;
    const uint8_t numLineBits = header.styles.numLineBits;
    geometry.styleGroups.push_back(std::move(header.styles));
    // The builder holds a reference to `geometry`, which outlives the call.
    geometry.damage = ForEachRecordUntilDamage(body, version, numFillBits, numLineBits,
                                               GeometryBuilder(geometry));
    // Trims spare capacity so that DecodedBytes reflects the edges actually kept.
    geometry.edges.shrink_to_fit();
    return geometry;
}

ShapeGeometry ReadGlyphGeometry(Reader& window) {
    ShapeGeometry geometry;
    // Two 4-bit counts precede a glyph's records. Any read error propagates, so a damaged glyph
    // yields no geometry.
    const auto numFillBits = static_cast<uint8_t>(window.Bits(4));
    const auto numLineBits = static_cast<uint8_t>(window.Bits(4));
    ForEachShapeRecord(window, ShapeVersion::Shape1, numFillBits, numLineBits,
                       GeometryBuilder(geometry));
    geometry.edges.shrink_to_fit();
    return geometry;
}

} // namespace swf
