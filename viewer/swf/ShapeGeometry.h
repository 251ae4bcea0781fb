#pragma once

#include "viewer/swf/ReadError.h"
#include "viewer/swf/Shape.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace swf {

class Reader;

// One edge of a shape in absolute twips, with the fill styles on its two
// sides and its line style (1-based into its style group, 0 for none).
// Straight edges leave the control point unused.
struct ShapeEdge {
    int32_t fromX = 0, fromY = 0;
    int32_t controlX = 0, controlY = 0;
    int32_t toX = 0, toY = 0;
    uint16_t fill0 = 0, fill1 = 0, line = 0;
    uint16_t styleGroup = 0;
    bool curved = false;
};

// A shape as a player keeps it: its bounds, the style arrays (the header's
// and one group per NewStyles record) and its edges. Style changes and
// position moves are folded into the edges, so nothing else is stored.
struct ShapeGeometry {
    Rect bounds{};
    std::vector<ShapeStyles> styleGroups;
    std::vector<ShapeEdge> edges;
    // Why the records end early, when they run out or turn to nonsense part
    // way: the edges before that point are kept, as players draw them.
    std::optional<ReadError> damage;

    // What the geometry costs in memory, for the decoded-memory budget.
    size_t DecodedBytes() const;
};

// ForEachShapeRecord, stopping at damage (records that run out or turn to
// nonsense) and returning it, so that the records before it are kept. Limits
// met are still thrown.
std::optional<ReadError> ForEachRecordUntilDamage(Reader& reader, ShapeVersion version,
                                                  uint8_t numFillBits, uint8_t numLineBits,
                                                  const std::function<void(ShapeRecord&&)>& visit);

// Any DefineShape tag body (DefineShape to DefineShape4, by `tagCode`).
ShapeGeometry ReadShapeGeometry(Reader& body, uint16_t tagCode);
// A font glyph: no style arrays, the records after the two bit counts.
ShapeGeometry ReadGlyphGeometry(Reader& window);

} // namespace swf
