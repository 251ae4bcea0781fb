#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/swf/Shape.h"

#include <QGradient>

#include <vector>

namespace render {

// The stops Qt needs to draw a gradient as the format's players built their
// colour ramps: records in the order they are stored, a ratio lower than the
// one before it taken as equal to it, and equal ratios as a hard step from
// the earlier colour to the later one. Linear-RGB gradients get stops in
// between that follow the blend in linear light. Colours pass through the
// colour transform first. An empty gradient has no stops.
QGradientStops GradientStops(const std::vector<swf::GradientRecord>& records,
                             swf::GradientInterpolation interpolation,
                             const player::ColorTransform& transform);

} // namespace render
