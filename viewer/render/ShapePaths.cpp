/*
 * Builds Qt paths from a shape's edge records. BuildShape sorts the edges into lists keyed by
 * style group and style index. Fill lists become closed contours through JoinContours, and line
 * lists become open strokes through JoinLines. Each path is filed under its group's layer with a
 * pointer to its style. BuildGlyph chains edges with exactly one filled side the same way.
 */
#include "viewer/render/ShapePaths.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace render {

namespace {

// An edge in the direction it is to be walked; the control point counts only when curved.
struct DirectedEdge {
    int32_t fromX, fromY, controlX, controlY, toX, toY;
    bool curved;
};

DirectedEdge Forward(const swf::ShapeEdge& edge) {
    return {edge.fromX, edge.fromY, edge.controlX, edge.controlY, edge.toX, edge.toY, edge.curved};
}

// Swaps the ends; a quadratic curve keeps the same control point either way.
DirectedEdge Reversed(const swf::ShapeEdge& edge) {
    return {edge.toX, edge.toY, edge.controlX, edge.controlY, edge.fromX, edge.fromY, edge.curved};
}

// Packs a point into one key for the start-point index; the casts keep negative coordinates
// distinct, so (-1, 2) gives 0xFFFFFFFF00000002.
uint64_t PointKey(int32_t x, int32_t y) { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }

void AppendEdge(QPainterPath& path, const DirectedEdge& edge) {
    if (edge.curved) {
        path.quadTo(edge.controlX, edge.controlY, edge.toX, edge.toY);
    } else {
        path.lineTo(edge.toX, edge.toY);
    }
}

// Chains the edges into contours: from an unused edge, follow an unused edge
// that starts where the last one ended, until the contour closes or no edge
// continues it (damaged data: the contour is closed with a straight line).
QPainterPath JoinContours(const std::vector<DirectedEdge>& edges) {
    std::unordered_multimap<uint64_t, size_t> byStart;
    for (size_t index = 0; index < edges.size(); ++index) {
        byStart.emplace(PointKey(edges[index].fromX, edges[index].fromY), index);
    }
    std::vector<bool> used(edges.size(), false);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) {
            continue;
        }
        const uint64_t start = PointKey(edges[first].fromX, edges[first].fromY);
        path.moveTo(edges[first].fromX, edges[first].fromY);
        size_t current = first;
        for (;;) {
            used[current] = true;
            AppendEdge(path, edges[current]);
            const uint64_t end = PointKey(edges[current].toX, edges[current].toY);
            if (end == start) {
                break;
            }
            auto [from, to] = byStart.equal_range(end);
            // Takes the first unused edge found among those starting here; when several do, which
            // one that is depends on the hash map's order.
            auto next =
                std::find_if(from, to, [&used](const auto& entry) { return !used[entry.second]; });
            if (next == to) {
                break;
            }
            current = next->second;
        }
        path.closeSubpath();
    }
    return path;
}

// How far the end of a path that must stay open is kept from its start, in
// twips: Qt joins the ends of a path that comes back to its start exactly.
constexpr double kOpenEndGap = 1.0 / 64;

// Line edges of one style in record order; a gap starts a new subpath.
QPainterPath JoinLines(const std::vector<DirectedEdge>& edges, bool noClose) {
    QPainterPath path;
    bool open = false;
    int32_t startX = 0, startY = 0, lastX = 0, lastY = 0;
    const auto keepEndsApart = [&] {
        // Only a subpath ending exactly at its start is moved: a square from (0,0) that ends at
        // (0,0) now ends at (1/64, 0).
        if (open && noClose && lastX == startX && lastY == startY) {
            const int last = path.elementCount() - 1;
            path.setElementPositionAt(last, lastX + kOpenEndGap, lastY);
        }
    };
    for (const DirectedEdge& edge : edges) {
        // A new subpath starts at the first edge and wherever an edge does not begin at the
        // previous end: (0,0)-(10,0), (10,0)-(10,10), (20,20)-(30,20) make two subpaths.
        if (!open || edge.fromX != lastX || edge.fromY != lastY) {
            keepEndsApart();
            path.moveTo(edge.fromX, edge.fromY);
            open = true;
            startX = edge.fromX;
            startY = edge.fromY;
        }
        AppendEdge(path, edge);
        lastX = edge.toX;
        lastY = edge.toY;
    }
    keepEndsApart();
    return path;
}

using StyleKey = std::pair<uint16_t, uint16_t>; // group, 1-based style index

// Null for index 0, which means no style, and for indexes past the list, so edges naming them are
// dropped.
template <class Style> const Style* StyleAt(const std::vector<Style>& styles, uint16_t index) {
    return index >= 1 && index <= styles.size() ? &styles[index - 1] : nullptr;
}

} // namespace

BuiltShape BuildShape(const swf::ShapeGeometry& geometry) {
    std::map<StyleKey, std::vector<DirectedEdge>> fills;
    std::map<StyleKey, std::vector<DirectedEdge>> lines;
    for (const swf::ShapeEdge& edge : geometry.edges) {
        // An edge with the same fill on both sides bounds no region of it and adds nothing to the
        // fills.
        if (edge.fill0 != edge.fill1) {
            if (edge.fill1 != 0) {
                fills[{edge.styleGroup, edge.fill1}].push_back(Forward(edge));
            }
            if (edge.fill0 != 0) {
                fills[{edge.styleGroup, edge.fill0}].push_back(Reversed(edge));
            }
        }
        if (edge.line != 0) {
            lines[{edge.styleGroup, edge.line}].push_back(Forward(edge));
        }
    }
    BuiltShape shape;
    shape.layers.resize(geometry.styleGroups.size());
    shape.outline.setFillRule(Qt::WindingFill);
    // The map's order gives ascending group, then style index, so fill 1 of a group lands in its
    // layer before fill 2.
    for (const auto& [key, edges] : fills) {
        const auto* style = StyleAt(geometry.styleGroups[key.first].fillStyles, key.second);
        if (style) {
            QPainterPath path = JoinContours(edges);
            shape.outline.addPath(path);
            shape.layers[key.first].fills.push_back({std::move(path), style});
        }
    }
    for (const auto& [key, edges] : lines) {
        const auto* style = StyleAt(geometry.styleGroups[key.first].lineStyles, key.second);
        if (style) {
            shape.layers[key.first].lines.push_back({JoinLines(edges, style->noClose), style});
        }
    }
    return shape;
}

QPainterPath BuildGlyph(const swf::ShapeGeometry& geometry) {
    std::vector<DirectedEdge> edges;
    for (const swf::ShapeEdge& edge : geometry.edges) {
        // Which fill index a side names is ignored; an edge with both or neither sides filled is
        // dropped.
        if (edge.fill1 != 0 && edge.fill0 == 0) {
            edges.push_back(Forward(edge));
        } else if (edge.fill0 != 0 && edge.fill1 == 0) {
            edges.push_back(Reversed(edge));
        }
    }
    return JoinContours(edges);
}

} // namespace render
