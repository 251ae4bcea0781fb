/*
 * Turns SWF colour transforms into double-precision multiply and add terms for each channel.
 * Composes two transforms into one and applies a transform to a colour with rounding and clamping.
 * Answers whether a transform changes nothing, or only alpha.
 */
#include "viewer/player/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// SWF multiply terms are 8.8 fixed point: 256 means 1.0, so 128 halves a channel.
constexpr double kFixed8Unit = 256.0;

uint8_t Component(double value) {
    // Rounds to the nearest integer, then clamps to 0..255. For example, 300.4 gives 255, -3 gives
    // 0 and 127.5 gives 128.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

} // namespace

ColorTransform ColorTransform::FromSwf(const swf::ColorTransformWithAlpha& transform) {
    ColorTransform result;
    for (size_t index = 0; index < 4; ++index) {
        // A missing multiply or add part keeps its default of 1 or 0.
        if (transform.multiply) {
            result.multiply[index] = (*transform.multiply)[index] / kFixed8Unit;
        }
        if (transform.add) {
            result.add[index] = (*transform.add)[index];
        }
    }
    return result;
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    ColorTransform result;
    for (size_t index = 0; index < 4; ++index) {
        result.multiply[index] = multiply[index] * inner.multiply[index];
        // outer(inner(c)) = m·(mi·c + ai) + a, so the multiplies combine and the inner add is
        // scaled by the outer multiply. With inner ×0.5 +10 and outer ×2 +1, the result is ×1 +21.
        result.add[index] = multiply[index] * inner.add[index] + add[index];
    }
    return result;
}

swf::Rgba ColorTransform::Apply(const swf::Rgba& color) const {
    return {Component(color.red * multiply[0] + add[0]),
            Component(color.green * multiply[1] + add[1]),
            Component(color.blue * multiply[2] + add[2]),
            Component(color.alpha * multiply[3] + add[3])};
}

bool ColorTransform::IsIdentity() const { return *this == ColorTransform{}; }

bool ColorTransform::IsAlphaOnly() const {
    // The whole add array is compared, so a non-zero alpha add also fails this test. Only the
    // alpha multiply may differ from 1.
    return multiply[0] == 1 && multiply[1] == 1 && multiply[2] == 1 &&
           add == std::array<double, 4>{};
}

} // namespace player
