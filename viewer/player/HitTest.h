#pragma once

#include "viewer/swf/ShapeGeometry.h"

namespace player {

// Whether the point (in the shape's twips) lies inside one of the shape's
// filled regions, by the even-odd count of edge crossings per fill style.
bool ShapeContains(const swf::ShapeGeometry& shape, double x, double y);

} // namespace player
