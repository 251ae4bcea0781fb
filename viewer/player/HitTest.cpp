/*
 * Tests whether a point falls inside a shape's fill. After a bounds check, a ray is cast from the
 * point towards +x. Each edge with different fills on its two sides is counted against the ray,
 * and curves are first flattened into straight segments. An odd count flips an inside flag for
 * each nonzero fill of the edge, keyed by style group and fill index. The point is inside when any
 * flag ends set.
 */
#include "viewer/player/HitTest.h"

#include <cstdint>
#include <map>

namespace player {

namespace {

// Curves are flattened into this many segments for the crossing count.
constexpr int kCurveSegments = 8;

struct Point {
    double x, y;
};

// The quadratic Bezier from `from` through `control` to `to`, at parameter t in [0, 1].
Point CurvePoint(const swf::ShapeEdge& edge, double t) {
    const double u = 1 - t;
    return {u * u * edge.fromX + 2 * u * t * edge.controlX + t * t * edge.toX,
            u * u * edge.fromY + 2 * u * t * edge.controlY + t * t * edge.toY};
}

// Whether the segment crosses the ray from (x, y) towards +x.
bool Crosses(Point from, Point to, double x, double y) {
    // The endpoints must lie on opposite sides of y. Because of the strict >, an endpoint exactly
    // on the ray counts as below it, and horizontal segments never reach the division.
    if ((from.y > y) == (to.y > y)) {
        return false;
    }
    const double crossX = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
    return crossX > x;
}

// Fill indices restart in each style group, so the group goes in the high 16 bits: group 2, fill 3
// gives 0x00020003.
uint32_t StyleKey(const swf::ShapeEdge& edge, uint16_t fill) {
    return uint32_t{edge.styleGroup} << 16 | fill;
}

bool InsideBounds(const swf::Rect& bounds, double x, double y) {
    return x >= bounds.xmin && x <= bounds.xmax && y >= bounds.ymin && y <= bounds.ymax;
}

} // namespace

bool ShapeContains(const swf::ShapeGeometry& shape, double x, double y) {
    if (!InsideBounds(shape.bounds, x, y)) {
        return false;
    }
    std::map<uint32_t, bool> inside;
    for (const swf::ShapeEdge& edge : shape.edges) {
        // An edge with the same fill on both sides bounds no region.
        if (edge.fill0 == edge.fill1) {
            continue;
        }
        int crossings = 0;
        if (!edge.curved) {
            crossings = Crosses({double(edge.fromX), double(edge.fromY)},
                                {double(edge.toX), double(edge.toY)}, x, y);
        } else {
            Point previous{double(edge.fromX), double(edge.fromY)};
            for (int step = 1; step <= kCurveSegments; ++step) {
                const Point next = CurvePoint(edge, double(step) / kCurveSegments);
                crossings += Crosses(previous, next, x, y);
                previous = next;
            }
        }
        // An even number of crossings, including a curve crossing twice, leaves the flags as they
        // were.
        if (crossings % 2 == 1) {
            for (uint16_t fill : {edge.fill0, edge.fill1}) {
                if (fill != 0) {
                    inside[StyleKey(edge, fill)] ^= true;
                }
            }
        }
    }
    for (const auto& [style, isInside] : inside) {
        if (isInside) {
            return true;
        }
    }
    return false;
}

} // namespace player
