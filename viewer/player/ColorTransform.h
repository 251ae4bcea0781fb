#pragma once

#include "viewer/swf/Color.h"

#include <array>

namespace player {

// A colour transform: each of red, green, blue and alpha becomes
// component * multiply + add, clamped to 0..255.
struct ColorTransform {
    std::array<double, 4> multiply{1, 1, 1, 1};
    std::array<double, 4> add{0, 0, 0, 0};

    static ColorTransform FromSwf(const swf::ColorTransformWithAlpha& transform);
    // The transform that applies `inner` first, then this one.
    ColorTransform operator*(const ColorTransform& inner) const;
    swf::Rgba Apply(const swf::Rgba& color) const;
    bool IsIdentity() const;
    // Only the alpha is scaled: painters can use an opacity instead.
    bool IsAlphaOnly() const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace player
