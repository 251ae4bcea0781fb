#pragma once

#include "viewer/swf/ShapeGeometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swf {

class Reader;

// A shape tween as a player keeps it (DefineMorphShape and
// DefineMorphShape2): each style and each edge at the start of the tween and
// at its end, paired by index. An edge pair is either straight at both ends
// or curved at both: a straight edge whose partner is curved is stored as a
// curve with its control point halfway along, so that it bends smoothly.
struct MorphGeometry {
    Rect startBounds{}, endBounds{};
    std::vector<FillStyle> startFills, endFills;
    std::vector<LineStyle> startLines, endLines;
    std::vector<ShapeEdge> startEdges, endEdges;
    // Why the edges end early (the end shape has fewer edges than the
    // start, or either runs out part way): the pairs before are kept.
    std::optional<ReadError> damage;

    size_t DecodedBytes() const;
};

// A DefineMorphShape or DefineMorphShape2 body (by `tagCode`).
MorphGeometry ReadMorphGeometry(Reader& body, uint16_t tagCode);

} // namespace swf
