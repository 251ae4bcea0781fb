#pragma once

#include "viewer/swf/MorphGeometry.h"
#include "viewer/swf/ShapeGeometry.h"

#include <cstdint>

namespace player {

// A shape tween at a placement's ratio (0 the start shape, 65535 the end):
// every edge point, colour, gradient stop and matrix, line width and focal
// point interpolated between its start and end values. Modes, caps and
// other settings are the start's.
swf::ShapeGeometry MorphFrame(const swf::MorphGeometry& morph, uint16_t ratio);

} // namespace player
